// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// What a screen reader is told of each control beyond its own text and the
// label that names it: what tells two alike apart, which texts are news, and
// which controls must give nothing away.

#include "game/Controls.h"

#include <optional>

namespace quorvel {

// What a control is, where neither its text nor a label says it; nullptr
// elsewhere.
const char* accessibleDescription(Control control);
// What a control is for, where its label alone does not tell it from another;
// nullptr elsewhere.
const char* spokenPurpose(Control control);
// The label whose text a control's spoken name starts with, and the other
// way round: the control that says a label's text for it.
std::optional<Control> spokenAfter(Control control);
std::optional<Control> spokenBefore(Control label);
// Labels whose appearance or new text a screen reader announces at once.
bool isStatusText(Control control);
// The question table and the scratch edit hold every answer: nothing of them
// reaches assistive technology.
bool hiddenFromAssistiveTechnology(Control control);

}  // namespace quorvel
