// SPDX-License-Identifier: MIT
// Pictures on a screen that scales by 2: this program runs with QT_SCALE_FACTOR=2.
// own
#include "CardPictures.h"
#include "CardTile.h"
#include "Cards.h"
#include "ContentFolder.h"
#include "Errors.h"
#include "Fixture.h"
#include "ImageBox.h"
#include "Javatest.h"
#include "ModalCloser.h"
#include "MonthWindow.h"
#include "Picture.h"
#include "ReadingWindow.h"
#include "SpreadPicture.h"
#include "Unit2.h"
#include "Unit4.h"

// Qt
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Std
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

namespace control = fixture::control;

using support::ContentFolder;

// A picture of its own colour in every size, so that a test sees which file was taken.
QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Each row builds its own folder of pictures, loads the bitmap for a screen ratio and tells by the
// colour which file was used. With ratio 2.5 and both larger files good, the 3x one is expected:
// 12 x 9 pixels, ratio 3, so still 4 x 3 in logical pixels.
TEST(PictureLoader, TakesTheLargerPictureTheRatioAsksForAndFallsBackSilently)
{
    // None writes no file at all. WrongSize is a readable PNG whose pixel size doesn't match its
    // name, while Damaged can't be decoded.
    enum Variant { None, Good, Damaged, WrongSize };
    struct Row {
        const char* name;
        qreal ratio;
        Variant twice, thrice;
        int scale; // the picture taken: 1, 2 or 3 times the 4 x 3 bitmap
    };
    const Row rows[] = {
        {"ratio 1 takes the bitmap", 1.0, Good, Good, 1},
        {"ratio 1.25 takes the 2x picture", 1.25, Good, Good, 2},
        {"ratio 2 takes the 2x picture", 2.0, Good, Good, 2},
        {"ratio 2.5 takes the 3x picture", 2.5, Good, Good, 3},
        {"ratio 3 takes the 3x picture", 3.0, Good, Good, 3},
        {"ratio 4 takes the largest there is", 4.0, Good, Good, 3},
        {"no 3x: ratio 3 takes the 2x", 3.0, Good, None, 2},
        {"no larger pictures: the bitmap", 2.0, None, None, 1},
        {"a damaged 2x falls back to the bitmap", 2.0, Damaged, Good, 1},
        {"a damaged 3x falls back to the 2x", 3.0, Good, Damaged, 2},
        {"a 3x of the wrong size falls back to the 2x", 3.0, Good, WrongSize, 2},
    };
    // Indexed by scale, so entry 0 is just a filler. qRgb gives full alpha, which is also what
    // pixel() returns for an RGB32 image.
    const QRgb colours[] = {0, qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0)};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so that a larger picture written for one row can't be picked
        // up by the next.
        QTemporaryDir dir;
        const QString bitmap = dir.filePath("6D.bmp");
        ASSERT_TRUE(filled(4, 3, colours[1]).save(bitmap, "BMP"));
        for (const auto& [scale, variant] : {std::pair{2, row.twice}, std::pair{3, row.thrice}}) {
            const QString file = dir.filePath(QStringLiteral("6D@%1x.png").arg(scale));
            if (variant == Good || variant == WrongSize) {
                // A wrong 3x picture is written at 4 times the bitmap, 16 x 12 instead of 12 x 9,
                // but keeps the 3x colour, so taking it by mistake would show in the colour as
                // well as the size.
                const int side = variant == Good ? scale : scale + 1;
                ASSERT_TRUE(filled(4 * side, 3 * side, colours[scale]).save(file, "PNG"));
            } else if (variant == Damaged) {
                // The eight-byte PNG signature followed by text: the file looks like a PNG from
                // its start, and the failure comes when the rest is read.
                support::writeFile(file, "\x89PNG\r\n\x1a\n damaged");
            }
        }
        const QImage picture = platform::LoadPicture(bitmap, row.ratio);
        EXPECT_EQ(picture.size(), QSize(4, 3) * row.scale);
        EXPECT_EQ(picture.devicePixelRatio(), row.scale);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(4, 3)) << "paints at the bitmap's size";
        EXPECT_EQ(picture.pixel(0, 0), colours[row.scale]);
    }
}

