// SPDX-License-Identifier: MIT
// own
#include "ContentFiles.h"
#include "ImageBox.h"
#include "ModalCloser.h"
#include "Printing.h"
#include "RichTextReader.h"
#include "TestPaths.h"
#include "ToolOutput.h"
#include "Unit3.h"
#include "Unit4.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

// Std
#include <functional>
#include <gtest/gtest.h>

namespace {

using support::toolOutput;

// One stub page. SetUp writes it to Texts/ under the name in file, as a minimal RTF document whose
// only paragraph is text, so a test can tell from the displayed text which file was loaded.
struct Page {
    const char* file;
    const char* text;
};

// clang-format off
const Page Pages[] = {
    {"Intro.rtf", "Welcome to Lunmarrow"},   {"About.rtf", "About the Tessarine System"},
    {"TSN.rtf", "Tessarine page"},           {"VM.rtf", "Velmora page"},
    {"Quor.rtf", "Quorvale page"},           {"Brindle.rtf", "Brindlewood page"},
    {"Specials.rtf", "Specials page"},       {"contact.rtf", "Contact page"},
};
// clang-format on

struct Screenshot {
    const char* caption;
    const char* file;
    // Size the stub JPEG is written with, and the size expected of the viewer without its frame.
    // It differs from outer by the same 8 x 27 in each entry, e.g. 638 + 8 = 646 and 477 + 27 =
    // 504, so TForm4::Frame has to match that difference.
    QSize picture;
    QSize outer; // the viewer's outer size that the picture fills, frame included
};

const Screenshot Screenshots[] = {
    {"Tessarine", "tsn1.jpg", {638, 477}, {646, 504}},
    {"Velmora", "vm1.jpg", {645, 474}, {653, 501}},
    {"Quorvale", "quor20.jpg", {750, 604}, {758, 631}},
};

// Runs the real dialog and viewer against stub files in a temporary directory. Tests don't show
// the dialog themselves: they pass a step to catalogue() or specialInformation(), which hand it to
// open(), and the step runs while the dialog is up. The same dialog object serves all openings
// within a test, so what one opening leaves behind can be checked in the next.
class InfoDialog : public testing::Test {
protected:
    // The fixture's members, the dialog included, are already constructed when this runs, so the
    // files and ProgDir only need to be ready before the first opening. A fatal failure here makes
    // googletest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir root(m_dir.path());
        root.mkpath("Texts");
        root.mkpath("bmps");
        for (const Page& page : Pages)
            write("Texts/" + QString(page.file), "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" +
                                                     QByteArray(page.text) + "\\par\n}");
        int shade = 0;
        for (const Screenshot& shot : Screenshots) {
            QImage picture(shot.picture, QImage::Format_RGB32);
            // The red part becomes 40, 80 and 120 in turn, so the pictures differ in colour as
            // well as in size and one can't pass for another.
            picture.fill(QColor(40 * ++shade, 90, 160));
            ASSERT_TRUE(picture.save(path("bmps/" + QString(shot.file)), "JPEG"));
        }
        // Set anew for each test because each has its own directory. With the trailing slash,
        // ProgDir plus a relative name is the same string that path() builds, which the tests of
        // error messages compare against.
        ProgDir = m_dir.path() + "/";
        m_dialog.setViewer(&m_viewer);
    }

