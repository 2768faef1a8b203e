// SPDX-License-Identifier: MIT
// own
#include "Printing.h"
#include "RichTextReader.h"
#include "TestPaths.h"
#include "ToolOutput.h"

// Qt
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

// Std
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using support::toolOutput;

// Prints small documents to a PDF and reads it back with command-line tools, so that layout is
// judged on the finished sheets. The fixture's print overwrites one file in a temporary folder,
// and the helpers then ask for its page count, its text or the boxes around its words. Positions
// are in points from the sheet's corner, so the tests add the 10 mm margin before they compare. A
// test has to print before it uses a helper.
struct Word {
    QString text;
    double left = 0; // points from the sheet's left edge
    double right = 0;
};

// The words of a PDF's first page with where they stand, in reading order.
QList<Word> wordsOf(const QString& pdf)
{
    // Captures left edge, right edge and text; the vertical values are matched but not kept. Word
    // takes the text first, which is why group 3 leads below.
    static const QRegularExpression box(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QList<Word> words;
    const QString boxes = toolOutput(PDFTOTEXT, {"-bbox", "-l", "1", pdf, "-"});
    for (const auto& match : box.globalMatch(boxes))
        words.append(
            {match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    return words;
}

int pageCount(const QString& pdf)
{
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(toolOutput(PDFINFO, {pdf}));
    // Returns -1 when the tool printed no page count, which fails the page checks instead of
    // passing as a number of sheets.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int first, int last)
{
    // Pages count from 1 and both ends are included, so equal numbers give one page.
    return toolOutput(PDFTOTEXT,
                      {"-f", QString::number(first), "-l", QString::number(last), pdf, "-"});
}

// An inch has 72 points and 25.4 mm, so the 10 mm margin is about 28.35 points.
constexpr double PointsPerMillimetre = 72 / 25.4;

class Printing : public testing::Test {
protected:
    // A PDF printer on A4 whose printable page leaves 10 mm on every side.
    void print(const QTextDocument& document)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        printer.setDocName("a title that must not be used");
        platform::PrintDocument(document, printer);
    }

    QTemporaryDir m_dir;
    // Uses m_dir, so it has to be declared after it: members are initialised in order of
    // declaration.
    QString m_pdf = m_dir.filePath("page.pdf");
};

} // namespace

TEST_F(Printing, ShortPageOnOneSheet)
{
    QTextDocument document;
    document.setPlainText("Hello printer");
    print(document);
    EXPECT_EQ(pageCount(m_pdf), 1);
    EXPECT_TRUE(pageText(m_pdf, 1, 1).contains("Hello printer"));
}

TEST_F(Printing, LongPageOnAsManySheetsAsItNeeds)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QString("Line %1").arg(i, 3, 10, QChar('0'));
    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 12));
    document.setPlainText(lines.join('\n'));
    print(document);

    const int pages = pageCount(m_pdf);
    ASSERT_GE(pages, 2);
    const QString all = pageText(m_pdf, 1, pages);
    // A line lost at a page break would count 0, and one printed on both sheets 2.
    for (const QString& line : lines)
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
    EXPECT_TRUE(pageText(m_pdf, 1, 1).contains("Line 001"));
    EXPECT_TRUE(pageText(m_pdf, pages, pages).contains("Line 150"));
}

TEST_F(Printing, TextStartsAtTheCornerOfThePrintablePage)
{
    QTextDocument document;
    document.setPlainText("Corner");
    print(document);
    const QString boxes = toolOutput(PDFTOTEXT, {"-bbox", m_pdf, "-"});
    const auto word =
        QRegularExpression(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)")re").match(boxes);
    ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
    const double margin = 10 * PointsPerMillimetre;
    EXPECT_NEAR(word.captured(1).toDouble(), margin, 3.0);
    // The height gets more room than the left edge, because the top of a word's box need not meet
    // the top of its line.
    EXPECT_NEAR(word.captured(2).toDouble(), margin, 6.0);
}

// The fixture gives the printer a title beforehand, so a PDF without one shows that PrintDocument
// removed it.
TEST_F(Printing, JobHasNoTitle)
{
    QTextDocument document;
    document.setPlainText("x");
    print(document);
    // Skips blanks and tabs but no line breaks, so an empty title cannot match the text of the
    // following line.
    const auto title =
        QRegularExpression(R"(^Title:[ \t]*(\S.*)$)", QRegularExpression::MultilineOption)
            .match(toolOutput(PDFINFO, {m_pdf}));
    EXPECT_FALSE(title.hasMatch()) << title.captured(1).toStdString();
}

// Indents are as wide on paper as on screen: an inch of indent prints as 72 points.
TEST_F(Printing, IndentsKeepTheirSizeOnPaper)
{
    enum class Edge { Left, Right };
    struct Row {
        const char* name;
        const char* rtf;
        const char* word;
        Edge edge;
        // Measured inwards from either edge, so a right indent is positive too.
        double points; // between that edge of the printable page and the word
    };
    // RTF measures in twentieths of a point: 720 is 36 points. The first line adds both values, 36
    // + 36 = 72, and the line after the break stands at 36.
    const char* firstLine = R"({\rtf1\li720\fi720 First\line Next\par})";
    // The first line starts at 1440 - 1080 = 360, which is 18 points, and the lines under it at
    // 72.
    const char* hanging = R"({\rtf1\li1440\fi-1080 Hanging\line Body\par})";
    // The bullet stands at 1080 - 360 = 720, or 36 points, and the tab carries the item to the
    // left indent, 1080 or 54 points.
    const char* list = R"({\rtf1{\fonttbl{\f0 DejaVu Sans;}{\f1\fcharset2 Symbol;}})"
                       R"({\pntext\f1\'b7\tab}\f0\fi-360\li1080 Item\par})";
    const Row rows[] = {
        {"left indent", R"({\rtf1\li1440 Indented\par})", "Indented", Edge::Left, 72},
        {"first line indent", firstLine, "First", Edge::Left, 72},
        {"lines after the first line", firstLine, "Next", Edge::Left, 36},
        {"hanging indent", hanging, "Hanging", Edge::Left, 18},
        {"lines under a hanging one", hanging, "Body", Edge::Left, 72},
        {"list bullet", list, "\u2022", Edge::Left, 36},
        {"list item after its bullet", list, "Item", Edge::Left, 54},
        {"right indent", R"({\rtf1\qr\ri1440 Right\par})", "Right", Edge::Right, 72},
    };
    const double margin = 10 * PointsPerMillimetre;
    const double pageWidth = 210 * PointsPerMillimetre;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument document;
        document.setDefaultFont(QFont("DejaVu Sans", 12));
        platform::ReadRichText(row.rtf, document);
        print(document);
        const QList<Word> words = wordsOf(m_pdf);
        const QString want = QString::fromUtf8(row.word);
        const auto word = std::ranges::find(words, want, &Word::text);
        // Ends the test when the word is not on the page, since the lines below read its position.
        ASSERT_NE(word, words.end()) << want.toStdString();
        const double points =
            row.edge == Edge::Left ? word->left - margin : pageWidth - margin - word->right;
        // Letters do not quite fill their boxes, so 3 points are allowed, far less than the 18
        // between neighbouring indents.
        EXPECT_NEAR(points, row.points, 3.0);
    }
}
