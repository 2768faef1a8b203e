// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ReadingTexts.h"
#include "WrittenPair.h"
#include "WrittenReading.h"

// Qt
#include <QString>
#include <QStringList>

// The written reading's texts as the windows read them from the content folder.

// The texts of the content folder, read once for each folder: the reading window recomputes at
// every change and must not read some 150 files each time. Throws platform::Exception saying
// what is wrong with them.
const magi::ReadingTexts& readingTexts();
// The two people's texts, read once for each folder as the reading's texts are.
const magi::PairTexts& pairTexts();

// A card's short meaning read from the content folder on its own, as ReadingTexts reads it, for
// a window that needs no other text. Throws EFOpenError for a file that cannot be read.
QString readCardMeaning(int card);

// Spaces that would let a line break inside a card's number and short name, "(52, KS)", or part
// it from the name before it, become no-break spaces, so no line starts with a lone "KS)".
QString keepCodesWhole(const QString& text);

// What a description opened from a place says, paragraph by paragraph: the card's own words for
// the place it lies in (the first of `places`, as the windows name them, that has such words;
// the day card's words for "Day Card"), or else the place's short line, then the card's
// general meaning; a Birth Card by its number is told by its own description instead. Throws
// what reading the texts throws.
QStringList wordsInPlace(int card, const QStringList& places, TSpreadType spread,
                         bool byNumber = false);
