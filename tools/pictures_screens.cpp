// SPDX-License-Identifier: MIT
// own
#include "Cards.h"
#include "Reading.h"
#include "pictures.h"

// Qt
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QStringList>

// Std
#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pictures {

namespace {

// The grey desktop look of the maker's programs
const QColor Button{0xD4, 0xD0, 0xC8};
// Light, Shadow and DarkShadow are the edge colours that bevel turns into height: a light upper
// left edge reads as raised, a grey one as sunken.
const QColor Light{0xFF, 0xFF, 0xFF};
const QColor Shadow{0x80, 0x80, 0x80};
const QColor DarkShadow{0x40, 0x40, 0x40};
const QColor Navy{0x0A, 0x24, 0x6A};
const QColor Sky{0xA6, 0xCA, 0xF0};
const QColor Text{0x00, 0x00, 0x00};
const QColor Paper{0xFF, 0xFF, 0xFF};
const QColor Selection{0x31, 0x6A, 0xC5};
// Quorvale keeps red for the red suits: what two people share is green, what is now is gold.
const QColor SharedGreen{0x1B, 0x6E, 0x2E};
// NowGold is the strong tone for text, bars and headings, and NowYellow the pale ground behind
// black text. Both mark the current period and today.
const QColor NowGold{0x8A, 0x5E, 0x00};
const QColor NowYellow{0xFF, 0xF4, 0xC0};

// Both heights feed the fixed layout of each screen. The caption starts at 3, the menu bar at 3 +
// 18 + 1 = 22, its two separator lines lie on 41 and 42, and the content below starts at 3 + 18 +
// 19 + 3 = 43. A change here moves everything beneath.
constexpr int TitleHeight = 18;
constexpr int MenuHeight = 19;

// Draws four one-pixel edges on the outermost pixels inside r, since QRect's right and bottom are
// its last column and row. The lower and right edges come second and so own the two corners they
// share with the first pair. The pen is left changed, so callers set their own before drawing on.
void bevel(QPainter& p, const QRect& r, bool raised)
{
    p.setPen(raised ? Light : Shadow);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? DarkShadow : Light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A sunken white well such as a list or a text box.
void well(QPainter& p, const QRect& r, const QColor& fill = Paper)
{
    p.fillRect(r, fill);
    // Two nested sunken bevels make an edge two pixels deep, so whatever is placed in a well has
    // to keep at least two pixels off its border.
    bevel(p, r, false);
    bevel(p, r.adjusted(1, 1, -1, -1), false);
}

// Paints the title bar over a frame that is already filled. The title's box ends at width - 69,
// left of the leftmost window button at width - 61, so a long title does not run into the buttons.
void caption(QPainter& p, int width, const QString& title)
{
    const QRect bar(3, 3, width - 6, TitleHeight);
    QLinearGradient g(bar.left(), 0, bar.right(), 0);
    g.setColorAt(0.0, Navy);
    g.setColorAt(1.0, Sky);
    p.fillRect(bar, g);

    // Program mark: a little card
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Paper);
    p.drawRect(QRect(6, 5, 10, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(CardRed);
    // The path is scaled about its own origin first and moved afterwards, because QTransform
    // applies the last added step first. With the two calls swapped, the offset of 11.5 would be
    // scaled too and the heart would land off the little card.
    QTransform t;
    t.translate(11.5, 11.5);
    t.scale(3.2, 3.6);
    p.drawPath(t.map(suitPath(Suit::Hearts)));

    p.setFont(boldFont(11));
    p.setPen(Paper);
    p.drawText(QRect(21, 3, width - 90, TitleHeight), Qt::AlignVCenter | Qt::AlignLeft, title);

    // Minimise, maximise, close
    for (int i = 0; i < 3; ++i) {
        // The boxes run from right to left: i = 0 is close at width - 23, i = 1 maximise at width
        // - 43 and i = 2 minimise at width - 61. The extra 2 sets close a little apart from the
        // other two.
        const QRect box(width - 23 - i * 18 - (i > 0 ? 2 : 0), 5, 16, 14);
        p.fillRect(box, Button);
        bevel(p, box, true);
        p.setPen(QPen(Text, 1.6));
        // Smoothing is on just for the diagonal strokes of the close cross. The straight lines of
        // the other symbols stay crisp without it, and the end of the loop body switches it off
        // again.
        p.setRenderHint(QPainter::Antialiasing, i == 0);
        const QPointF c = QRectF(box).center();
        if (i == 0) {
            p.drawLine(c + QPointF(-3.5, -3), c + QPointF(3.5, 3));
            p.drawLine(c + QPointF(-3.5, 3), c + QPointF(3.5, -3));
        } else if (i == 1) {
            p.setPen(Text);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(box.left() + 3, box.top() + 2, 9, 8));
            p.drawLine(box.left() + 3, box.top() + 3, box.left() + 12, box.top() + 3);
        } else {
            p.fillRect(QRect(box.left() + 4, box.bottom() - 4, 7, 2), Text);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }
}

// Places the items one after another by their measured width with 16 pixels between them. Nothing
// checks the right edge, so the items together must fit the window's width.
void menuBar(QPainter& p, int width, const QStringList& items)
{
    const int top = 3 + TitleHeight + 1;
    p.fillRect(QRect(3, top, width - 6, MenuHeight), Button);
    p.setFont(plainFont(11));
    QFontMetricsF fm(p.font());
    int x = 10;
    for (const QString& item : items) {
        // The width is cut to whole pixels, and the text box below gets 2 more to make up for the
        // lost fraction.
        const int w = static_cast<int>(fm.horizontalAdvance(item));
        p.setPen(Text);
        p.drawText(QRect(x, top, w + 2, MenuHeight), Qt::AlignVCenter, item);
        // First letter underlined, the menu's access key
        const int underline = top + MenuHeight / 2 + 6;
        p.drawLine(x, underline, x + static_cast<int>(fm.horizontalAdvance(item.left(1))) - 1,
                   underline);
        x += w + 16;
    }
    p.setPen(Shadow);
    p.drawLine(3, top + MenuHeight, width - 4, top + MenuHeight);
    p.setPen(Light);
    p.drawLine(3, top + MenuHeight + 1, width - 4, top + MenuHeight + 1);
}

// Tool buttons with small drawn symbols, the one named by pressed shown sunken as the view
// on screen; returns the bottom of the tool bar.
int toolBar(QPainter& p, int width, int top, const std::vector<std::pair<QString, QColor>>& tools,
            const QString& pressed = QString())
{
    // The height is shared by the buttons, the separators and the returned bottom. Buttons are 46
    // wide on a step of 48 and a separator takes 8, so the sum of both has to stay within the
    // window.
    const int height = 40;
    p.fillRect(QRect(3, top, width - 6, height), Button);
    p.setFont(plainFont(10));
    int x = 8;
    for (const auto& [label, colour] : tools) {
        // An empty label stands for a separator: a grey and a white line side by side look like a
        // groove. Its colour is never read, which is why callers pass a blank QColor.
        if (label.isEmpty()) {
            p.setPen(Shadow);
            p.drawLine(x + 2, top + 4, x + 2, top + height - 5);
            p.setPen(Light);
            p.drawLine(x + 3, top + 4, x + 3, top + height - 5);
            x += 8;
            continue;
        }
        const QRect button(x, top + 2, 46, height - 4);
        // Empty labels have already left through the continue above. The default for pressed, a
        // null string that Qt treats as equal to an empty one, therefore matches no button.
        if (label == pressed) {
            p.fillRect(button, Button.lighter(106));
            bevel(p, button, false);
        } else if (x == 8) {
            // A button that is not pressed gets a raised edge only in the first place of the bar,
            // at x = 8. The others lie flat on the bar.
            bevel(p, button, true);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour.darker(160), 1.0));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(x + 15.5, top + 5.5, 15, 15), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Text);
        p.drawText(QRect(x, top + 21, 46, 14), Qt::AlignHCenter | Qt::AlignVCenter, label);
        x += 48;
    }
    p.setPen(Shadow);
    p.drawLine(3, top + height, width - 4, top + height);
    // The separator line occupies row top + height, so the first free row is one further down.
    // Called with top 43, as both screens with a tool bar do, this gives 84, from which they
    // measure their content.
    return top + height + 1;
}

// Draws the cells from left to right. widths needs an entry for each cell but the last, and is
// indexed without a check, so a shorter vector would be read past its end.
void statusBar(QPainter& p, int width, int height, const QStringList& cells,
               const std::vector<int>& widths)
{
    const int top = height - 23;
    p.fillRect(QRect(3, top, width - 6, 20), Button);
    p.setFont(plainFont(10));
    int x = 5;
    for (int i = 0; i < cells.size(); ++i) {
        // The last cell takes what is left of the window. In the 638 wide screen with widths 220,
        // 120 and 90, x reaches 5 + 430 = 435 and the last cell gets 638 - 8 - 435 = 195.
        const int w = i + 1 < cells.size() ? widths[i] : width - 8 - x;
        const QRect cell(x, top + 2, w - 2, 17);
        bevel(p, cell, false);
        p.setPen(Text);
        p.drawText(cell.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, cells[i]);
        x += w;
    }
}

// A window's frame, scale times its size; the painter of the window then scales by as much.
QImage frame(int width, int height, int scale)
{
    // The image is sized in output pixels while everything is drawn in window units: 638 by 477 at
    // scale 2 makes 1276 by 954 pixels. The scaling belongs to the painter and not to the image,
    // so it ends with the painter of this function.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Button);
    QPainter p(&image);
    p.scale(scale, scale);
    bevel(p, QRect(0, 0, width, height).adjusted(0, 0, -1, -1), true);
    p.setPen(Button.lighter(105));
    p.drawRect(QRect(1, 1, width - 3, height - 3));
    return image;
}

// Draws the same rectangle twice, grey and then white one pixel further right and down, which
// looks like an engraved line. The line starts 6 below r's top so that it meets the middle of the
// 13 high title.
void groupBox(QPainter& p, const QRect& r, const QString& title)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Shadow);
    p.drawRect(r.adjusted(0, 6, -1, -1));
    p.setPen(Light);
    p.drawRect(r.adjusted(1, 7, 0, 0));
    p.setFont(plainFont(11));
    QFontMetricsF fm(p.font());
    const QRect label(r.left() + 8, r.top(), static_cast<int>(fm.horizontalAdvance(title)) + 6, 13);
    // The fill wipes out the piece of frame line behind the title, so it has to come after the two
    // rectangles and before the text.
    p.fillRect(label, Button);
    p.setPen(Text);
    p.drawText(label, Qt::AlignCenter, title);
}

