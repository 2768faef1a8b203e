// SPDX-License-Identifier: MIT
// own
#include "WholeReading.h"
#include "Cards.h"
#include "ReadingWords.h"

// Std
#include <exception>

static QString cellWithName(const SpreadCell& cell, const QString& name)
{
    // A copy, so that putting the significator in front leaves the cell's own labels alone. A
    // significator lying at Direct Mercury reads "name: Significator, Direct Mercury"; a cell that
    // holds nothing gives the bare name.
    QStringList held = cell.labels;
    if (cell.significator)
        held.prepend(QStringLiteral("Significator"));
    return held.isEmpty() ? name : name + QStringLiteral(": ") + held.join(QStringLiteral(", "));
}

QString cellText(const SpreadCell& cell)
{
    return cellWithName(cell, cardTitle(cell.card));
}

// The place first, as a person looking at the picture names it: "Mercury: King of Spades", and
// for a card that holds no position its row and column.
QString spokenCellText(const SpreadCell& cell)
{
    QStringList held;
    if (cell.significator)
        held << QStringLiteral("Significator");
    for (const QString& label : cell.labels)
        held << shortLabel(label);
    // Row 0 is the crown. The column is the grid's own, counted from the right, not the screen
    // column that SpreadPicture::screenPlace gives.
    if (held.isEmpty()) {
        held << (cell.place.row == 0 ? QStringLiteral("Crown, place %1").arg(cell.place.column)
                                     : QStringLiteral("Row %1, place %2")
                                           .arg(cell.place.row)
                                           .arg(cell.place.column));
    }
    return held.join(QStringLiteral(", ")) + QStringLiteral(": ") + spokenCardName(cell.card);
}

QString shortLabel(QString text)
{
    // The prefix is seven characters with its space, and the match is case-sensitive. The cut at
    // the slash comes before the test for " Card", so that ending is looked for in the part that
    // is kept.
    if (text.startsWith(QStringLiteral("Direct ")))
        text = text.mid(7);
    text = text.section(u'/', 0, 0);
    if (text.endsWith(QStringLiteral(" Card")))
        text.chop(5);
    return text;
}

WholeReading WholeReading::of(const QString& name, const TMagi& reading, const TMagi& dayReading)
{
    WholeReading whole;
    whole.name = name;
    whole.birthday = QString::fromStdString(reading.Birthday());
    whole.date = QString::fromStdString(reading.CurDate());
    whole.spread = reading.SpreadType();
    // Card() gives the choice of significator, which spreadLine uses as an index; CurCard(), used
    // below, gives the number of the card itself.
    whole.significator = reading.Card();
    whole.method = reading.DayCardMethod();

    const magi::Spread spread = magi::spreadOf(reading);
    // slotOf gives 0 for a card it does not find. Slots run from 1, so in that case no cell is
    // marked.
    const int significatorSlot = magi::slotOf(spread, reading.CurCard());
    // Cell i holds slot i + 1; the labelling below relies on this order to reach a slot's cell
    // directly.
    for (int slot = 1; slot <= magi::CARD_NB; ++slot)
        whole.cells[slot - 1] = {
            slot, spread[slot], magi::gridPlace(slot), {}, slot == significatorSlot};
    for (const magi::PositionInfo& position : magi::Positions) {
        // The long range card comes from the cycle's spread and the displaced card from the
        // life spread: neither lies where it stands in this one.
        if (position.position == magi::Position::LR || position.position == magi::Position::Dis)
            continue;
        // position.card points to a member function of TMagi, called here on the reading. Slot 0
        // is skipped, and several positions held by one card add their labels to the same cell, in
        // the order of the table.
        if (int slot = magi::slotOf(spread, (reading.*position.card)()))
            whole.cells[slot - 1].labels << fromView(position.label);
    }

    auto add = [&](const QString& label, int card, bool byNumber = false) {
        whole.cards.push_back({label, card, byNumber});
    };
    // Unlike the cells, the list takes in every position, the long range and displaced cards too,
    // and keeps a row even when its card is 0. The significator is not in the table, so it is put
    // in right after the Moon.
    for (const magi::PositionInfo& position : magi::Positions) {
        add(fromView(position.label), (reading.*position.card)());
        if (position.position == magi::Position::Moon)
            add(QStringLiteral("Significator"), reading.CurCard());
    }
    add(QStringLiteral("Birth Card"), reading.BC(), true);
    add(QStringLiteral("Ruling Card"), reading.PRCard());
    // A second ruling card of 0 means there is none, and no row is added for it.
    if (reading.PRCard2() != 0)
        add(QStringLiteral("Second Ruling Card"), reading.PRCard2());

    whole.periods = magi::periodSpans(reading);

    const platform::Date day = dayReading.CurDateValue();
    // With no day card for the date, dayPlanet stays empty and dayCard stays 0; cardsOf then
    // leaves the day's text empty as well.
    if (std::optional<magi::DayCardOn> dayCard = magi::dayCardOn(dayReading, day)) {
        whole.dayPlanet = dayCard->planet;
        whole.dayCard = dayReading.CurDayCard();
    }
    // Year and month are taken from the day reading's date and kept for addMonthPage, which may be
    // called later.
    const platform::YMD ymd = platform::DecodeDate(day);
    whole.year = ymd.year;
    whole.month = ymd.month;
    return whole;
}

