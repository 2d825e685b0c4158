// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "app/ApplicationLook.h"

#include "ui/widgets/LightStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace quorvel {

namespace {

void setLightLook()
{
    QApplication::setStyle(new LightStyle);
    QApplication::setPalette(LightStyle::lightPalette());
}

// A desktop may put a style of its own on a running application (KDE's
// platform theme does when the player picks a widget style). QApplication
// says so in a StyleChange event sent to each widget, from inside setStyle;
// this one, never shown, hears it as every widget does, and nothing else
// passes it. The light style comes back one turn of the event loop later:
// before the widgets' repaints, which Qt posts at a lower priority, and never
// from inside the call that is still going through the widgets.
class LookKeeper : public QWidget {
protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && !restoring_ && !qobject_cast<LightStyle*>(QApplication::style())) {
            restoring_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    setLightLook();
                    restoring_ = false;
                },
                Qt::QueuedConnection);
        }
        QWidget::changeEvent(event);
    }

private:
    bool restoring_ = false;
};

LookKeeper* keeper = nullptr;

}  // namespace

void prepareApplicationLook()
{
    setLightLook();
    // KDE's platform theme puts the desktop's colour scheme on every
    // application when the player changes it, unless the application says it
    // keeps a scheme of its own, by naming it here. No file is behind the
    // name: the scheme is the light palette above.
    qApp->setProperty("KDE_COLOR_SCHEME_PATH", QStringLiteral(":/quorvel/light.colors"));
    // One for the application's life: a widget cannot be its child, and
    // QApplication's destructor runs the post routines before it takes the
    // widget system down.
    if (!keeper) {
        keeper = new LookKeeper;
        qAddPostRoutine([] {
            delete keeper;
            keeper = nullptr;
        });
    }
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
