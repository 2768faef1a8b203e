// SPDX-License-Identifier: MIT
// own
#include "FocusFrame.h"

// Qt
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

FocusFrame::FocusFrame(QWidget* widget, const QColor& colour)
    : QObject(widget), m_widget(widget), m_colour(colour)
{
    Q_ASSERT(widget->parentWidget());
    widget->installEventFilter(this);
    widget->parentWidget()->installEventFilter(this);
}

QRect FocusFrame::frameRect() const
{
    const int margin = Thickness + Gap;
    return m_widget->geometry().adjusted(-margin, -margin, margin, margin);
}

// The parent paints the frame before its own frame lines and before its children, which lie
// inside the gap; the widget only asks for the repaint when its focus comes or goes.
bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_widget)
        return false;
    QWidget* parent = m_widget->parentWidget();
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::Show:
            // The old place of a moved widget is painted over by the parent's own move.
            if (parent)
                parent->update(frameRect());
            break;
        case QEvent::ParentAboutToChange:
            if (parent)
                parent->removeEventFilter(this);
            break;
        case QEvent::ParentChange:
            if (parent)
                parent->installEventFilter(this);
            break;
        default: break;
        }
    } else if (watched == parent && event->type() == QEvent::Paint && m_widget->hasFocus() &&
               m_widget->isVisible()) {
        QPainter painter(parent);
        const QRect outer = frameRect();
        const int t = Thickness;
        painter.fillRect(outer.left(), outer.top(), outer.width(), t, m_colour);
        painter.fillRect(outer.left(), outer.bottom() - t + 1, outer.width(), t, m_colour);
        painter.fillRect(outer.left(), outer.top() + t, t, outer.height() - 2 * t, m_colour);
        painter.fillRect(outer.right() - t + 1, outer.top() + t, t, outer.height() - 2 * t,
                         m_colour);
    }
    return false;
}

} // namespace platform
