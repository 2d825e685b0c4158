// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/AccessibleNames.h"

#include "ui/accessibility/SpokenControls.h"

#include <QWidget>

namespace quorvel {

std::optional<Control> controlOf(const QObject* object)
{
    return object ? controlNamed(object->objectName().toStdString()) : std::nullopt;
}

QWidget* controlWidget(const QWidget& window, Control control)
{
    return window.findChild<QWidget*>(QString::fromUtf8(controlName(control)), Qt::FindDirectChildrenOnly);
}

namespace {
constexpr char announcesProperty[] = "quorvel-announces";
}  // namespace

bool announces(const QObject* label)
{
    return label && label->property(announcesProperty).toBool();
}

void setAnnounces(QObject* label, bool announces)
{
    label->setProperty(announcesProperty, announces);
}

QString spokenText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String(" "));
}

QString nameFromLabel(const QString& labelText)
{
    QString name = spokenText(labelText).trimmed();
    if (name.endsWith(u'：') || name.endsWith(u':'))
        name.chop(1);
    return name;
}

void addLabelRelations(Relations& relations, const QWidget* widget, QAccessible::Relation match)
{
    const auto self = controlOf(widget);
    if (!self)
        return;
    auto add = [&](std::optional<Control> other, QAccessible::Relation relation) {
        if (!other || !(match & relation))
            return;
        if (QWidget* w = controlWidget(*widget->window(), *other))
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
                relations.append({iface, relation});
    };
    add(labelledBy(*self), QAccessible::Label);
    add(labelFor(*self), QAccessible::Labelled);
}

}  // namespace quorvel