QString WholeReading::spreadLine() const
{
    // The three values index their tables directly, so each table must keep the order of its
    // enumeration.
    return QStringLiteral("%1 spread, significator %2, day cards by %3")
        .arg(choiceLabel(magi::SpreadChoices[spread]),
             choiceLabel(magi::SignificatorChoices[significator]),
             choiceLabel(magi::DayMethodChoices[method]));
}

namespace {

void writeWords(WholeReading& whole, const magi::Reading& read)
{
    // Both results are cleared first, so a second call cannot leave old words beside a new error,
    // or the reverse.
    whole.written.reset();
    whole.writtenError.clear();
    try {
        // readingTexts() is called inside the try, so a content folder that cannot be loaded also
        // ends as writtenError and not as an exception to the caller.
        whole.written = magi::writeReading(read.reading, read.day, readingTexts(),
                                           whole.name.toStdString(), platform::Today());
    } catch (const std::exception& e) {
        // The spread and the lists stand without the words, which say why.
        whole.writtenError = QString::fromUtf8(e.what());
    }
}

WholeReading cardsOf(const QString& name, const magi::Reading& read)
{
    WholeReading whole = WholeReading::of(name, read.reading, read.day);
    if (whole.dayPlanet)
        whole.dayText = dayText(*whole.dayPlanet, read.day.CurDateValue());
    return whole;
}

} // namespace

WholeReading readCards(const TMagi& born, const QString& name, const ReadingChoices& choices)
{
    return cardsOf(name, magi::readingsFrom(born, choices));
}

void addWords(WholeReading& whole, const TMagi& born, const ReadingChoices& choices)
{
    // The readings are worked out again from the birth date, so the choices must be those the
    // cards were read with; others would put words about a different reading beside the cards.
    // Only the name comes from the reading passed in.
    writeWords(whole, magi::readingsFrom(born, choices));
}

WholeReading readWhole(const TMagi& born, const QString& name, const ReadingChoices& choices)
{
    // The hold is a named object, so it lasts until the function returns and spans both the
    // computing of the readings and the writing of the words.
    const magi::DataFileHold hold;
    // Computed once and used for both cards and words, which therefore agree; calling readCards
    // and then addWords computes it twice.
    const magi::Reading read = magi::readingsFrom(born, choices);
    WholeReading whole = cardsOf(name, read);
    writeWords(whole, read);
    return whole;
}

void addMonthPage(WholeReading& reading, const TMagi& born)
{
    // Uses the significator, method, year and month that WholeReading::of stored, so the reading
    // must be filled first. Calling it again replaces the month's days.
    reading.monthDays =
        magi::monthFrom(born, reading.significator, reading.method, reading.year, reading.month);
}
