// SPDX-License-Identifier: MIT
// The small icons are what a title bar and a panel show, so each part of the picture must
// stay a part at that size: the spade a dark shape on its card, the heart a red one on its
// own, and the star a yellow shape on the tile, touching no card.

// own
#include "TestPaths.h"

// Qt
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

// Std
#include <functional>

#include <gtest/gtest.h>

namespace {

using Kind = std::function<bool(QRgb)>;

bool dark(QRgb c)
{
    return qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) < 0x50 && qAlpha(c) == 0xFF;
}
bool tile(QRgb c)
{
    return qBlue(c) > 0x90 && qRed(c) < 0x80 && qGreen(c) < 0x90;
}
bool white(QRgb c)
{
    return qMin(qMin(qRed(c), qGreen(c)), qBlue(c)) > 0xD0;
}
bool red(QRgb c)
{
    return qRed(c) > 0x90 && qGreen(c) < 0x70 && qBlue(c) < 0x80;
}
bool yellow(QRgb c)
{
    return qRed(c) > 0xC0 && qGreen(c) > 0x90 && qBlue(c) < 0x80;
}

// The 8-connected groups of pixels of one kind.
QList<QList<QPoint>> groups(const QImage& image, const Kind& kind)
{
    QList<QList<QPoint>> found;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !kind(image.pixel(x, y)))
                continue;
            QList<QPoint> group;
            QList<QPoint> next{{x, y}};
            seen[y * image.width() + x] = true;
            while (!next.isEmpty()) {
                const QPoint p = next.takeLast();
                group << p;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] ||
                            !kind(image.pixel(q)))
                            continue;
                        seen[q.y() * image.width() + q.x()] = true;
                        next << q;
                    }
            }
            found << group;
        }
    }
    return found;
}

// Whether any pixel of a group has a neighbour (diagonals too) of a kind.
bool touches(const QImage& image, const QList<QPoint>& group, const Kind& kind)
{
    for (const QPoint& p : group)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.rect().contains(q) && kind(image.pixel(q)))
                    return true;
            }
    return false;
}

// The largest group of a kind that keeps clear of another kind.
qsizetype largestClearOf(const QImage& image, const Kind& kind, const Kind& clearOf)
{
    qsizetype largest = 0;
    for (const QList<QPoint>& group : groups(image, kind))
        if (!touches(image, group, clearOf))
            largest = qMax(largest, group.size());
    return largest;
}

TEST(Icons, SmallIconsKeepTheSpadeTheHeartAndTheStarApart)
{
    for (const int size : {16, 24, 32}) {
        SCOPED_TRACE(size);
        const QImage image =
            QImage(QStringLiteral(PELLORA_CONTENT_DIR "/../windows/resources/pellora-%1.png")
                       .arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        // A pip covers at least a 32nd of the picture, the star a 64th.
        const qsizetype pip = size * size / 32;
        EXPECT_GE(largestClearOf(image, dark, tile), pip) << "no spade clear of the tile";
        EXPECT_GE(largestClearOf(image, red, tile), pip) << "no heart clear of the tile";
        EXPECT_GE(largestClearOf(image, yellow, [](QRgb c) { return white(c) || dark(c); }),
                  size * size / 64)
            << "no star clear of the cards";
    }
}

} // namespace
