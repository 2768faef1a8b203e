// SPDX-License-Identifier: MIT
// own
#include "EngineText.h"
#include "Cards.h"
#include "DayTexts.h"
#include "WrittenReading.h"

// Hands the engine's texts and dates to the windows as Qt types; text is read as UTF-8 and copied,
// so a result outlives the view it came from.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString shortCardName(int card)
{
    // Card 0 is answered here without asking the engine, so cardPictureFile(0) ends in
    // bmps/none.bmp.
    if (card == 0)
        return QStringLiteral("none");
    return fromView(magi::shortName(card));
}

QString spokenCardName(int card)
{
    if (card == 0)
        return QStringLiteral("no card");
    return QString::fromStdString(magi::fullName(card));
}

QString cardPhrase(int card)
{
    return QString::fromStdString(magi::cardPhrase(card));
}

QString cardTitle(int card)
{
    QString phrase = cardPhrase(card);
    // Only the first letter changes; indexing it relies on the phrase not being empty.
    phrase[0] = phrase[0].toUpper();
    return phrase;
}

QString planetWord(magi::Planet planet)
{
    return fromView(magi::planetName(planet));
}

QString choiceLabel(const magi::ChoiceInfo& choice)
{
    return fromView(choice.label);
}

QString dateString(platform::Date date)
{
    return QString::fromStdString(platform::DateToStr(date));
}

QDate toQDate(platform::Date date)
{
    const platform::YMD ymd = platform::DecodeDate(date);
    return QDate(ymd.year, ymd.month, ymd.day);
}

platform::Date fromQDate(const QDate& date)
{
    return platform::EncodeDate(date.year(), date.month(), date.day());
}

QString dayText(magi::Planet planet, platform::Date day)
{
    // Today is read anew at each call, so the same day can be worded differently after midnight.
    return QString::fromStdString(magi::dayText(planet, day, platform::Today()));
}
