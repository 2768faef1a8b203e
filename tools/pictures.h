// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"

// Qt
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QStringList>

// Std
#include <array>
#include <string>
#include <utility>

namespace pictures {

enum class Suit { Hearts, Clubs, Diamonds, Spades };

constexpr std::array<Suit, 4> Suits = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};

// Card box of the main window; the rounded corners of every card show it.
inline const QColor CardBox{0x00, 0x00, 0xFF};
inline const QColor CardRed{0xC8, 0x10, 0x2E};
inline const QColor CardBlack{0x1A, 0x1A, 0x1A};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor Yellow{0xFF, 0xE0, 0x20};

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;

QColor suitColour(Suit suit);

// A suit symbol filling the box (-1, -1)..(1, 1), tip or stem downward. Its curves are
// joined into lines at grain times the box's size.
QPainterPath suitPath(Suit suit, double grain = 1.0);

// Bold face loaded from its file, so that no picture depends on what fontconfig prefers.
QFont boldFont(int pixelSize, bool condensed = false);
QFont plainFont(int pixelSize);

// Every picture is drawn in its 1x pixels; scale 2 or 3 draws the same geometry on a picture
// that many times as wide and high, for screens of that device pixel ratio.

// rank 1..13 (ace to king) of a suit; RGB888, 71 x 96 times scale.
QImage drawCard(Suit suit, int rank, int scale = 1);
QImage drawJoker(int scale = 1);

QImage drawSpecial(int scale = 1);
QImage drawArrow(bool right, bool enabled, int scale = 1);
QImage drawIcon(int size);
// The icon's geometry as an SVG document, for desktops that scale it themselves.
QByteArray iconSvg();

// "Six of Diamonds", "the Joker", from the engine's table.
QString cardName(int card);
QString shortName(int card);

// One of the seven planetary periods of a person's current year of life.
struct Period {
    QString planet;
    platform::Date start;
    platform::Date end; // the next period's first day
    int card = 0;
    int vertical = 0; // 0: no vertical card in this place
};

// A person of the screenshots and the engine's yearly reading of them on the screenshots' day.
struct PersonReading {
    QString name;
    platform::Date birthday{};
    platform::Date today{};
    int birthCard = 0;
    int rulingCard = 0;
    QString ruler;
    int age = 0;
    std::array<Period, 7> periods{};
    int current = 0; // the period that holds today
    int periodCard = 0;
    int longRange = 0;
    int result = 0;
    int environment = 0;
    int displaced = 0;
    // The day cards of the week that holds today, Sunday first.
    std::array<std::pair<platform::Date, int>, 7> week{};
};

// Reads a person from the engine; throws when the engine refuses the date or would have to
// ask which sign a cusp birthday belongs to, since a picture cannot answer it.
PersonReading readPerson(const QString& name, const std::string& birthday, platform::Date today,
                         const std::string& dataFile);

// Every card, date and count a screenshot shows, noted where it is drawn, by person and by
// what it stands for, so that the content tests can hold it against a fresh engine reading.
class ShownValues {
public:
    void beginScreen(const QString& file) { m_screen = file; }
    void note(const PersonReading& person, const QString& key, const QString& value);
    void noteCard(const PersonReading& person, const QString& key, int card);
    void noteDate(const PersonReading& person, const QString& key, platform::Date date);
    QString text() const;

private:
    struct Section {
        QString title;
        QList<std::pair<QString, QString>> values;
    };
    QString m_screen;
    QList<Section> m_sections;
};

// Screenshots of the maker's other programs, scale times their screen size; cards(name, scale)
// gives a drawn card picture.
using CardLookup = QImage (*)(const QString& shortName, int scale);
// notes: the paragraphs of the current period card's description.
QImage drawTessarineScreen(CardLookup cards, const PersonReading& client, const QStringList& notes,
                           ShownValues& shown, int scale = 1);
QImage drawVelmoraScreen(CardLookup cards, const PersonReading& person, ShownValues& shown,
                         int scale = 1);
QImage drawQuorvaleScreen(CardLookup cards, const PersonReading& first, const PersonReading& second,
                          ShownValues& shown, int scale = 1);

} // namespace pictures
