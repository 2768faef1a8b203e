// SPDX-License-Identifier: MIT
// own
#include "CardPictures.h"
#include "Javatest.h"
#include "Picture.h"
#include "WholeReading.h"

QString CardPictures::fileOf(int card)
{
    return ProgDir + QStringLiteral("bmps/") + cardName(card) + QStringLiteral(".bmp");
}

QImage CardPictures::of(int card)
{
    if (card == 0)
        return {};
    const QString file = fileOf(card);
    auto found = cache().constFind(file);
    if (found != cache().constEnd())
        return *found;
    QImage picture = platform::LoadPicture(file);
    cache().insert(file, picture);
    return picture;
}

QHash<QString, QImage>& CardPictures::cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
