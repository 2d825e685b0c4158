// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/AccessibleNames.h"

#include "ui/accessibility/SpokenControls.h"
#include "ui/widgets/TransparentLabel.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "ui/accessibility/Notifications.h"
#endif

#include <QWidget>

namespace quorvel {

// Finds a control's widget by its object name among the window's direct children and words what a
// label gives a screen reader. Which labels announce is decided here, and a status label's text is
// joined after the text of the label its name starts with. Each "\r\n" line break becomes a space.
std::optional<Control> controlOf(const QObject* object)
{
    return object ? controlNamed(object->objectName().toStdString()) : std::nullopt;
}

QWidget* controlWidget(const QWidget& window, Control control)
{
    return window.findChild<QWidget*>(QString::fromUtf8(controlName(control)), Qt::FindDirectChildrenOnly);
}

bool announces(const QObject* label)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8, a label isAnnouncer accepts announces whatever control its name gives.
    if (isAnnouncer(label))
        return true;
#endif
    const auto control = controlOf(label);
    return control && isStatusText(*control);
}

QString spokenMessage(const TransparentLabel& label)
{
    const QString own = spokenText(label.text());
    const auto self = controlOf(&label);
    // The other label's text goes first, with no separator added; if that widget is missing or not
    // a TransparentLabel, only the label's own text is returned.
    if (const auto first = self ? spokenAfter(*self) : std::nullopt)
        if (const auto* other = qobject_cast<const TransparentLabel*>(controlWidget(*label.window(), *first)))
            return spokenText(other->text()) + own;
    return own;
}

QString spokenText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String(" "));
}

QString nameFromLabel(const QString& labelText)
{
    QString name = spokenText(labelText).trimmed();
    // Trimming first lets a trailing space not hide the colon: "Level: " becomes "Level". Only one
    // colon, full-width or ASCII, is chopped.
    if (name.endsWith(u'：') || name.endsWith(u':'))
        name.chop(1);
    return name;
}

}  // namespace quorvel
