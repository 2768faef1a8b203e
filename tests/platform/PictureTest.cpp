// SPDX-License-Identifier: MIT
// Card pictures and screenshots that are not pictures, or only part of one.
// own
#include "Picture.h"
#include "ContentFolder.h"
#include "Errors.h"
#include "Junk.h"

// Qt
#include <QTemporaryDir>

// Std
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives LoadPicture one file per row and expects either a picture that is not null or
// EInvalidGraphic with one fixed message. A row holds a function rather than bytes, so its file is
// built when its turn comes. The refused files range from plain text and junk to the first halves
// of the very pictures that must load whole.
struct PictureCase {
    const char* name;
    std::function<QByteArray()> file;
    bool valid;
};

TEST(PictureFile, DamagedPicturesAreRefusedWholeOnesLoad)
{
    using namespace support;
    // A half file still begins with a genuine header, so looking at the first bytes is not enough
    // to refuse it; the missing rest has to be noticed.
    const auto half = [](const char* name) {
        QByteArray whole = readFile(shippedPath(QString::fromLatin1(name)));
        return whole.left(whole.size() / 2);
    };
    // clang-format off
    const PictureCase cases[] = {
        {"card picture",                [] { return readFile(shippedPath("bmps/6D.bmp")); },  true},
        {"screenshot",                  [] { return readFile(shippedPath("bmps/tsn1.jpg")); }, true},
        {"text file as card picture",   [] { return QByteArray("6D: six of diamonds\r\n"); },  false},
        {"card picture cut in half",    [&] { return half("bmps/6D.bmp"); },                    false},
        {"screenshot cut in half",      [&] { return half("bmps/tsn1.jpg"); },                  false},
        {"binary junk",                 [] { return junk<QByteArray>(4096, 3); },               false},
    };
    // clang-format on
    QTemporaryDir dir;
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The name has no extension, so the format has to be found from the content, for bitmap
        // and JPEG alike.
        const QString path = dir.filePath(QStringLiteral("picture"));
        writeFile(path, c.file());
        if (c.valid) {
            EXPECT_FALSE(platform::LoadPicture(path).isNull());
        } else {
            try {
                platform::LoadPicture(path);
                // Reached when nothing was thrown; the failure is recorded and the remaining rows
                // still run.
                ADD_FAILURE() << "loaded";
            } catch (const platform::EInvalidGraphic& error) {
                EXPECT_STREQ(error.what(), "Bitmap image is not valid");
            }
        }
    }
}

} // namespace
