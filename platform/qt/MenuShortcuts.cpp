// SPDX-License-Identifier: MIT
// own
#include "MenuShortcuts.h"

// Qt
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace platform {

namespace {

// Searches submenus depth first; a disabled or hidden item is skipped together with its whole
// submenu, so no shortcut beneath it counts.
bool holds(const QList<QAction*>& actions, const QKeySequence& pressed)
{
    for (const QAction* action : actions) {
        if (!action->isEnabled() || !action->isVisible())
            continue;
        // The whole sequence must be equal: the first press of a two-step shortcut such as Ctrl+K,
        // Ctrl+C does not match.
        if (action->shortcuts().contains(pressed))
            return true;
        if (const QMenu* menu = action->menu(); menu && holds(menu->actions(), pressed))
            return true;
    }
    return false;
}

} // namespace

bool isMenuShortcut(const QObject* receiver, const QKeyEvent& key)
{
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (!widget || key.key() == Qt::Key_unknown)
        return false;
    const QWidget* window = widget->window();
    const QKeySequence pressed(key.keyCombination());
    // findChildren also descends into dialogs parented to this window; their menu bars have a
    // different window() and are passed over.
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->window() == window && holds(bar->actions(), pressed))
            return true;
    return false;
}

} // namespace platform
