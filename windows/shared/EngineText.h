// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"
#include "Magi.h"
#include "Reading.h"

// Qt
#include <QDate>
#include <QString>

// Std
#include <string_view>

// The engine's words, cards and dates as the windows write them.

QString fromView(std::string_view text);
QString shortCardName(int card); // the short name, "none" for no card
// The name a person says, "Six of Diamonds", "the Joker"; "no card" for none.
QString spokenCardName(int card);
// A card as a sentence names it, "the Ace of Clubs", "the Joker"; "no card" for none.
QString cardPhrase(int card);
// The same at the head of a title or a line: "The Ace of Clubs".
QString cardTitle(int card);
QString planetWord(magi::Planet planet);
// What every window says of a day card's day: it opens with yesterday, today or tomorrow when
// the day is one, else with its date ("6/20/2000 is your "), names the planet's day and says
// what that day brings.
QString dayText(magi::Planet planet, platform::Date day);
// The label a person reads for one of the engine's choices.
QString choiceLabel(const magi::ChoiceInfo& choice);
// The engine's own date text, month first: "3/17/1972".
QString dateString(platform::Date date);
QDate toQDate(platform::Date date);
platform::Date fromQDate(const QDate& date);
