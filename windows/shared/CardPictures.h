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
    // The picture as every place but the main window's card boxes shows it: the rounded
    // corners, drawn in the boxes' blue, are clear, so the picture stands on whatever is behind
    // it. A ratio of 3 gives the largest picture there is, for paper.
    static QImage cutOut(int card, qreal devicePixelRatio = 1.0);
    static QString fileOf(int card);

    // The boxes' blue taken out of a card's corners, their edge kept smooth: a pixel the card's
    // rounded outline covers in part keeps its share of the card's own colour as its opacity.
    // A picture whose corner is not that blue is returned as it is.
    static QImage clearCorners(const QImage& picture);

private:
    static QHash<QString, QImage>& cache();
};
