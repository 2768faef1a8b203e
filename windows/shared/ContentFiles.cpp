// SPDX-License-Identifier: MIT
// own
#include "ContentFiles.h"
#include "EngineText.h"

// Qt
#include <QDir>

// Builds the paths of a card's files by joining strings onto ProgDir, which is empty until
// findFolder() has run, so that call must come first.
QString ProgFile;
QString ProgDir;

namespace content {

void findFolder()
{
    ProgFile = QDir::current().absoluteFilePath(QStringLiteral("pellora"));
    // The cut keeps the last slash, so relative names can follow directly: /home/a/pellora gives
    // /home/a/.
    ProgDir = ProgFile.left(ProgFile.lastIndexOf(u'/') + 1);
}

QString cardPictureFile(int card)
{
    return ProgDir + QStringLiteral("bmps/") + shortCardName(card) + QStringLiteral(".bmp");
}

QString descriptionFile(int card, DescriptionBy by)
{
    const QString name = by == DescriptionBy::Number
                             ? QStringLiteral("BCards/") + QString::number(card)
                             : QStringLiteral("basic/") + shortCardName(card);
    return ProgDir + name + QStringLiteral(".txt");
}

} // namespace content
