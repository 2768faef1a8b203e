// SPDX-License-Identifier: MIT
// own
#include "HelpMenu.h"

// Qt
#include <QIcon>
#include <QMessageBox>

// Std
#include <utility>

HelpMenu::HelpMenu(QWidget* window, std::function<void()> information, QWidget* parent)
    : QMenu(QStringLiteral("&Help"), parent), m_window(window)
{
    addAction(QStringLiteral("&About Pellora"), this, &HelpMenu::showAbout);
    addAction(QStringLiteral("&Information"), window, std::move(information));
}

// As QMessageBox::about, but with the large picture at 64 px: the window icon is only 48 px,
// and the about box would show it smaller.
void HelpMenu::showAbout()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("About Pellora"),
                    QStringLiteral("Pellora %1\n\nGives the playing cards that rule your life, "
                                   "your year, your 52-day period and your day, and the whole "
                                   "reading behind them.\n\nFree software under the MIT licence.")
                        .arg(QStringLiteral(PELLORA_VERSION)),
                    QMessageBox::NoButton, m_window);
    box.setIconPixmap(QIcon(QStringLiteral(":/pellora.png")).pixmap(QSize(64, 64)));
    box.exec();
}
