// SPDX-License-Identifier: MIT
// own
#include "Printing.h"
#include "TestPaths.h"

// Qt
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

// Std
#include <gtest/gtest.h>

namespace {

// Prints documents to a PDF through platform::PrintDocument and inspects the file with the
// external tools named by PDFINFO and PDFTOTEXT. The fixture's print must come first in each test,
// since the helpers read the file it leaves at m_pdf.
QString run(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks until the tool ends or Qt's default timeout passes; a tool that never started yields
    // an empty string.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(run(PDFINFO, {pdf}));
    // -1 stands for no readable page count, so it fails both the equality and the minimum checks.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int first, int last)
{
    // Pages count from 1 and both ends are included; the final "-" sends the text to standard
    // output.
    return run(PDFTOTEXT, {"-f", QString::number(first), "-l", QString::number(last), pdf, "-"});
}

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
    // Built from m_dir, so it must stay declared after it.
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
    const QString boxes = run(PDFTOTEXT, {"-bbox", m_pdf, "-"});
    const auto word = QRegularExpression(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)")re").match(boxes);
    ASSERT_TRUE(word.hasMatch()) << boxes.toStdString();
    // 10 mm in PDF points, about 28.35.
    const double margin = 10 / 25.4 * 72;
    EXPECT_NEAR(word.captured(1).toDouble(), margin, 3.0);
    EXPECT_NEAR(word.captured(2).toDouble(), margin, 6.0);
}

TEST_F(Printing, JobHasNoTitle)
{
    QTextDocument document;
    document.setPlainText("x");
    print(document);
    // [ \t]* stays on the title's own line, where \s* could run on and capture the next one.
    const auto title = QRegularExpression(R"(^Title:[ \t]*(\S.*)$)", QRegularExpression::MultilineOption)
                           .match(run(PDFINFO, {m_pdf}));
    EXPECT_FALSE(title.hasMatch()) << title.captured(1).toStdString();
}
