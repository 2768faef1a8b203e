// SPDX-License-Identifier: MIT
// own
#include "RedeliveredAlt.h"

// Qt
#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

RedeliveredAlt::RedeliveredAlt(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool RedeliveredAlt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !event->spontaneous() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        // The press's shortcut override has just told the menu bar that Alt went down; a menu
        // bar forgets that on any change of activation it sees pass through the application.
        QEvent forget(QEvent::ActivationChange);
        QCoreApplication::sendEvent(this, &forget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
