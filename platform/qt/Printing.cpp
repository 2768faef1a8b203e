// SPDX-License-Identifier: MIT
// own
#include "Printing.h"
#include "Errors.h"

// Qt
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#if QT_CONFIG(printdialog)
#include <QPrintDialog>
#endif

namespace platform {

void PrintDocument(const QTextDocument& document, QPrinter& printer)
{
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception("Printer selected is not valid");

    // Lay a copy out for the printer, so the page on screen keeps its own layout.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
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

bool PrintDialog::execute()
{
    QPrinter& target = printer();
    target.setCopyCount(m_copies);
    return m_runner(target, m_parent);
}

QPrinter& PrintDialog::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

} // namespace platform
