// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ReadingTexts.h"
#include "WrittenReading.h"

// Qt
#include <QString>

// The written reading's texts as the windows read them from the content folder.

// The texts of the content folder, read once for each folder: the reading window recomputes at
// every change and must not read some 150 files each time. Throws platform::Exception saying
// what is wrong with them.
const magi::ReadingTexts& readingTexts();

// A card's short meaning read from the content folder on its own, as ReadingTexts reads it, for
// a window that needs no other text. Throws EFOpenError for a file that cannot be read.
QString readCardMeaning(int card);

// Spaces that would let a line break inside a card's number and short name, "(52, KS)", or part
// it from the name before it, become no-break spaces, so no line starts with a lone "KS)".
QString keepCodesWhole(const QString& text);
