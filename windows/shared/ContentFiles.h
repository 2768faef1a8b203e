// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QString>

// Std
#include <cstdint>

// The program's file against the current directory; only used to find ProgDir.
extern QString ProgFile;
// The content folder, ending in "/": the current directory when the main window is
// first shown. Every file the windows open is ProgDir followed by a relative name.
extern QString ProgDir;

// How a card's description file is named: the Birth Card's own by its number, every other
// card's by its short name.
enum class DescriptionBy : std::uint8_t { Number, ShortName };

namespace content {

// Forms ProgFile and ProgDir from the current directory.
void findFolder();
// The picture of a card (1..53): bmps/<short name>.bmp.
QString cardPictureFile(int card);
// The description of a card (1..53): BCards/<number>.txt or basic/<short name>.txt.
QString descriptionFile(int card, DescriptionBy by);

} // namespace content
