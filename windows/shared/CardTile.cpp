// SPDX-License-Identifier: MIT
// own
#include "CardTile.h"
#include "Accessible.h"
#include "CardPictures.h"
#include "PixelRatio.h"

// Qt
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

// Std
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Card pictures are 71 x 96.
constexpr double CardAspect = 71.0 / 96.0;
// Marks in a dark blue that stands out from the pictures and the window alike.
const QColor MarkColour(0, 0, 160);
// The focus frame is as wide as this, in the text's colour, so it stands out as the text does.
constexpr int FocusThickness = 2;

// A card 27 pixels wide still shows its corner's value and suit.
constexpr int SmallestCard = 27;

// The room kept round the picture for the mark, so that it covers neither picture nor texts.
constexpr int MarkRoom = 3;

// Screen readers see a tile as a button that activates it, selected when it is the chosen day.
class TileInterface : public platform::PressableInterface {
public:
    explicit TileInterface(CardTile* tile)
        : PressableInterface(tile, [tile] { emit tile->activated(); })
    {
    }

    QAccessible::Role role() const override
    {
        return blank() ? QAccessible::Client : QAccessible::Button;
    }

    // An empty cell of the grid is named as one, and has nothing to press.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && blank())
            return QStringLiteral("Blank");
        return PressableInterface::text(t);
    }
    QStringList actionNames() const override
    {
        return blank() ? QStringList() : PressableInterface::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (!blank())
            PressableInterface::doAction(actionName);
    }

    bool blank() const { return static_cast<const CardTile*>(object())->isBlank(); }

    QAccessible::State state() const override
    {
        QAccessible::State s = PressableInterface::state();
        const auto* tile = static_cast<const CardTile*>(object());
        s.selectable = tile->isSelected();
        s.selected = tile->isSelected();
        return s;
    }
};

QAccessibleInterface* tileInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(CardTile::staticMetaObject.className()))
        return nullptr;
    auto* tile = qobject_cast<CardTile*>(object);
    return tile ? new TileInterface(tile) : nullptr;
}

} // namespace

CardTile::CardTile(QWidget* parent) : QWidget(parent)
{
    static const bool spoken = [] {
        QAccessible::installFactory(&tileInterface);
        return true;
    }();
    Q_UNUSED(spoken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    platform::WatchPixelRatio(this, [this] { reloadPicture(); });
}

void CardTile::setCard(int card)
{
    m_picture = CardPictures::cutOut(card, devicePixelRatioF());
    m_card = card;
    update();
}

// On a screen of another scale; a picture that no longer loads keeps the one shown.
void CardTile::reloadPicture()
{
    try {
        setCard(m_card);
    } catch (const std::exception&) {
    }
}

void CardTile::setTopText(const QString& text)
{
    m_top = text;
    updateGeometry();
    update();
}

void CardTile::setBottomText(const QString& text)
{
    m_bottom = text;
    m_wrapWidth = -1;
    updateGeometry();
    update();
}

void CardTile::setMarked(bool marked)
{
    m_marked = marked;
    update();
}

void CardTile::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void CardTile::setBlank(bool blank)
{
    m_blank = blank;
    if (blank) {
        setCard(0);
        setTopText(QStringLiteral(" "));
        setBottomText({});
        setMarked(false);
        setSelected(false);
        setToolTip({});
        setAccessibleName({});
        setAccessibleDescription({});
        setFocusPolicy(Qt::NoFocus);
    }
    setEnabled(!blank);
}

void CardTile::setBottomLines(int lines)
{
    if (m_bottomLines == lines)
        return;
    m_bottomLines = lines;
    updateGeometry();
    update();
}

QColor CardTile::groundColour() const
{
    return m_selected ? palette().color(QPalette::Highlight).lighter(170)
                      : palette().color(QPalette::Window);
}

QFont CardTile::captionFont() const
{
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    return small;
}

// The height of a caption line, leading included: wrapped lines stand that far apart.
int CardTile::lineHeight() const
{
    return QFontMetrics(captionFont()).lineSpacing();
}

int CardTile::smallestPicture()
{
    return int(SmallestCard / CardAspect);
}

int CardTile::heightFor(int picture, int lines) const
{
    return picture + 2 * MarkRoom + 6 + ((m_top.isEmpty() ? 0 : 1) + lines) * lineHeight();
}

int CardTile::wrappedLines(int width) const
{
    if (m_bottom.isEmpty())
        return 0;
    const QFontMetricsF metrics(captionFont());
    const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, std::max(1, width), 1e6),
                                                Qt::AlignHCenter | Qt::TextWordWrap, m_bottom);
    return int(std::ceil(wrapped.height() / metrics.lineSpacing()));
}

