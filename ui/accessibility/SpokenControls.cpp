// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/SpokenControls.h"

namespace quorvel {

const char* accessibleDescription(Control control)
{
    switch (control) {
    case Control::画板1: return "主画板";
    default: return nullptr;
    }
}

const char* spokenPurpose(Control control)
{
    // The two mode boxes carry the same visible label.
    switch (control) {
    case Control::组合框2: return "开始观察时的模式";
    case Control::组合框3: return "观看一遍时的模式";
    default: return nullptr;
    }
}

std::optional<Control> spokenAfter(Control control)
{
    // The answer is news in itself: a screen reader that follows a label
    // relation would say the label alone, so the number carries its label.
    if (control == Control::透明标签1)
        return Control::透明标签4;
    return std::nullopt;
}

std::optional<Control> spokenBefore(Control label)
{
    if (spokenAfter(Control::透明标签1) == label)
        return Control::透明标签1;
    return std::nullopt;
}

bool isStatusText(Control control)
{
    return control == Control::透明标签9 || control == Control::透明标签5 || control == Control::透明标签2 ||
           control == Control::透明标签1;
}

bool hiddenFromAssistiveTechnology(Control control)
{
    return control == Control::超级列表框1 || control == Control::编辑框1;
}

}  // namespace quorvel
