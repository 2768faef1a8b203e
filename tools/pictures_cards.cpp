// SPDX-License-Identifier: MIT
// own
#include "pictures.h"

// Qt
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

// Std
#include <cmath>
#include <vector>

namespace pictures {

namespace {

const QColor Face{0xFF, 0xFF, 0xFF};
const QColor Edge{0x55, 0x55, 0x5A};
const QColor Gold{0xF2, 0xC2, 0x30};
const QColor GoldDark{0x8A, 0x66, 0x00};
const QColor Skin{0xF8, 0xD9, 0xB8};
const QColor Ink{0x2A, 0x1C, 0x10};
const QColor Parchment{0xFF, 0xF7, 0xE0};

// Corner radius in card pixels. The slivers outside the arc keep the canvas fill, which is how the
// card box colour shows there.
constexpr double Corner = 4.0;

QString fontDir()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/");
}

// Application fonts can only be added once a QGuiApplication exists, so no font may be asked for
// earlier than that. Both font functions call this before naming a family.
void loadFonts()
{
    // A function-local static runs its initialiser on the first call alone, so each font file is
    // registered once however many texts are drawn.
    static const bool loaded = [] {
        for (const char* file :
             {"DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf", "DejaVuSans.ttf"})
            QFontDatabase::addApplicationFont(fontDir() + QLatin1String(file));
        return true;
    }();
    (void)loaded;
}

// Starts a picture on a canvas that antialiases; callers convert to their file format.
QImage canvas(int width, int height, const QColor& fill)
{
    // Premultiplied ARGB is the format QPainter blends in directly. The fills used here are
    // opaque, so dropping the alpha channel at the end loses nothing.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// The 1x pictures keep the symbols they were first drawn with; larger ones get finer curves.
double grainFor(const QPainter& p)
{
    // m11 is the horizontal scale set by begin(). Reading it as the scale holds only while the
    // painters are scaled evenly and never rotated. The painter's own transform is what counts,
    // not the size of the symbol.
    return p.worldTransform().m11() > 1.0 ? 64.0 : 1.0;
}

// Centre, width and height are in card pixels and describe the whole box, not the ink: a diamond
// fills only 0.8 of its width. An invalid colour, the default, means the suit's own.
void fillSuit(QPainter& p, Suit suit, const QPointF& centre, double width, double height,
              bool upsideDown = false, const QColor& colour = QColor())
{
    // Qt applies the last call first: the unit symbol is scaled, then turned about its own centre,
    // then moved. For the index, centre (8, 19.5) and size 8 x 9 give a box from (4, 15) to (12,
    // 24). Rotating after the move would swing the symbol round the card's origin instead.
    QTransform t;
    t.translate(centre.x(), centre.y());
    if (upsideDown)
        t.rotate(180);
    // The unit box is 2 wide and 2 high, hence the halves.
    t.scale(width / 2, height / 2);
    // The caller's pen and brush are put back afterwards, so callers can mix symbols with their
    // own shapes.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.isValid() ? colour : suitColour(suit));
    p.drawPath(t.map(suitPath(suit, grainFor(p))));
    p.restore();
}

// Draws text with its inked bottom on the pixel row above bottom and its middle on centreX,
// on whole pixels; a J that hangs below the line is lifted rather than cut by what follows.
// On a scaled painter the font is set at the scaled size and placed on whole device pixels,
// so that larger pictures get glyphs hinted for their own size, not magnified ones.
void drawInkText(QPainter& p, const QString& text, QFont font, double centreX, int bottom,
                 const QColor& colour)
{
    const QTransform logical = p.worldTransform();
    const double scale = logical.m11();
    if (scale != 1.0) {
        // A 12 pixel font becomes 24 at scale 2. Absolute letter spacing is a pixel length too and
        // must grow with it, -0.5 becoming -1; percentage spacing follows the font by itself.
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
        if (font.letterSpacingType() == QFont::AbsoluteSpacing)
            font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
    }
    // From here on everything is in device pixels. The metrics must be taken after the font was
    // resized, or the ink would be measured at the wrong size.
    const QPointF device = logical.map(QPointF(centreX, bottom));
    QFontMetricsF fm(font);
    const QRectF ink = fm.tightBoundingRect(text);
    // The ink rectangle is relative to the text origin, so subtracting its middle centres the
    // visible strokes rather than the advance width.
    const int x = static_cast<int>(std::lround(device.x() - ink.center().x()));
    // Ink that ends on the baseline puts the baseline at bottom itself. Ink reaching 2.3 below it
    // is rounded up to 3, so with bottom 13 the baseline moves to 10 and the ink still ends above
    // 13.
    const int baseline =
        static_cast<int>(std::lround(device.y())) - static_cast<int>(std::ceil(ink.bottom()));
    p.save();
    // The position already includes the scale, so the painter's transform has to go or it would be
    // applied twice. restore() brings it back for the caller.
    p.resetTransform();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), text);
    p.restore();
}

