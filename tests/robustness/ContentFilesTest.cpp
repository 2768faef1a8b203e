// SPDX-License-Identifier: MIT
// Damaged content files through the program: the data file, card pictures, descriptions,
// rich-text pages and screenshots. Each gives a clear message or none, and once the file
// is put right the program works as before.
// own
#include "ContentFolder.h"
#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "RadioGroup.h"
#include "VerticleFile.h"

// Qt
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Std
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace robustness;
using namespace support;

struct FileCase {
    const char* name;
    QString file; // relative to the content folder
    std::function<QByteArray()> bytes;
    QString message; // empty: nothing is said
};

// The file is damaged from the start; the main window opens anyway, says what is wrong, and
// draws the reading once the file is put right.
void opensAndRecovers(const FileCase& c)
{
    SCOPED_TRACE(c.name);
    ContentFolder content{ContentFolder::Shipped};
    content.write(c.file, c.bytes());
    ModalCloser closer;
    Program program;
    program.start();
    const QStringList messages = closer.messages();
    if (c.message.isEmpty()) {
        EXPECT_EQ(messages, QStringList());
        EXPECT_TRUE(program.shows("Image2"));
    } else {
        EXPECT_FALSE(messages.isEmpty());
        for (const QString& message : messages)
            EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
    }

    content.restore(c.file);
    closer.clear();
    program.pressGo();
    EXPECT_EQ(closer.messages(), QStringList());
    for (const char* image : {"Image2", "Image6", "Image4", "Image3"})
        EXPECT_TRUE(program.shows(image)) << image;
    EXPECT_EQ(program.child<QLabel>("Label13")->text(), QStringLiteral("Today is 2/21/2000."));
}

// A missing data file is the main window's own test: its message comes once.
TEST(ContentFiles, DataFile)
{
    for (const DamagedDataFile& damaged : damagedDataFiles())
        if (damaged.file)
            opensAndRecovers({damaged.name, "Verticle.DTA",
                              [&] { return damaged.file->bytes<QByteArray>(); },
                              QString::fromStdString(damaged.message)});
}

TEST(ContentFiles, CardPicture)
{
    // The birth card of the default birth date, 3/17/1972, is the six of diamonds.
    const auto half = [] {
        const QByteArray whole = readFile(shippedPath("bmps/6D.bmp"));
        return whole.left(whole.size() / 2);
    };
    // clang-format off
    const FileCase cases[] = {
        {"a text file",    "bmps/6D.bmp", [] { return QByteArray("Six of Diamonds\r\n"); }, "Bitmap image is not valid"},
        {"cut in half",    "bmps/6D.bmp", half,                                             "Bitmap image is not valid"},
    };
    // clang-format on
    for (const FileCase& c : cases)
        opensAndRecovers(c);
}

TEST(ContentFiles, DescriptionOfBinaryBytes)
{
    ContentFolder content{ContentFolder::Shipped};
    content.write("BCards/32.txt", junk<QByteArray>(4096, 5));
    ModalCloser closer;
    Program program;
    program.start();
    QTest::mouseClick(program.child<QWidget>("Image2"), Qt::LeftButton);
    EXPECT_EQ(closer.messages(), QStringList());
    ASSERT_EQ(closer.texts("Form2").size(), 1);
    EXPECT_FALSE(closer.texts("Form2").front().isEmpty());

    // The next description opens as usual.
    content.restore("BCards/32.txt");
    QTest::mouseClick(program.child<QWidget>("Image2"), Qt::LeftButton);
    ASSERT_EQ(closer.texts("Form2").size(), 2);
    EXPECT_TRUE(closer.texts("Form2").back().startsWith(
        QString::fromUtf8(readFile(shippedPath("BCards/32.txt")).left(20))));
}

TEST(ContentFiles, PageNestedDeep)
{
    const QByteArray depth(100'000, '{');
    const QByteArray back(100'000, '}');
    // clang-format off
    const struct {
        const char* name;
        QByteArray page;
        QString shown; // a part of what the page then shows
    } cases[] = {
        {"100,000 groups deep", "{\\rtf1\\ansi Before " + depth + "deep" + back + " after}", "Before  after"},
        {"never closed",        "{\\rtf1\\ansi Before " + depth + "deep",                    "Before"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContentFolder content{ContentFolder::Shipped};
        content.write("Texts/Intro.rtf", c.page);
        ModalCloser closer;
        Program program;
        program.start();
        program.child<QPushButton>("Button2")->click();
        EXPECT_EQ(closer.messages(), QStringList());
        ASSERT_EQ(closer.texts("Form3").size(), 1);
        EXPECT_TRUE(closer.texts("Form3").front().contains(c.shown))
            << closer.texts("Form3").front().toStdString();

        content.restore("Texts/Intro.rtf");
        program.child<QPushButton>("Button2")->click();
        ASSERT_EQ(closer.texts("Form3").size(), 2);
        EXPECT_TRUE(closer.texts("Form3").back().contains("Welcome to the Lunmarrow Catalog"));
    }
}

TEST(ContentFiles, ScreenshotCutInHalf)
{
    ContentFolder content{ContentFolder::Shipped};
    const QByteArray whole = readFile(shippedPath("bmps/tsn1.jpg"));
    content.write("bmps/tsn1.jpg", whole.left(whole.size() / 2));
    ModalCloser closer;
    // In the catalogue: the first program, its screenshot, then the same once the file is whole.
    closer.inside("Form3", [&](QDialog& form3) {
        form3.findChild<platform::RadioGroup*>("RadioGroup1")->button(0)->click();
        auto* view = form3.findChild<QPushButton*>("BitBtn2");
        view->click();
        content.restore("bmps/tsn1.jpg");
        view->click();
    });
    Program program;
    program.start();
    program.child<QPushButton>("Button2")->click();
    EXPECT_EQ(closer.messages(), QStringList{"Bitmap image is not valid"});
    EXPECT_EQ(closer.texts("Form4"), QStringList{"638x477"});
}

} // namespace
