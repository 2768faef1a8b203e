// SPDX-License-Identifier: MIT
// own
#include "SpreadPicture.h"
#include "CardTile.h"

// Std
#include <algorithm>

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
    // The lines the labels need are the room the picture asks for.
    updateGeometry();
    placeTiles();
}

QSize SpreadPicture::sizeHint() const
{
    const QSize tile = m_tiles[0]->sizeHint();
    return {tile.width() * magi::GRID_COLUMNS, tile.height() * ScreenRows};
}

// The lines of caption each row of the picture keeps at a column's width: as many as its
// longest label wraps to, so that no label is cut.
std::array<int, SpreadPicture::ScreenRows> SpreadPicture::rowLines(int columnWidth) const
{
    std::array<int, ScreenRows> lines;
    lines.fill(1);
    for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
        int& row = lines[std::size_t(screenPlace(slot).y())];
        row = std::max(row, m_tiles[slot - 1]->wrappedLines(columnWidth - 2));
    }
    return lines;
}

// Every tile at least as large as its texts need, which a screen's scale makes larger.
QSize SpreadPicture::minimumSizeHint() const
{
    int width = m_tiles[0]->sizeHint().width() * 3 / 4;
    for (const CardTile* t : m_tiles)
        width = std::max(width, t->minimumSizeHint().width());
    int height = 0;
    for (int lines : rowLines(width))
        height += m_tiles[0]->heightFor(CardTile::smallestPicture(), lines);
    return {width * magi::GRID_COLUMNS, height};
}

void SpreadPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTiles();
}

// Tiles in a grid that fills the widget: equal columns, and rows that keep their labels' lines
// and share the height left, so that every card is one size.
void SpreadPicture::placeTiles()
{
    const double width = double(this->width()) / magi::GRID_COLUMNS;
    const std::array<int, ScreenRows> lines = rowLines(int(width));
    int captions = 0;
    for (int row : lines)
        captions += m_tiles[0]->heightFor(0, row);
    const double picture = std::max(0.0, double(height() - captions) / ScreenRows);
    std::array<int, ScreenRows + 1> tops{};
    int above = 0;
    for (int row = 1; row <= ScreenRows; ++row) {
        above += m_tiles[0]->heightFor(0, lines[std::size_t(row) - 1]);
        tops[std::size_t(row)] = above + int(row * picture);
    }
    for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
        const QPoint at = screenPlace(slot);
        const auto row = std::size_t(at.y());
        const int left = int(at.x() * width);
        CardTile* tile = m_tiles[slot - 1];
        tile->setBottomLines(lines[row]);
        tile->setGeometry(left, tops[row], int((at.x() + 1) * width) - left,
                          tops[row + 1] - tops[row]);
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