QString rankText(int rank)
{
    // The empty first entry lets the rank index the table directly. The rank is not checked, so it
    // must be 1 to 13.
    static const char* const names[] = {"",  "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(names[rank]);
}

// A painter drawing in the 71 x 96 card's own coordinates on a picture scale times as large.
void begin(QPainter& p, QImage& image, int scale)
{
    // An image takes one active painter at a time. Callers therefore end a painter, often by
    // closing a block, before another is begun on the same picture.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
}

QImage blankCard(int scale)
{
    QImage image = canvas(CardWidth * scale, CardHeight * scale, CardBox);
    QPainter p;
    begin(p, image, scale);
    p.setPen(QPen(Edge, 1.0));
    p.setBrush(Face);
    // A one pixel pen is centred on its path, so the half pixel inset makes the edge cover exactly
    // the outermost row and column: from 0 to 1 on the left and from 70 to 71 on the right.
    p.drawRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), Corner, Corner);
    return image;
}

// Copies a top-left block (in card pixels), turned half round, into the bottom-right corner.
void mirrorCorner(QImage& image, const QRect& block, int scale)
{
    // The block is given in card pixels but copied in device pixels, so both corners and the
    // positions below scale together.
    const QRect pixels(block.topLeft() * scale, block.size() * scale);
    // Flipping both ways is a half turn. Copying finished pixels keeps the second index identical
    // to the first, with no second round of text hinting or rounding.
    const QImage turned = image.copy(pixels).mirrored(true, true);
    QPainter p(&image);
    // A 15 x 26 block at scale 1 lands at (71 - 15, 96 - 26) = (56, 70). It replaces everything
    // there, background included, so it must be copied before the middle of the card is drawn.
    p.drawImage(image.width() - pixels.width() - pixels.x(),
                image.height() - pixels.height() - pixels.y(), turned);
}

// Rank and symbol have to stay within the 15 x 26 block that drawCard() mirrors. The text ends
// above row 13 and the symbol's box spans rows 15 to 24.
void drawIndex(QPainter& p, Suit suit, int rank)
{
    const QString text = rankText(rank);
    const bool ten = text.size() > 1;
    // The ten is the one rank with two characters. The condensed face, one pixel smaller and with
    // tighter spacing, fits it into the same narrow corner.
    QFont font = boldFont(ten ? 11 : 12, ten);
    if (ten)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    drawInkText(p, text, font, 8.0, 13, suitColour(suit));
    fillSuit(p, suit, QPointF(8.0, 19.5), 8.0, 9.0);
}

// A place in the pip grid, free of card pixels; drawPips() turns it into a centre.
struct PipPlace {
    int column; // -1 left, 0 middle, 1 right
    double row; // 0 top .. 1 bottom
};

// The traditional pip layouts of the two to the ten.
std::vector<PipPlace> pipLayout(int rank)
{
    // The nine and the ten have four pips in each outer column, which puts the rows a third apart.
    const double third = 1.0 / 3.0;
    switch (rank) {
    case 2: return {{0, 0}, {0, 1}};
    case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4: return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5: return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
    case 6: return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 7: return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 8: return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case 9:
        return {{-1, 0},         {1, 0},         {-1, third}, {1, third}, {0, 0.5},
                {-1, 2 * third}, {1, 2 * third}, {-1, 1},     {1, 1}};
    case 10:
        // The ten's two middle pips sit halfway between the first two rows and the last two, at
        // 1/6 and 5/6.
        return {{-1, 0},         {1, 0},         {0, 1.0 / 6}, {-1, third}, {1, third},
                {-1, 2 * third}, {1, 2 * third}, {0, 5.0 / 6}, {-1, 1},     {1, 1}};
    // Aces and courts have no layout, and the empty list makes drawPips() draw nothing.
    default: return {};
    }
}

