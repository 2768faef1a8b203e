// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QtPrintSupport/qtprintsupportglobal.h>

// Std
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

namespace platform {

// Prints a document on the printer's whole printable page, as many sheets as it needs, under
// an empty job title. Throws Exception when the printer cannot be started.
void PrintDocument(const QTextDocument& document, QPrinter& printer);

// Runs one print job: paint draws every page on the device it is given. A printer that prints
// to a file gets the pages as a PDF made in memory, which replaces the file only when whole
// (ReplaceFile), so a full disk leaves an earlier file as it was; that failure throws
// Exception "Unable to write to <file>".
void PrintJob(QPrinter& printer, const std::function<void(QPagedPaintDevice& device)>& paint);

// The print dialog as a form holds it: execute() asks the person where and how to print and
// says whether to go ahead. The answer comes from a runner, which tests replace so that no
// dialog is shown.
class PrintDialog {
public:
    using Runner = std::function<bool(QPrinter& printer, QWidget* parent)>;

    explicit PrintDialog(QWidget* parent = nullptr);
    ~PrintDialog();
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;

    void setCopies(int copies) { m_copies = copies; }
    void setRunner(Runner runner) { m_runner = std::move(runner); }
    // The dialog opens over the owner given, else over the form's window.
    bool execute(QWidget* owner = nullptr);
    // The printer chosen by the last execute(); created on first use, since looking printers
    // up can be slow.
    QPrinter& printer();

private:
    QWidget* m_parent;
    int m_copies = 1;
    Runner m_runner;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace platform
