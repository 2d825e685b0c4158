// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// What a screen reader is told of the boards: their names, what they show,
// and each pattern as it is played.

#include <QList>
#include <QString>
#include <set>

namespace quorvel {

// A question's board, by its number from 1.
QString questionBoardName(int number);
// The points a board shows lit now.
QString boardDescription(const std::set<int>& litPoints);
// A pattern played on a board, its points in the order they lit.
QString playedMessage(const QString& boardName, const QList<int>& points);

}  // namespace quorvel
