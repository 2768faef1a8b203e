// SPDX-License-Identifier: MIT
// own
#include "ReadingWords.h"
#include "ContentFiles.h"
#include "Errors.h"

// Qt
#include <QFile>
#include <QHash>
#include <QRegularExpression>

// Std
#include <optional>

const magi::ReadingTexts& readingTexts()
{
    // Keyed by folder, so a changed ProgDir loads its own texts and going back to an earlier
    // folder reads nothing again.
    static QHash<QString, magi::ReadingTexts> loaded;
    auto found = loaded.constFind(ProgDir);
    if (found != loaded.constEnd())
        return *found;
    magi::ReadingTexts::Loaded texts =
        magi::ReadingTexts::load(std::filesystem::path(ProgDir.toStdString()));
    // Thrown before the insert, so a failed load is not remembered and the next call reads the
    // folder again.
    if (!texts)
        throw platform::Exception(texts.error);
    return *loaded.insert(ProgDir, std::move(*texts.texts));
}

QString cardMeaning(int card)
{
    const QString name = content::descriptionFile(card, DescriptionBy::ShortName);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::EFOpenError(name.toStdString());
    const QByteArray bytes = file.readAll();
    const std::vector<std::string> paragraphs =
        magi::paragraphsOf(magi::decodeText(std::string_view(bytes.constData(), bytes.size())));
    // A file with no paragraphs gives an empty string, not an error; front() on an empty vector
    // would be undefined.
    return paragraphs.empty() ? QString() : QString::fromStdString(paragraphs.front());
}

QString keepCodesWhole(const QString& text)
{
    static const QRegularExpression code(QStringLiteral(" \\((\\d+), (\\w+)\\)"));
    QString kept = text;
    // In "King (52, KS)" the groups are 52 and KS, and both spaces are replaced; "(52, KS)" with
    // no space before it stays unchanged.
    kept.replace(code, QStringLiteral("\u00A0(\\1,\u00A0\\2)"));
    return kept;
}
