// SPDX-License-Identifier: MIT
// own
#include "pictures.h"

// Qt
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

// Std
#include <utility>
#include <vector>

namespace pictures {

namespace {

// The grey desktop look of the maker's programs
const QColor Button{0xD4, 0xD0, 0xC8};
const QColor Light{0xFF, 0xFF, 0xFF};
const QColor Shadow{0x80, 0x80, 0x80};
const QColor DarkShadow{0x40, 0x40, 0x40};
const QColor Navy{0x0A, 0x24, 0x6A};
const QColor Sky{0xA6, 0xCA, 0xF0};
const QColor Text{0x00, 0x00, 0x00};
const QColor Paper{0xFF, 0xFF, 0xFF};
const QColor Selection{0x31, 0x6A, 0xC5};

constexpr int TitleHeight = 18;
constexpr int MenuHeight = 19;

void bevel(QPainter &p, const QRect &r, bool raised)
{
    p.setPen(raised ? Light : Shadow);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? DarkShadow : Light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A sunken white well such as a list or a text box.
void well(QPainter &p, const QRect &r, const QColor &fill = Paper)
{
    p.fillRect(r, fill);
    bevel(p, r, false);
    bevel(p, r.adjusted(1, 1, -1, -1), false);
}

void caption(QPainter &p, int width, const QString &title)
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
    QTransform t;
    t.translate(11.5, 11.5);
    t.scale(3.2, 3.6);
    p.drawPath(t.map(suitPath(Suit::Hearts)));

    p.setFont(boldFont(11));
    p.setPen(Paper);
    p.drawText(QRect(21, 3, width - 90, TitleHeight), Qt::AlignVCenter | Qt::AlignLeft, title);

    // Minimise, maximise, close
    for (int i = 0; i < 3; ++i) {
        const QRect box(width - 23 - i * 18 - (i > 0 ? 2 : 0), 5, 16, 14);
        p.fillRect(box, Button);
        bevel(p, box, true);
        p.setPen(QPen(Text, 1.6));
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

void menuBar(QPainter &p, int width, const QStringList &items)
{
    const int top = 3 + TitleHeight + 1;
    p.fillRect(QRect(3, top, width - 6, MenuHeight), Button);
    p.setFont(plainFont(11));
    QFontMetricsF fm(p.font());
    int x = 10;
    for (const QString &item : items) {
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

// Tool buttons with small drawn symbols; returns the bottom of the tool bar.
int toolBar(QPainter &p, int width, int top, const std::vector<std::pair<QString, QColor>> &tools)
{
    const int height = 40;
    p.fillRect(QRect(3, top, width - 6, height), Button);
    p.setFont(plainFont(10));
    int x = 8;
    for (const auto &[label, colour] : tools) {
        if (label.isEmpty()) {
            p.setPen(Shadow);
            p.drawLine(x + 2, top + 4, x + 2, top + height - 5);
            p.setPen(Light);
            p.drawLine(x + 3, top + 4, x + 3, top + height - 5);
            x += 8;
            continue;
        }
        const QRect button(x, top + 2, 46, height - 4);
        if (x == 8)
            bevel(p, button, true);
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
    return top + height + 1;
}

void statusBar(QPainter &p, int width, int height, const QStringList &cells,
               const std::vector<int> &widths)
{
    const int top = height - 23;
    p.fillRect(QRect(3, top, width - 6, 20), Button);
    p.setFont(plainFont(10));
    int x = 5;
    for (int i = 0; i < cells.size(); ++i) {
        const int w = i + 1 < cells.size() ? widths[i] : width - 8 - x;
        const QRect cell(x, top + 2, w - 2, 17);
        bevel(p, cell, false);
        p.setPen(Text);
        p.drawText(cell.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, cells[i]);
        x += w;
    }
}

QImage frame(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Button);
    QPainter p(&image);
    bevel(p, QRect(0, 0, width, height).adjusted(0, 0, -1, -1), true);
    p.setPen(Button.lighter(105));
    p.drawRect(QRect(1, 1, width - 3, height - 3));
    return image;
}

void groupBox(QPainter &p, const QRect &r, const QString &title)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Shadow);
    p.drawRect(r.adjusted(0, 6, -1, -1));
    p.setPen(Light);
    p.drawRect(r.adjusted(1, 7, 0, 0));
    p.setFont(plainFont(11));
    QFontMetricsF fm(p.font());
    const QRect label(r.left() + 8, r.top(), static_cast<int>(fm.horizontalAdvance(title)) + 6,
                      13);
    p.fillRect(label, Button);
    p.setPen(Text);
    p.drawText(label, Qt::AlignCenter, title);
}

void scrollBar(QPainter &p, const QRect &r, double thumbTop, double thumbSize)
{
    p.fillRect(r, QColor(0xEA, 0xE8, 0xE4));
    const QRect up(r.left(), r.top(), r.width(), r.width());
    const QRect down(r.left(), r.bottom() - r.width() + 1, r.width(), r.width());
    const int track = r.height() - 2 * r.width();
    const QRect thumb(r.left(), up.bottom() + 1 + static_cast<int>(track * thumbTop), r.width(),
                      static_cast<int>(track * thumbSize));
    for (const QRect &b : {up, down, thumb}) {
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

void comboBox(QPainter &p, const QRect &r, const QString &value)
{
    well(p, r);
    p.setFont(plainFont(11));
    p.setPen(Text);
    p.drawText(r.adjusted(5, 0, -20, 0), Qt::AlignVCenter, value);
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

void pushButton(QPainter &p, const QRect &r, const QString &label, bool isDefault = false)
{
    p.fillRect(r, Button);
    if (isDefault) {
        p.setPen(Text);
        p.setBrush(Qt::NoBrush);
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
int paragraphs(QPainter &p, const QRect &r, const QStringList &texts, int pixelSize = 11)
{
    int y = r.top();
    for (const QString &text : texts) {
        const bool heading = text.startsWith('*');
        p.setFont(heading ? boldFont(pixelSize + 1) : plainFont(pixelSize));
        p.setPen(heading ? Navy : Text);
        const QString body = heading ? text.mid(1) : text;
        const QRect bounds = p.boundingRect(QRect(r.left(), y, r.width(), 2000),
                                            Qt::TextWordWrap | Qt::AlignLeft, body);
        if (bounds.bottom() > r.bottom())
            p.setClipRect(r);
        p.drawText(QRect(r.left(), y, r.width(), bounds.height()),
                   Qt::TextWordWrap | Qt::AlignLeft, body);
        p.setClipping(false);
        y += bounds.height() + (heading ? 3 : 7);
    }
    return y;
}

void drawCardAt(QPainter &p, const QImage &card, const QRect &place)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    const double radius = 4.0 * place.width() / CardWidth;
    rounded.addRoundedRect(QRectF(place), radius, radius);
    p.setClipPath(rounded);
    p.drawImage(place, card);
    p.restore();
}

QImage finish(QImage image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

QImage drawTessarineScreen(CardLookup cards)
{
    const int width = 638;
    const int height = 477;
    QImage image = frame(width, height);
    QPainter p(&image);
    caption(p, width, QStringLiteral("Tessarine - Life Chart of Ansel Dorrow"));
    menuBar(p, width,
            {"File", "Edit", "Person", "Charts", "Readings", "Compare", "Window", "Help"});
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
                             {"Notes", QColor(0xFF, 0xF4, 0xA0)}});

    // The chart: direct and vertical cards of the seven periods
    const QRect chart(8, top + 6, 400, 236);
    groupBox(p, chart, QStringLiteral("Yearly Spread - age 27, 3/17/1999 to 3/17/2000"));
    const char *planets[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                             "Neptune"};
    const char *direct[] = {"4H", "3C", "3D", "5C", "KS", "10H", "2H"};
    const char *vertical[] = {"JS", "7D", "9C", "3S", "KD", "2S", "KS"};
    p.setFont(plainFont(10));
    for (int i = 0; i < 7; ++i) {
        const int x = chart.left() + 44 + i * 50;
        const bool current = i == 6;
        const QRect head(x - 2, chart.top() + 18, 48, 15);
        p.fillRect(head, current ? Selection : Button);
        p.setPen(current ? Paper : Text);
        p.drawText(head, Qt::AlignCenter, QString::fromLatin1(planets[i]));
        drawCardAt(p, cards(QString::fromLatin1(direct[i])), QRect(x, chart.top() + 37, 44, 60));
        drawCardAt(p, cards(QString::fromLatin1(vertical[i])),
                   QRect(x, chart.top() + 107, 44, 60));
        if (current) {
            p.setPen(QPen(Selection, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(x - 2, chart.top() + 35, 47, 64));
        }
    }
    p.setPen(Text);
    p.save();
    p.translate(chart.left() + 24, chart.top() + 67);
    p.rotate(-90);
    p.drawText(QRect(-30, -7, 60, 14), Qt::AlignCenter, QStringLiteral("Direct"));
    p.restore();
    p.save();
    p.translate(chart.left() + 24, chart.top() + 137);
    p.rotate(-90);
    p.drawText(QRect(-30, -7, 60, 14), Qt::AlignCenter, QStringLiteral("Vertical"));
    p.restore();
    const QRect extras(chart.left() + 10, chart.top() + 176, chart.width() - 20, 52);
    well(p, extras, QColor(0xFF, 0xFC, 0xEC));
    const char *extraNames[] = {"Long Range", "Result", "Environment", "Displaced"};
    const char *extraCards[] = {"4C", "10D", "8S", "5C"};
    for (int i = 0; i < 4; ++i) {
        const int x = extras.left() + 8 + i * 95;
        drawCardAt(p, cards(QString::fromLatin1(extraCards[i])),
                   QRect(x, extras.top() + 6, 29, 40));
        p.setPen(Text);
        p.setFont(plainFont(10));
        p.drawText(QRect(x + 33, extras.top() + 8, 62, 36), Qt::AlignLeft | Qt::TextWordWrap,
                   QString::fromLatin1(extraNames[i]));
    }

    // The person
    const QRect person(416, top + 6, 214, 236);
    groupBox(p, person, QStringLiteral("Person"));
    const QRect sheet = person.adjusted(8, 18, -8, -8);
    well(p, sheet);
    drawCardAt(p, cards(QStringLiteral("6D")), QRect(sheet.left() + 8, sheet.top() + 8, 53, 72));
    drawCardAt(p, cards(QStringLiteral("QD")), QRect(sheet.left() + 20, sheet.top() + 88, 41, 56));
    p.setFont(boldFont(11));
    p.setPen(Navy);
    p.drawText(QPoint(sheet.left() + 70, sheet.top() + 20), QStringLiteral("Ansel Dorrow"));
    p.setFont(plainFont(10));
    p.setPen(Text);
    const QStringList facts = {"Born 3/17/1972", "Age 27", "Birth Card:", "  Six of Diamonds",
                               "Ruler: Neptune"};
    for (int i = 0; i < facts.size(); ++i)
        p.drawText(QPoint(sheet.left() + 70, sheet.top() + 38 + 14 * i), facts[i]);
    p.drawText(QPoint(sheet.left() + 70, sheet.top() + 108), QStringLiteral("Ruling Card:"));
    p.drawText(QPoint(sheet.left() + 70, sheet.top() + 122), QStringLiteral("  Queen of"));
    p.drawText(QPoint(sheet.left() + 70, sheet.top() + 136), QStringLiteral("  Diamonds"));
    p.setPen(Shadow);
    p.drawLine(sheet.left() + 6, sheet.top() + 152, sheet.right() - 6, sheet.top() + 152);
    p.setPen(Text);
    p.drawText(QPoint(sheet.left() + 8, sheet.top() + 168),
               QStringLiteral("Now: Neptune period"));
    p.drawText(QPoint(sheet.left() + 8, sheet.top() + 182),
               QStringLiteral("1/23/2000 to 3/17/2000"));
    p.drawText(QPoint(sheet.left() + 8, sheet.top() + 196),
               QStringLiteral("Period card: Two of Hearts"));

    // Interpretation
    const QRect notes(8, top + 248, width - 16, height - 23 - top - 254);
    groupBox(p, notes, QStringLiteral("Interpretation - Neptune: Two of Hearts"));
    const QRect page = notes.adjusted(8, 18, -8, -8);
    well(p, page);
    scrollBar(p, QRect(page.right() - 17, page.top() + 2, 16, page.height() - 4), 0.1, 0.35);
    paragraphs(p, page.adjusted(8, 6, -26, -4),
               {"*A meeting of hearts, seen through a haze",
                "The last period of this year of life brings the Two of Hearts: a friendship or "
                "a romance that feels as if it was always meant to be. Dreams and first "
                "impressions run strong now, so enjoy the closeness and let time show you the "
                "rest.",
                "Good weeks for music, long talks and quiet trips near water."},
               11);

    statusBar(p, width, height, {"Ready", "Chart 3 of 12", "Yearly", "Tuesday, 2/22/2000"},
              {220, 120, 90});
    p.end();
    return finish(image);
}

QImage drawVelmoraScreen(CardLookup cards)
{
    const int width = 645;
    const int height = 474;
    QImage image = frame(width, height);
    QPainter p(&image);
    caption(p, width, QStringLiteral("Velmora - Birth Card Explorer"));
    menuBar(p, width, {"File", "View", "Cards", "Bookmarks", "Help"});
    int top = 3 + TitleHeight + MenuHeight + 3;

    // Tabs
    const QStringList tabs = {"Birth Card", "Ruling Card", "Karma Cards", "Year Ahead",
                              "Couples"};
    p.setFont(plainFont(11));
    int x = 8;
    QFontMetricsF fm(p.font());
    for (int i = 0; i < tabs.size(); ++i) {
        const int w = static_cast<int>(fm.horizontalAdvance(tabs[i])) + 20;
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
    const QRect body(6, top, width - 12, height - 23 - top - 4);
    p.setPen(Light);
    p.drawLine(body.topLeft(), body.topRight());
    p.drawLine(body.topLeft(), body.bottomLeft());
    p.setPen(DarkShadow);
    p.drawLine(body.bottomLeft(), body.bottomRight());
    p.drawLine(body.topRight(), body.bottomRight());
    // Tab joins the page without a line beneath it.
    p.setPen(Button);
    p.drawLine(9, top, 8 + static_cast<int>(fm.horizontalAdvance(tabs[0])) + 18, top);

    // Left: date and the card itself
    p.setFont(plainFont(11));
    p.setPen(Text);
    p.drawText(QPoint(18, top + 24), QStringLiteral("Birthday:"));
    comboBox(p, QRect(78, top + 10, 92, 21), QStringLiteral("March"));
    comboBox(p, QRect(176, top + 10, 46, 21), QStringLiteral("17"));
    const QRect cardPlace(40, top + 44, 142, 192);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0x8C, 0x84));
    p.drawRoundedRect(QRectF(cardPlace.adjusted(4, 4, 4, 4)), 8.0, 8.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCardAt(p, cards(QStringLiteral("6D")), cardPlace);
    p.setFont(boldFont(13));
    p.setPen(Navy);
    p.drawText(QRect(10, top + 246, 204, 18), Qt::AlignCenter, QStringLiteral("Six of Diamonds"));

    groupBox(p, QRect(12, top + 270, 200, 104), QStringLiteral("Shares this card"));
    p.setFont(plainFont(10));
    p.setPen(Text);
    const QStringList days = {"January 21", "February 19", "March 17", "April 15",
                              "May 13",     "June 11",     "July 9",   "August 7",
                              "September 5", "October 3",  "November 1"};
    for (int i = 0; i < days.size(); ++i) {
        const QPoint at(22 + (i / 6) * 96, top + 298 + (i % 6) * 13);
        if (days[i] == QLatin1String("March 17")) {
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
    paragraphs(p, page.adjusted(12, 10, -28, -6),
               {"*The Six of Diamonds",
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
                "*Your card in the year ahead",
                "Look at the Year Ahead tab to see which cards travel with you through the "
                "seven periods of this year of life."},
               11);
    pushButton(p, QRect(page.left(), page.bottom() + 10, 90, 24), QStringLiteral("Print..."));
    pushButton(p, QRect(page.left() + 96, page.bottom() + 10, 110, 24),
               QStringLiteral("Copy to Notes"));
    pushButton(p, QRect(page.right() - 75, page.bottom() + 10, 76, 24), QStringLiteral("Close"),
               true);

    statusBar(p, width, height, {"Birth Card 32 of 53", "March 17: Six of Diamonds"}, {150});
    p.end();
    return finish(image);
}

QImage drawQuorvaleScreen(CardLookup cards)
{
    const int width = 750;
    const int height = 604;
    QImage image = frame(width, height);
    QPainter p(&image);
    caption(p, width, QStringLiteral("Quorvale - Period Calendar [Nell Vostra]"));
    menuBar(p, width,
            {"File", "Edit", "People", "Calendar", "Reports", "Options", "Window", "Help"});
    const int top = toolBar(p, width, 3 + TitleHeight + MenuHeight + 3,
                            {{"Add", QColor(0x2E, 0x7D, 0x32)},
                             {"Remove", CardRed},
                             {"", QColor()},
                             {"Year", QColor(0xF2, 0xC2, 0x30)},
                             {"Month", QColor(0x1F, 0x4F, 0xB4)},
                             {"Week", QColor(0x4F, 0xB0, 0xE8)},
                             {"Day", QColor(0xF0, 0x80, 0xA8)},
                             {"", QColor()},
                             {"Report", QColor(0xF0, 0xF0, 0xF0)},
                             {"Print", QColor(0xB0, 0xB0, 0xB0)}});

    // People list
    const QRect list(8, top + 6, 150, height - 23 - top - 12);
    well(p, list);
    p.setFont(plainFont(11));
    const QStringList people = {"- Family",        "    Nell Vostra", "    Ansel Dorrow",
                                "    Ivo Vostra",  "    Petra Dorrow", "- Orrindale Circle",
                                "    Brannoch Vell", "    Selwyn Orrick", "    Tamsin Quell",
                                "+ Clients",       "+ Archive"};
    for (int i = 0; i < people.size(); ++i) {
        const QRect row(list.left() + 4, list.top() + 5 + i * 17, list.width() - 8, 16);
        if (i == 1) {
            p.fillRect(row, Selection);
            p.setPen(Paper);
        } else {
            p.setPen(Text);
        }
        p.drawText(row.adjusted(3, 0, 0, 0), Qt::AlignVCenter, people[i]);
    }

    const int left = list.right() + 8;
    const int right = width - 9;
    p.setFont(boldFont(13));
    p.setPen(Navy);
    p.drawText(QPoint(left + 2, top + 20),
               QStringLiteral("Nell Vostra - year of life 28, from 3/17/1999"));
    p.setFont(plainFont(11));
    p.setPen(Text);
    p.drawText(QPoint(left + 2, top + 36),
               QStringLiteral("Birth Card: Six of Diamonds    Ruling Card: Queen of Diamonds"));

    // The seven 52-day periods
    const char *planets[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                             "Neptune"};
    const char *starts[] = {"3/17/1999", "5/8/1999", "6/29/1999", "8/20/1999",
                            "10/11/1999", "12/2/1999", "1/23/2000"};
    const char *periodCards[] = {"4H", "3C", "3D", "5C", "KS", "10H", "2H"};
    const int cellWidth = (right - left) / 7;
    for (int i = 0; i < 7; ++i) {
        const QRect cell(left + i * cellWidth, top + 46, cellWidth - 4, 128);
        const bool current = i == 6;
        well(p, cell, current ? QColor(0xFF, 0xF4, 0xC0) : Paper);
        p.setFont(boldFont(11));
        p.setPen(current ? CardRed : Navy);
        p.drawText(QRect(cell.left(), cell.top() + 4, cell.width(), 14), Qt::AlignCenter,
                   QString::fromLatin1(planets[i]));
        drawCardAt(p, cards(QString::fromLatin1(periodCards[i])),
                   QRect(cell.center().x() - 25, cell.top() + 22, 51, 69));
        p.setFont(plainFont(10));
        p.setPen(Text);
        p.drawText(QRect(cell.left(), cell.top() + 94, cell.width(), 14), Qt::AlignCenter,
                   QString::fromLatin1(starts[i]));
        p.drawText(QRect(cell.left(), cell.top() + 108, cell.width(), 14), Qt::AlignCenter,
                   QStringLiteral("52 days"));
    }

    // The month, each day with its card
    const QRect month(left, top + 182, right - left, height - 23 - top - 188);
    groupBox(p, month, QStringLiteral("February 2000 - Neptune period"));
    const QStringList weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const int gridTop = month.top() + 20;
    const int dayWidth = (month.width() - 16) / 7;
    const int rows = 5;
    const int dayHeight = (month.bottom() - 8 - gridTop - 16) / rows;
    p.setFont(boldFont(10));
    for (int c = 0; c < 7; ++c) {
        const QRect head(month.left() + 8 + c * dayWidth, gridTop, dayWidth - 1, 15);
        p.fillRect(head, Navy);
        p.setPen(Paper);
        p.drawText(head, Qt::AlignCenter, weekdays[c]);
    }
    // February 2000 began on a Tuesday.
    const int firstColumn = 2;
    for (int day = 1; day <= 29; ++day) {
        const int slot = firstColumn + day - 1;
        const QRect cell(month.left() + 8 + (slot % 7) * dayWidth,
                         gridTop + 16 + (slot / 7) * dayHeight, dayWidth - 1, dayHeight - 1);
        const bool today = day == 22;
        p.fillRect(cell, today ? QColor(0xFF, 0xF4, 0xC0) : Paper);
        p.setPen(QColor(0xB8, 0xB4, 0xAC));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setFont(boldFont(10));
        p.setPen(today ? CardRed : Text);
        p.drawText(cell.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(day));
        // The day's card from a simple walk through the deck, so the calendar varies.
        const int card = (day * 19 + 7) % 52 + 1;
        static const char *ranks[] = {"A", "2", "3", "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K"};
        static const char suits[] = {'H', 'C', 'D', 'S'};
        const QString name = QString::fromLatin1(ranks[(card - 1) % 13]) +
                             QChar(suits[(card - 1) / 13]);
        const int h = cell.height() - 6;
        const int w = h * CardWidth / CardHeight;
        drawCardAt(p, cards(name), QRect(cell.right() - w - 4, cell.top() + 3, w, h));
    }
    for (int slot : {0, 1, 31, 32, 33, 34}) {
        const QRect cell(month.left() + 8 + (slot % 7) * dayWidth,
                         gridTop + 16 + (slot / 7) * dayHeight, dayWidth - 1, dayHeight - 1);
        p.fillRect(cell, QColor(0xEE, 0xEC, 0xE8));
    }

    statusBar(p, width, height, {"Ready", "9 people", "Tuesday, 2/22/2000: Neptune period"},
              {220, 100});
    p.end();
    return finish(image);
}

} // namespace pictures