    QString path(const QString& relative) const { return m_dir.path() + "/" + relative; }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(path(relative));
        // ASSERT_TRUE needs a function returning void and leaves only this function; the caller
        // carries on after the failure is recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    template <class T>
    T* control(const char* name)
    {
        // Searches all descendants of the dialog by object name and type. A name that exists with
        // another type counts as missing: the failure is recorded and null returned.
        T* widget = m_dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    QString page() { return control<QTextEdit>("RichEdit1")->toPlainText(); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QGroupBox* list() { return control<QGroupBox>("RadioGroup1"); }
    // Matches the caption exactly; an unknown one records a failure and yields null.
    QRadioButton* row(const QString& caption)
    {
        for (QRadioButton* radio : list()->findChildren<QRadioButton*>())
            if (radio->text() == caption)
                return radio;
        ADD_FAILURE() << "no row " << caption.toStdString();
        return nullptr;
    }
    // Caption of the checked row, or a null string when none is checked, which compares equal to
    // "".
    QString markedRow()
    {
        for (QRadioButton* radio : list()->findChildren<QRadioButton*>())
            if (radio->isChecked())
                return radio->text();
        return {};
    }
    // Clicks a button of the dialog; returns what came up over the dialog meanwhile, each
    // closed at once: a message box's text or a window's object name.
    QStringList clickAndDismiss(QAbstractButton* button)
    {
        // The closer's log keeps growing during a test, so only entries past this count belong to
        // the present click.
        const std::size_t before = m_closer.shown().size();
        button->click();
        // Lets events queued by the click run before the log is read.
        QApplication::processEvents();
        QStringList opened;
        for (std::size_t i = before; i < m_closer.shown().size(); ++i) {
            const support::Shown& shown = m_closer.shown()[i];
            opened << (shown.window == "message" ? shown.text : shown.window);
        }
        return opened;
    }
    // Chooses a row as the person does; returns what came up over the dialog, if anything.
    QStringList choose(const QString& caption) { return clickAndDismiss(row(caption)); }
    // Runs step inside the dialog as the main window opens it, then closes the dialog.
    void catalogue(std::function<void()> step)
    {
        open(&TForm3::showCatalogue, [step](QDialog&) { step(); });
    }
    void specialInformation(support::ModalCloser::Action step)
    {
        open(&TForm3::showSpecialInformation, std::move(step));
    }
    void open(void (TForm3::*show)(), support::ModalCloser::Action step)
    {
        // The step has to be registered before the dialog is shown, as it runs during the call
        // below.
        m_closer.inside("Form3", std::move(step));
        (m_dialog.*show)();
        // A step still waiting was never run, and its expectations would otherwise be skipped
        // without a sound.
        EXPECT_FALSE(m_closer.waiting("Form3")) << "the dialog never came up";
    }

    support::ModalCloser m_closer;
    QTemporaryDir m_dir;
    TForm3 m_dialog;
    // Takes the dialog's address, so it must stay declared after m_dialog; it is then also
    // destroyed before it.
    TForm4 m_viewer{&m_dialog};
};

} // namespace

TEST_F(InfoDialog, CatalogueOpensOnTheIntroWithNoRowMarked)
{
    catalogue([&] {
        EXPECT_EQ(m_dialog.windowTitle(), "Important Information");
        EXPECT_EQ(label("Label1"), "Lunmarrow Professional Software");
        EXPECT_EQ(page(), "Welcome to Lunmarrow");
        EXPECT_EQ(list()->title(), "Select a Program!");
        EXPECT_EQ(markedRow(), "");
        EXPECT_EQ(label("Label2"), "");
        EXPECT_TRUE(list()->isVisible());
        EXPECT_TRUE(button("BitBtn2")->isDefault());
        EXPECT_FALSE(button("Button1")->isVisible());
        auto* edit = control<QTextEdit>("RichEdit1");
        // Also alters the page, so the second opening has an edit to discard besides the chosen
        // row.
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_TRUE(page().contains('\t')) << "Tab types a tab";
        // The intro has no screenshot, so the button must open nothing.
        EXPECT_EQ(clickAndDismiss(button("BitBtn2")), QStringList());
        choose("Brindlewood");
    });
    // The next opening starts over, whatever was chosen before.
    write("Texts/Intro.rtf", "{\\rtf1 Intro again}");
    catalogue([&] {
        EXPECT_EQ(page(), "Intro again");
        EXPECT_EQ(markedRow(), "");
        EXPECT_EQ(label("Label2"), "");
    });
}

TEST_F(InfoDialog, EachRowShowsItsPageAndPriceLine)
{
    struct Row {
        const char* caption;
        const char* page;
        // Empty for a row without a price; the accessible texts then say "No price" while Label2
        // stays blank.
        const char* price;
        bool screenshot;
    };
    // The rows with a screenshot come first, so a picture left over from Quorvale would show up
    // when the button is clicked on Brindlewood.
    const Row rows[] = {
        {"Tessarine", "Tessarine page", "Price: $299 plus shipping", true},
        {"Velmora", "Velmora page", "Price: $299 plus shipping", true},
        {"Quorvale", "Quorvale page", "Price: $149 plus shipping", true},
        {"Brindlewood", "Brindlewood page", "Price: $99 plus shipping", false},
        {"Specials and Deals!", "Specials page", "", false},
        {"Contact Us", "Contact page", "", false},
    };
    catalogue([&] {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.caption);
            row(r.caption)->setFocus(Qt::MouseFocusReason); // as a click gives it
            EXPECT_EQ(choose(r.caption), QStringList());
            EXPECT_EQ(page(), r.page);
            EXPECT_EQ(label("Label2"), r.price);
            // A screen reader is told the new page and price, and finds the price by name.
            const QString price = *r.price ? QString(r.price) : QStringLiteral("No price");
            EXPECT_EQ(control<QLabel>("Label2")->accessibleName(), price);
            // For Brindlewood this expects "Brindlewood page shown. Price: $99 plus shipping".
            EXPECT_EQ(row(r.caption)->accessibleDescription().trimmed(),
                      QString(r.caption) + " page shown. " + price);
            if (!r.screenshot) {
                EXPECT_EQ(clickAndDismiss(button("BitBtn2")), QStringList());
            }
        }
    });
}