// thumbTop and thumbSize are fractions of the track between the two arrow buttons, and their sum
// must not exceed 1 or the thumb covers the lower arrow. A bar 16 wide and 325 high has a track of
// 325 - 32 = 293, so a size of 0.42 gives a thumb of 123 pixels.
void scrollBar(QPainter& p, const QRect& r, double thumbTop, double thumbSize)
{
    p.fillRect(r, QColor(0xEA, 0xE8, 0xE4));
    const QRect up(r.left(), r.top(), r.width(), r.width());
    // The + 1 is needed because QRect's bottom is its last row and not the one after it. Without
    // it the lower button would sit one pixel too high.
    const QRect down(r.left(), r.bottom() - r.width() + 1, r.width(), r.width());
    const int track = r.height() - 2 * r.width();
    const QRect thumb(r.left(), up.bottom() + 1 + static_cast<int>(track * thumbTop), r.width(),
                      static_cast<int>(track * thumbSize));
    for (const QRect& b : {up, down, thumb}) {
        p.fillRect(b, Button);
        bevel(p, b.adjusted(0, 0, -1, -1), true);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Text);
    const QPointF cu = QRectF(up).center();
    const QPointF cd = QRectF(down).center();
    p.drawPolygon(QPolygonF{cu + QPointF(-3.5, 2), cu + QPointF(3.5, 2), cu + QPointF(0, -2)});
    p.drawPolygon(QPolygonF{cd + QPointF(-3.5, -2), cd + QPointF(3.5, -2), cd + QPointF(0, 2)});
    p.setRenderHint(QPainter::Antialiasing, false);
}

void comboBox(QPainter& p, const QRect& r, const QString& value)
{
    well(p, r);
    p.setFont(plainFont(11));
    p.setPen(Text);
    p.drawText(r.adjusted(5, 0, -20, 0), Qt::AlignVCenter, value);
    // The arrow button ends two columns before the right edge and keeps two rows free above and
    // below, which leaves the well's double edge visible around it.
    const QRect arrow(r.right() - 17, r.top() + 2, 16, r.height() - 4);
    p.fillRect(arrow, Button);
    bevel(p, arrow.adjusted(0, 0, -1, -1), true);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Text);
    const QPointF c = QRectF(arrow).center();
    p.drawPolygon(QPolygonF{c + QPointF(-3.5, -1.5), c + QPointF(3.5, -1.5), c + QPointF(0, 2.5)});
    p.setRenderHint(QPainter::Antialiasing, false);
}

