// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The main window's layout: one row per control, in creation order.

#include "game/Controls.h"
#include "ui/widgets/TextPlacement.h"

#include <string>
#include <vector>

namespace quorvel {

enum class ControlKind { Label, ComboBox, Button, Edit, ListView, Board, Timer };

struct LayoutEntry {
    Control control;
    ControlKind kind;
    int left, top, width, height;
    bool visible, enabled;
    std::string text;  // "\r\n" breaks a label's line
    int fontPx;        // 0: the standard font
    Align align = Align::Left;
    LabelMode mode = LabelMode::SingleLine;
    std::vector<std::string> items = {};  // combo boxes

    const char* name() const { return controlName(control); }  // the objectName
};

struct WindowLayout {
    const char* caption;
    int outerWidth, outerHeight;
    // The lowest control or board row ends at 793; a client area at least this
    // tall keeps all of them visible under any window frame.
    int minClientHeight;
    // A combo box and its opened list, together.
    int droppedComboHeight;
};

const WindowLayout& windowLayout();
const std::vector<LayoutEntry>& layoutEntries();
const LayoutEntry& layoutEntry(Control control);

// The label beside a control that names it: the control is its buddy.
struct LabelledControl {
    Control label, control;
};
const std::vector<LabelledControl>& labelledControls();

// The question table's columns: header and width.
struct ListColumn {
    const char* header;
    int width;
};
const std::vector<ListColumn>& listColumns();

}  // namespace quorvel
