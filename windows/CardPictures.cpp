// SPDX-License-Identifier: MIT
// own
#include "CardPictures.h"
#include "ContentFiles.h"
#include "Picture.h"

// Std
#include <algorithm>
#include <cmath>

// Loads card pictures on demand and keeps every decoded image in one table for the whole process,
// keyed by file name and whole-number scale, so that a repeated request is answered without
// touching the disk.
QString CardPictures::fileOf(int card)
{
    return content::cardPictureFile(card);
}

QImage CardPictures::of(int card)
{
    return of(card, 1.0);
}

QImage CardPictures::of(int card, qreal devicePixelRatio)
{
    if (card == 0)
        return {};
    const QString file = fileOf(card);
    // Ratios that load the same files share an entry.
    const int scale = std::clamp(int(std::ceil(devicePixelRatio)), 1, 3);
    // A ratio of 1.25 rounds up to 2, so its key ends in @2.
    const QString key = file + u'@' + QString::number(scale);
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;
    QImage picture = platform::LoadPicture(file, devicePixelRatio);
    cache().insert(key, picture);
    return picture;
}

QHash<QString, QImage>& CardPictures::cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
