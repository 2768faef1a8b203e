// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QHash>
#include <QImage>
#include <QString>

// The card pictures of the content folder, each read once: a window that shows 52 cards at
// every change of the reading must not decode 52 files each time.
class CardPictures {
public:
    // The picture of a card (1..53) in the content folder's bmps folder; a null image for no card
    // (0). Throws what LoadPicture throws for a missing or damaged file, and keeps nothing then.
    static QImage of(int card);
    // The same for a screen of this device pixel ratio: the sharper picture where the folder
    // has one, else the 1x picture.
    static QImage of(int card, qreal devicePixelRatio);
    static QString fileOf(int card);

private:
    static QHash<QString, QImage>& cache();
};
