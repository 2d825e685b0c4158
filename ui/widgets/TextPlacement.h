// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// How a label sets its text: the layout table says it of each label, with no
// Qt, and the label does it.

namespace quorvel {

enum class LabelMode { MultiLine, SingleLine };
enum class Align { Left, Centre };

}  // namespace quorvel
