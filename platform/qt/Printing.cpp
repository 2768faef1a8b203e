// SPDX-License-Identifier: MIT
// own
#include "Printing.h"
#include "Errors.h"
#include "FileBytes.h"

// Qt
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#if QT_CONFIG(printdialog)
#include <QPrintDialog>
#endif

namespace platform {

namespace {

// Pixels per inch of the screen that documents are set for; the layout scales fonts, pictures,
// tab stops and vertical spacing from it to the printer's resolution.
constexpr qreal ScreenDpi = 96;

// The layout takes paragraphs' side margins and first-line indents as the printer's own pixels,
// which would print them a dozen times too narrow: they are brought to the printer's scale here.
void scaleIndents(QTextDocument& document, qreal factor)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.leftMargin() == 0 && format.rightMargin() == 0 && format.textIndent() == 0)
            continue;
        format.setLeftMargin(format.leftMargin() * factor);
        format.setRightMargin(format.rightMargin() * factor);
        format.setTextIndent(format.textIndent() * factor);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// The document laid out for the device, one page after another.
void printPages(const QTextDocument& document, QPagedPaintDevice& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception("Printer selected is not valid");

    // Lay a copy out for the printer, so the page on screen keeps its own layout.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    scaleIndents(*copy, printer.logicalDpiX() / ScreenDpi);
    copy->setDocumentMargin(0);
    const QSizeF page(printer.width(), printer.height());
    copy->setPageSize(page);

    const int pages = copy->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        const QRectF area(QPointF(0, i * page.height()), page);
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        // A line that only touches the page edge belongs to the neighbouring sheet.
        context.clip = area.adjusted(0, 0.5, 0, -0.5);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
}

} // namespace

void PrintJob(QPrinter& printer, const std::function<void(QPagedPaintDevice& device)>& paint)
{
    const QString fileName = printer.outputFileName();
    if (fileName.isEmpty() || printer.outputFormat() != QPrinter::PdfFormat) {
        paint(printer);
        return;
    }
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pages);
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        paint(pdf);
    }
    if (ReplaceFile(fileName, pages.data()))
        throw Exception(formatMessage("Unable to write to %s", fileName.toStdString()));
}

void PrintDocument(const QTextDocument& document, QPrinter& printer)
{
    printer.setDocName(QString());
    PrintJob(printer, [&document](QPagedPaintDevice& device) { printPages(document, device); });
}

PrintDialog::PrintDialog(QWidget* parent) : m_parent(parent)
{
    m_runner = [](QPrinter& printer, QWidget* owner) {
#if QT_CONFIG(printdialog)
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
#else
        Q_UNUSED(printer);
        Q_UNUSED(owner);
        return false;
#endif
    };
}

PrintDialog::~PrintDialog() = default;

bool PrintDialog::execute(QWidget* owner)
{
    QPrinter& target = printer();
    target.setCopyCount(m_copies);
    return m_runner(target, owner ? owner : m_parent);
}

QPrinter& PrintDialog::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

} // namespace platform
