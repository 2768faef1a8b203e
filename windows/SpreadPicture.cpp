// SPDX-License-Identifier: MIT
// own
#include "SpreadPicture.h"
#include "CardTile.h"

// Std
#include <algorithm>

namespace {

constexpr int ScreenRows = magi::GRID_ROWS + 1;

} // namespace

SpreadPicture::SpreadPicture(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Spread"));
    for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
        auto* tile = new CardTile(this);
        tile->setObjectName(QStringLiteral("slot%1").arg(slot));
        connect(tile, &CardTile::activated, this, [this, slot] { emit cardActivated(slot); });
        connect(tile, &CardTile::moveRequested, this,
                [this, slot](int columns, int rows) { moveFocus(slot, columns, rows); });
        m_tiles[slot - 1] = tile;
    }
    // The picture is one stop for Tab, at the card last in focus; the arrows move over it.
    const QList<CardTile*> group(m_tiles.begin(), m_tiles.end());
    for (CardTile* tile : m_tiles) {
        tile->setFocusPolicy(Qt::ClickFocus);
        connect(tile, &CardTile::focused, this, [tile, group] { tile->takeTabStop(group); });
    }
    m_tiles[0]->takeTabStop(group);
    for (int slot = 1; slot < magi::CARD_NB; ++slot)
        setTabOrder(m_tiles[slot - 1], m_tiles[slot]);
}

QPoint SpreadPicture::screenPlace(int slot)
{
    const magi::GridPlace place = magi::gridPlace(slot);
    return {magi::GRID_COLUMNS - place.column, place.row};
}

void SpreadPicture::setCells(const std::array<SpreadCell, magi::CARD_NB>& cells)
{
    for (const SpreadCell& cell : cells) {
        CardTile* tile = m_tiles[cell.slot - 1];
        tile->setCard(cell.card);
        QStringList labels;
        for (const QString& label : cell.labels)
            labels << shortLabel(label);
        tile->setBottomText(labels.join(QStringLiteral(", ")));
        tile->setMarked(cell.significator);
        tile->setToolTip(cellText(cell));
        tile->setAccessibleName(spokenCellText(cell));
        tile->setAccessibleDescription(QStringLiteral("Enter opens the card's description"));
    }
    fitCaptions();
}

// Every tile keeps room for as many caption lines as the longest label wraps to, so that no
// label is cut and the cards stay one size.
void SpreadPicture::fitCaptions()
{
    int lines = 2;
    for (const CardTile* tile : m_tiles)
        lines = std::max(lines, tile->wrappedLines(tile->captionWidth()));
    if (lines == m_tiles[0]->bottomLines())
        return;
    for (CardTile* tile : m_tiles)
        tile->setBottomLines(lines);
    // The tiles lie in no layout: the picture's own layout is asked for the room they now need.
    updateGeometry();
}

QSize SpreadPicture::sizeHint() const
{
    const QSize tile = m_tiles[0]->sizeHint();
    return {tile.width() * magi::GRID_COLUMNS, tile.height() * ScreenRows};
}

// Every tile at least as large as its texts need, which a screen's scale makes larger.
QSize SpreadPicture::minimumSizeHint() const
{
    const QSize hint = m_tiles[0]->sizeHint();
    QSize tile(hint.width() * 3 / 4, hint.height() * 3 / 4);
    for (const CardTile* t : m_tiles)
        tile = tile.expandedTo(t->minimumSizeHint());
    return {tile.width() * magi::GRID_COLUMNS, tile.height() * ScreenRows};
}

void SpreadPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTiles();
    fitCaptions();
}

// Equal tiles in a grid that fills the widget's width and height.
void SpreadPicture::placeTiles()
{
    const double width = double(this->width()) / magi::GRID_COLUMNS;
    const double height = double(this->height()) / ScreenRows;
    for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
        const QPoint at = screenPlace(slot);
        const int left = int(at.x() * width);
        const int top = int(at.y() * height);
        m_tiles[slot - 1]->setGeometry(left, top, int((at.x() + 1) * width) - left,
                                       int((at.y() + 1) * height) - top);
    }
}

// The arrow keys move across the picture as it is seen; the crown's empty places are passed over.
void SpreadPicture::moveFocus(int slot, int columns, int rows)
{
    QPoint at = screenPlace(slot);
    for (;;) {
        at += QPoint(columns, rows);
        if (at.x() < 0 || at.x() >= magi::GRID_COLUMNS || at.y() < 0 || at.y() >= ScreenRows)
            return;
        for (int other = 1; other <= magi::CARD_NB; ++other)
            if (screenPlace(other) == at) {
                m_tiles[other - 1]->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
}