// A larger picture is an extra and never a substitute: with a good 2x file beside it, a missing or
// unreadable bitmap must still throw, with a different exception type for each case.
TEST(PictureLoader, OnlyTheFileItselfFailingIsAnError)
{
    QTemporaryDir dir;
    const QString bitmap = dir.filePath("6D.bmp");
    ASSERT_TRUE(filled(8, 6, qRgb(2, 0, 0)).save(dir.filePath("6D@2x.png"), "PNG"));
    try {
        platform::LoadPicture(bitmap, 2.0);
        // Reached only when nothing was thrown. An exception of another type isn't caught here and
        // fails the test through gtest.
        ADD_FAILURE() << "a missing bitmap loaded";
    } catch (const platform::EFOpenError& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), "Cannot open file " + bitmap);
    }
    support::writeFile(bitmap, "BM damaged");
    EXPECT_THROW(platform::LoadPicture(bitmap, 2.0), platform::EInvalidGraphic);
}

// The scale goes in front of the extension, and .bmp in either case becomes .png while .jpg and
// .png stay. A name without an extension gets the scale at its end, and the dot in the folder name
// "/c.d" must not be taken for one.
TEST(PictureLoader, NamesTheLargerPicturesBesideTheFile)
{
    struct Row {
        const char* file;
        int scale;
        const char* want;
    };
    const Row rows[] = {
        {"/c/bmps/6D.bmp", 2, "/c/bmps/6D@2x.png"},
        {"/c/bmps/10S.BMP", 3, "/c/bmps/10S@3x.png"},
        {"/c/bmps/tsn1.jpg", 2, "/c/bmps/tsn1@2x.jpg"},
        {":/arrow-left-disabled.png", 3, ":/arrow-left-disabled@3x.png"},
        {"/c.d/picture", 2, "/c.d/picture@2x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(platform::ScaledPictureName(row.file, row.scale), row.want);
    }
}

// Opens the main window on a fixed day, so that the cards it shows are the same on each run. Tests
// create their ContentFolder before calling open(), because the window takes its pictures from
// there.
class SharpMainWindow : public testing::Test {
protected:
    void SetUp() override { fixture::setToday(6, 1, 2000); }
    void TearDown() override
    {
        // The window goes first, while the fixed day still holds, and the now source is reset
        // after it.
        form.reset();
        platform::SetNowSource({});
    }
    void open()
    {
        form = std::make_unique<TForm1>();
        form->setInterpretationWindow(&form2);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Null if the window has no child of that name; open() must have run before.
    QWidget* widget(const char* name) const { return form->findChild<QWidget*>(name); }

    // What a widget shows on the screen, in device pixels.
    static QImage seen(QWidget* widget)
    {
        // grab() renders at the widget's device pixel ratio, so a 71 x 96 widget gives 142 x 192
        // pixels at ratio 2. One common format is needed because images of different formats don't
        // compare equal.
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A picture drawn on a copy of what the widget shows where it sits there, as the widget draws
    // it.
    static QImage drawnOver(const QImage& shown, const QImage& picture, QPoint at)
    {
        // The copy keeps the ratio of the grabbed image, so the painter counts in logical pixels:
        // a picture at {7, 4} starts at device pixel (14, 8) when the ratio is 2.
        QImage image = shown;
        // A picture at {7, 4} leaves the corner pixel uncovered. One at {0, 0} shows the ground
        // there only if its own corner is clear.
        image.fill(shown.pixel(0, 0)); // the ground under the picture
        QPainter painter(&image);
        painter.drawImage(at, picture);
        return image;
    }

    // Declared before form, so it is destroyed after the window that was given a pointer to it.
    TForm2 form2;
    support::ModalCloser closer;
    std::unique_ptr<TForm1> form;
};

// Runs the same steps twice. The first pass uses numbered pictures, from which the card in each
// box can be read, and the second uses the shipped ones, whose expected files follow from those
// cards. Both passes must share the day and the click, or the file names would belong to other
// cards.
TEST_F(SharpMainWindow, EveryPictureIsDrawnWithTwiceThePixels)
{
    // Opened, and the left arrow pressed so that it shows its greyed glyph.
    const auto openYesterday = [this] {
        open();
        QTest::mouseClick(widget(control::Yesterday), Qt::LeftButton);
    };
    // The cards of the reading, read off numbered pictures first.
    std::map<QString, QString> cardFile;
    {
        ContentFolder numbered(ContentFolder::Numbered);
        openYesterday();
        for (const char* image :
             {control::BirthCard, control::LongRangeCard, control::PeriodCard, control::DayCard})
            cardFile[image] = QStringLiteral("bmps/") +
                              QString::fromLatin1(
                                  magi::shortName(ContentFolder::cardShown(widget(image))).data()) +
                              QStringLiteral(".bmp");
        // The window is closed before its folder goes out of scope, and the second pass opens a
        // new one on the shipped pictures.
        form.reset();
    }
    ContentFolder content(ContentFolder::Shipped);
    openYesterday();
    // Everything below counts on a ratio of 2, so a run without the scale factor stops here.
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    ASSERT_FALSE(widget(control::Yesterday)->isEnabled());

    struct Row {
        const char* widget;
        QString file; // the picture's 1x file
        QPoint at;    // where the widget draws it, in logical pixels
    };
    const Row rows[] = {
        {control::BirthCard, content.path(cardFile[control::BirthCard]), {0, 0}},
        {control::LongRangeCard, content.path(cardFile[control::LongRangeCard]), {0, 0}},
        {control::PeriodCard, content.path(cardFile[control::PeriodCard]), {0, 0}},
        {control::DayCard, content.path(cardFile[control::DayCard]), {0, 0}},
        {control::SpecialInformation, ":/information.png", {0, 0}},
        {control::Yesterday, ":/arrow-left-disabled.png", {7, 4}},
        {control::Tomorrow, ":/arrow-right.png", {7, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widget);
        const QImage plain = platform::LoadPicture(row.file);
        const QImage sharp = platform::LoadPicture(row.file, 2.0);
        // LoadPicture falls back to the 1x file without a word. These two checks make sure a real
        // 2x picture was loaded, since the comparisons below would prove nothing without one.
        ASSERT_EQ(sharp.size(), plain.size() * 2);
        ASSERT_EQ(sharp.devicePixelRatio(), 2.0);
        const QImage shown = seen(widget(row.widget));
        EXPECT_EQ(shown.size(), widget(row.widget)->size() * 2);
        EXPECT_EQ(shown, drawnOver(shown, sharp, row.at)) << "the 2x picture, pixel for pixel";
        // Fast scaling repeats each pixel as a 2 x 2 block, which is how a 1x picture stretched to
        // this screen would look.
        QImage blownUp =
            plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Gives the stretched picture the same logical size as the sharp one. Without it the
        // picture would be drawn twice as large and differ for the wrong reason.
        blownUp.setDevicePixelRatio(2.0);
        EXPECT_NE(shown, drawnOver(shown, blownUp, row.at)) << "not the 1x picture blown up";
    }
    EXPECT_TRUE(closer.shown().empty()) << closer.texts().join('\n').toStdString();
}

TEST_F(SharpMainWindow, AFolderWithoutLargerPicturesShowsTheBitmapsWithNoMessage)
{
    ContentFolder content(ContentFolder::Numbered);
    open();
    EXPECT_TRUE(closer.shown().empty()) << closer.texts().join('\n').toStdString();
    for (const char* image :
         {control::BirthCard, control::LongRangeCard, control::PeriodCard, control::DayCard}) {
        SCOPED_TRACE(image);
        const auto* box = form->findChild<platform::ImageBox*>(image);
        // The picture keeps its 71 x 96 pixels at ratio 1, and painting stretches it: the grabbed
        // widget below measures 142 x 192.
        EXPECT_EQ(box->picture().size(), QSize(71, 96));
        EXPECT_EQ(box->picture().devicePixelRatio(), 1.0);
    }
    EXPECT_EQ(ContentFolder::cardShown(widget(control::BirthCard)), 32);
    EXPECT_EQ(seen(widget(control::BirthCard)).size(), QSize(142, 192))
        << "drawn at its logical size";
}

TEST(SharpNewWindows, CardTilesTakeTheLargerPictures)
{
    fixture::setToday(6, 1, 2000);
    ContentFolder content(ContentFolder::Shipped);
    // No main window is opened in this test, so it points ProgDir at the shipped content itself,
    // before the windows are made.
    ProgDir = content.path();
    support::ModalCloser closer;
    // Outlives the two windows declared after it, which are both given its address.
    TForm2 form2;
    const ReadingPerson nell{QStringLiteral("Nell Vostra"), "3/17/1972", {}};

    ReadingWindow reading;
    reading.setInterpretationWindow(&form2);
    reading.setPerson(nell);
    MonthWindow month;
    month.setInterpretationWindow(&form2);
    month.setPerson(nell);
    reading.show();
    month.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reading));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&month));

    // One tile from each place that shows them: the spread, the month's grid and the chosen day.
    const CardTile* tiles[] = {reading.findChild<SpreadPicture*>("picture")->tileAt(1),
                               month.tileOf(17), month.findChild<CardTile*>("dayCard")};
    for (const CardTile* tile : tiles) {
        SCOPED_TRACE(tile->objectName().toStdString());
        ASSERT_NE(tile->card(), 0);
        const QString file = CardPictures::fileOf(tile->card());
        EXPECT_EQ(tile->picture().devicePixelRatio(), 2.0);
        // A tile holds its picture after clearCorners, so the expected one has to go through it
        // too.
        EXPECT_EQ(tile->picture(), CardPictures::clearCorners(platform::LoadPicture(file, 2.0)));
    }
    EXPECT_TRUE(closer.shown().empty()) << closer.texts().join('\n').toStdString();
    // There is no fixture here to give the fixed day back, so the test does it.
    platform::SetNowSource({});
}

