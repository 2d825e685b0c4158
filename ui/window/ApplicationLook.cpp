// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/window/ApplicationLook.h"

#include "ui/widgets/LightStyle.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvel {

void prepareApplicationLook()
{
    QApplication::setStyle(new LightStyle);
    QApplication::setPalette(LightStyle::lightPalette());
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    // Han text, digits and full-width punctuation need no shaping, and shaping
    // with this face is costly: every pixel size gets its own copy of the
    // large substitution tables and its own shape plan. Scripts that do need
    // shaping (typed into an edit, say) are still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);

    // Qt's own texts (an edit box's context menu, standard buttons) in the
    // window's language, whatever the locale says.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace quorvel
