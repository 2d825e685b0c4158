// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/accessibility/AccessibleNames.h"

#include <QAccessibleWidget>

namespace quorvel {

class TransparentLabel;

// A label as a screen reader meets it: static text named by what it says.
// The answer carries the label beside it ("正确答案：4"), and that label then
// says nothing itself, so a review of the window reads it once.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TransparentLabel* label);

    QString text(QAccessible::Text t) const override;
    Relations relations(QAccessible::Relation match) const override;

protected:
    TransparentLabel* label() const;
};

}  // namespace quorvel
