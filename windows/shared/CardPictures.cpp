// SPDX-License-Identifier: MIT
// own
#include "CardPictures.h"
#include "ContentFiles.h"
#include "Picture.h"

// Qt
#include <QPainter>
#include <QPainterPath>

// Std
#include <algorithm>
#include <cmath>

namespace {

// The main window's card boxes, which the pictures' corners are painted in.
const QRgb BoxBlue = qRgb(0x00, 0x00, 0xFF);
// Card pictures are 71 x 96 at 1x; the outline's outer edge rounds with this radius.
constexpr double CardWidth = 71.0;
constexpr double CardHeight = 96.0;
constexpr double OuterRadius = 4.5;
// The corner squares the rounding stays within, in card pixels.
constexpr int CornerBlock = 6;

} // namespace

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
    const QString key = file + u'@' + QString::number(scale);
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;
    QImage picture = platform::LoadPicture(file, devicePixelRatio);
    cache().insert(key, picture);
    return picture;
}

QImage CardPictures::cutOut(int card, qreal devicePixelRatio)
{
    if (card == 0)
        return {};
    const int scale = std::clamp(int(std::ceil(devicePixelRatio)), 1, 3);
    const QString key = fileOf(card) + u'@' + QString::number(scale) + QStringLiteral(" clear");
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;
    QImage picture = clearCorners(of(card, devicePixelRatio));
    cache().insert(key, picture);
    return picture;
}

QImage CardPictures::clearCorners(const QImage& picture)
{
    if (picture.isNull() || picture.pixel(0, 0) != BoxBlue)
        return picture;
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    const double scale = clear.width() / CardWidth;

    // How much of each pixel the card's outline covers, from the shape the pictures are drawn
    // with: the outline's outer edge.
    QImage cover(clear.size(), QImage::Format_Alpha8);
    cover.fill(0);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, clear.height() / CardHeight);
        QPainterPath card;
        card.addRoundedRect(QRectF(0, 0, CardWidth, CardHeight), OuterRadius, OuterRadius);
        p.fillPath(card, Qt::black);
    }

    const int block = int(std::ceil(CornerBlock * scale));
    const int w = clear.width();
    const int h = clear.height();
    const QRect corners[] = {{0, 0, block, block},
                             {w - block, 0, block, block},
                             {0, h - block, block, block},
                             {w - block, h - block, block, block}};
    const double blue[] = {qRed(BoxBlue), qGreen(BoxBlue), qBlue(BoxBlue)};
    for (const QRect& corner : corners)
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
            const uchar* covered = cover.constScanLine(y);
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const int alpha = covered[x];
                if (alpha == 255)
                    continue;
                if (alpha == 0) {
                    line[x] = qRgba(0, 0, 0, 0);
                    continue;
                }
                // The pixel is the card's colour over the blue by its share: take the blue out.
                const double a = alpha / 255.0;
                const double shown[] = {double(qRed(line[x])), double(qGreen(line[x])),
                                        double(qBlue(line[x]))};
                int own[3];
                for (int c = 0; c < 3; ++c)
                    own[c] =
                        std::clamp(int(std::lround((shown[c] - (1 - a) * blue[c]) / a)), 0, 255);
                line[x] = qRgba(own[0], own[1], own[2], alpha);
            }
        }
    clear.setDevicePixelRatio(picture.devicePixelRatio());
    return clear;
}

QHash<QString, QImage>& CardPictures::cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
