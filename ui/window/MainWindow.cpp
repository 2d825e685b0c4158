// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/window/MainWindow.h"

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "ui/pictures/Picture.h"
#include "ui/widgets/Board.h"
#include "ui/widgets/DropDownList.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TransparentLabel.h"
#include "ui/widgets/Zoom.h"
#include "ui/window/Layout.h"
#include "ui/window/WindowFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QWindow>
#include <utility>

namespace quorvel {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont fontOfHeight(int px)
{
    QFont font = QApplication::font();
    if (px > 0)
        font.setPixelSize(px);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

constexpr Qt::WindowStates maximisedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

MainWindow::MainWindow(Zoom zoom)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      zoom_(zoom)
{
    const WindowLayout& layout = windowLayout();
    setObjectName(QStringLiteral("Quorvel"));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedSize(outerSize(zoom_));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    cover_ = builtInPicture(assets::cover);
    if (cover_)
        cover_->prefetch();  // every board's background, needed for the first paint

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(windowPlace(screen->geometry(), availableArea(*screen), outerSize(zoom_)));
        // A panel, or a window manager's work area, that comes or goes.
        connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::fitFrameAnew);
    }
    createControls();
    onWayland_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    fitsItsScreen_ = onWayland_ || QGuiApplication::platformName().startsWith(QLatin1String("xcb"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this && now != this)
            lastUsed_ = now;
    });
    // Esc closes the window whichever control has the focus. An open
    // drop-down is a window of its own and keeps Esc for closing itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    for (const LayoutEntry& entry : layoutEntries()) {
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case ControlKind::Label: {
            auto* label = new TransparentLabel(this, entry.mode, entry.align);
            label->setText(qs(entry.text));
            widget = label;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new DropDownList(this, 0);
            for (const std::string& item : entry.items)
                combo->addItem(qs(item));
            combo->setCurrentIndex(0);
            widget = combo;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(qs(entry.text), this);
            button->setAutoDefault(false);
            button->setDefault(false);
            widget = button;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(qs(entry.text), this);
            edit->setAlignment(entry.align == Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            widget = edit;
            break;
        }
        case ControlKind::ListView: {
            auto* list = new QTreeWidget(this);
            QStringList headers;
            for (const ListColumn& column : listColumns())
                headers << QString::fromUtf8(column.header);
            list->setHeaderLabels(headers);
            // Sections sized by hint: sized from their contents, the header
            // measures them in the bold face and loads a second CJK font.
            const int headerHeight = list->fontMetrics().height() + 8;
            // The columns keep their widths; newer Qt stretches the last one
            // to the view's edge while the view is hidden too.
            list->header()->setStretchLastSection(false);
            for (int i = 0; i < static_cast<int>(listColumns().size()); ++i) {
                list->setColumnWidth(i, listColumns()[i].width);
                list->headerItem()->setSizeHint(i, QSize(listColumns()[i].width, headerHeight));
            }
            list->setRootIsDecorated(false);
            list->setSortingEnabled(false);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setSelectionBehavior(QAbstractItemView::SelectRows);
            list->header()->setSectionsClickable(true);
            widget = list;
            break;
        }
        case ControlKind::Board:
            mainBoard_ = new Board(this, cover_, QSize(entry.width, entry.height), zoom_);
            widget = mainBoard_;
            break;
        case ControlKind::Timer:
            continue;  // no visible form; the clock runs it
        }
        widget->setObjectName(QString::fromUtf8(entry.name()));
        placeControl(widget, entry);
        widget->setEnabled(entry.enabled);
        widget->setVisible(entry.visible);
        controls_[entry.control] = widget;
    }
    for (const auto& [label, labelled] : labelledControls())
        qobject_cast<TransparentLabel*>(control(label))->setBuddy(control(labelled));
    // Tab order follows the reading order of the right-hand column.
    const Control order[] = {Control::组合框1, Control::按钮6, Control::按钮4, Control::组合框2, Control::按钮3,
                             Control::按钮1,   Control::组合框3, Control::按钮9, Control::编辑框2, Control::按钮2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(control(order[i - 1]), control(order[i]));
}

