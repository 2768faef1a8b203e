// SPDX-License-Identifier: MIT
// own
#include "pictures.h"

// Qt
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

// Std
#include <cmath>

namespace pictures {

namespace {

QPainterPath star(const QPointF& centre, double outer, double inner, int points, double turn = 0.0)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = i * M_PI / points - M_PI / 2 + turn;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A card drawn small and turned about a pivot below it, as in a hand of cards.
void drawFannedCard(QPainter& p, const QImage& card, const QPointF& pivot, double angle,
                    const QSizeF& size, double lift)
{
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    const QRectF place(-size.width() / 2, -lift, size.width(), size.height());
    // The picture's blue corners would show; clip them off with the card's own rounding.
    QPainterPath rounded;
    rounded.addRoundedRect(place, 2.0, 2.0);
    p.setClipPath(rounded);
    p.drawImage(place, card);
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded);
    p.restore();
}

QPainterPath arrowPath(bool right)
{
    // Pointing left in a 20 x 14 box; the right arrow is its mirror image.
    QPolygonF shape;
    shape << QPointF(1.0, 7.0) << QPointF(9.0, 0.5) << QPointF(9.0, 4.0) << QPointF(19.0, 4.0)
          << QPointF(19.0, 10.0) << QPointF(9.0, 10.0) << QPointF(9.0, 13.5);
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    return right ? QTransform(-1, 0, 0, 1, 20, 0).map(path) : path;
}

} // namespace

