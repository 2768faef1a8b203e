// SPDX-License-Identifier: MIT
#pragma once

// own
#include "EngineText.h"
#include "Magi.h"
#include "Month.h"
#include "PeriodSpans.h"
#include "Reading.h"
#include "ReadingRequest.h"
#include "SpreadLayout.h"
#include "WrittenReading.h"

// Qt
#include <QString>
#include <QStringList>

// Std
#include <array>
#include <optional>
#include <vector>

// One card of the reading as the list shows it and its description opens.
struct ReadingCard {
    QString label; // "Direct Mercury", "Birth Card"
    int card;      // 0: no card
    bool byNumber; // the Birth Card's own description, by number
};

// One slot of the spread picture.
struct SpreadCell {
    int slot;
    int card;
    magi::GridPlace place;
    QStringList labels; // the positions that lie here, as the list names them
    bool significator;
};

// A whole reading as the reading window shows it and the report prints it, taken from the
// engine after the reading and from the seven-day reading of the same day for the day card.
struct WholeReading {
    QString name;
    QString birthday;
    QString date;
    TSpreadType spread = spYearly;
    TSignificator significator = sBC;
    TDayCardMethod method = dcmQuadrate;
    std::array<SpreadCell, magi::CARD_NB> cells{};
    std::vector<ReadingCard> cards;
    std::array<magi::PeriodSpan, magi::PLANET_NB> periods{};
    std::optional<magi::Planet> dayPlanet;
    int dayCard = 0;
    QString dayText; // what the main window says of the day's planet
    // The reading in words, or why the content folder's texts could not give it.
    std::optional<magi::WrittenReading> written;
    QString writtenError;
    // The month of the date, for the printed month page.
    int year = 0;
    int month = 0;
    std::vector<magi::MonthDay> monthDays;

    static WholeReading of(const QString& name, const TMagi& reading, const TMagi& dayReading);
    QString spreadLine() const;
};

// What a whole reading is read with besides the birth date: the request's choices.
using ReadingChoices = magi::ReadingChoices;

// The whole reading of the engine that holds only the birth date, with the day's text and the
// reading in words. The choices go in in the reading tool's order, so every value is the one
// the tool gives; a date before the birth date leaves the engine on its own date. Throws what
// the engine throws; words that cannot be written leave their reason in writtenError.
WholeReading readWhole(const TMagi& born, const QString& name, const ReadingChoices& choices);
// The same without the words, which take longer to write than all the rest, and the words
// written into it later, for a window that shows them only when asked.
WholeReading readCards(const TMagi& born, const QString& name, const ReadingChoices& choices);
void addWords(WholeReading& reading, const TMagi& born, const ReadingChoices& choices);
// Adds the month of the reading's date, for the printed month page.
void addMonthPage(WholeReading& reading, const TMagi& born);

// The label a picture of the spread writes under a position: "Mercury" for "Direct Mercury",
// "Result" for "Result/Cosmic Reward", "Moon" for "Moon Card".
QString shortLabel(QString label);
// What hovering a cell of the spread picture says: the card and the positions it holds.
QString cellText(const SpreadCell& cell);
// What a screen reader says of the cell: the same with the card's spoken name.
QString spokenCellText(const SpreadCell& cell);
