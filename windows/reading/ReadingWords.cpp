// SPDX-License-Identifier: MIT
// own
#include "ReadingWords.h"
#include "ContentFiles.h"
#include "Errors.h"

// Qt
#include <QHash>
#include <QRegularExpression>

// Std
#include <optional>

const magi::ReadingTexts& readingTexts()
{
    static QHash<QString, magi::ReadingTexts> loaded;
    auto found = loaded.constFind(ProgDir);
    if (found != loaded.constEnd())
        return *found;
    magi::ReadingTexts::Loaded texts =
        magi::ReadingTexts::load(std::filesystem::path(ProgDir.toStdString()));
    if (!texts)
        throw platform::Exception(texts.error);
    return *loaded.insert(ProgDir, std::move(*texts.texts));
}

QString readCardMeaning(int card)
{
    std::string meaning;
    if (magi::ReadingTexts::readMeaning(std::filesystem::path(ProgDir.toStdString()),
                                        static_cast<magi::Card>(card), meaning))
        throw platform::EFOpenError(
            content::descriptionFile(card, DescriptionBy::ShortName).toStdString());
    return QString::fromStdString(meaning);
}

QString keepCodesWhole(const QString& text)
{
    static const QRegularExpression code(QStringLiteral(" \\((\\d+), (\\w+)\\)"));
    QString kept = text;
    kept.replace(code, QStringLiteral("\u00A0(\\1,\u00A0\\2)"));
    return kept;
}
