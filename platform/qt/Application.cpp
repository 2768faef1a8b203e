// SPDX-License-Identifier: MIT
// own
#include "Application.h"
#include "Accessible.h"
#include "MenuShortcuts.h"

// Qt
#include <QKeyEvent>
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
    applicationReady();
    installAccessibleInterfaces();
}

Application::~Application()
{
    finishWarmUp();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    endAltAfterShortcut(receiver, event);
    // Left unclaimed, the key goes on to the menu's shortcut, in every window with a menu.
    if (event->type() == QEvent::ShortcutOverride &&
        isMenuShortcut(receiver, *static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}

// A shortcut held with Alt (Alt+Left, a label's Alt+letter) takes its key away from the menu
// bar, which then takes the release of Alt for Alt pressed alone and opens; with a screen reader
// watching the keys, which sends every key again after it has been told of it, this happens
// every time. A key passing by before the release ends the bar's wait, as the key itself would.
void Application::endAltAfterShortcut(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // A screen reader's bridge holds each key and sends it again later; only the key as the
        // keyboard gave it starts a new press of Alt.
        if (event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            m_shortcutWithAlt = false;
        break;
    case QEvent::Shortcut:
        if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
            m_shortcutWithAlt = true;
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && m_shortcutWithAlt) {
            m_shortcutWithAlt = false;
            QKeyEvent passing(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
            QApplication::notify(receiver, &passing);
        }
        break;
    default: break;
    }
}

} // namespace platform
