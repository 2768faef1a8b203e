// SPDX-License-Identifier: MIT
// The content folder is read at run time by names the program builds itself; these tests
// check that every such file is there, under its exact name, in a form the program can read.

// own
#include "TestPaths.h"

// Qt
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QStringList>

// Std
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Checks the shipped content folder file by file: names, picture formats and sizes, plain and rich
// texts, and the records of the binary data file. The lists of expected names come from
// shortNames(), descriptionFiles(), pictures() and RichTextPages, and several tests share them, so
// a change to one list reaches each test that uses it. File contents are read through
// readContent(), which reports a file it cannot open as no value, and the tests assert on that
// before looking at the bytes. The brace counter used on the rich text pages has a test of its
// own.
const QString ContentDir = QStringLiteral(PELLORA_CONTENT_DIR);

// Joins rank and suit letter, as in "AH" or "10S", for 4 * 13 = 52 names, and adds "JOK" as the
// 53rd.
QStringList shortNames()
{
    QStringList names;
    for (const char suit : {'H', 'C', 'D', 'S'})
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
            names << QString::fromLatin1(rank) + QChar::fromLatin1(suit);
    names << QStringLiteral("JOK");
    return names;
}

// Lists two sets of 53 files, one named by card number from 1 to 53 and one by short name, 106 in
// total.
QStringList descriptionFiles()
{
    QStringList files;
    for (int card = 1; card <= 53; ++card)
        files << QStringLiteral("BCards/%1.txt").arg(card);
    for (const QString& name : shortNames())
        files << QStringLiteral("basic/") + name + QStringLiteral(".txt");
    return files;
}

// Spelled exactly as on disk, including the lower-case "contact.rtf", because the names are
// compared with case.
const QStringList RichTextPages = {
    "Texts/Intro.rtf", "Texts/About.rtf",   "Texts/TSN.rtf",      "Texts/VM.rtf",
    "Texts/Quor.rtf",  "Texts/Brindle.rtf", "Texts/Specials.rtf", "Texts/contact.rtf",
};

struct PictureRow {
    QString file;
    // The name QImageReader gives the format, which is "jpeg" for a file ending in .jpg.
    QByteArray format;
    int width;
    int height;
};

QList<PictureRow> pictures()
{
    QList<PictureRow> rows;
    for (const QString& name : shortNames())
        rows.append({QStringLiteral("bmps/") + name + QStringLiteral(".bmp"), "bmp", 71, 96});
    // The viewer window is each picture's size plus its frame.
    rows.append({"bmps/tsn1.jpg", "jpeg", 638, 477});
    rows.append({"bmps/vm1.jpg", "jpeg", 645, 474});
    rows.append({"bmps/quor20.jpg", "jpeg", 750, 604});
    return rows;
}

// No value means the file could not be opened; an empty file gives an empty array. It is opened
// without text translation, so line ends stay as stored and byte offsets hold.
std::optional<QByteArray> readContent(const QString& relative)
{
    QFile file(ContentDir + QLatin1Char('/') + relative);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Names compared against the folder listing, so a file differing only in case is missing.
bool existsExactly(const QString& relative)
{
    // Without a slash this is -1, and adding 1 gives 0: the folder part is empty and the name is
    // the whole string. For "BCards/1.txt" it is 6, which splits the path into "BCards/" and
    // "1.txt".
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    const QDir dir(ContentDir + QLatin1Char('/') + relative.left(slash + 1));
    // Asking the file system whether the file exists would accept another case on some platforms.
    // A folder that does not exist lists nothing, so the answer is false.
    return dir.entryList(QDir::Files).contains(relative.mid(slash + 1), Qt::CaseSensitive);
}

// Braces of an RTF text balance when no group closes before it opens and all are closed;
// a backslash escapes the character after it (\{, \}, \\).
bool bracesBalance(const QByteArray& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // Skipping the next character also handles an escaped backslash: in \\} the second
        // backslash is passed over and the brace counts. A backslash at the very end just ends the
        // loop.
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

bool isPlainAscii(const QByteArray& text)
{
    for (const char c : text) {
        // Plain char may be signed, and a byte from 0x80 up would then be negative and never reach
        // the upper limit.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x7F || (byte < 0x20 && c != '\n' && c != '\r' && c != '\t'))
            return false;
    }
    return true;
}

TEST(Content, EveryFileTheProgramOpensIsThere)
{
    QStringList files = descriptionFiles() + RichTextPages;
    for (const PictureRow& row : pictures())
        files << row.file;
    files << QStringLiteral("Verticle.DTA");
    // Guards the lists themselves: two sets of descriptions and one of card pictures, 53 each,
    // then 8 pages, 3 larger pictures and the data file make 171. A list that lost an entry would
    // otherwise just check less.
    ASSERT_EQ(files.size(), 53 * 3 + 8 + 3 + 1);

    // Collects the names first, so that one failure reports every missing file.
    QStringList missing;
    for (const QString& file : files)
        if (!existsExactly(file))
            missing << file;
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(", ").toStdString();
}

TEST(Content, PicturesDecodeAtTheirSize)
{
    for (const PictureRow& row : pictures()) {
        SCOPED_TRACE(row.file.toStdString());
        QImageReader reader(ContentDir + QLatin1Char('/') + row.file);
        // Decided from the bytes, so a picture of another kind under this name is caught.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), row.format);
        const QImage image = reader.read();
        // Ends the whole test, so pictures after one that cannot be decoded are not checked in
        // that run.
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), row.width);
        EXPECT_EQ(image.height(), row.height);
    }
}

