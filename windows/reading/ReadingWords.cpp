// SPDX-License-Identifier: MIT
// own
#include "ReadingWords.h"
#include "ContentFiles.h"
#include "EngineText.h"
#include "Errors.h"
#include "Reading.h"

// Qt
#include <QHash>
#include <QRegularExpression>

// Std
#include <optional>
#include <variant>

namespace {

// Texts loaded from the content folder, once for each folder.
template <typename Texts>
const Texts& loadedTexts()
{
    // The map lives as long as the program and is keyed by the value of ProgDir, so pointing
    // ProgDir at another folder loads that folder's texts, and going back to the first finds its
    // entry still there.
    static QHash<QString, Texts> loaded;
    auto found = loaded.constFind(ProgDir);
    if (found != loaded.constEnd())
        return *found;
    // A failed load throws before anything is inserted, so the failure is not remembered and the
    // next call tries the folder again.
    typename Texts::Loaded texts = Texts::load(std::filesystem::path(ProgDir.toStdString()));
    if (!texts)
        throw platform::Exception(texts.error);
    return *loaded.insert(ProgDir, std::move(*texts.texts));
}

} // namespace

const magi::ReadingTexts& readingTexts()
{
    return loadedTexts<magi::ReadingTexts>();
}

const magi::PairTexts& pairTexts()
{
    // Each instantiation of loadedTexts has a static map of its own, so asking for one kind of
    // texts neither loads nor fails on the other.
    return loadedTexts<magi::PairTexts>();
}

QString readCardMeaning(int card)
{
    std::string meaning;
    // A true result means the meaning could not be read; the exception then carries the name of
    // the card's description file.
    if (magi::ReadingTexts::readMeaning(std::filesystem::path(ProgDir.toStdString()),
                                        static_cast<magi::Card>(card), meaning))
        throw platform::EFOpenError(
            content::descriptionFile(card, DescriptionBy::ShortName).toStdString());
    return QString::fromStdString(meaning);
}

QString keepCodesWhole(const QString& text)
{
    // Matches a space, then digits, a comma, a space and one word in parentheses; other bracketed
    // text stays as it is. In "King of Spades (52, KS)" the captures are "52" and "KS", and both
    // matched spaces are written back as U+00A0.
    static const QRegularExpression code(QStringLiteral(" \\((\\d+), (\\w+)\\)"));
    QString kept = text;
    kept.replace(code, QStringLiteral("\u00A0(\\1,\u00A0\\2)"));
    return kept;
}

namespace {

struct DayCardPlace {};
using NamedPlace = std::variant<std::monostate, magi::Place, DayCardPlace>;

// The windows name a place by a position's label ("Direct Venus"), a period ("Venus Period",
// "Venus period"), or a heading of their own ("Birth Card", "Your ruling cards", "Day Card").
NamedPlace placeNamed(const QString& name)
{
    const QString trimmed = name.trimmed();
    // Whole labels are tried first and the looser tests follow, so a name that equals a label is
    // settled before the "contains" and "starts with" tests can claim it.
    for (const magi::PositionInfo& position : magi::Positions)
        if (trimmed.compare(fromView(position.label), Qt::CaseInsensitive) == 0)
            return magi::placeOf(position.position);
    if (trimmed.compare(QStringLiteral("Significator"), Qt::CaseInsensitive) == 0)
        return magi::Place::Significator;
    if (trimmed.compare(QStringLiteral("Day Card"), Qt::CaseInsensitive) == 0)
        return DayCardPlace{};
    if (trimmed.contains(QStringLiteral("Birth Card"), Qt::CaseInsensitive))
        return magi::Place::BirthCard;
    if (trimmed.contains(QStringLiteral("ruling card"), Qt::CaseInsensitive))
        return magi::Place::RulingCard;
    // The space after the planet's name is part of the test: "Venus Period" begins with "Venus "
    // and gives the place of Venus, while a bare "Venus" does not match here.
    for (const magi::PeriodInfo& period : magi::Periods)
        if (trimmed.startsWith(fromView(magi::planetName(period.planet)) + u' ',
                               Qt::CaseInsensitive))
            return magi::placeOf(period.planet);
    return {};
}

bool ownWords(const NamedPlace& place)
{
    if (std::holds_alternative<DayCardPlace>(place))
        return true;
    // get_if gives null for a name that was not recognised, so such a name counts as having no
    // words of its own.
    const magi::Place* at = std::get_if<magi::Place>(&place);
    return at && magi::hasOwnWords(*at);
}

QStringList fromParagraphs(const std::vector<std::string>& paragraphs)
{
    QStringList out;
    for (const std::string& paragraph : paragraphs)
        out << QString::fromStdString(paragraph);
    return out;
}

} // namespace

QStringList wordsInPlace(int card, const QStringList& places, TSpreadType spread, bool byNumber)
{
    const magi::ReadingTexts& texts = readingTexts();
    NamedPlace place;
    for (const QString& name : places) {
        const NamedPlace named = placeNamed(name);
        // The first recognised name is kept as a fallback. An unrecognised one leaves the place
        // empty, so a later name can still fill it.
        if (std::holds_alternative<std::monostate>(place))
            place = named;
        // A card that stands in several places is told by the first that has its own words.
        if (ownWords(named)) {
            place = named;
            break;
        }
    }
    // The day card is answered before byNumber is looked at, so the flag has no effect on it.
    if (std::holds_alternative<DayCardPlace>(place))
        return {QString::fromStdString(texts.dayCardText(card)),
                QString::fromStdString(texts.cardMeaning(card))};
    const magi::Place* at = std::get_if<magi::Place>(&place);
    // The birth card text stands where the general meaning would; the place's line comes before it
    // only if a place was recognised.
    if (byNumber) {
        QStringList out;
        if (at)
            out << QString::fromStdString(texts.placeText(*at, spread, card));
        return out + fromParagraphs(texts.birthCardText(card));
    }
    if (!at)
        return {QString::fromStdString(texts.cardMeaning(card))};
    return fromParagraphs(magi::cardInPlace(texts, card, *at, spread));
}
