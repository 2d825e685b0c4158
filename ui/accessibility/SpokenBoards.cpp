// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/SpokenBoards.h"

#include <QStringList>

namespace quorvel {

QString questionBoardName(int number)
{
    return QStringLiteral("题目 %1").arg(number);
}

QString boardDescription(const std::set<int>& litPoints)
{
    QStringList points;
    // A std::set iterates in ascending order, so {5, 2} reads 亮点：2、5; an empty set gives 没有亮点.
    for (int point : litPoints)
        points << QString::number(point);
    return points.isEmpty() ? QStringLiteral("没有亮点") : QStringLiteral("亮点：") + points.join(u'、');
}

QString playedMessage(const QString& boardName, const QList<int>& points)
{
    // Points keep their played order and any repeats, so 题目 1 with 3, 1 gives 题目 1：3、1.
    QStringList lit;
    for (int point : points)
        lit << QString::number(point);
    return boardName + u'：' + lit.join(u'、');
}

}  // namespace quorvel
