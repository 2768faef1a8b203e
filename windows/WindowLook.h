// SPDX-License-Identifier: MIT
#pragma once

// The look the program's windows share: their colours and pixel-sized fonts, the frame of a
// dialog, and where a window first shows.

// Qt
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace look {

inline const QColor Lime(0, 255, 0);
inline const QColor Blue(0, 0, 255);

// Title, system menu and close box: no minimise or maximise box.
inline constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

// The windows were laid out for Arial at sizes in pixels; its metric twins stand in for it.
inline QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A filled background, which the children that fill none of their own show too.
inline void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The colour of a widget's text and, when given, its filled background; boxes that are typed
// into take the two for their field as well.
inline void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Puts a window that is about to show in the middle of the screen's free area.
inline void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->frameGeometry().center() +
                     window->pos());
}

} // namespace look