TEST(Content, CardPicturesAre24BitBitmaps)
{
    for (const QString& name : shortNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto bytes = readContent(QStringLiteral("bmps/") + name + QStringLiteral(".bmp"));
        // Ensures that the two bytes at offsets 28 and 29 are there before at() reads them.
        ASSERT_TRUE(bytes && bytes->size() > 30);
        // Bits per pixel, a little-endian word at offset 28 of the file.
        const int bits = static_cast<unsigned char>(bytes->at(28)) |
                         static_cast<unsigned char>(bytes->at(29)) << 8;
        // 24 is stored as the bytes 0x18 and 0x00.
        EXPECT_EQ(bits, 24);
    }
}

TEST(Content, DescriptionsArePlainDistinctText)
{
    // Maps each text to the file it was last seen in, so that a failure can name the other file.
    QHash<QByteArray, QString> seen;
    for (const QString& file : descriptionFiles()) {
        SCOPED_TRACE(file.toStdString());
        const auto text = readContent(file);
        ASSERT_TRUE(text.has_value()) << "cannot read";
        EXPECT_FALSE(text->trimmed().isEmpty());
        EXPECT_TRUE(isPlainAscii(*text));
        // Trimmed, so two texts that differ only in blanks or line ends around them count as the
        // same.
        const QByteArray key = text->trimmed();
        EXPECT_FALSE(seen.contains(key)) << "same text as " << seen.value(key).toStdString();
        seen.insert(key, file);
    }
}

TEST(Content, BraceCheckFindsUnbalancedGroups)
{
    struct Row {
        const char* name;
        // Backslashes are doubled for C++: "\\{" is the two characters \{ in the text.
        QByteArray rtf;
        bool balanced;
    };
    const Row rows[] = {
        {"one group", "{\\rtf1 text}", true},
        {"nested groups", "{\\rtf1 {\\b bold} {\\i it}}", true},
        {"escaped braces are text", "{\\rtf1 \\{ \\} \\}}", true},
        {"escaped backslash before a brace", "{\\rtf1 \\\\}", true},
        {"group left open", "{\\rtf1 {\\b bold}", false},
        {"group closed twice", "{\\rtf1 }}", false},
        {"closed before opened", "}{\\rtf1 {", false},
        {"escaped brace does not close", "{\\rtf1 \\}", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bracesBalance(row.rtf), row.balanced);
    }
}

TEST(Content, PagesAreRichText)
{
    for (const QString& page : RichTextPages) {
        SCOPED_TRACE(page.toStdString());
        const auto rtf = readContent(page);
        ASSERT_TRUE(rtf.has_value()) << "cannot read";
        EXPECT_TRUE(rtf->startsWith("{\\rtf"));
        // A page cut off in the middle would still start correctly but leave its outer group open.
        EXPECT_TRUE(bracesBalance(*rtf));
    }
}

TEST(Content, VerticalDataHoldsFiftyTwoRecordsOfSlots)
{
    constexpr int Records = 52;
    constexpr int Fields = 7;
    const auto data = readContent(QStringLiteral("Verticle.DTA"));
    ASSERT_TRUE(data.has_value()) << "cannot read";
    // 52 * 7 * 2 = 728 bytes exactly, which keeps the reads below in range: the last slot starts
    // at (51 * 7 + 6) * 2 = 726.
    ASSERT_EQ(data->size(), Records * Fields * 2);
    for (int record = 0; record < Records; ++record) {
        for (int field = 0; field < Fields; ++field) {
            const qsizetype at = (record * Fields + field) * 2;
            // Builds a signed 16-bit number, low byte first. The bytes are made unsigned before
            // they are combined, or a low byte from 0x80 up could spread its sign over the high
            // byte.
            const auto slot =
                static_cast<std::int16_t>(static_cast<unsigned char>(data->at(at)) |
                                          static_cast<unsigned char>(data->at(at + 1)) << 8);
            // Only the last field may be 0: no vertical Neptune card for that place.
            const bool allowed = (slot >= 1 && slot <= 65) || (field == Fields - 1 && slot == 0);
            EXPECT_TRUE(allowed) << "record " << record + 1 << " field " << field + 1 << ": "
                                 << slot;
        }
    }
}

} // namespace
