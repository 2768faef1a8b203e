// SPDX-License-Identifier: MIT
#pragma once

// own
#include "WholeReading.h"

// Qt
#include <QWidget>

// Std
#include <array>

class CardTile;

// The 52 cards of a spread as the vertical data file lays them out: seven rows of seven read
// from the right, row 1 at the top, and the crown of three above columns 7, 6 and 5. The
// significator is framed and each position card carries its label. Hovering a card names it
// and its positions; a click, or Enter on the focused card, activates it.
class SpreadPicture : public QWidget {
    Q_OBJECT

public:
    explicit SpreadPicture(QWidget* parent = nullptr);

    // Shows the cells; throws what loading a card picture throws.
    void setCells(const std::array<SpreadCell, magi::CARD_NB>& cells);
    CardTile* tileAt(int slot) const { return m_tiles[slot - 1]; }
    // Where a slot stands on the screen: 0..6 from the left, 0 the crown's row.
    static QPoint screenPlace(int slot);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cardActivated(int slot);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int ScreenRows = magi::GRID_ROWS + 1;

    void placeTiles();
    std::array<int, ScreenRows> rowLines(int columnWidth) const;
    void moveFocus(int slot, int columns, int rows);

    std::array<CardTile*, magi::CARD_NB> m_tiles{};
};
