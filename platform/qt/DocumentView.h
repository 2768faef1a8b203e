// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

// Std
#include <vector>

namespace platform {

// A page of rich text to read, not to edit. A caret moves through it as in an editor (arrows,
// Page Down, Ctrl+Home), so a screen reader follows it line by line, Up and Down in reading order
// through tables too; Tab and Shift+Tab go from link to link and then on out of the page (Shift+Tab
// into it lands on its last link), and Enter or a click opens a link. A screen reader
// is told a link by its title (or its text) and a picture by its title, in place of the
// picture. Titles come from the page's own title attributes.
class DocumentView : public QTextEdit {
    Q_OBJECT

public:
    explicit DocumentView(QWidget* parent = nullptr);

    // Replaces the page, staying at the place scrolled to.
    void setPage(const QString& html);

    // A place Tab stops at: a link's text, from start to end in the document.
    struct LinkStop {
        int start;
        int end;
        QUrl url;
        QString spoken; // what a screen reader says of it
    };
    const std::vector<LinkStop>& linkStops() const;
    // The link the caret is in or has selected, if any.
    QUrl linkAtCaret() const;

    // The page's text as a screen reader reads it, pictures told by their titles, and the
    // mapping between its places and the document's.
    const QString& spokenText() const;
    int spokenFromDocument(int position) const;
    int documentFromSpoken(int offset) const;

signals:
    void linkActivated(const QUrl& url);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl linkAt(int position) const;
    void selectStop(const LinkStop& stop);
    void moveByLine(bool down, QTextCursor::MoveMode mode);
    void forget();
    void build() const;

    // Worked out on first use after each change of the page.
    struct Picture {
        int position; // of its object character in the document
        int length;   // of its title in the spoken text
    };
    mutable bool m_built = false;
    mutable std::vector<LinkStop> m_stops;
    mutable std::vector<Picture> m_pictures;
    mutable QString m_spoken;
    QUrl m_pressed;
    QPoint m_pressedAt;
    int m_lineX = -1; // where the caret keeps to across lines, while it moves line by line
};

} // namespace platform
