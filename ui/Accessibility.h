#pragma once
// What a screen reader and a magnifier get from the game's widgets: labels as
// labels (status texts as notifications), drop-down lists named by the label
// beside them, nothing of the controls that hold the answers.

#include "ui/Toolkit.h"

#include <QString>
#include <optional>

class QObject;

namespace quorvel {

// Installs the accessible interfaces of the game's own widgets; call once the
// application object exists.
void installAccessibility();

// The control a widget stands for, found by its object name.
std::optional<Control> controlOf(const QObject* object);

// A text as a screen reader says it: on one line.
QString spokenText(QString text);
// A label's text as the name of the control it labels: without its colon.
QString nameFromLabel(const QString& labelText);

}  // namespace quorvel
