// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/widgets/Zoom.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

namespace quorvel {

// Declared here, defined in game/Controls.h: moc reads this header and cannot
// parse the enumerators' Chinese names.
enum class Control;
class Board;
struct LayoutEntry;
class Picture;

// The one window, built from the layout table. It knows nothing of the game:
// the toolkit context binds handlers to its controls.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // At zoom 1 every control has the layout's place, size and font; below
    // it, all of them shrink alike (see WindowFit.h).
    explicit MainWindow(Zoom zoom = Zoom());
    ~MainWindow() override;

    // nullptr for 时钟1, which has no visible form.
    QWidget* control(Control control) const;
    Board* mainBoard() const { return mainBoard_; }
    Board* newBoardCopy();

    // The window manager has framed the window anew: it fits again to the
    // frame it has now.
    void fitFrameAnew();
    // Every control, board and drawing at another zoom; the outer size is
    // the caller's.
    void setZoom(Zoom zoom);

signals:
    // Once, when the player closes the window (close box, system menu, Esc).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;  // the native window's exposes
    bool focusNextPrevChild(bool next) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void placeControl(QWidget* widget, const LayoutEntry& entry);
    void fitToFrame();
    QRect outerGeometry() const;  // the frame's place and size on the screen
    void wipeBoards(const QRegion& area);  // in window coordinates
    void refuseMaximised(Qt::WindowState state);

    Zoom zoom_;
    std::map<Control, QWidget*> controls_;
    Board* mainBoard_ = nullptr;
    std::shared_ptr<const Picture> cover_;
    bool closed_ = false;
    bool iconSet_ = false;
    QSize frameMargins_;
    bool onWayland_ = false;
    bool fitsItsScreen_ = false;  // a real screen (X11, Wayland), not offscreen
    bool windowWatched_ = false;
    QPointer<QWidget> lastUsed_;  // the control that last had the focus
};

}  // namespace quorvel
