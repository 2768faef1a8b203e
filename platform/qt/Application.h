// SPDX-License-Identifier: MIT
#pragma once

// own
#include "WarmUp.h"

// Qt
#include <QApplication>

// Std
#include <exception>
#include <functional>

namespace platform {

// Shows an error's text in a modal message box: caption "Error", error icon, one OK button.
void ShowException(const std::exception& error);

// Runs one event handler's body. An error it throws ends the body there and is
// shown by ShowException; the program goes on. Every handler of the windows runs
// through this, so that no exception ever unwinds through Qt's own frames.
void Guarded(const std::function<void()>& body);

// The application object. Its event dispatch is the last line of defence: an
// exception that still leaves an event handler is shown and the event counts as
// unhandled, instead of crossing the event loop. Its start loads ahead on another core, from
// before the connection to the display, so the warm-up is its first base.
class Application : private WarmUp, public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void endAltAfterShortcut(QObject* receiver, QEvent* event);

    bool m_shortcutWithAlt = false; // a shortcut ran since Alt went down
};

} // namespace platform