void drawPips(QPainter& p, Suit suit, int rank)
{
    // The outer rows are centred on 16 and 80, so the middle row falls on 48, half the card's
    // height.
    const double top = 16.0;
    const double bottom = 80.0;
    // The diamond's outline is narrower than its box, so a wider box makes up part of the
    // difference: 0.8 x 12 = 9.6 against 11 for the others.
    const double pipWidth = suit == Suit::Diamonds ? 12.0 : 11.0;
    for (const PipPlace& place : pipLayout(rank)) {
        // The outer columns are centred on 21.5 and 49.5. An 11 wide pip then spans 16 to 27 or 44
        // to 55, just clear of the mirrored corner blocks, which end at 15 and start at 56.
        const double x = 35.5 + 14.0 * place.column;
        // Rounding is done in card pixels, so a pip keeps its place at every scale. Symmetry
        // survives it: rows 1/3 and 2/3 give 37.33 and 58.67, rounded to 37 and 59, both 11 from
        // the middle.
        const double y = std::round(top + (bottom - top) * place.row);
        // Pips below the middle stand on their heads. One at exactly 0.5 stays upright.
        fillSuit(p, suit, QPointF(x, y), pipWidth, 12.0, place.row > 0.5);
    }
}

void drawAce(QPainter& p, Suit suit)
{
    if (suit == Suit::Spades) {
        // The ace of spades carries the deck's flourish: a large spade with an inner line.
        fillSuit(p, suit, QPointF(35.5, 47.0), 38.0, 44.0);
        QTransform t;
        t.translate(35.5, 44.5);
        // These are half sizes, unlike the full sizes fillSuit() takes: the inner line spans 22 x
        // 26 inside the 38 x 44 spade.
        t.scale(11.0, 13.0);
        p.setPen(QPen(Face, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t.map(suitPath(Suit::Spades, grainFor(p))));
        return;
    }
    fillSuit(p, suit, QPointF(35.5, 48.0), suit == Suit::Diamonds ? 30.0 : 28.0, 32.0);
}

// The colours that tell the suits' courts apart. Robe and trim are also compared with CardRed and
// Gold to choose contrasting details, so changing them can change those choices.
struct CourtColours {
    QColor robe;
    QColor trim;
    QColor frame;
    QColor hair;
};

CourtColours courtColours(Suit suit)
{
    switch (suit) {
    case Suit::Hearts: return {CardRed, Gold, CardRed, QColor(0x8B, 0x4A, 0x1E)};
    case Suit::Clubs: return {QColor(0x2E, 0x7D, 0x32), Gold, CardBlack, QColor(0x3B, 0x2A, 0x1A)};
    case Suit::Diamonds: return {QColor(0x1F, 0x4F, 0xB4), Gold, CardRed, QColor(0xC9, 0x8B, 0x2B)};
    case Suit::Spades:
        return {QColor(0x5B, 0x2C, 0x8F), QColor(0x4F, 0xB0, 0xE8), CardBlack,
                QColor(0x22, 0x22, 0x22)};
    }
    // Reached only with a value outside the four suits; the colours are then invalid.
    return {};
}

// Must follow the head, whose top these shapes overlap. Ranks 13 and 12 get a crown and a tiara,
// and any other rank the jack's cap.
void drawHeadwear(QPainter& p, int rank, const CourtColours& c)
{
    const QPen goldLine(GoldDark, 0.7);
    p.setPen(goldLine);
    p.setBrush(Gold);
    if (rank == 13) {
        QPolygonF crown;
        crown << QPointF(29.5, 15.5) << QPointF(29.0, 8.0) << QPointF(32.2, 11.5)
              << QPointF(35.5, 6.0) << QPointF(38.8, 11.5) << QPointF(42.0, 8.0)
              << QPointF(41.5, 15.5);
        p.drawPolygon(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(CardRed);
        // The jewels are painted after the crown, since they lie on top of it.
        p.drawEllipse(QPointF(35.5, 13.2), 1.2, 1.2);
        p.setBrush(c.robe);
        p.drawEllipse(QPointF(31.7, 13.6), 0.9, 0.9);
        p.drawEllipse(QPointF(39.3, 13.6), 0.9, 0.9);
    } else if (rank == 12) {
        QPainterPath tiara;
        tiara.moveTo(30.5, 15.5);
        tiara.lineTo(30.5, 12.5);
        tiara.quadTo(33.0, 10.5, 33.0, 12.5);
        tiara.quadTo(35.5, 7.5, 38.0, 12.5);
        tiara.quadTo(38.0, 10.5, 40.5, 12.5);
        tiara.lineTo(40.5, 15.5);
        tiara.closeSubpath();
        p.drawPath(tiara);
        p.setPen(Qt::NoPen);
        p.setBrush(Face);
        p.drawEllipse(QPointF(35.5, 10.6), 1.0, 1.0);
    } else {
        // A soft cap worn at a slant, with a feather.
        p.setPen(QPen(Ink, 0.6));
        p.setBrush(c.robe);
        QPainterPath cap;
        cap.moveTo(28.5, 16.5);
        cap.cubicTo(28.0, 10.0, 40.0, 8.0, 43.5, 14.5);
        cap.lineTo(43.0, 16.0);
        cap.closeSubpath();
        p.drawPath(cap);
        p.setPen(Qt::NoPen);
        p.setBrush(c.trim);
        p.drawRect(QRectF(28.5, 14.8, 15.0, 1.8));
        QPainterPath feather;
        feather.moveTo(40.5, 12.5);
        feather.cubicTo(41.0, 9.0, 43.5, 7.0, 46.0, 6.5);
        feather.cubicTo(45.5, 9.5, 43.5, 12.0, 40.5, 12.5);
        // A gold trim gets its darker shade as the feather's outline; the blue trim of spades is
        // used as it is.
        p.setPen(QPen(c.trim == Gold ? GoldDark : c.trim, 0.6));
        p.setBrush(Face);
        p.drawPath(feather);
    }
}

// Everything here is held near x = 21.5, the left side of the frame, leaving the right side to the
// suit emblem.
void drawAccessory(QPainter& p, int rank, Suit suit, const CourtColours& c)
{
    if (rank == 13) {
        // Sceptre
        p.setPen(QPen(GoldDark, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21.5, 14.0), QPointF(21.5, 44.0));
        // The thinner light line over the 2.2 wide dark one leaves a rim of 0.5 on each side,
        // which outlines the staff.
        p.setPen(QPen(Gold, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21.5, 14.0), QPointF(21.5, 44.0));
        fillSuit(p, suit, QPointF(21.5, 11.0), 6.0, 6.5, false,
                 suit == Suit::Hearts || suit == Suit::Diamonds ? CardRed : CardBlack);
    } else if (rank == 12) {
        // A flower held up
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 1.0));
        p.drawLine(QPointF(22.0, 17.0), QPointF(23.0, 38.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x8B, 0x3A));
        p.drawEllipse(QPointF(24.2, 25.0), 1.8, 0.9);
        // The queen of hearts wears a CardRed robe, so her flower is pink to stand apart from it.
        p.setBrush(c.robe == CardRed ? QColor(0xF0, 0x80, 0xA8) : CardRed);
        for (int i = 0; i < 5; ++i) {
            // The petals are 72 degrees apart, and the quarter turn taken off puts the first one
            // straight up. At 2.0 from the centre with a radius of 1.6 they overlap, and the gold
            // disc then covers their meeting point.
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            p.drawEllipse(QPointF(22.0 + 2.0 * std::cos(a), 15.0 + 2.0 * std::sin(a)), 1.6, 1.6);
        }
        p.setBrush(Gold);
        p.drawEllipse(QPointF(22.0, 15.0), 1.1, 1.1);
    } else {
        // Halberd
        p.setPen(QPen(QColor(0x6B, 0x45, 0x20), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21.5, 9.0), QPointF(21.5, 44.0));
        p.setPen(QPen(QColor(0x50, 0x50, 0x58), 0.6));
        p.setBrush(QColor(0xC8, 0xCC, 0xD4));
        QPainterPath blade;
        blade.moveTo(21.5, 6.0);
        blade.lineTo(23.0, 10.0);
        blade.lineTo(26.5, 10.5);
        blade.quadTo(25.5, 14.5, 26.5, 17.5);
        blade.lineTo(21.5, 15.0);
        blade.lineTo(20.0, 10.0);
        blade.closeSubpath();
        p.drawPath(blade);
    }
}

