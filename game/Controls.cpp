// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/Controls.h"

#include <iterator>
#include <utility>

namespace quorvel {

namespace {

using C = Control;

// Entries are in enumerator order, and each text spells its enumerator. Both lookups walk these 23
// pairs linearly.
constexpr std::pair<Control, const char*> names[] = {
    {C::透明标签9, "透明标签9"}, {C::透明标签8, "透明标签8"}, {C::组合框3, "组合框3"},
    {C::透明标签7, "透明标签7"}, {C::组合框2, "组合框2"},     {C::按钮9, "按钮9"},
    {C::透明标签6, "透明标签6"}, {C::组合框1, "组合框1"},     {C::透明标签5, "透明标签5"},
    {C::透明标签4, "透明标签4"}, {C::透明标签3, "透明标签3"}, {C::编辑框2, "编辑框2"},
    {C::透明标签2, "透明标签2"}, {C::按钮6, "按钮6"},         {C::按钮3, "按钮3"},
    {C::透明标签1, "透明标签1"}, {C::按钮2, "按钮2"},         {C::按钮1, "按钮1"},
    {C::画板1, "画板1"},         {C::时钟1, "时钟1"},         {C::按钮4, "按钮4"},
    {C::超级列表框1, "超级列表框1"}, {C::编辑框1, "编辑框1"},
};

}  // namespace

const char* controlName(Control control)
{
    for (const auto& [c, name] : names)
        if (c == control)
            return name;
    // Only a value outside the table reaches here, for example an integer cast to Control.
    return "";
}

std::optional<Control> controlNamed(std::string_view name)
{
    for (const auto& [c, n] : names)
        if (name == n)
            return c;
    // The match is an exact byte comparison of the UTF-8 text, so any other spelling gives
    // nothing.
    return std::nullopt;
}

}  // namespace quorvel
