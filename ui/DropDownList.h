#pragma once

#include <QComboBox>

namespace quorvel {

// A drop-down list whose box and opened list are a fixed height together. The
// list opens below the box (above it where the screen ends first), as wide as
// the box, shows the items that fit and scrolls through the rest.
class DropDownList : public QComboBox {
public:
    DropDownList(QWidget* parent, int droppedHeight);

    void showPopup() override;

private:
    int droppedHeight_;
};

}  // namespace quorvel