void MainWindow::placeControl(QWidget* widget, const LayoutEntry& entry)
{
    // A board draws in its own units and scales what it draws itself.
    widget->setFont(fontOfHeight(entry.kind == ControlKind::Board ? entry.fontPx : zoom_.fontPx(entry.fontPx)));
    widget->setGeometry(zoom_.rect(QRect(entry.left, entry.top, entry.width, entry.height)));
    if (auto* combo = qobject_cast<DropDownList*>(widget))
        combo->setDroppedHeight(zoom_.size(QSize(0, windowLayout().droppedComboHeight)).height());
}

void MainWindow::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    // The question boards first: the main board then takes its layout place.
    for (Board* board : findChildren<Board*>(Qt::FindDirectChildrenOnly))
        board->setZoom(zoom_);
    for (const LayoutEntry& entry : layoutEntries())
        if (QWidget* widget = control(entry.control))
            placeControl(widget, entry);
}

QWidget* MainWindow::control(Control which) const
{
    const auto found = controls_.find(which);
    return found == controls_.end() ? nullptr : found->second;
}

Board* MainWindow::newBoardCopy()
{
    const LayoutEntry& entry = layoutEntry(Control::画板1);
    auto* board = new Board(this, cover_, QSize(entry.width, entry.height), zoom_);
    board->setObjectName(QString::fromUtf8(entry.name()));
    board->setGeometry(mainBoard_->geometry());
    board->setFont(mainBoard_->font());
    board->setKeepDrawing(false);  // the design-time value, whatever 画板1 has now
    board->hide();
    return board;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!std::exchange(closed_, true))
        emit closed();
}

