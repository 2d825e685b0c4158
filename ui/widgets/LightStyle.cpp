// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/LightStyle.h"

#include <QStyleFactory>

namespace quorvel {

LightStyle::LightStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette LightStyle::lightPalette()
{
    // Qt's own light palette, as it is where no platform theme speaks: light
    // grey faces, black text, white boxes. Written out, because Fusion's
    // standard palette follows the platform theme's colours.
    using R = QPalette::ColorRole;
    struct RoleColours {
        R role;
        QRgb normal, disabled;
    };
    static constexpr RoleColours roles[] = {
        {R::WindowText, 0xff000000, 0xffbebebe},      {R::Button, 0xffefefef, 0xffefefef},
        {R::Light, 0xffffffff, 0xffffffff},           {R::Midlight, 0xffcacaca, 0xffcacaca},
        {R::Dark, 0xff9f9f9f, 0xffbebebe},            {R::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {R::Text, 0xff000000, 0xffbebebe},            {R::BrightText, 0xffffffff, 0xffffffff},
        {R::ButtonText, 0xff000000, 0xffbebebe},      {R::Base, 0xffffffff, 0xffefefef},
        {R::Window, 0xffefefef, 0xffefefef},          {R::Shadow, 0xff767676, 0xffb1b1b1},
        {R::Highlight, 0xff308cc6, 0xff919191},       {R::HighlightedText, 0xffffffff, 0xffffffff},
        {R::Link, 0xff0000ff, 0xff0000ff},            {R::LinkVisited, 0xffff00ff, 0xffff00ff},
        {R::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},   {R::NoRole, 0xff000000, 0xff000000},
        {R::ToolTipBase, 0xffffffdc, 0xffffffdc},     {R::ToolTipText, 0xff000000, 0xff000000},
        {R::PlaceholderText, 0x80000000, 0x80000000},
    };
    // Setting every role of every group marks it as the program's choice,
    // which is what keeps the platform theme's colours out, also when the
    // desktop changes its scheme while the game runs.
    QPalette palette;
    for (const RoleColours& entry : roles) {
        const QColor normal = QColor::fromRgba(entry.normal);
        palette.setColor(QPalette::Active, entry.role, normal);
        palette.setColor(QPalette::Inactive, entry.role, normal);
        palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
    }
    return palette;
}

int LightStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace quorvel