void pushButton(QPainter& p, const QRect& r, const QString& label, bool isDefault = false)
{
    p.fillRect(r, Button);
    if (isDefault) {
        p.setPen(Text);
        p.setBrush(Qt::NoBrush);
        // The default button gives up its outermost pixel to a black outline, and its bevel moves
        // one pixel inwards to make room. Its outer size stays that of a normal button.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        bevel(p, r.adjusted(1, 1, -2, -2), true);
    } else {
        bevel(p, r.adjusted(0, 0, -1, -1), true);
    }
    p.setFont(plainFont(11));
    p.setPen(Text);
    p.drawText(r, Qt::AlignCenter, label);
}

// Lays out paragraphs of text in a box; bold runs start with '*'. Returns the bottom reached.
int paragraphs(QPainter& p, const QRect& r, const QStringList& texts, int pixelSize = 11)
{
    // y is where the next paragraph starts. It grows by the measured height and a gap, 3 after a
    // heading and 7 after plain text, so that a heading stays close to the text it introduces.
    int y = r.top();
    for (const QString& text : texts) {
        const bool heading = text.startsWith('*');
        p.setFont(heading ? boldFont(pixelSize + 1) : plainFont(pixelSize));
        p.setPen(heading ? Navy : Text);
        const QString body = heading ? text.mid(1) : text;
        // Measures the wrapped text with the font set just above, so the font must be chosen
        // first. The height of 2000 is only generous room: the result says how tall the paragraph
        // really is at this width.
        const QRect bounds = p.boundingRect(QRect(r.left(), y, r.width(), 2000),
                                            Qt::TextWordWrap | Qt::AlignLeft, body);
        // Text that would pass the bottom is cut at the box's edge instead of running over the
        // frame below. Later paragraphs are still measured and counted, so the returned y can lie
        // beyond r.
        if (bounds.bottom() > r.bottom())
            p.setClipRect(r);
        p.drawText(QRect(r.left(), y, r.width(), bounds.height()), Qt::TextWordWrap | Qt::AlignLeft,
                   body);
        // This switches clipping off altogether, including a clip the caller may have set before
        // the call.
        p.setClipping(false);
        y += bounds.height() + (heading ? 3 : 7);
    }
    return y;
}

// Scales the picture into place and rounds its corners with a clip path. The save and restore pair
// keeps the clip and the render hints from reaching whatever is drawn next.
void drawCardAt(QPainter& p, const QImage& card, const QRect& place)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    // The radius shrinks or grows with the drawn width, so corners keep their proportion: 4 pixels
    // at the full CardWidth, 2 at half of it.
    const double radius = 4.0 * place.width() / CardWidth;
    rounded.addRoundedRect(QRectF(place), radius, radius);
    p.setClipPath(rounded);
    p.drawImage(place, card);
    p.restore();
}

QImage finish(QImage image)
{
    // RGB888 has no alpha channel. Nothing is lost by that, as frame has filled the whole image
    // with an opaque colour. Screens end their painter before they hand the image over.
    return image.convertToFormat(QImage::Format_RGB888);
}

QString dateText(platform::Date date)
{
    return QString::fromStdString(platform::DateToStr(date));
}

// "ruled by the Sun", "ruled by Neptune"
QString ruledBy(const QString& planet)
{
    const bool luminary = planet == QLatin1String("Sun") || planet == QLatin1String("Moon");
    return (luminary ? QStringLiteral("ruled by the ") : QStringLiteral("ruled by ")) + planet;
}

QString weekdayName(platform::Date date, bool shortForm = false)
{
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    // c_encoding counts from 0 for Sunday to 6 for Saturday, so the table must keep Sunday first.
    // The short form is the first three letters, such as Wed.
    const QString name = QString::fromLatin1(names[std::chrono::weekday{date}.c_encoding()]);
    return shortForm ? name.left(3) : name;
}

// Draws a card of a person's reading and notes it for the tests; a place that holds no card
// (0) shows its empty outline.
void shownCard(QPainter& p, CardLookup cards, ShownValues& shown, const PersonReading& person,
               const QString& key, int card, const QRect& place)
{
    // Noting comes before the check for 0, so an empty place is recorded as well as a drawn one.
    shown.noteCard(person, key, card);
    if (card == 0) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Shadow, 1.0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 4.0, 4.0);
        p.setFont(plainFont(9));
        p.drawText(place, Qt::AlignCenter, QStringLiteral("none"));
        p.restore();
        return;
    }
    // m11 is the horizontal scale of the painter, so the lookup is asked for a picture that suits
    // the output size: 2 for a screen painted at scale 2. This holds only while the painter is not
    // rotated.
    drawCardAt(p, cards(shortName(card), int(p.worldTransform().m11())), place);
}

// A card too small for its picture, shown as the corner index of a card: rank and suit.
void cardIndex(QPainter& p, int card, const QRect& place)
{
    const QString name = shortName(card);
    // The range is checked before the suit is looked up, because a number below 1 or above CARD_NB
    // has no rank and suit to draw. Such a card shows its short name as plain text.
    if (card < 1 || card > magi::CARD_NB) {
        p.setFont(boldFont(9));
        p.setPen(Text);
        p.drawText(place, Qt::AlignCenter, name);
        return;
    }
    // Cards are numbered in runs of 13 per suit, starting at 1: card 13 gives 12 / 13 = 0, the
    // first suit, and card 14 gives 13 / 13 = 1, the second.
    const Suit suit = Suits[(card - 1) / 13];
    p.setFont(boldFont(10, name.size() > 2));
    p.setPen(suitColour(suit));
    // The last character of the short name is the suit letter and is dropped, so 6D leaves 6. The
    // rank is set against the right end of its box, which stops 9 pixels early to leave room for
    // the suit symbol.
    p.drawText(QRect(place.left(), place.top(), place.width() - 9, place.height()),
               Qt::AlignRight | Qt::AlignVCenter, name.chopped(1));
    QTransform t;
    t.translate(place.right() - 4.0, place.center().y() + 0.5);
    t.scale(4.0, 4.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(suit));
    p.drawPath(t.map(suitPath(suit)));
    p.restore();
}

} // namespace

