// SPDX-License-Identifier: MIT
// own
#include "ImageBox.h"

// Qt
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // A 2x picture on a screen of ratio 1.5 is drawn smaller: smoothly, not by dropping pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, m_picture);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button inside the box.
    bool click = m_pressed && event->button() == Qt::LeftButton &&
                 rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void ImageBox::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

// A held key repeats; one description per press is enough.
void ImageBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            emit clicked();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void ImageBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focusEntered();
}

} // namespace platform