TEST(SharpScreenshots, TheViewerShowsTheLargerScreenshotAtTheScreenshotsOwnSize)
{
    ContentFolder content(ContentFolder::Shipped);
    TForm4 viewer;
    // The path names the 1x screenshot, and the viewer finds the larger one beside it. Its 1500 x
    // 1208 pixels at ratio 2 make the window 750 x 604 in logical pixels.
    viewer.loadPicture(content.path("bmps/quor20.jpg"));
    const auto* picture = viewer.findChild<platform::ImageBox*>(control::Screenshot);
    EXPECT_EQ(picture->picture().size(), QSize(1500, 1208));
    EXPECT_EQ(picture->picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(viewer.size(), QSize(750, 604)) << "the window fits the 1x screenshot";
}

} // namespace

namespace {

// Run on two screens, of ratio 1 and 2 (tests/windows/two-screens.json).
TEST_F(SharpMainWindow, MovingToAScreenOfAnotherRatioRedrawsThePictures)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        GTEST_SKIP() << "needs two screens of different ratios";
    ContentFolder content(ContentFolder::Shipped);
    open();
    // Hides the fixture's form2: the month window uses this one and the main window the fixture's.
    // It is declared before month so that it outlives it.
    TForm2 form2;
    MonthWindow month;
    month.setInterpretationWindow(&form2);
    month.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    month.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&month));
    // Both boxes are looked up once and read again after each move, so the same widgets must have
    // taken new pictures.
    const auto* birthCard = form->findChild<platform::ImageBox*>(control::BirthCard);
    const auto* special = form->findChild<platform::ImageBox*>(control::SpecialInformation);
    // Whichever screen the windows start on, the last two moves change the ratio once in each
    // direction.
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        SCOPED_TRACE(screen->name().toStdString());
        form->windowHandle()->setScreen(screen);
        month.windowHandle()->setScreen(screen);
        // Lets the events that follow the change of screen reach the windows before anything is
        // checked.
        QCoreApplication::processEvents();
        const qreal ratio = screen->devicePixelRatio();
        EXPECT_EQ(form->devicePixelRatioF(), ratio);
        EXPECT_EQ(birthCard->picture().devicePixelRatio(), ratio);
        // The expected size follows the ratio: 71 x 96 on the screen of ratio 1 and 142 x 192 on
        // that of ratio 2.
        EXPECT_EQ(birthCard->picture().size(), QSize(71, 96) * ratio);
        EXPECT_EQ(special->picture().size(), QSize(99, 98) * ratio);
        EXPECT_EQ(month.tileOf(17)->picture().size(), QSize(71, 96) * ratio);
    }
    EXPECT_TRUE(closer.shown().empty()) << closer.texts().join('\n').toStdString();
}

} // namespace