// Draws the upper half of a court figure from back to front, so the order of the parts decides
// what hides what. Coordinates are card pixels, and the caller's clip cuts the figure off at the
// fold.
void drawFigure(QPainter& p, Suit suit, int rank)
{
    const CourtColours c = courtColours(suit);
    const QPen outline(Ink, 0.7);

    if (rank == 12) {
        // Long hair falls behind the shoulders.
        p.setPen(outline);
        // The hair comes first so that robe, collar and head cover all but its sides.
        p.setBrush(c.hair);
        QPainterPath hair;
        hair.moveTo(30.0, 16.0);
        hair.cubicTo(26.5, 22.0, 27.5, 29.0, 29.0, 32.0);
        hair.lineTo(42.0, 32.0);
        hair.cubicTo(43.5, 29.0, 44.5, 22.0, 41.0, 16.0);
        hair.closeSubpath();
        p.drawPath(hair);
    }

    // Robe, shoulders down to the fold.
    p.setPen(outline);
    p.setBrush(c.robe);
    QPainterPath robe;
    robe.moveTo(31.0, 28.0);
    robe.cubicTo(26.0, 28.5, 22.5, 30.0, 21.5, 34.0);
    robe.lineTo(18.5, 48.5);
    // The hem lies at 48.5, past the clip at 48, so its outline is cut away and the two halves
    // meet without an extra line.
    robe.lineTo(52.5, 48.5);
    robe.lineTo(49.5, 34.0);
    robe.cubicTo(48.5, 30.0, 45.0, 28.5, 40.0, 28.0);
    robe.closeSubpath();
    p.drawPath(robe);

    // Front panel and hems in the trim colour.
    p.setPen(Qt::NoPen);
    p.setBrush(c.trim);
    QPolygonF panel;
    panel << QPointF(33.0, 29.0) << QPointF(38.0, 29.0) << QPointF(39.5, 48.5)
          << QPointF(31.5, 48.5);
    p.drawPolygon(panel);
    p.setBrush(c.robe);
    // Buttons at 34, 39 and 44; the next would be 49, beyond the fold.
    for (double y = 34.0; y < 48.0; y += 5.0)
        p.drawEllipse(QPointF(35.5, y), 1.1, 1.1);
    p.setPen(QPen(c.trim, 1.2));
    p.drawLine(QPointF(22.5, 38.0), QPointF(28.5, 36.5));
    p.drawLine(QPointF(48.5, 38.0), QPointF(42.5, 36.5));

    // Ruff collar
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
    p.setBrush(Face);
    // The collar hides the robe's neckline and is itself overlapped by the chin, which reaches
    // down to 26.
    p.drawEllipse(QRectF(29.0, 25.5, 13.0, 4.5));

    // Head
    p.setPen(outline);
    p.setBrush(Skin);
    p.drawEllipse(QRectF(30.5, 14.5, 10.0, 11.5));
    if (rank == 13) {
        // The pen is still the head's outline here, so the beard gets the same line.
        p.setBrush(QColor(0xE8, 0xE4, 0xDC));
        QPainterPath beard;
        beard.moveTo(30.8, 20.5);
        beard.cubicTo(31.0, 25.0, 33.0, 28.5, 35.5, 29.5);
        beard.cubicTo(38.0, 28.5, 40.0, 25.0, 40.2, 20.5);
        beard.cubicTo(38.5, 23.0, 32.5, 23.0, 30.8, 20.5);
        p.drawPath(beard);
    } else if (rank == 11) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.hair);
        // Two strips along the edges of the face, which spans 30.5 to 40.5. The cap drawn later
        // covers their upper ends.
        p.drawRect(QRectF(30.5, 15.5, 2.0, 6.0));
        p.drawRect(QRectF(38.5, 15.5, 2.0, 6.0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(33.0, 19.0, 1.0, 1.0));
    p.drawRect(QRectF(37.0, 19.0, 1.0, 1.0));
    p.setBrush(CardRed);
    // The mouth comes after the beard, which would otherwise cover it. For the king it is half a
    // pixel higher, near the beard's upper edge.
    p.drawRect(QRectF(34.5, rank == 13 ? 22.5 : 23.0, 2.0, 1.0));

    drawHeadwear(p, rank, c);
    drawAccessory(p, rank, suit, c);

    // The suit emblem on the free side of the frame
    fillSuit(p, suit, QPointF(49.5, 12.5), 8.0, 9.0);
}