QImage drawSpecial(int scale)
{
    QImage image(99 * scale, 98 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);

    // Rays behind the hand of cards
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(49.5, 40.0), 46.0);
    glow.setColorAt(0.0, QColor(0x30, 0x30, 0xFF));
    glow.setColorAt(1.0, QColor(0x00, 0x00, 0x60));
    p.setBrush(glow);
    p.drawPath(star(QPointF(49.5, 40.0), 46.0, 20.0, 12));

    const QSizeF size(27.0, 36.5);
    const QPointF pivot(49.5, 78.0);
    drawFannedCard(p, drawCard(Suit::Clubs, 1, scale), pivot, -24.0, size, 62.0);
    drawFannedCard(p, drawCard(Suit::Diamonds, 12, scale), pivot, -8.0, size, 64.0);
    drawFannedCard(p, drawCard(Suit::Spades, 13, scale), pivot, 8.0, size, 64.0);
    drawFannedCard(p, drawCard(Suit::Hearts, 1, scale), pivot, 24.0, size, 62.0);

    // A star in the corner says there is something to find.
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), 0.8));
    p.setBrush(Yellow);
    p.drawPath(star(QPointF(82.0, 15.0), 12.5, 5.2, 5, 0.2));
    p.setFont(boldFont(9));
    p.setPen(QColor(0x00, 0x00, 0xC0));
    p.drawText(QRectF(70.0, 10.0, 24.0, 11.0), Qt::AlignCenter, QStringLiteral("i"));

    // The word, lime with a dark edge so that it reads over the cards
    const QFont font = boldFont(17);
    const QString word = QStringLiteral("Special!");
    QFontMetricsF fm(font);
    QPainterPath text;
    text.addText(QPointF(std::round(49.5 - fm.horizontalAdvance(word) / 2), 78.0), font, word);
    p.setPen(QPen(QColor(0x00, 0x30, 0x00), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Lime);
    p.drawPath(text);

    p.setFont(boldFont(10));
    p.setPen(Yellow);
    p.drawText(QRectF(0.0, 83.0, 99.0, 13.0), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Click for INFO"));

    p.setPen(QPen(Lime, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 98.0, 97.0), 6.0, 6.0);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage drawArrow(bool right, bool enabled, int scale)
{
    QImage image(20 * scale, 14 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QPainterPath arrow = arrowPath(right);
    if (enabled) {
        QLinearGradient shade(0.0, 0.0, 0.0, 14.0);
        shade.setColorAt(0.0, QColor(0xA0, 0xFF, 0xA0));
        shade.setColorAt(0.5, Lime);
        shade.setColorAt(1.0, QColor(0x00, 0xB0, 0x00));
        p.setPen(QPen(QColor(0x00, 0x50, 0x00), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(shade);
        p.drawPath(arrow);
    } else {
        // The greyed glyph of a disabled button: a white relief one pixel down and right.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xE0));
        p.drawPath(arrow.translated(1.0, 1.0));
        p.setBrush(QColor(0x80, 0x80, 0x80));
        p.drawPath(arrow);
    }
    p.end();
    return image;
}

namespace {

// The icon redrawn for title bars and panels, 16 to 32 pixels: there the tilt, the shadow and
// the star's outline of the large one blur the spade and the star into one grey patch. The
// cards stand upright on whole pixels with a one-pixel edge, the pips take the uncovered
// part of each card, and the star keeps to the tile's corner, clear of both cards.
QImage drawSmallIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const double s = size;
    const auto at = [s](double fraction) { return static_cast<int>(std::lround(fraction * s)); };

    QLinearGradient tile(0.0, 0.0, 0.0, s);
    tile.setColorAt(0.0, QColor(0x33, 0x55, 0xFF));
    tile.setColorAt(1.0, QColor(0x00, 0x00, 0xB0));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.0, 0.0, s, s), s * 0.19, s * 0.19);

    // Cards in whole pixels: a white face inside a one-pixel edge, grey so that the black
    // spade stays the darkest thing on the card.
    const auto card = [&](const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r, QColor(0x58, 0x5C, 0x78));
        p.fillRect(r.adjusted(1, 1, -1, -1), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
    };
    const auto pip = [&](Suit suit, const QPointF& centre, double width, double height) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.scale(width / 2, height / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(suitColour(suit));
        p.drawPath(t.map(suitPath(suit)));
    };
    // Laid out on a 16-pixel grid, scaled: the back card from (1, 2), the front one from
    // (7, 5), both 8 by 10, the star in the corner above the front card.
    const auto grid = [&](double x, double y, double w, double h) {
        return QRect(at(x / 16), at(y / 16), at((x + w) / 16) - at(x / 16),
                     at((y + h) / 16) - at(y / 16));
    };
    const QRect back = grid(1, 2, 8, 10);
    const QRect front = grid(7, 5, 8, 10);
    card(back);
    card(front);
    // The spade takes the strip of the back card left of the front one, the heart the middle
    // of the front card.
    const double strip = front.left() - back.left() - 1;
    pip(Suit::Spades,
        QPointF(back.left() + 1 + strip / 2.0,
                std::floor((back.top() + front.top()) / 2.0 + s * 0.1) + 0.5),
        strip * 0.92, strip * 1.04);
    pip(Suit::Hearts, QRectF(front.adjusted(1, 1, -1, -1)).center() + QPointF(0.5, 0.5),
        (front.width() - 2) * 0.86, (front.width() - 2) * 0.8);

    // No outline: at these sizes it only darkens the star's points into the tile.
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    p.drawPath(star(QPointF(s * 12.4 / 16, s * 2.6 / 16), s * 2.7 / 16, s * 1.2 / 16, 5, 0.15));
    p.end();
    return image;
}

} // namespace

// Two cards on a blue tile, the spade behind the heart. The front card covers only the
// lower right of the back one, and each card's big pip sits where nothing covers it, so both
// suits read down to 48 pixels; the corner pips, a blur at that size, come only when larger.
// Below 48 pixels the cards stand upright on whole pixels instead.
QImage drawIcon(int size)
{
    if (size < 48)
        return drawSmallIcon(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const bool small = size < 96;

    // Blue tile, the colour of the card boxes
    QLinearGradient tile(0.0, 0.0, 0.0, 256.0);
    tile.setColorAt(0.0, QColor(0x33, 0x55, 0xFF));
    tile.setColorAt(1.0, QColor(0x00, 0x00, 0xB0));
    p.setPen(QPen(QColor(0x00, 0x00, 0x70), 4.0));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(10.0, 10.0, 236.0, 236.0), 44.0, 44.0);

    const auto card = [&](double angle, const QPointF& centre, Suit suit, const QPointF& pip,
                          const QSizeF& pipSize) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        const QRectF face(-52.0, -72.0, 104.0, 144.0);
        p.setPen(QPen(QColor(0, 0, 0, 80), 10.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.translated(5.0, 6.0), 12.0, 12.0);
        p.setPen(QPen(QColor(0x30, 0x30, 0x40), small ? 6.0 : 4.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(face, 12.0, 12.0);
        p.setPen(Qt::NoPen);
        p.setBrush(suitColour(suit));
        QTransform t;
        t.translate(pip.x(), pip.y());
        t.scale(pipSize.width() / 2, pipSize.height() / 2);
        p.drawPath(t.map(suitPath(suit)));
        if (!small) {
            QTransform c;
            c.translate(-34.0, -50.0);
            c.scale(11.0, 12.0);
            p.drawPath(c.map(suitPath(suit)));
            c.reset();
            c.translate(34.0, 50.0);
            c.rotate(180);
            c.scale(11.0, 12.0);
            p.drawPath(c.map(suitPath(suit)));
        }
        p.restore();
    };
    card(-14.0, QPointF(90.0, 112.0), Suit::Spades, QPointF(-11.0, -10.0), QSizeF(62.0, 70.0));
    card(12.0, QPointF(164.0, 146.0), Suit::Hearts, QPointF(0.0, 2.0), QSizeF(70.0, 64.0));

    p.setPen(QPen(QColor(0x80, 0x50, 0x00), small ? 5.0 : 3.0));
    p.setBrush(Yellow);
    p.drawPath(star(QPointF(202.0, 52.0), 32.0, 13.0, 5, 0.15));
    p.end();
    return image;
}

} // namespace pictures

namespace pictures {

namespace {

QByteArray number(double value)
{
    QByteArray text = QByteArray::number(std::round(value * 1000.0) / 1000.0, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray colour(const QColor& c)
{
    return c.name(QColor::HexRgb).toUpper().toLatin1();
}

// A path's outline as SVG path data, curve for curve.
QByteArray pathData(const QPainterPath& path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const auto point = [](const QPainterPath::Element& at) {
            return number(at.x) + ' ' + number(at.y);
        };
        if (!d.isEmpty())
            d += ' ';
        if (e.isMoveTo()) {
            d += 'M' + point(e);
        } else if (e.isLineTo()) {
            d += 'L' + point(e);
        } else if (e.isCurveTo()) {
            d += 'C' + point(e) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                 point(path.elementAt(i + 2));
            i += 2;
        }
    }
    return d + 'Z';
}

QByteArray pathElement(const QPainterPath& path, const QByteArray& attributes)
{
    const QByteArray rule = path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
    return "<path fill-rule=\"" + rule + "\" " + attributes + " d=\"" + pathData(path) + "\"/>";
}

} // namespace

// The large icon's drawing in SVG: the same tile, cards, pips and star as drawIcon at 256
// pixels, in the same order, so the scalable icon and the PNGs are one picture.
QByteArray iconSvg()
{
    QByteArray svg;
    const auto line = [&svg](const QByteArray& text, int indent = 1) {
        svg += QByteArray(indent * 2, ' ') + text + '\n';
    };
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    line("<defs>");
    line("<linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
         "x2=\"0\" y2=\"256\">",
         2);
    line("<stop offset=\"0\" stop-color=\"#3355FF\"/>", 3);
    line("<stop offset=\"1\" stop-color=\"#0000B0\"/>", 3);
    line("</linearGradient>", 2);
    line("</defs>");
    line("<rect x=\"10\" y=\"10\" width=\"236\" height=\"236\" rx=\"44\" ry=\"44\" "
         "fill=\"url(#tile)\" stroke=\"#000070\" stroke-width=\"4\"/>");

    const auto card = [&](double angle, const QPointF& centre, Suit suit, const QPointF& pip,
                          const QSizeF& pipSize) {
        line("<g transform=\"translate(" + number(centre.x()) + ' ' + number(centre.y()) +
             ") rotate(" + number(angle) + ")\">");
        line("<rect x=\"-47\" y=\"-66\" width=\"104\" height=\"144\" rx=\"12\" ry=\"12\" "
             "fill=\"none\" stroke=\"#000000\" stroke-opacity=\"" +
                 number(80.0 / 255.0) + "\" stroke-width=\"10\"/>",
             2);
        line("<rect x=\"-52\" y=\"-72\" width=\"104\" height=\"144\" rx=\"12\" ry=\"12\" "
             "fill=\"#FFFFFF\" stroke=\"#303040\" stroke-width=\"4\"/>",
             2);
        const QByteArray fill = "fill=\"" + colour(suitColour(suit)) + '"';
        QTransform big;
        big.translate(pip.x(), pip.y());
        big.scale(pipSize.width() / 2, pipSize.height() / 2);
        line(pathElement(big.map(suitPath(suit, 64.0)), fill), 2);
        QTransform corner;
        corner.translate(-34.0, -50.0);
        corner.scale(11.0, 12.0);
        line(pathElement(corner.map(suitPath(suit, 64.0)), fill), 2);
        corner.reset();
        corner.translate(34.0, 50.0);
        corner.rotate(180);
        corner.scale(11.0, 12.0);
        line(pathElement(corner.map(suitPath(suit, 64.0)), fill), 2);
        line("</g>");
    };
    card(-14.0, QPointF(90.0, 112.0), Suit::Spades, QPointF(-11.0, -10.0), QSizeF(62.0, 70.0));
    card(12.0, QPointF(164.0, 146.0), Suit::Hearts, QPointF(0.0, 2.0), QSizeF(70.0, 64.0));

    line(pathElement(star(QPointF(202.0, 52.0), 32.0, 13.0, 5, 0.15),
                     "fill=\"" + colour(Yellow) +
                         "\" stroke=\"#805000\" stroke-width=\"3\" stroke-linejoin=\"bevel\""));
    svg += "</svg>\n";
    return svg;
}

} // namespace pictures
