// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

// Std
#include <array>

namespace pictures {

enum class Suit { Hearts, Clubs, Diamonds, Spades };

constexpr std::array<Suit, 4> Suits = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};

// Card box of the main window; the rounded corners of every card show it.
inline const QColor CardBox{0x00, 0x00, 0xFF};
inline const QColor CardRed{0xC8, 0x10, 0x2E};
inline const QColor CardBlack{0x1A, 0x1A, 0x1A};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor Yellow{0xFF, 0xE0, 0x20};

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;

QColor suitColour(Suit suit);

// A suit symbol filling the box (-1, -1)..(1, 1), tip or stem downward.
QPainterPath suitPath(Suit suit);

// Bold face loaded from its file, so that no picture depends on what fontconfig prefers.
QFont boldFont(int pixelSize, bool condensed = false);
QFont plainFont(int pixelSize);

// rank 1..13 (ace to king) of a suit, or the joker when rank is 0; RGB888, 71 x 96.
QImage drawCard(Suit suit, int rank);
QImage drawJoker();

QImage drawSpecial();
QImage drawArrow(bool right, bool enabled);
QImage drawIcon(int size);

// Screenshots of the maker's other programs; cards(name) gives a drawn card picture.
using CardLookup = QImage (*)(const QString &shortName);
QImage drawTessarineScreen(CardLookup cards);
QImage drawVelmoraScreen(CardLookup cards);
QImage drawQuorvaleScreen(CardLookup cards);

} // namespace pictures