bool MainWindow::event(QEvent* event)
{
    // The icon comes once the window has painted: reading it loads Qt's ICO
    // plugin, a millisecond the player would otherwise wait for the window.
    if (event->type() == QEvent::Paint && !std::exchange(iconSet_, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QIcon icon = builtInIcon(assets::windowIcon);
                if (!icon.isNull())
                    setWindowIcon(icon);
            },
            Qt::QueuedConnection);
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window system asks for a repaint: the boards that keep no drawing
    // lose what it covers. Qt alone would copy the old picture back from its
    // backing store. A Wayland compositor keeps the client's buffer and never
    // loses it: Qt's expose events there follow configures, pointer and focus
    // changes, so they are no reason to wipe.
    if (event->type() == QEvent::Expose && watched == windowHandle() && !onWayland_) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        wipeBoards(exposed);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    // Back from minimised: some window managers keep a minimised window mapped
    // and send no expose on restore, but every platform reports the state.
    if ((before & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        wipeBoards(QRegion(rect()));
}

void MainWindow::refuseMaximised(Qt::WindowState state)
{
    // The window has a fixed size and no maximise box, but a title bar drawn
    // by Qt itself (on Wayland) offers one all the same. A Wayland compositor
    // requires a maximised window to take exactly the size it configures and
    // ends a client that does not: the fixed size is lifted until the window
    // is back to normal (resizeEvent), and the maximised state is taken back
    // once the event loop turns, after the compositor's answer where it came.
    if (!(state & maximisedStates))
        return;
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QMetaObject::invokeMethod(
        this, [this] { windowHandle()->setWindowStates(windowHandle()->windowStates() & ~maximisedStates); },
        Qt::QueuedConnection);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QWindow* handle = windowHandle();
    if (handle && maximumSize() != minimumSize() && !(handle->windowStates() & maximisedStates) &&
        size() == minimumSize())
        setMaximumSize(minimumSize());
}

void MainWindow::wipeBoards(const QRegion& area)
{
    for (Board* board : findChildren<Board*>(Qt::FindDirectChildrenOnly))
        if (board->isVisible())
            board->wipe(area.translated(-board->pos()));
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // A playback hands the focus to the hidden table, which leaves no control
    // focused. Tab then goes on from the control the player last used, not
    // from the top of the window, so a keyboard player keeps their place.
    if (!focusWidget() && lastUsed_) {
        QWidget* w = lastUsed_;
        do {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w->window() == this && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        } while (w != lastUsed_);
    }
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window exists from the first show on, before its first
    // expose.
    if (!windowWatched_ && windowHandle()) {
        windowWatched_ = true;
        connect(windowHandle(), &QWindow::windowStateChanged, this, &MainWindow::refuseMaximised);
        windowHandle()->installEventFilter(this);
    }
    fitToFrame();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    fitToFrame();
}

QRect MainWindow::outerGeometry() const
{
    // The window's own frame margins, not the widget's copy: that one is
    // taken again only when the window moves, and a manager that frames the
    // window anew may leave the client where it stood.
    if (!windowHandle())
        return frameGeometry();
    const QMargins m = windowHandle()->frameMargins();
    return geometry().adjusted(-m.left(), -m.top(), m.right(), m.bottom());
}

void MainWindow::fitFrameAnew()
{
    frameMargins_ = QSize();
    fitToFrame();
}

void MainWindow::fitToFrame()
{
    // The outer size includes whatever frame the window manager adds, which is
    // known only once the window is managed. Keep the outer size where the frame
    // allows, but never shrink the client below what shows every control.
    const QRect frame = outerGeometry();
    const QSize margins = frame.size() - size();
    if (margins == frameMargins_ || margins.width() < 0 || margins.height() < 0)
        return;
    // Taken as done only once shown, where the zoom is looked at too.
    if (isVisible())
        frameMargins_ = margins;
    const QScreen* screen = this->screen();
    // The zoom was chosen for the frame the window manager was expected to
    // give, or for none where no manager ran yet. A manager that comes after
    // the window, replaces the one before, or frames it otherwise than it
    // said, gets the zoom at which the window fits with this frame: as large
    // as fits, and the layout's own size wherever that fits.
    bool zoomed = false;
    if (screen && isVisible() && fitsItsScreen_) {
        const Zoom fitting =
            fittingZoom(availableArea(*screen).size(), QMargins(0, margins.height(), margins.width(), 0));
        if (fitting != zoom_) {
            setZoom(fitting);
            zoomed = true;
        }
    }
    const QSize outer = outerSize(zoom_), least = minimumClientSize(zoom_);
    const QSize client(std::max(outer.width() - margins.width(), least.width()),
                       std::max(outer.height() - margins.height(), least.height()));
    setFixedSize(client);
    // The window was placed for the frame it was expected to get. Once the
    // real frame is known, and whenever a manager frames it anew, it goes
    // where the layout's rule puts a window of its real outer size: a title
    // bar taller than the layout leaves room for would leave it off centre,
    // mutter in a Wayland session puts the client, not the frame, at the
    // place asked for, and some managers leave the bottom below the screen's
    // edge. A player's move leaves the frame as it was and never gets here.
    // On Wayland the compositor places windows; only a window it leaves cut,
    // or one of a new zoom, is asked to move.
    if (!screen || !isVisible())
        return;
    // The frame as read above, at the client's new size. Read again here it
    // can come without the frame the manager is still putting on (seen under
    // mutter on a loaded machine), and a window whose title bar is about to
    // land above the screen would be taken as whole where it stands.
    const QRect available = availableArea(*screen);
    const QRect now(frame.topLeft(), client + margins);
    const QPoint place = windowPlace(screen->geometry(), available, now.size());
    if (onWayland_ ? !zoomed && available.contains(now) : now.topLeft() == place)
        return;
    if (windowHandle())
        windowHandle()->setFramePosition(place);
    else
        move(place);
}

}  // namespace quorvel