TEST_F(InfoDialog, ViewerIsFilledByEachScreenshotAndClosesOnAClick)
{
    catalogue([&] {
        for (const Screenshot& shot : Screenshots) {
            SCOPED_TRACE(shot.caption);
            choose(shot.caption);
            bool shown = false;
            // Registered before the click below, which runs it; it can therefore safely refer to
            // the loop's locals.
            m_closer.inside("Form4", [&](QDialog& viewer) {
                shown = true;
                EXPECT_EQ(viewer.windowTitle(), "Software Screen Shots");
                EXPECT_EQ(viewer.size(), shot.picture);
                EXPECT_EQ(viewer.size() + TForm4::Frame, shot.outer);
                auto* image = viewer.findChild<platform::ImageBox*>("Image1");
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(image->geometry(), viewer.rect());
                // The expected picture is decoded from the file, as JPEG is lossy and the image
                // painted in SetUp might differ. Both sides need the same pixel format to compare
                // equal.
                EXPECT_EQ(image->picture(), QImage(path("bmps/" + QString(shot.file)))
                                                .convertToFormat(image->picture().format()));
                EXPECT_EQ(
                    image->toolTip(),
                    "Click on Image to Close! Click on Image to Close! Click on Image to Close!");
                QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(100, 100));
                EXPECT_FALSE(viewer.isVisible());
            });
            button("BitBtn2")->click();
            // Without this, a viewer that never opened would pass, since the checks above would
            // not run.
            EXPECT_TRUE(shown);
            EXPECT_EQ(markedRow(), shot.caption);
            EXPECT_EQ(page(), QString(shot.caption) + " page");
        }
    });
}

TEST_F(InfoDialog, SpecialInformationHidesTheListOnlyWhileOpen)
{
    // Leaves a marked row behind: the special information must keep it, while the next catalogue
    // opening clears it.
    catalogue([&] { choose("Velmora"); });
    specialInformation([&](QDialog& dialog) {
        EXPECT_EQ(label("Label1"), "The Tessarine System");
        EXPECT_EQ(page(), "About the Tessarine System");
        EXPECT_FALSE(list()->isVisible());
        EXPECT_FALSE(button("BitBtn2")->isVisible());
        EXPECT_TRUE(button("BitBtn3")->isVisible());
        EXPECT_TRUE(button("BitBtn1")->isVisible());
        EXPECT_EQ(label("Label2"), "");
        EXPECT_EQ(markedRow(), "Velmora");
        dialog.close(); // the close box rather than the Close button
    });
    // The dialog is closed by now, so isVisible() would be false for any child. isHidden() tells
    // whether the widget itself is still hidden.
    EXPECT_FALSE(list()->isHidden());
    EXPECT_FALSE(button("BitBtn2")->isHidden());
    catalogue([&] {
        EXPECT_TRUE(list()->isVisible());
        EXPECT_EQ(markedRow(), "");
    });
}

