// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/window/Layout.h"

#include <stdexcept>

namespace quorvel {

namespace {

// Holds the main window's fixed layout as read-only tables that are built once on first use and
// then returned by reference: the window's caption and sizes, one row per control, the
// label-to-control pairs and the question table's columns. Each row can be found again by its
// control through a linear search of the row table.
std::vector<std::string> numbers(int from, int to)
{
    std::vector<std::string> out;
    // The range includes both ends, so numbers(3, 30) gives the 28 strings "3" to "30"; a start
    // above the end gives an empty list.
    for (int i = from; i <= to; ++i)
        out.push_back(std::to_string(i));
    return out;
}

// Short aliases that keep each row of the table below on one line.
constexpr auto Multi = LabelMode::MultiLine;
constexpr auto Single = LabelMode::SingleLine;
constexpr auto Centre = Align::Centre;
constexpr auto Left = Align::Left;
using K = ControlKind;
using C = Control;

}  // namespace

const WindowLayout& windowLayout()
{
    // The fields in order are the caption, the outer width 1377 and height 825, the least client
    // height 797 and the height 160 of an opened combo box.
    static const WindowLayout window{"Quorvel", 1377, 825, 797, 160};
    return window;
}

// Built on the first call and kept for the program's life, so every caller sees the same rows and
// references into them stay valid. Rows without align or mode take Left and SingleLine, and a font
// size of 0 asks for the standard font.
const std::vector<LayoutEntry>& layoutEntries()
{
    // clang-format off
    static const std::vector<LayoutEntry> entries{
    //  control          kind          left  top  width height visible enabled text                                                        font align   mode
        {C::透明标签9,   K::Label,     968,  304, 408,  56,  false, true,  "观察时间到！\r\n请点击下面的随机出题。",                     27, Centre, Multi},
        {C::透明标签8,   K::Label,     952,  167, 160,  37,  false, true,  "观察模式：",                                               29, Centre, Multi},
        {C::组合框3,     K::ComboBox,  1224, 399, 144,  37,  false, true,  "1",                                                        29, Left,   Single, numbers(1, 2)},
        {C::透明标签7,   K::Label,     1214, 366, 160,  37,  false, true,  "观察模式：",                                               29, Centre, Multi},
        {C::组合框2,     K::ComboBox,  1184, 164, 182,  37,  false, true,  "1",                                                        29, Left,   Single, numbers(1, 2)},
        {C::按钮9,       K::Button,    1224, 443, 144,  56,  false, true,  "观看一遍",                                                 16, Centre},
        {C::透明标签6,   K::Label,     952,  27,  144,  37,  true,  true,  "出题数：",                                                 29, Centre, Multi},
        {C::组合框1,     K::ComboBox,  1103, 23,  125,  37,  true,  true,  "3",                                                        29, Left,   Single, numbers(3, 30)},
        {C::透明标签5,   K::Label,     960,  516, 400,  72,  false, true,  "系统已经随机挑选了一道题目\r\n请观看一遍后 在下方验证答案", 29, Centre, Multi},
        {C::透明标签4,   K::Label,     1002, 616, 112,  56,  false, true,  "正确答案：",                                               24, Left,   Single},
        {C::透明标签3,   K::Label,     960,  696, 112,  56,  false, true,  "您的答案：",                                               24, Left,   Single},
        {C::编辑框2,     K::Edit,      1088, 700, 80,   52,  false, true,  "1",                                                        32, Centre},
        {C::透明标签2,   K::Label,     960,  80,  408,  80,  false, true,  "游戏已经开始，\r\n请点击开始观察。",                         40, Centre, Multi},
        {C::按钮6,       K::Button,    1240, 7,   128,  72,  true,  true,  "开始游戏",                                                 24, Centre},
        {C::按钮3,       K::Button,    1184, 208, 184,  96,  false, true,  "停止观察",                                                 24, Centre},
        {C::透明标签1,   K::Label,     1176, 584, 120,  112, false, true,  "1",                                                        107, Centre, Single},
        {C::按钮2,       K::Button,    1176, 692, 120,  64,  false, false, "验证答案",                                                 16, Centre},
        {C::按钮1,       K::Button,    960,  391, 96,   91,  false, true,  "随机出题",                                                 16, Centre},
        {C::画板1,       K::Board,     1062, 361, 150,  150, false, true,  "",                                                         0},
        {C::时钟1,       K::Timer,     1192, 96,  40,   40,  false, true,  "",                                                         0},
        {C::按钮4,       K::Button,    952,  208, 184,  96,  false, true,  "开始观察",                                                 24, Centre},
        {C::超级列表框1, K::ListView,  472,  472, 408,  148, false, true,  "",                                                         14},
        {C::编辑框1,     K::Edit,      1312, 312, 216,  48,  false, true,  "",                                                         0,  Left},
    };
    // clang-format on
    return entries;
}

// Walks the rows in table order and returns the first whose control matches; the reference stays
// valid because the table is static.
const LayoutEntry& layoutEntry(Control control)
{
    for (const LayoutEntry& entry : layoutEntries())
        if (entry.control == control)
            return entry;
    // Reached only when a control has no row in the table; callers get an exception, never a
    // dangling reference.
    throw std::logic_error("control missing from the layout");
}

const std::vector<LabelledControl>& labelledControls()
{
    // Each pair names a label first and then the control it stands beside; all of them are
    // controls with rows in the layout table.
    static const std::vector<LabelledControl> pairs{
        {C::透明标签6, C::组合框1}, {C::透明标签8, C::组合框2}, {C::透明标签7, C::组合框3}, {C::透明标签3, C::编辑框2}};
    return pairs;
}

const std::vector<ListColumn>& listColumns()
{
    // The column widths, 60 and 320, add up to 380, which is less than the 408 of the list's
    // layout width.
    static const std::vector<ListColumn> columns{{"序号", 60}, {"内容", 320}};
    return columns;
}

}  // namespace quorvel