int CardTile::captionWidth() const
{
    return width() - 2;
}

// However many lines the text wraps to, the picture gives up the room they need; the wrapping
// is measured again only when the width or the text changes, not at every paint.
int CardTile::captionLines()
{
    if (m_wrapWidth != captionWidth()) {
        m_wrapWidth = captionWidth();
        m_wrapped = wrappedLines(m_wrapWidth);
    }
    return std::max(m_bottomLines, m_wrapped);
}

void CardTile::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_wrapWidth = -1;
    QWidget::changeEvent(event);
}

QSize CardTile::sizeHint() const
{
    const int lines = (m_top.isEmpty() ? 0 : 1) + m_bottomLines;
    return {72, 64 + lines * lineHeight()};
}

QSize CardTile::minimumSizeHint() const
{
    const QFontMetrics metrics(captionFont());
    int width = SmallestCard + 2 * MarkRoom + 6;
    // The bottom text may wrap over its lines; its longest word must fit one.
    for (const QString& word :
         m_bottom.split(QRegularExpression(QStringLiteral("[ /]")), Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(word) + 8);
    width = std::max(width, metrics.horizontalAdvance(m_top) + 8);
    return {width, heightFor(smallestPicture(), std::max(m_bottomLines, wrappedLines(width - 2)))};
}

void CardTile::takeTabStop(const QList<CardTile*>& group)
{
    for (CardTile* tile : group)
        if (tile != this && tile->focusPolicy() == Qt::StrongFocus)
            tile->setFocusPolicy(Qt::ClickFocus);
    setFocusPolicy(Qt::StrongFocus);
}

void CardTile::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focused();
}

void CardTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_selected)
        painter.fillRect(rect(), groundColour());

    const QFont small = captionFont();
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    const int line = lineHeight();
    QRect area = rect().adjusted(3, 2, -3, -2);
    if (!m_top.isEmpty()) {
        QFont bold = small;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(area.left(), area.top(), area.width(), line, Qt::AlignHCenter, m_top);
        painter.setFont(small);
        area.setTop(area.top() + line);
    }
    const int captionHeight = captionLines() * line;
    QRect caption(area.left() - 2, area.bottom() - captionHeight + 1, captionWidth(),
                  captionHeight);
    area.setBottom(caption.top() - 2);
    area.adjust(MarkRoom, MarkRoom, -MarkRoom, -MarkRoom);

    // The largest card of the right proportions that the tile leaves room for.
    QSizeF size(area.width(), area.width() / CardAspect);
    if (size.height() > area.height())
        size = QSizeF(area.height() * CardAspect, area.height());
    QRectF picture(QPointF(area.left() + (area.width() - size.width()) / 2, area.top()), size);
    if (!m_picture.isNull())
        painter.drawImage(picture, m_picture);
    if (m_marked) {
        painter.setPen(QPen(MarkColour, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(picture.adjusted(-1.5, -1.5, 1.5, 1.5));
        painter.setPen(palette().color(QPalette::WindowText));
    }
    if (!m_bottom.isEmpty())
        painter.drawText(caption,
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                         m_bottom);

    if (hasFocus()) {
        const QColor frame = palette().color(QPalette::WindowText);
        const QRect r = rect();
        const int t = FocusThickness;
        painter.fillRect(r.left(), r.top(), r.width(), t, frame);
        painter.fillRect(r.left(), r.bottom() - t + 1, r.width(), t, frame);
        painter.fillRect(r.left(), r.top(), t, r.height(), frame);
        painter.fillRect(r.right() - t + 1, r.top(), t, r.height(), frame);
    }
}

void CardTile::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed)
        setFocus(Qt::MouseFocusReason);
}

void CardTile::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit activated();
}

void CardTile::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: emit moveRequested(-1, 0); return;
    case Qt::Key_Right: emit moveRequested(1, 0); return;
    case Qt::Key_Up: emit moveRequested(0, -1); return;
    case Qt::Key_Down: emit moveRequested(0, 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit activated(); return;
    default: QWidget::keyPressEvent(event);
    }
}