// Draws the upper half once and copies it turned, index and card edge included, so courts need no
// mirrorCorner().
void drawCourt(QImage& image, Suit suit, int rank, int scale)
{
    const CourtColours c = courtColours(suit);
    {
        // This painter ends with the block, before the pixels are copied and the second painter
        // opens.
        QPainter p;
        begin(p, image, scale);
        p.setClipRect(QRect(0, 0, CardWidth, CardHeight / 2));
        // The frame is given at full height, but the clip keeps only its upper part. That way no
        // bottom edge is drawn across the fold; the turned copy supplies the lower part.
        const QRectF frame(15.5, 4.5, 40.0, CardHeight - 9.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Parchment);
        p.drawRect(frame);
        // Setting a clip replaces the one before it. This one is the area inside the frame line,
        // so staffs and sleeves cannot run over the frame or into the index.
        p.setClipRect(QRectF(16.0, 5.0, 39.0, CardHeight / 2 - 5.0));
        drawFigure(p, suit, rank);
        // The wider clip has to return before the frame and the index are drawn, since both lie
        // outside the figure's area.
        p.setClipRect(QRect(0, 0, CardWidth, CardHeight / 2));
        p.setPen(QPen(c.frame, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        // The line fills pixel row 47 and its turned copy row 48, giving an even band two pixels
        // wide across the middle.
        p.drawLine(QPointF(16.0, 47.5), QPointF(55.0, 47.5));
        drawIndex(p, suit, rank);
    }
    // Court cards read the same from either end.
    const int half = image.height() / 2;
    // The card height of 96 is even, so the halves are equal at every scale and the turned one
    // fits without a gap or overlap.
    const QImage top = image.copy(0, 0, image.width(), half).mirrored(true, true);
    QPainter p(&image);
    p.drawImage(0, half, top);
}

// Alternates outer and inner corners, starting with a tip straight up. With five points the
// corners are 36 degrees apart; a larger inner radius makes a blunter star.
QPainterPath starPath(const QPointF& centre, double outer, double inner, int points = 5)
{
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = i * M_PI / points - M_PI / 2;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

} // namespace

QColor suitColour(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds ? CardRed : CardBlack;
}

QPainterPath suitPath(Suit suit, double grain)
{
    // Joining two outlines turns their curves into lines as fine as the outlines' own size
    // allows; a grain above 1 joins them that many times larger, for smooth large symbols.
    const QTransform up = QTransform::fromScale(grain, grain);
    // Must be the exact inverse of up, so that the result returns to the unit box whatever the
    // grain.
    const QTransform down = QTransform::fromScale(1 / grain, 1 / grain);
    const auto joined = [&](const QPainterPath& a, const QPainterPath& b) {
        // A grain of 1 skips the scaling altogether and joins the outlines as they are.
        return grain == 1.0 ? a.united(b) : down.map(up.map(a).united(up.map(b)));
    };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Suit::Hearts:
        path.moveTo(0.0, 1.0);
        path.cubicTo(-0.3, 0.62, -1.0, 0.2, -1.0, -0.42);
        // Angles start at three o'clock and a negative sweep runs clockwise, so each lobe goes
        // from its left end over the top to its right end. The box from -0.98 to 0.14 has its
        // middle at -0.42, exactly where the side curve arrives; if the two differed, arcTo would
        // add a connecting line.
        path.arcTo(QRectF(-1.0, -0.98, 1.0, 1.12), 180, -180);
        path.arcTo(QRectF(0.0, -0.98, 1.0, 1.12), 180, -180);
        path.cubicTo(1.0, 0.2, 0.3, 0.62, 0.0, 1.0);
        path.closeSubpath();
        return path;
    case Suit::Diamonds:
        path.moveTo(0.0, -1.0);
        path.quadTo(0.3, -0.38, 0.8, 0.0);
        path.quadTo(0.3, 0.38, 0.0, 1.0);
        path.quadTo(-0.3, 0.38, -0.8, 0.0);
        path.quadTo(-0.3, -0.38, 0.0, -1.0);
        path.closeSubpath();
        return path;
    case Suit::Spades: {
        QPainterPath body;
        body.moveTo(0.0, -1.0);
        body.cubicTo(0.3, -0.62, 1.0, -0.25, 1.0, 0.2);
        // Here the sweep starts on the right and passes underneath. The box's middle, -0.28 + 0.48
        // = 0.2, again matches the end of the curve before it.
        body.arcTo(QRectF(0.0, -0.28, 1.0, 0.96), 0, -180);
        body.arcTo(QRectF(-1.0, -0.28, 1.0, 0.96), 0, -180);
        body.cubicTo(-1.0, -0.25, -0.3, -0.62, 0.0, -1.0);
        body.closeSubpath();
        QPainterPath stem;
        stem.moveTo(-0.1, 0.3);
        stem.cubicTo(-0.12, 0.72, -0.3, 0.95, -0.5, 1.0);
        stem.lineTo(0.5, 1.0);
        stem.cubicTo(0.3, 0.95, 0.12, 0.72, 0.1, 0.3);
        stem.closeSubpath();
        // Body and stem have to become one outline because drawAce() also strokes the spade, and
        // edges left inside the shape would show as lines.
        return joined(body, stem);
    }
    case Suit::Clubs: {
        const double r = 0.43;
        QPainterPath leaves;
        leaves.addEllipse(QPointF(0.0, -0.55), r, r);
        leaves.addEllipse(QPointF(-0.55, 0.1), r, r);
        leaves.addEllipse(QPointF(0.55, 0.1), r, r);
        // The two lower leaves do not touch each other. This smaller circle closes the gap between
        // the three.
        leaves.addEllipse(QPointF(0.0, -0.05), 0.3, 0.3);
        QPainterPath stem;
        stem.moveTo(-0.1, 0.0);
        stem.cubicTo(-0.12, 0.72, -0.3, 0.95, -0.5, 1.0);
        stem.lineTo(0.5, 1.0);
        stem.cubicTo(0.3, 0.95, 0.12, 0.72, 0.1, 0.0);
        stem.closeSubpath();
        if (grain == 1.0)
            return leaves.simplified().united(stem);
        // The overlapping circles are merged into one outline before the stem is added, all at the
        // enlarged size.
        return down.map(up.map(leaves).simplified().united(up.map(stem)));
    }
    }
    return path;
}

QFont boldFont(int pixelSize, bool condensed)
{
    loadFonts();
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A size in pixels does not depend on the screen's resolution settings, as one in points
    // would.
    font.setPixelSize(pixelSize);
    // Full hinting fits the strokes to whole pixels, which keeps small letters crisp.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont plainFont(int pixelSize)
{
    loadFonts();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The rank must be 1 to 13. Courts mirror their whole upper half; the others mirror only the index
// corner and then get their pips, which are not simply a turned copy.
QImage drawCard(Suit suit, int rank, int scale)
{
    QImage image = blankCard(scale);
    if (rank >= 11) {
        drawCourt(image, suit, rank, scale);
    } else {
        {
            QPainter p;
            begin(p, image, scale);
            drawIndex(p, suit, rank);
        }
        // The painter above has ended by now. The block takes in the card's rounded corner, whose
        // turned copy matches the corner it replaces.
        mirrorCorner(image, QRect(0, 0, 15, 26), scale);
        QPainter p;
        begin(p, image, scale);
        if (rank == 1)
            drawAce(p, suit);
        else
            drawPips(p, suit, rank);
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage drawJoker(int scale)
{
    QImage image = blankCard(scale);
    {
        QPainter p;
        begin(p, image, scale);
        const QFont font = boldFont(8);
        const char* letters = "JOKER";
        // The letters end above rows 11, 19, 27, 35 and 43, alternating red and black from a red J
        // to a red R.
        for (int i = 0; i < 5; ++i)
            drawInkText(p, QString(QChar(letters[i])), font, 7.0, 11 + 8 * i,
                        i % 2 == 0 ? CardRed : CardBlack);
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        // The star's lowest points stay above 51.6, inside the 53 rows that are mirrored next.
        p.drawPath(starPath(QPointF(7.0, 48.0), 3.6, 1.5));
    }
    // The copy lands at (58, 43). It is taken before the figure is drawn, so it can neither pick
    // up nor overwrite any of it.
    mirrorCorner(image, QRect(0, 0, 13, 53), scale);

    QPainter p;
    begin(p, image, scale);
    const QPen outline(Ink, 0.8);
    const QColor red = CardRed;
    const QColor green(0x1E, 0x9E, 0x48);
    const QColor blue(0x1F, 0x4F, 0xD0);
    const QColor purple(0x7A, 0x2E, 0xA8);

    // Body: a motley tunic in quarters.
    p.setPen(outline);
    QPainterPath leftBody;
    leftBody.moveTo(35.5, 60.0);
    leftBody.lineTo(24.0, 62.0);
    leftBody.lineTo(20.0, 88.0);
    leftBody.lineTo(35.5, 88.0);
    leftBody.closeSubpath();
    p.setBrush(blue);
    p.drawPath(leftBody);
    p.setBrush(Yellow);
    // This transform maps x to 71 - x, a reflection about the card's middle at 35.5: the hem
    // corner at 20 moves to 51. The hat reuses it.
    p.drawPath(QTransform(-1, 0, 0, 1, 71, 0).map(leftBody));
    p.setPen(Qt::NoPen);
    // Partly transparent white lets the blue and yellow tint the stars.
    p.setBrush(QColor(255, 255, 255, 150));
    for (int i = 0; i < 3; ++i) {
        p.drawPath(starPath(QPointF(28.5, 70.0 + 7 * i), 1.6, 0.7, 4));
        p.drawPath(starPath(QPointF(42.5, 73.5 + 7 * i), 1.6, 0.7, 4));
    }

    // Collar of points in four colours
    const QColor collar[] = {red, green, Yellow, blue, purple, red, green};
    for (int i = 0; i < 7; ++i) {
        // Seven points share the 29 pixels from 21 to 50, centred on 35.5, each about 4.14 wide.
        const double x0 = 21.0 + i * (29.0 / 7);
        QPolygonF point;
        point << QPointF(x0, 57.0) << QPointF(x0 + 29.0 / 7, 57.0) << QPointF(x0 + 29.0 / 14, 66.0);
        // Set again on each pass, because the bell at the end of the previous one switched the
        // outline off.
        p.setPen(outline);
        p.setBrush(collar[i]);
        p.drawPolygon(point);
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawEllipse(QPointF(x0 + 29.0 / 14, 66.0), 1.3, 1.3);
    }

    // Hat: three floppy points with bells
    p.setPen(outline);
    QPainterPath left;
    left.moveTo(28.0, 40.0);
    left.cubicTo(24.0, 30.0, 18.0, 24.0, 16.0, 34.0);
    left.cubicTo(21.0, 30.0, 24.0, 36.0, 27.0, 44.0);
    left.closeSubpath();
    p.setBrush(red);
    p.drawPath(left);
    p.setBrush(green);
    p.drawPath(QTransform(-1, 0, 0, 1, 71, 0).map(left));
    QPainterPath middle;
    middle.moveTo(29.0, 40.0);
    middle.cubicTo(29.0, 28.0, 33.0, 18.0, 41.0, 14.0);
    middle.cubicTo(37.0, 22.0, 40.0, 30.0, 42.0, 40.0);
    middle.closeSubpath();
    p.setBrush(purple);
    p.drawPath(middle);
    p.setBrush(Yellow);
    // The band covers the hat points' edges around row 40, so it has to follow all three.
    p.drawRect(QRectF(25.5, 38.5, 20.0, 4.0));
    for (const QPointF& bell : {QPointF(16.0, 34.5), QPointF(55.0, 34.5), QPointF(41.0, 14.0)}) {
        p.setBrush(Gold);
        p.drawEllipse(bell, 2.4, 2.4);
    }

    // Face
    p.setBrush(Skin);
    // Drawn after collar and hat so that the face hides the collar's top edge at 57 and the ends
    // of the hat points below the band.
    p.drawEllipse(QRectF(27.0, 42.5, 17.0, 15.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x90, 0x90));
    p.drawEllipse(QPointF(29.8, 52.0), 1.7, 1.2);
    p.drawEllipse(QPointF(41.2, 52.0), 1.7, 1.2);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(32.2, 48.2), 1.0, 1.2);
    p.drawEllipse(QPointF(38.8, 48.2), 1.0, 1.2);
    p.setPen(QPen(CardRed, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath grin;
    grin.moveTo(31.5, 52.5);
    // The control point lies at 56.5, but a quadratic curve goes only halfway towards it, so the
    // grin's lowest point is 54.5.
    grin.quadTo(35.5, 56.5, 39.5, 52.5);
    p.drawPath(grin);
    p.setPen(Qt::NoPen);
    p.setBrush(CardRed);
    p.drawEllipse(QPointF(35.5, 51.0), 1.3, 1.1);

    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace pictures
