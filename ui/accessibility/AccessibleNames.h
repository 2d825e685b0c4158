// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// How the accessible side finds a control and words its name: by the
// widgets' object names, never through the window's own class.

#include "game/Controls.h"

#include <QAccessible>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace quorvel {

class TransparentLabel;

// The control a widget stands for, found by its object name.
std::optional<Control> controlOf(const QObject* object);

// The window's child that stands for a control, found by its object name.
QWidget* controlWidget(const QWidget& window, Control control);

// A label that announces is a status message: a screen reader hears it
// whenever it appears or its text changes while it shows.
bool announces(const QObject* label);
// What a label tells: its text, after the text of the label its name starts
// with, on one line.
QString spokenMessage(const TransparentLabel& label);

// A text as a screen reader says it: on one line.
QString spokenText(QString text);
// A label's text as the name of the control it labels: without its colon.
QString nameFromLabel(const QString& labelText);

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

}  // namespace quorvel
