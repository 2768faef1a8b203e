// SPDX-License-Identifier: MIT
// own
#include "Connections.h"
#include "Reading.h"

// Std
#include <algorithm>
#include <tuple>

namespace magi {

namespace {

// Turns the cards of two people into a list of connections between them. readPerson steps a TMagi
// through the yearly and then the life spread and copies both into a PersonCards, and the
// comparisons work on those copies without an engine. findInLife and findInYear look for one
// person's card in the other's spread, sharedBy compares the cards the two own, and lifelong joins
// the results. A pair with a joker gets shared entries at most, never a place in a spread.
std::array<Card, POSITION_NB> positionsOf(const TMagi& magi)
{
    // Indexed by Position rather than by table order; a place that Positions did not list would
    // stay 0.
    std::array<Card, POSITION_NB> cards{};
    for (const PositionInfo& p : Positions)
        cards[indexOf(p.position)] = (magi.*p.card)();
    return cards;
}

bool holds(const std::vector<Card>& cards, Card card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Every place of `owner`'s life spread that holds `card`. The joker lies in no spread, and a
// joker's spread holds nothing but the joker.
void findInLife(std::vector<Connection>& out, const PersonCards& owner, Card card, Whose whose,
                CardKind kind)
{
    if (card == JOKER || owner.joker())
        return;
    // The loop goes on after a match, since one card may lie in more than one place.
    for (Position p : LifePlaces)
        if (owner.life[indexOf(p)] == card)
            out.push_back({card, whose, kind, spLife, p, {}, {}});
}

void findInYear(std::vector<Connection>& out, const PersonCards& owner, Card card, Whose whose)
{
    // The year test has to come before the dereference below, as a PersonCards may hold no year.
    if (card == JOKER || owner.joker() || !owner.year)
        return;
    const PersonCards::Year& year = *owner.year;
    for (Position p : YearPlaces) {
        if (year.cards[indexOf(p)] != card)
            continue;
        // The places outside Mercury to Neptune (LR, Env, Dis) hold for the whole card year.
        platform::Date from = year.begin, end = year.end;
        if (p >= Position::Mer && p <= Position::Nep) {
            // Counting from Mercury turns a place into a period index: Mercury gives 0, Neptune 6.
            const PeriodSpan& period = year.periods[indexOf(p) - indexOf(Position::Mer)];
            from = period.begin;
            end = period.end;
        }
        // Spans end on the first day after them, while `to` is the last day included: a span from
        // 2/18 to 2/19 is stored as 2/18 to 2/18. The max keeps `to` from falling before `from` if
        // a span is empty.
        out.push_back({card, whose, CardKind::BirthCard, spYearly, p, from,
                       std::max(from, end - std::chrono::days{1})});
    }
}

std::vector<Shared> sharedBy(const PersonCards& first, const PersonCards& second)
{
    std::vector<Shared> shared;
    // Equal Birth Cards make one entry and rule out the checks for ruling, suit and rank.
    if (first.bc == second.bc) {
        shared.push_back({SharedKind::SameBirthCard, first.bc});
    } else {
        // Both directions are tested on their own, so two people who rule each other get two
        // entries.
        if (holds(second.rulingCards, first.bc))
            shared.push_back({SharedKind::BirthCardRules, first.bc, Whose::First});
        if (holds(first.rulingCards, second.bc))
            shared.push_back({SharedKind::BirthCardRules, second.bc, Whose::Second});
    }
    for (Card ruling : first.rulingCards)
        if (holds(second.rulingCards, ruling))
            shared.push_back({SharedKind::SameRulingCard, ruling});
    // The same card has the same suit and rank; the joker has neither.
    if (first.bc != second.bc && !first.joker() && !second.joker()) {
        // Cards count from 1 in suits of 13, so 1 is taken off before dividing. Cards 32 and 38
        // give 31 / 13 = 2 and 37 / 13 = 2, the same suit.
        if ((first.bc - 1) / 13 == (second.bc - 1) / 13)
            shared.push_back({SharedKind::SameSuit, first.bc});
        // The remainder is the rank: cards 32 and 19 both give 5.
        if ((first.bc - 1) % 13 == (second.bc - 1) % 13)
            shared.push_back({SharedKind::SameRank, first.bc});
    }
    return shared;
}

Connections lifelong(const PersonCards& first, const PersonCards& second)
{
    Connections c;
    c.firstJoker = first.joker();
    c.secondJoker = second.joker();
    // The call order is the list order. The second argument owns the spread, and `whose` names the
    // other person, who owns the card.
    findInLife(c.connections, first, second.bc, Whose::Second, CardKind::BirthCard);
    findInLife(c.connections, second, first.bc, Whose::First, CardKind::BirthCard);
    for (Card ruling : second.rulingCards)
        findInLife(c.connections, first, ruling, Whose::Second, CardKind::RulingCard);
    for (Card ruling : first.rulingCards)
        findInLife(c.connections, second, ruling, Whose::First, CardKind::RulingCard);
    c.shared = sharedBy(first, second);
    return c;
}

} // namespace

PersonCards readPerson(TMagi magi)
{
    PersonCards person;
    person.birthday = magi.Birthday();
    person.bc = magi.BC();
    person.planet = magi.Planet();
    person.prCard = magi.PRCard();
    // The engine sets its second ruling card for Pluto alone and leaves it as it was for other
    // planets, so it is read only here.
    if (person.planet == "Pluto")
        person.prCard2 = magi.PRCard2();
    // The Sun's ruling card is the Birth Card itself, and so is the joker's: no second card.
    for (Card ruling : {person.prCard, person.prCard2})
        if (ruling != 0 && ruling != person.bc)
            person.rulingCards.push_back(ruling);

    // Each of these setters recomputes the whole reading, so a value already in place is not set
    // again.
    if (magi.SpreadType() != spYearly)
        magi.SetSpreadType(spYearly);
    // Any other significator would make a ruling or court card the current card instead of the
    // Birth Card.
    if (magi.Card() != sBC)
        magi.SetCard(sBC);
    // A reading on the day of birth itself still gets a year.
    if (magi.CurDateValue() >= magi.BirthDate()) {
        PersonCards::Year year;
        year.cards = positionsOf(magi);
        year.periods = periodSpans(magi);
        year.begin = year.periods.front().begin;
        year.end = year.periods.back().end;
        person.year = year;
    }
    // This comes last because it recomputes the positions and periods, so the year must be copied
    // out before.
    magi.SetSpreadType(spLife);
    person.life = positionsOf(magi);
    return person;
}

PersonCards readPerson(const std::string& birthday, platform::Date on, const std::string& dataFile,
                       bool secondSign)
{
    TMagi magi;
    // Clock, data file and cusp answer go in before the birthday, because SetBirthday takes the
    // current date from the clock, may ask the cusp question and computes a reading at once.
    magi.SetClock([on] { return on; });
    magi.SetDataFile(dataFile);
    magi.SetOnCuspQuestion(
        [secondSign](const std::string&, const std::string&) { return secondSign ? 1 : 0; });
    magi.SetBirthday(birthday);
    // SetBirthday returns without throwing on empty or unreadable text; in a new engine the
    // birthday then stays empty, which is turned into an exception here.
    if (magi.Birthday().empty())
        throw platform::EConvertError::invalidDate(birthday);
    return readPerson(std::move(magi));
}

std::size_t Connections::lifelong() const
{
    return std::size_t(std::count_if(connections.begin(), connections.end(),
                                     [](const Connection& c) { return c.spread == spLife; }));
}

Connections connectForLife(const PersonCards& first, const PersonCards& second)
{
    return lifelong(first, second);
}

Connections connect(const PersonCards& first, const PersonCards& second)
{
    Connections c = lifelong(first, second);
    findInYear(c.connections, first, second.bc, Whose::Second);
    findInYear(c.connections, second, first.bc, Whose::First);
    return c;
}

std::vector<Comparison> compareWithMany(const PersonCards& first,
                                        const std::vector<PersonCards>& others)
{
    std::vector<Comparison> list;
    list.reserve(others.size());
    // The index is stored because sorting breaks the match with `others`.
    for (std::size_t i = 0; i < others.size(); ++i)
        list.push_back({i, connectForLife(first, others[i])});
    const auto strength = [](const Comparison& c) {
        const auto& all = c.connections.connections;
        const auto birthCards = std::count_if(all.begin(), all.end(), [](const Connection& x) {
            return x.kind == CardKind::BirthCard;
        });
        // Tuples compare from the left: (2, 2, 0) ranks above (1, 5, 3).
        return std::tuple(birthCards, all.size(), c.connections.shared.size());
    };
    std::stable_sort(list.begin(), list.end(), [&](const Comparison& a, const Comparison& b) {
        return strength(a) > strength(b);
    });
    return list;
}

} // namespace magi
