// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/DropDownList.h"

#include "ui/widgets/ScreenArea.h"

#include <QAbstractItemView>
#include <QScreen>
#include <algorithm>

namespace quorvel {

DropDownList::DropDownList(QWidget* parent, int droppedHeight) : QComboBox(parent), droppedHeight_(droppedHeight)
{
    setEditable(false);
    // Black on white, the box as its list.
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base})
            colours.setColor(group, role, Qt::white);
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            colours.setColor(group, role, Qt::black);
    }
    setPalette(colours);
}

void DropDownList::showPopup()
{
    // Qt sizes the list by whole rows: ask for about as many as fit, so the
    // list first appears close to its final size.
    const int rowHeight = std::max(1, view()->sizeHintForRow(0));
    setMaxVisibleItems(std::max(1, (droppedHeight_ - height()) / rowHeight));
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    if (!popup || popup == window())
        return;
    const QPoint top = mapToGlobal(QPoint(0, 0));
    QRect place(top + QPoint(0, height()), QSize(width(), std::max(droppedHeight_ - height(), 1)));
    if (const QScreen* screen = this->screen()) {
        const QRect area = availableArea(*screen);
        if (place.bottom() > area.bottom() && top.y() - place.height() >= area.top())
            place.moveBottom(top.y() - 1);
    }
    popup->setGeometry(place);
    view()->scrollTo(view()->currentIndex(), QAbstractItemView::EnsureVisible);
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before && !view()->isVisible())
        emit steppedByKey(currentText());
}

}  // namespace quorvel
