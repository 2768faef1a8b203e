// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QImage>
#include <QList>
#include <QWidget>

// A card's picture with a line above it and captions below, as the spread picture and the
// month grid show cards: the picture keeps its proportions and fills what the tile leaves it,
// drawn from the file's own pixels at any screen scale. It takes the keyboard focus; the
// arrow keys ask the holder to move on, and Enter, Space or a click activate it.
class CardTile : public QWidget {
    Q_OBJECT

public:
    explicit CardTile(QWidget* parent = nullptr);

    int card() const { return m_card; }
    const QImage& picture() const { return m_picture; }
    // 0: no card, the tile shows only its texts. Throws what CardPictures throws.
    void setCard(int card);
    const QString& topText() const { return m_top; }
    void setTopText(const QString& text);
    const QString& bottomText() const { return m_bottom; }
    void setBottomText(const QString& text);
    // A frame round the picture: the significator, today.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);
    // A tinted ground: the chosen day.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // A tile that holds nothing (a cell of the month grid before the first day or after the
    // last) shows nothing, takes no focus and is no button to a screen reader.
    bool isBlank() const { return m_blank; }
    void setBlank(bool blank);
    // Lines of caption the tile keeps room for below the picture; a bottom text that wraps to
    // more takes them from the picture.
    void setBottomLines(int lines);
    int bottomLines() const { return m_bottomLines; }
    // The lines the bottom text wraps to in a caption `width` wide.
    int wrappedLines(int width) const;
    // The caption's width in this tile: the tile's less a pixel each side.
    int captionWidth() const;
    // The height of a caption line, leading included.
    int lineHeight() const;
    // The tile's height for a picture `picture` pixels tall and `lines` lines of caption.
    int heightFor(int picture, int lines) const;
    // The smallest picture's height that still shows a card's corner.
    static int smallestPicture();
    // What the texts stand on: the window's colour, or a tint of the highlight when selected.
    QColor groundColour() const;

    QSize sizeHint() const override;
    // Room for the texts, a card that can still be told from the others, and the frames.
    QSize minimumSizeHint() const override;

    // Of a group of tiles, Tab stops on one only, the one last in focus; the arrows reach the
    // rest. Takes the stop for this tile from the others in `group`.
    void takeTabStop(const QList<CardTile*>& group);

signals:
    void activated();
    void moveRequested(int columns, int rows);
    void focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont captionFont() const;
    int captionLines();
    void reloadPicture();

    int m_card = 0;
    QImage m_picture;
    QString m_top;
    QString m_bottom;
    bool m_marked = false;
    bool m_selected = false;
    bool m_pressed = false;
    bool m_blank = false;
    int m_bottomLines = 2;
    // The lines the bottom text wraps to at m_wrapWidth, kept from one paint to the next.
    int m_wrapWidth = -1;
    int m_wrapped = 0;
};
