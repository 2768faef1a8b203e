// SPDX-License-Identifier: MIT
// own
#include "Application.h"
#include "Accessible.h"

// Qt
#include <QMessageBox>

// Std
#include <stdexcept>

namespace platform {

void ShowException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromUtf8(error.what()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void Guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installAccessibleInterfaces();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}

} // namespace platform
