// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"

// Qt
#include <QString>
#include <QStringList>

// Std
#include <optional>
#include <string>

class SavedPeople;

// Whose reading it is: the name and the birth date text the main window holds, and the ruling
// planet its engine found, which tells the answer given to a cusp question.
struct ReadingPerson {
    QString name;
    std::string birthday;
    std::string planet;
};

// The engine right after a person's birth date went in, alone, as the reading tool starts its
// own: the cusp question answered by the given choice (0 the first sign, 1 the second), or
// without one by the answer that gives the person's ruling planet, or without that by the
// question asked (the first sign when there is none to ask). Throws EConvertError for a birth
// date that is not a date and what the engine throws.
struct BornEngine {
    TMagi magi;
    QStringList signs; // the two signs of a cusp birth date, else none
    int cuspChoice = 0;
};
BornEngine bornEngine(const ReadingPerson& person, std::optional<int> cuspChoice = std::nullopt,
                      const TMagi::CuspQuestion& ask = {});
// The same with the cusp question answered as the saved people remember or ask it for the
// person's name and birth date; without saved people, as the engine asks it.
BornEngine bornEngine(const ReadingPerson& person, SavedPeople* people);
