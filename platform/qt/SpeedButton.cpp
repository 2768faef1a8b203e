// SPDX-License-Identifier: MIT
// own
#include "SpeedButton.h"

// Qt
#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

namespace platform {

// Paints a flat glyph button. The style's tool panel is drawn only while the button is enabled and
// either under the pointer or pressed, and the glyph for the current state goes centred on top.
// The hover attribute makes the pointer's coming and going repaint it, and tooltip requests are
// swallowed while hints are off.
SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::setGlyphs(const QPixmap& enabled, const QPixmap& disabled)
{
    m_glyph = enabled;
    m_disabledGlyph = disabled;
    update();
}

bool SpeedButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !m_showHint) {
        QToolTip::hideText();
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool hot = isEnabled() && (underMouse() || isDown());
    if (hot) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    }
    const QPixmap& glyph = isEnabled() ? m_glyph : m_disabledGlyph;
    if (glyph.isNull())
        return;
    // Centres by logical size: a 48-pixel glyph at ratio 2 counts as 24, so it starts at 3 in a
    // button 30 wide.
    QSize size = glyph.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown())
        at += QPoint(1, 1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x glyph at ratio 1.5
    painter.drawPixmap(at, glyph);
}

} // namespace platform
