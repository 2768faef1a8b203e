// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QImage>
#include <QWidget>

namespace platform {

// A picture at its own size in the box's top left corner, reporting clicks and
// every pointer move over it (no button needs to be held). A box given the focus
// reports it, and clicks on Enter, Return or Space as on the left button.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);

signals:
    void clicked();
    void mouseMoved();
    void focusEntered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QImage m_picture;
    bool m_pressed = false;
};

} // namespace platform
