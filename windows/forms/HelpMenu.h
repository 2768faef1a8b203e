// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QMenu>

// Std
#include <functional>

// The main window's Help menu: the about box, and the information catalogue the window's own
// button opens.
class HelpMenu : public QMenu {
    Q_OBJECT

public:
    // The about box belongs to `window`; `information` opens the catalogue.
    HelpMenu(QWidget* window, std::function<void()> information, QWidget* parent);

    void showAbout();

private:
    QWidget* m_window;
};