// Draws from top to bottom and notes each value in shown as it goes. client must have at least
// seven periods, and current must be a valid index into them, since neither is checked. notes
// become the paragraphs of the interpretation box.
QImage drawTessarineScreen(CardLookup cards, const PersonReading& client, const QStringList& notes,
                           ShownValues& shown, int scale)
{
    const int width = 638;
    const int height = 477;
    QImage image = frame(width, height, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    // Opens this screen's record under its picture name before the first value is noted.
    shown.beginScreen(QStringLiteral("tsn1.jpg"));
    // Binds the person and the record, so that the number drawn and the number noted for a place
    // come from the same argument and cannot differ.
    const auto card = [&](const QString& key, int number, const QRect& place) {
        shownCard(p, cards, shown, client, key, number, place);
    };
    const Period& first = client.periods.front();
    const Period& last = client.periods.back();
    const Period& now = client.periods[client.current];

    // The spread of the person's reading names the window, the pressed tool and the status.
    const QString spread = QString::fromUtf8(magi::SpreadChoices[spYearly].label.data(),
                                             magi::SpreadChoices[spYearly].label.size());
    shown.note(client, QStringLiteral("Spread"), spread);
    caption(p, width,
            QStringLiteral("Tessarine - ") + spread + QStringLiteral(" Reading of ") + client.name);
    menuBar(p, width,
            {"File", "Edit", "Person", "Charts", "Readings", "Compare", "Window", "Help"});
    // The button that sinks is found by comparing its label with the spread's label as whole
    // strings. If the two ever differ in wording, no button appears pressed.
    const int top = toolBar(p, width, 3 + TitleHeight + MenuHeight + 3,
                            {{"New", QColor(0xF0, 0xF0, 0xF0)},
                             {"Open", QColor(0xF2, 0xC2, 0x30)},
                             {"Save", QColor(0x40, 0x60, 0xC0)},
                             {"Print", QColor(0xB0, 0xB0, 0xB0)},
                             {"", QColor()},
                             {"Life", CardRed},
                             {"Yearly", QColor(0x2E, 0x7D, 0x32)},
                             {"Weekly", QColor(0x1F, 0x4F, 0xB4)},
                             {"Daily", QColor(0x7A, 0x2E, 0xA8)},
                             {"", QColor()},
                             {"Notes", QColor(0xFF, 0xF4, 0xA0)}},
                            spread);

    // The chart: direct and vertical cards of the seven periods
    const QRect chart(8, top + 6, 400, 236);
    shown.note(client, QStringLiteral("Age"), QString::number(client.age));
    shown.noteDate(client, first.planet + QStringLiteral(" begins"), first.start);
    shown.noteDate(client, last.planet + QStringLiteral(" ends"), last.end);
    // The two dates go in through one arg call with two values, which fills both places at once,
    // so text from the first date is never searched for a place marker.
    groupBox(p, chart,
             QStringLiteral("Orrindale Yearly Spread - age %1, %2 to %3")
                 .arg(client.age)
                 .arg(dateText(first.start), dateText(last.end)));
    p.setFont(plainFont(10));
    for (int i = 0; i < 7; ++i) {
        const Period& period = client.periods[i];
        // The first 44 pixels are kept for the upright row names. Columns are 50 apart for cards
        // 44 wide, so the seventh starts at 8 + 44 + 300 = 352 and ends at 396, inside the chart's
        // 400.
        const int x = chart.left() + 44 + i * 50;
        const bool current = i == client.current;
        const QRect head(x - 2, chart.top() + 18, 48, 15);
        p.fillRect(head, current ? Selection : Button);
        p.setPen(current ? Paper : Text);
        p.setFont(plainFont(10));
        p.drawText(head, Qt::AlignCenter, period.planet);
        card(period.planet, period.card, QRect(x, chart.top() + 36, 44, 60));
        card(QStringLiteral("Vertical ") + period.planet, period.vertical,
             QRect(x, chart.top() + 101, 44, 60));
        // The outline goes around the direct card alone and is drawn after both cards, so that no
        // picture covers it.
        if (current) {
            p.setPen(QPen(Selection, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(x - 2, chart.top() + 34, 47, 64));
        }
    }
    p.setPen(Text);
    p.setFont(plainFont(10));
    // Moves the origin to the middle of the card row, 36 + 30 = 66 below the chart's top, and
    // turns the painter so the word reads upwards. The restore is essential: shownCard takes its
    // picture scale from m11, which is close to 0 while the painter is turned by 90 degrees.
    p.save();
    p.translate(chart.left() + 24, chart.top() + 66);
    p.rotate(-90);
    p.drawText(QRect(-30, -7, 60, 14), Qt::AlignCenter, QStringLiteral("Direct"));
    p.restore();
    p.save();
    // 131 is the middle of the second row: its cards start at 101 and are 60 high.
    p.translate(chart.left() + 24, chart.top() + 131);
    p.rotate(-90);
    p.drawText(QRect(-30, -7, 60, 14), Qt::AlignCenter, QStringLiteral("Vertical"));
    p.restore();

    // The year's other cards, each named beneath it so that no name reaches the next card
    const QRect extras(chart.left() + 10, chart.top() + 167, chart.width() - 20, 62);
    well(p, extras, QColor(0xFF, 0xFC, 0xEC));
    const std::pair<QString, int> others[] = {{QStringLiteral("Long Range"), client.longRange},
                                              {QStringLiteral("Result"), client.result},
                                              {QStringLiteral("Environment"), client.environment},
                                              {QStringLiteral("Displaced"), client.displaced}};
    // The chart's 400 less 20 makes the well 380 wide, and (380 - 4) / 4 gives columns of 94. Each
    // holds a card 29 wide in its middle and the name beneath.
    const int column = (extras.width() - 4) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRect place(extras.left() + 2 + i * column, extras.top() + 4, column, 56);
        card(others[i].first, others[i].second,
             QRect(place.center().x() - 14, place.top() + 2, 29, 40));
        p.setPen(Text);
        p.setFont(plainFont(10));
        p.drawText(QRect(place.left(), place.top() + 43, place.width(), 13), Qt::AlignCenter,
                   others[i].first);
    }

    // The person
    const QRect person(416, top + 6, 214, 236);
    groupBox(p, person, QStringLiteral("Person"));
    const QRect sheet = person.adjusted(8, 18, -8, -8);
    well(p, sheet);
    card(QStringLiteral("Birth Card"), client.birthCard,
         QRect(sheet.left() + 8, sheet.top() + 8, 53, 72));
    // The smaller ruling card is indented so that both cards end at the same column: 8 + 53 and 20
    // + 41 are both 61. The text beside them starts at 70.
    card(QStringLiteral("Ruling Card"), client.rulingCard,
         QRect(sheet.left() + 20, sheet.top() + 88, 41, 56));
    const int textLeft = sheet.left() + 70;
    const int textWidth = sheet.right() - 6 - textLeft;
    p.setFont(boldFont(11));
    p.setPen(Navy);
    p.drawText(QPoint(textLeft, sheet.top() + 20), client.name);
    p.setFont(plainFont(10));
    p.setPen(Text);
    shown.note(client, QStringLiteral("Ruler"), client.ruler);
    // The order matters: the lines have their baselines at 38, 52 and 66, and the birth card's
    // name is drawn in a box starting at 70. The label must therefore stay last, and a further
    // line would run into the name.
    const QStringList facts = {QStringLiteral("Born ") + dateText(client.birthday),
                               QStringLiteral("Age %1").arg(client.age),
                               QStringLiteral("Birth Card:")};
    for (int i = 0; i < facts.size(); ++i)
        p.drawText(QPoint(textLeft, sheet.top() + 38 + 14 * i), facts[i]);
    // Card names can be too long for one line in this narrow column, so the box is 28 high and
    // wraps the name onto a second one.
    p.drawText(QRect(textLeft + 6, sheet.top() + 70, textWidth - 6, 28),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cardName(client.birthCard));
    p.drawText(QPoint(textLeft, sheet.top() + 108), QStringLiteral("Ruler: ") + client.ruler);
    p.drawText(QPoint(textLeft, sheet.top() + 122), QStringLiteral("Ruling Card:"));
    p.drawText(QRect(textLeft + 6, sheet.top() + 126, textWidth - 6, 28),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cardName(client.rulingCard));
    p.setPen(Shadow);
    p.drawLine(sheet.left() + 6, sheet.top() + 158, sheet.right() - 6, sheet.top() + 158);
    p.setPen(Text);
    // These values appear as text and not as pictures, so they are noted by hand. If the current
    // period is the first or the last one, its start or end has been noted above under the same
    // key, with the same date.
    shown.note(client, QStringLiteral("Period"), now.planet);
    shown.noteDate(client, now.planet + QStringLiteral(" begins"), now.start);
    shown.noteDate(client, now.planet + QStringLiteral(" ends"), now.end);
    shown.noteCard(client, QStringLiteral("Period Card"), client.periodCard);
    p.drawText(QPoint(sheet.left() + 8, sheet.top() + 174),
               QStringLiteral("Now: ") + now.planet + QStringLiteral(" period"));
    p.drawText(QPoint(sheet.left() + 8, sheet.top() + 188),
               dateText(now.start) + QStringLiteral(" to ") + dateText(now.end));
    p.drawText(QPoint(sheet.left() + 8, sheet.top() + 202),
               QStringLiteral("Period card: ") + cardName(client.periodCard));

    // Interpretation of the current period's card
    const QRect notesBox(8, top + 248, width - 16, height - 23 - top - 254);
    // With top at 84 the box runs from 332 to 448, which leaves 6 pixels to the chart above and 6
    // to the status bar at 454.
    groupBox(p, notesBox,
             QStringLiteral("Interpretation - ") + now.planet + QStringLiteral(": ") +
                 cardName(client.periodCard));
    const QRect page = notesBox.adjusted(8, 18, -8, -8);
    well(p, page);
    // The thumb's size is fixed and does not follow the length of the text.
    scrollBar(p, QRect(page.right() - 17, page.top() + 2, 16, page.height() - 4), 0.0, 0.45);
    // The star makes paragraphs set this line as a heading. The same holds for the entries of
    // notes: one that begins with a star becomes a heading and loses the star.
    QStringList text = {QStringLiteral("*The ") + cardName(client.periodCard) +
                        QStringLiteral(" in your ") + now.planet + QStringLiteral(" period")};
    text += notes;
    // The right margin of 26 keeps the text clear of the scroll bar. Notes that are too long are
    // cut at the bottom of the box.
    paragraphs(p, page.adjusted(8, 6, -26, -4), text, 11);

    shown.noteDate(client, QStringLiteral("Today"), client.today);
    statusBar(p, width, height,
              {QStringLiteral("Ready"), client.name, spread,
               weekdayName(client.today) + QStringLiteral(", ") + dateText(client.today)},
              {220, 120, 90});
    // The painter has to be finished before its image is converted and returned.
    p.end();
    return finish(image);
}

// Accepts just a person whose birth card is 6D and throws for anyone else. The check comes before
// the screen is opened in shown, so a refused call leaves no record behind.
QImage drawVelmoraScreen(CardLookup cards, const PersonReading& person, ShownValues& shown,
                         int scale)
{
    // The description below is written for this card alone.
    if (shortName(person.birthCard) != QLatin1String("6D"))
        throw std::runtime_error("the Velmora screenshot describes the Six of Diamonds");
    const int width = 645;
    const int height = 474;
    QImage image = frame(width, height, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    shown.beginScreen(QStringLiteral("vm1.jpg"));
    caption(p, width, QStringLiteral("Velmora - Birth Card Explorer"));
    menuBar(p, width, {"File", "View", "Cards", "Bookmarks", "Help"});
    int top = 3 + TitleHeight + MenuHeight + 3;

    // Tabs
    // Only what its catalogue page describes: yearly readings are Tessarine's, couples Quorvale's.
    const QStringList tabs = {"Birth Card", "Ruling Card", "Personality Cards", "Karma Cards"};
    p.setFont(plainFont(11));
    int x = 8;
    // The metrics keep the plain font they are made from, even when the loop switches the painter
    // to bold. The front tab's bold label relies on the 20 pixels of padding for its extra width.
    QFontMetricsF fm(p.font());
    for (int i = 0; i < tabs.size(); ++i) {
        const int w = static_cast<int>(fm.horizontalAdvance(tabs[i])) + 20;
        // The front tab starts two pixels higher and is two taller than the others, so they all
        // end on the same row: 4 + 21 and 6 + 19 are both 25, the step by which top then moves to
        // the page.
        const QRect tab(x, top + (i == 0 ? 4 : 6), w, i == 0 ? 21 : 19);
        p.fillRect(tab, Button);
        p.setPen(Light);
        p.drawLine(tab.topLeft() + QPoint(0, 2), tab.bottomLeft());
        p.drawLine(tab.topLeft() + QPoint(2, 0), tab.topRight() - QPoint(2, 0));
        p.drawPoint(tab.topLeft() + QPoint(1, 1));
        p.setPen(DarkShadow);
        p.drawLine(tab.topRight() + QPoint(0, 2), tab.bottomRight());
        p.setPen(i == 0 ? Text : QColor(0x30, 0x30, 0x30));
        p.setFont(i == 0 ? boldFont(11) : plainFont(11));
        p.drawText(tab, Qt::AlignCenter, tabs[i]);
        x += w + (i == 0 ? 0 : 1);
    }
    top += 25;
    // Reaches from the tabs down to 4 pixels above the status bar: 474 - 23 - 68 - 4 = 379 rows.
    const QRect body(6, top, width - 12, height - 23 - top - 4);
    p.setPen(Light);
    p.drawLine(body.topLeft(), body.topRight());
    p.drawLine(body.topLeft(), body.bottomLeft());
    p.setPen(DarkShadow);
    p.drawLine(body.bottomLeft(), body.bottomRight());
    p.drawLine(body.topRight(), body.bottomRight());
    // Tab joins the page without a line beneath it.
    p.setPen(Button);
    // Paints over the page's light top line beneath the front tab, and so must come after that
    // line. It starts one pixel inside the tab and stops one pixel short of its right side, which
    // leaves both side edges whole.
    p.drawLine(9, top, 8 + static_cast<int>(fm.horizontalAdvance(tabs[0])) + 18, top);

    // Left: date and the card itself
    const platform::YMD born = platform::DecodeDate(person.birthday);
    // The C locale gives English month names whatever the system's language is. The list of days
    // further down uses the same locale, which the search for the person's own day depends on.
    const QString monthName = QLocale::c().standaloneMonthName(born.month);
    p.setFont(plainFont(11));
    p.setPen(Text);
    p.drawText(QPoint(18, top + 24), QStringLiteral("Birthday:"));
    comboBox(p, QRect(78, top + 10, 92, 21), monthName);
    comboBox(p, QRect(176, top + 10, 46, 21), QString::number(born.day));
    const QRect cardPlace(40, top + 44, 142, 192);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0x8C, 0x84));
    // The same rectangle moved by 4 pixels both ways serves as a drop shadow. It is drawn before
    // the card, which then covers all but its lower and right rim.
    p.drawRoundedRect(QRectF(cardPlace.adjusted(4, 4, 4, 4)), 8.0, 8.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    shownCard(p, cards, shown, person, QStringLiteral("Birth Card"), person.birthCard, cardPlace);
    p.setFont(boldFont(13));
    p.setPen(Navy);
    p.drawText(QRect(10, top + 246, 204, 18), Qt::AlignCenter, cardName(person.birthCard));

    // Every day of a leap year whose birth card is this one, by the engine's rule
    QStringList days;
    QStringList dayTexts;
    for (int month = 1; month <= 12; ++month) {
        // 2000 is a leap year, so February 29 is tried as well.
        for (int day = 1; day <= platform::DaysInMonth(2000, month); ++day) {
            if (magi::solarCard(month, day) != person.birthCard)
                continue;
            days << QLocale::c().standaloneMonthName(month) + QLatin1Char(' ') +
                        QString::number(day);
            // Two lists grow in step: names of months for the screen, and the short month/day form
            // for the record.
            dayTexts << QStringLiteral("%1/%2").arg(month).arg(day);
        }
    }
    shown.note(person, QStringLiteral("Shares this card"), dayTexts.join(QLatin1Char(' ')));
    groupBox(p, QRect(12, top + 270, 200, 104), QStringLiteral("Shares this card"));
    p.setFont(plainFont(10));
    p.setPen(Text);
    // Rounds up, so that an odd day goes to the left column: 7 days make 4 and 3. It is 0 for an
    // empty list, but then the loop that divides by it does not run.
    const int perColumn = (days.size() + 1) / 2;
    const QString own = monthName + QLatin1Char(' ') + QString::number(born.day);
    for (int i = 0; i < days.size(); ++i) {
        const QPoint at(22 + (i / perColumn) * 96, top + 298 + (i % perColumn) * 13);
        // The own day is found by comparing text, which works because own and days are built the
        // same way. Its white pen is set back to black after the row, or the following days would
        // vanish on the light ground.
        if (days[i] == own) {
            p.fillRect(QRect(at.x() - 3, at.y() - 10, 80, 13), Selection);
            p.setPen(Paper);
        }
        p.drawText(at, days[i]);
        p.setPen(Text);
    }

    // Right: the description
    const QRect page(224, top + 10, width - 242, body.height() - 50);
    well(p, page);
    scrollBar(p, QRect(page.right() - 17, page.top() + 2, 16, page.height() - 4), 0.0, 0.42);
    // Neighbouring string literals without a comma join into one paragraph, and a comma starts the
    // next. A comma lost or added here changes the paragraphs without any complaint from the
    // compiler.
    paragraphs(p, page.adjusted(12, 10, -28, -6),
               {QStringLiteral("*The ") + cardName(person.birthCard),
                "You weigh what things are worth, and you like the books to balance. People "
                "trust your sense of fairness; you notice at once when a deal tips too far one "
                "way, and you feel it just as keenly when the deal is your own.",
                "*Gifts",
                "A steady hand with money and time, patience to see a plan through, and a knack "
                "for settling old accounts so that everyone can start over with a clean page.",
                "*Challenges",
                "Waiting for the perfect moment can become a habit. Now and then, let a small "
                "risk stand, and see what it brings back to you.",
                "*Love and friendship",
                "You give generously once you feel secure, and you remember every kindness. "
                "A partner who shares your plans for the future brings out your warmest side.",
                "*Your karma cards",
                "Look at the Karma Cards tab to see the lessons you bring with you and the "
                "gifts you bring to others."},
               11);
    pushButton(p, QRect(page.left(), page.bottom() + 10, 90, 24), QStringLiteral("Print..."));
    pushButton(p, QRect(page.left() + 96, page.bottom() + 10, 110, 24),
               QStringLiteral("Copy to Notes"));
    // A left edge at right - 75 with a width of 76 lines the button up with the page's right edge.
    pushButton(p, QRect(page.right() - 75, page.bottom() + 10, 76, 24), QStringLiteral("Close"),
               true);

    shown.note(person, QStringLiteral("Birth Card number"), QString::number(person.birthCard));
    statusBar(p, width, height,
              {QStringLiteral("Birth Card %1 of 53").arg(person.birthCard),
               own + QStringLiteral(": ") + cardName(person.birthCard)},
              {150});
    p.end();
    return finish(image);
}

// Compares two people side by side and notes each value under the person it belongs to. Both need
// at least seven periods, seven week entries and a valid current index. The day headings come from
// first alone, so both weeks must cover the same dates.
QImage drawQuorvaleScreen(CardLookup cards, const PersonReading& first, const PersonReading& second,
                          ShownValues& shown, int scale)
{
    const int width = 750;
    const int height = 604;
    QImage image = frame(width, height, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    shown.beginScreen(QStringLiteral("quor20.jpg"));
    caption(p, width,
            QStringLiteral("Quorvale - Comparison: ") + first.name + QStringLiteral(" and ") +
                second.name);
    menuBar(p, width,
            {"File", "Edit", "People", "Compare", "Reports", "Options", "Window", "Help"});
    const int top = toolBar(p, width, 3 + TitleHeight + MenuHeight + 3,
                            {{"Add", QColor(0x2E, 0x7D, 0x32)},
                             {"Remove", CardRed},
                             {"", QColor()},
                             {"Compare", QColor(0xF0, 0x80, 0xA8)},
                             {"Year", QColor(0xF2, 0xC2, 0x30)},
                             {"Week", QColor(0x4F, 0xB0, 0xE8)},
                             {"Day", QColor(0x1F, 0x4F, 0xB4)},
                             {"", QColor()},
                             {"Report", QColor(0xF0, 0xF0, 0xF0)},
                             {"Print", QColor(0xB0, 0xB0, 0xB0)}});

    // People list, the two compared ones selected
    const QRect list(8, top + 6, 150, height - 23 - top - 12);
    well(p, list);
    p.setFont(plainFont(11));
    // Only the second and third entries come from the readings. The loop below marks rows 1 and 2
    // by their position, so a line put in above them would move the highlight to the wrong names.
    const QStringList people = {"- Family",
                                QStringLiteral("    ") + first.name,
                                QStringLiteral("    ") + second.name,
                                "    Mira Vostra",
                                "- Friends",
                                "    Brannoch Vell",
                                "    Selwyn Orrick",
                                "    Tamsin Quell",
                                "+ Clients",
                                "+ Archive"};
    for (int i = 0; i < people.size(); ++i) {
        const QRect row(list.left() + 4, list.top() + 5 + i * 17, list.width() - 8, 16);
        if (i == 1 || i == 2) {
            p.fillRect(row, Selection);
            p.setPen(Paper);
        } else {
            p.setPen(Text);
        }
        p.drawText(row.adjusted(3, 0, 0, 0), Qt::AlignVCenter, people[i]);
    }

    // The cards both people meet this year: the seven period cards and the long range card
    const auto yearCards = [](const PersonReading& r) {
        std::vector<int> year{r.longRange};
        for (const Period& period : r.periods)
            year.push_back(period.card);
        // set_intersection below needs both ranges in ascending order.
        std::sort(year.begin(), year.end());
        return year;
    };
    std::vector<int> shared;
    const std::vector<int> firstYear = yearCards(first);
    const std::vector<int> secondYear = yearCards(second);
    std::set_intersection(firstYear.begin(), firstYear.end(), secondYear.begin(), secondYear.end(),
                          std::back_inserter(shared));
    // The intersection keeps repeats: years holding 5, 5, 20 and 5, 5, 31 share 5, 5. Since equal
    // cards are neighbours here, unique reduces them to a single 5, and the card is named once.
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    const auto isShared = [&](int card) {
        return std::find(shared.begin(), shared.end(), card) != shared.end();
    };

    const int left = list.right() + 8;
    const int right = width - 9;
    // The list ends at 157, so left is 165 and right is 741, and (741 - 165 - 8) / 2 gives each
    // panel 284 pixels with a gap of 8 between them.
    const int panelWidth = (right - left - 8) / 2;
    const int panelHeight = 304;

    // One person's side: birth, ruling and long range cards, then the seven periods
    const auto panel = [&](const PersonReading& r, const QRect& box) {
        const auto card = [&](const QString& key, int number, const QRect& place) {
            shownCard(p, cards, shown, r, key, number, place);
        };
        groupBox(p, box, r.name);
        const QRect inner = box.adjusted(8, 18, -8, -6);
        well(p, inner);
        shown.note(r, QStringLiteral("Age"), QString::number(r.age));
        p.setFont(plainFont(10));
        p.setPen(Text);
        p.drawText(QRect(inner.left() + 8, inner.top() + 4, inner.width() - 16, 14),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Born %1, age %2, %3")
                       .arg(dateText(r.birthday))
                       .arg(r.age)
                       .arg(ruledBy(r.ruler)));
        shown.note(r, QStringLiteral("Ruler"), r.ruler);
        const std::pair<QString, int> main[] = {{QStringLiteral("Birth Card"), r.birthCard},
                                                {QStringLiteral("Ruling Card"), r.rulingCard},
                                                {QStringLiteral("Long Range"), r.longRange}};
        const int column = (inner.width() - 8) / 3;
        for (int i = 0; i < 3; ++i) {
            const QRect place(inner.left() + 4 + i * column, inner.top() + 22, column, 76);
            card(main[i].first, main[i].second,
                 QRect(place.center().x() - 22, place.top(), 44, 60));
            p.setFont(plainFont(10));
            p.setPen(Text);
            p.drawText(QRect(place.left(), place.top() + 62, place.width(), 13), Qt::AlignCenter,
                       main[i].first);
        }
        // Seven rows of 25 take 175, and the table starts 100 below the inner top, so it ends at
        // 275 of the 280 rows inside the box. A taller row would break out of it.
        const int rowHeight = 25;
        const int tableTop = inner.top() + 100;
        for (int i = 0; i < 7; ++i) {
            const Period& period = r.periods[i];
            const QRect row(inner.left() + 3, tableTop + i * rowHeight, inner.width() - 6,
                            rowHeight - 1);
            const bool current = i == r.current;
            // The current period stands out in yellow with a gold bar at its left, which takes
            // precedence over the striping of every second row.
            p.fillRect(row, current ? NowYellow : (i % 2 ? QColor(0xF4, 0xF6, 0xFA) : Paper));
            if (current)
                p.fillRect(QRect(row.left(), row.top(), 3, row.height()), NowGold);
            p.setFont(boldFont(10));
            p.setPen(current ? NowGold : Navy);
            p.drawText(QRect(row.left() + 5, row.top(), 58, row.height()), Qt::AlignVCenter,
                       period.planet);
            shown.noteDate(r, period.planet + QStringLiteral(" begins"), period.start);
            p.setFont(plainFont(10));
            p.setPen(Text);
            p.drawText(QRect(row.left() + 62, row.top(), 66, row.height()), Qt::AlignVCenter,
                       dateText(period.start));
            // The card appears as an index and a name without passing through shownCard, so it has
            // to be noted here.
            shown.noteCard(r, period.planet, period.card);
            // The index fills the gap between the date, which ends at 62 + 66 = 128, and the name,
            // which starts at 152.
            cardIndex(p, period.card, QRect(row.left() + 128, row.top(), 22, row.height()));
            p.setFont(isShared(period.card) ? boldFont(10) : plainFont(10));
            p.setPen(isShared(period.card) ? SharedGreen : Text);
            p.drawText(
                QRect(row.left() + 152, row.top(), row.right() - row.left() - 152, row.height()),
                Qt::AlignVCenter, cardName(period.card));
        }
        shown.note(r, QStringLiteral("Period"), r.periods[r.current].planet);
        shown.noteCard(r, QStringLiteral("Period Card"), r.periodCard);
    };
    // The shared cards must be known by now, since panel looks them up through isShared to colour
    // the names.
    panel(first, QRect(left, top + 6, panelWidth, panelHeight));
    panel(second, QRect(right - panelWidth, top + 6, panelWidth, panelHeight));

    // What the two years have in common
    QStringList sharedNames;
    QStringList sharedShort;
    // shared is sorted, so the names follow the cards' numbers and not the order in which the
    // periods meet them.
    for (const int card : shared) {
        sharedNames << cardName(card);
        sharedShort << shortName(card);
    }
    const QString sharedValue =
        shared.empty() ? QStringLiteral("none") : sharedShort.join(QLatin1Char(' '));
    // Both people get the same value, each under a key that names the other. A year without common
    // cards is noted as none and so still leaves an entry.
    shown.note(first, QStringLiteral("Shared with ") + second.name, sharedValue);
    shown.note(second, QStringLiteral("Shared with ") + first.name, sharedValue);
    const int sharedTop = top + 6 + panelHeight + 4;
    p.setFont(boldFont(11));
    p.setPen(SharedGreen);
    p.drawText(QRect(left, sharedTop, right - left, 18), Qt::AlignCenter,
               shared.empty() ? QStringLiteral("No card in common this year")
                              : QStringLiteral("Cards you share this year: ") +
                                    sharedNames.join(QStringLiteral(", ")));

    // This week's day cards, side by side
    const platform::Date sunday = first.week.front().first;
    const QRect week(left, sharedTop + 22, right - left, height - 23 - 6 - sharedTop - 22);
    groupBox(p, week, QStringLiteral("Day cards, week of ") + dateText(sunday));
    const int namesWidth = 84;
    const int gridLeft = week.left() + 8 + namesWidth;
    // With the grid starting at 257, (740 - 8 - 257) / 7 gives 67 pixels a day. The division drops
    // a remainder of 6, which stays free at the right.
    const int dayWidth = (week.right() - 8 - gridLeft) / 7;
    const int gridTop = week.top() + 20;
    // What remains below the 15 pixel headings is split between the two people: (574 - 6 - 440 -
    // 16) / 2 = 56 rows each.
    const int rowHeight = (week.bottom() - 6 - gridTop - 16) / 2;
    for (int d = 0; d < 7; ++d) {
        const platform::Date day = first.week[d].first;
        const bool today = day == first.today;
        const QRect head(gridLeft + d * dayWidth, gridTop, dayWidth - 1, 15);
        p.fillRect(head, today ? NowGold : Navy);
        p.setFont(boldFont(10));
        p.setPen(Paper);
        const platform::YMD ymd = platform::DecodeDate(day);
        p.drawText(head, Qt::AlignCenter,
                   weekdayName(day, true) + QStringLiteral(" %1/%2").arg(ymd.month).arg(ymd.day));
        for (int row = 0; row < 2; ++row) {
            const PersonReading& r = row == 0 ? first : second;
            const QRect cell(gridLeft + d * dayWidth, gridTop + 16 + row * rowHeight, dayWidth - 1,
                             rowHeight - 1);
            p.fillRect(cell, today ? NowYellow : Paper);
            p.setPen(QColor(0xB8, 0xB4, 0xAC));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // Leaves 3 pixels above and below the card. The width follows from the height by the
            // card's own proportions, so the picture is not distorted.
            const int h = cell.height() - 6;
            const int w = h * CardWidth / CardHeight;
            // The key carries the date from the person's own week, which keeps the seven days
            // apart in the record.
            shownCard(p, cards, shown, r, QStringLiteral("Day ") + dateText(r.week[d].first),
                      r.week[d].second, QRect(cell.center().x() - w / 2, cell.top() + 3, w, h));
        }
    }
    for (int row = 0; row < 2; ++row) {
        // Uses the same row formula as the day cells, so a name stays level with its cards if
        // rowHeight changes.
        const QRect name(week.left() + 8, gridTop + 16 + row * rowHeight, namesWidth - 4,
                         rowHeight - 1);
        p.fillRect(name, Button.lighter(104));
        p.setFont(boldFont(11));
        p.setPen(Navy);
        p.drawText(name.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                   (row == 0 ? first : second).name);
    }

    // Today is taken from first, here as in the highlighted column and the status bar. The today
    // of second is not read.
    shown.noteDate(first, QStringLiteral("Today"), first.today);
    statusBar(p, width, height,
              {QStringLiteral("Ready"),
               QStringLiteral("Comparing ") + first.name + QStringLiteral(" and ") + second.name,
               weekdayName(first.today) + QStringLiteral(", ") + dateText(first.today)},
              {160, 300});
    p.end();
    return finish(image);
}

} // namespace pictures
