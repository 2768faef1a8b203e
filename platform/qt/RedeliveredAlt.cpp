// SPDX-License-Identifier: MIT
// own
#include "RedeliveredAlt.h"

// Qt
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace platform {

RedeliveredAlt::RedeliveredAlt(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool RedeliveredAlt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence& keys = static_cast<QShortcutEvent*>(event)->key();
        if (!keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier))
            m_altChordUsed = true;
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        // Only as the press reaches a widget: its window passes it on, and the shortcut
        // override that tells the menu bar comes with that second delivery.
        if (!event->spontaneous() && m_altChordUsed) {
            // The press's shortcut override has just told the menu bar that Alt went down; a
            // menu bar forgets that on any change of activation passing through the application.
            QEvent forget(QEvent::ActivationChange);
            QCoreApplication::sendEvent(this, &forget);
        }
        m_altChordUsed = false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
