// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The controls of the main window, as the game names them.

#include <optional>
#include <string_view>

namespace quorvel {

// In creation order. The enumerators are the layout names, which are also
// each widget's objectName.
enum class Control {
    透明标签9,
    透明标签8,
    组合框3,
    透明标签7,
    组合框2,
    按钮9,
    透明标签6,
    组合框1,
    透明标签5,
    透明标签4,
    透明标签3,
    编辑框2,
    透明标签2,
    按钮6,
    按钮3,
    透明标签1,
    按钮2,
    按钮1,
    画板1,
    时钟1,
    按钮4,
    超级列表框1,
    编辑框1,
};

// The control's name: its enumerator spelled out, UTF-8.
const char* controlName(Control control);
// The control of that name; none for any other text.
std::optional<Control> controlNamed(std::string_view name);

}  // namespace quorvel
