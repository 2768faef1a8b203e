// SPDX-License-Identifier: MIT
// The yardstick for the start-up measure: a bare Qt window of the main window's size, with a
// two-menu menu bar and one button, built in as few lines as Qt allows.

// Qt
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Reading"))->addAction(QStringLiteral("&Quit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QPushButton(QStringLiteral("&Close")));
    window.setFixedSize(498, 388 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