TEST_F(InfoDialog, MissingIntroAndAboutKeepThePreviousPage)
{
    QFile::remove(path("Texts/Intro.rtf"));
    QFile::remove(path("Texts/About.rtf"));
    catalogue([&] {
        // With no page loaded yet, the edit still holds its initial text, which equals its object
        // name.
        EXPECT_EQ(page(), "RichEdit1");
        choose("Quorvale");
    });
    specialInformation([&](QDialog&) { EXPECT_EQ(page(), "Quorvale page"); });
}

TEST_F(InfoDialog, MissingRowPageIsReportedAndChangesNothing)
{
    QFile::remove(path("Texts/VM.rtf"));
    catalogue([&] {
        choose("Quorvale");
        // The failed choice must leave Quorvale's page and price in place, as checked next.
        EXPECT_EQ(choose("Velmora"), QStringList{"Cannot open file " + path("Texts/VM.rtf")});
        EXPECT_EQ(page(), "Quorvale page");
        EXPECT_EQ(label("Label2"), "Price: $149 plus shipping");
    });
}

TEST_F(InfoDialog, MissingScreenshotIsReportedAndTheViewerStaysClosed)
{
    QFile::remove(path("bmps/tsn1.jpg"));
    catalogue([&] {
        choose("Tessarine");
        EXPECT_EQ(clickAndDismiss(button("BitBtn2")),
                  QStringList{"Cannot open file " + path("bmps/tsn1.jpg")});
        // Sized for the screenshot before it failed to load.
        EXPECT_EQ(m_viewer.size() + TForm4::Frame, QSize(646, 504));
    });
}

TEST_F(InfoDialog, PrintsThePageAsEditedOrNothingWhenCancelled)
{
    const QString pdf = path("page.pdf");
    // Cancelling goes first: once the confirmed pass has written the PDF, its absence could no
    // longer be checked.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        int copies = 0;
        // Stands in for the print dialog: it directs the output to the PDF, and its result says
        // whether the user confirmed.
        m_dialog.printDialog().setRunner([&](QPrinter& printer, QWidget*) {
            copies = printer.copyCount();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return confirm;
        });
        catalogue([&] {
            auto* edit = control<QTextEdit>("RichEdit1");
            // Needed in both passes, because each opening loads the intro again. Typing over the
            // selection replaces the whole text.
            edit->selectAll();
            QTest::keyClicks(edit, "Edited by hand");
            button("BitBtn3")->click();
        });
        // Copies starts at 0 in each pass, so 1 also proves that the runner was called.
        EXPECT_EQ(copies, 1);
        EXPECT_EQ(QFile::exists(pdf), confirm);
    }
    // The "-" makes pdftotext write to standard output instead of a file.
    const QString printed = toolOutput(PDFTOTEXT, {pdf, "-"});
    EXPECT_TRUE(printed.contains("Edited by hand")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("Welcome"));
    // The newline after the 1 keeps counts such as 10 from matching.
    EXPECT_TRUE(toolOutput(PDFINFO, {pdf}).contains(QRegularExpression(R"(Pages:\s+1\n)")));
    // Printing keeps the page; nothing is saved.
    EXPECT_EQ(page(), "Edited by hand");
    EXPECT_FALSE(QFile::exists(path("Texts/temp.rtf")));
}

TEST_F(InfoDialog, SaveWritesThePageToTempRtf)
{
    catalogue([&] {
        auto* edit = control<QTextEdit>("RichEdit1");
        edit->selectAll();
        QTest::keyClicks(edit, "Saved words");
        // Called directly because Button1 is not visible in the catalogue.
        m_dialog.Button1Click();
    });
    QFile file(path("Texts/temp.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument saved;
    // Parsed back instead of compared as raw RTF, so only the text matters and not how the markup
    // is written.
    platform::ReadRichText(file.readAll(), saved);
    EXPECT_EQ(saved.toPlainText(), "Saved words");
}
