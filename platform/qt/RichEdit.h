// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QTextEdit>

class QPrinter;

namespace platform {

// The rich-text box: an editable page that loads and saves rich-text files and prints itself.
// Tab types a tab, and the vertical scroll bar is always there.
class RichEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit RichEdit(QWidget* parent = nullptr);

    // Replaces the page with the file's content, or throws EFOpenError and leaves the page as it
    // was.
    void loadFromFile(const QString& fullName);
    // Writes the page as rich text, replacing the file; throws Exception when it cannot be written.
    void saveToFile(const QString& fullName) const;
    // Prints the page as shown, edits included.
    void printTo(QPrinter& printer) const;
};

} // namespace platform
