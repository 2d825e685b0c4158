#pragma once
// The main window's layout: one row per control, in creation order.

#include "ui/Toolkit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class ControlKind { Label, ComboBox, Button, Edit, ListView, Board, Timer };
enum class LabelMode { MultiLine, SingleLine };
enum class Align { Left, Centre };

struct LayoutEntry {
    Control control;
    const char* name;  // objectName, same as the enumerator
    ControlKind kind;
    int left, top, width, height;
    bool visible, enabled;
    std::string text;  // "\r\n" breaks a label's line
    int fontPx;        // 0: the standard font
    Align align = Align::Left;
    LabelMode mode = LabelMode::SingleLine;
    std::vector<std::string> items = {};  // combo boxes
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

// For a screen reader: what a control is, where neither its text nor a label
// says it; nullptr elsewhere.
const char* accessibleDescription(Control control);
// For a screen reader: what a control is for, where its label alone does not
// tell it from another; nullptr elsewhere.
const char* spokenPurpose(Control control);
// The label beside a control that names it, and the other way round.
std::optional<Control> labelledBy(Control control);
std::optional<Control> labelFor(Control label);
// The label whose text a control's spoken name starts with.
std::optional<Control> spokenAfter(Control control);
// Labels whose appearance or new text a screen reader announces at once.
bool isStatusText(Control control);
// The question table and the scratch edit hold every answer: nothing of them
// reaches assistive technology.
bool hiddenFromAssistiveTechnology(Control control);
std::optional<Control> controlNamed(std::string_view name);

// The question table's columns: header and width.
struct ListColumn {
    const char* header;
    int width;
};
const std::vector<ListColumn>& listColumns();

}  // namespace quorvel
