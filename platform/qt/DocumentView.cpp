// SPDX-License-Identifier: MIT
// own
#include "DocumentView.h"
#include "Accessible.h"

// Qt
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// Std
#include <algorithm>

namespace platform {

namespace {

// Shows a rich-text page with a caret and lets assistive technology read it as plain text. Two
// kinds of place are in use: positions in the document, where a picture is one character, and
// offsets in the spoken text, where it is as long as its title. build() walks the document on
// first use after a change and keeps the links, the pictures and the spoken text; forget() marks
// them stale. The accessible interface speaks in offsets and converts them through
// spokenFromDocument() and documentFromSpoken(), while Tab, the arrows, Enter and the mouse work
// in document positions and end in a moved caret or in linkActivated.
bool isBreak(QChar c)
{
    // Paragraph ends, line breaks and the marks where tables and their cells begin and end.
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' ||
           (c.unicode() >= 0xfdd0 && c.unicode() <= 0xfdd2);
}

// The page as a screen reader meets it: its text, with the caret, the selection, lines and
// characters' places in the spoken text's own offsets.
class DocumentInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentInterface(DocumentView* view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    // The cast holds because documentInterface() makes this object only for a widget that
    // qobject_cast has found to be a DocumentView.
    DocumentView* view() const { return static_cast<DocumentView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base matters: the caller gets a void pointer and takes it for a
        // QAccessibleTextInterface, whose part of the object does not start where this does.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The role given in the constructor is that of editable text, so the state has to say that
        // this text can be selected but not changed.
        s.readOnly = true;
        s.editable = false;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The scroll bars are the view's own children; a review of the page needs only its text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // The view has one selection at most, so an index other than 0, like a missing selection,
        // leaves both ends at 0.
        const QTextCursor c = view()->textCursor();
        if (index == 0 && c.hasSelection()) {
            *start = view()->spokenFromDocument(c.selectionStart());
            *end = view()->spokenFromDocument(c.selectionEnd());
        }
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        // Clearing the selection leaves the caret where it was, at the end that moved last.
        QTextCursor c = view()->textCursor();
        c.clearSelection();
        view()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override
    {
        // The start becomes the anchor and the end the caret, so a start after the end selects
        // backwards. Two offsets inside one picture's title fall on the same document position and
        // select nothing; the whole title selects the picture.
        QTextCursor c = view()->textCursor();
        c.setPosition(view()->documentFromSpoken(start));
        c.setPosition(view()->documentFromSpoken(end), QTextCursor::KeepAnchor);
        view()->setTextCursor(c);
    }

    int cursorPosition() const override
    {
        return view()->spokenFromDocument(view()->textCursor().position());
    }
    void setCursorPosition(int position) override
    {
        QTextCursor c = view()->textCursor();
        c.setPosition(view()->documentFromSpoken(position));
        view()->setTextCursor(c);
    }

    QString text(int start, int end) const override
    {
        const QString& all = view()->spokenText();
        // A negative end means the end of the text. The start is clamped first because it is the
        // lower bound for the end: a reversed range then gives an empty string, not a negative
        // length.
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end < 0 ? int(all.size()) : end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(view()->spokenText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override
    {
        // The base class has only the plain text to go by, which does not show where lines wrap;
        // lines are therefore taken from the layout.
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        lineAround(offset, start, end);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        int lineStart = 0;
        int lineEnd = 0;
        lineAround(offset, &lineStart, &lineEnd);
        if (lineStart == 0) {
            *start = *end = -1;
            return {};
        }
        // The character just before a line's start belongs to the line above, as its break or its
        // last letter, so the line round it is the one wanted.
        lineAround(lineStart - 1, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        int lineStart = 0;
        int lineEnd = 0;
        lineAround(offset, &lineStart, &lineEnd);
        if (lineEnd >= characterCount()) {
            *start = *end = -1;
            return {};
        }
        // The end is exclusive, so it is already the first offset of the next line. In "ab", a
        // break and "cd", the line round offset 0 is 0 to 3, and the line round 3 is 3 to 5.
        lineAround(lineEnd, start, end);
        return text(*start, *end);
    }

    QRect characterRect(int offset) const override
    {
        // The rectangle is the caret's at that place, moved from the viewport to the screen. The
        // characters of a picture's title share the picture's one place.
        QTextCursor c(view()->document());
        c.setPosition(view()->documentFromSpoken(offset));
        const QRect r = view()->cursorRect(c);
        return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // cursorForPosition() gives the nearest caret place, so a point beside the text still
        // yields an offset.
        const QPoint inside = view()->viewport()->mapFromGlobal(point);
        return view()->spokenFromDocument(view()->cursorForPosition(inside).position());
    }
    void scrollToSubstring(int start, int) override
    {
        // ensureCursorVisible() scrolls to the caret, so the caret has to go to the start of the
        // substring first; a selection is dropped by that.
        QTextCursor c = view()->textCursor();
        c.setPosition(view()->documentFromSpoken(start));
        view()->setTextCursor(c);
        view()->ensureCursorVisible();
    }
    // One run without attributes over the whole text: a reader that splits the text by its
    // runs loses no character.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // The laid-out line round the offset, with the break that ends it; a picture's title counts
    // whole.
    void lineAround(int offset, int* start, int* end) const
    {
        const QString& all = view()->spokenText();
        const int count = int(all.size());
        // An empty text has no last character, and the clamp below would get an upper bound of -1.
        if (count == 0) {
            *start = *end = 0;
            return;
        }
        // A caret at the very end stands at offset count, which is no character; it counts as
        // being on the last one.
        offset = std::clamp(offset, 0, count - 1);
        const int position = view()->documentFromSpoken(offset);
        const QTextBlock block = view()->document()->findBlock(position);
        int from = position;
        int to = position;
        if (block.isValid() && block.layout() && block.layout()->lineCount() > 0) {
            // The layout counts from the start of its block, the document from the start of the
            // page: hence the subtraction here and the addition below.
            const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
            if (line.isValid()) {
                from = block.position() + line.textStart();
                to = from + line.textLength();
            } else {
                from = block.position();
                // A block's length includes its paragraph end, which is left out here and taken in
                // by the break test below.
                to = block.position() + block.length() - 1;
            }
        }
        *start = view()->spokenFromDocument(from);
        *end = std::max(*start, view()->spokenFromDocument(to));
        if (*end < count && isBreak(all[*end]))
            ++*end;
        // A break between paragraphs is a line of its own.
        if (offset < *start || offset >= *end) {
            *start = offset;
            *end = offset + 1;
        }
    }
};

QAccessibleInterface* documentInterface(const QString& key, QObject* object)
{
    // Qt asks the factory by class name, and null leaves the object to other factories. The name
    // compared includes the namespace, as the meta-object gives it. Qt's accessibility cache owns
    // the interface returned.
    if (key != QLatin1String(DocumentView::staticMetaObject.className()))
        return nullptr;
    auto* view = qobject_cast<DocumentView*>(object);
    return view ? new DocumentInterface(view) : nullptr;
}

} // namespace

DocumentView::DocumentView(QWidget* parent) : QTextEdit(parent)
{
    // A static's initialiser runs once, so the factory is installed with the first view and not
    // again with later ones.
    static const bool installed = [] {
        QAccessible::installFactory(&documentInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setReadOnly(true);
    // These come after setReadOnly(), which sets interaction flags of its own. Selection by
    // keyboard is what gives a read-only page a caret to move.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setTabChangesFocus(true);
    // Without tracking, move events come only while a button is held, and the pointer would not
    // change over a link.
    viewport()->setMouseTracking(true);
    // The connection is to the document the view has now; setHtml() refills that same document, so
    // it lasts from page to page.
    connect(document(), &QTextDocument::contentsChanged, this, &DocumentView::forget);
}

void DocumentView::setPage(const QString& html)
{
    // Read before setHtml(), which does not keep the place. Put back afterwards, the scroll bar
    // cuts the value to its new range, so a shorter page shows its end.
    const int scrolled = verticalScrollBar()->value();
    setHtml(html);
    forget();
    verticalScrollBar()->setValue(scrolled);
    // The caret stays in sight, where the reader was.
    QTextCursor top = cursorForPosition(QPoint(0, 0));
    top.clearSelection();
    setTextCursor(top);
}

void DocumentView::forget()
{
    // The lists stay as they are until the next build(), which refills them in place; references
    // from linkStops() and spokenText() should not be kept across a change of the page.
    m_built = false;
}

void DocumentView::build() const
{
    if (m_built)
        return;
    m_built = true;
    m_stops.clear();
    m_pictures.clear();
    m_spoken.clear();
    const QTextDocument* doc = document();
    const QString raw = doc->toRawText();
    m_spoken.reserve(raw.size());
    // The next document position to account for. Each position adds one character to the spoken
    // text, except a picture's, which adds its title; the two mappings rest on this.
    int position = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // The raw text between blocks holds their breaks and the tables' marks.
        while (position < block.position() && position < raw.size()) {
            m_spoken += u'\n';
            ++position;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text();
            if (format.isImageFormat()) {
                // Neighbouring pictures of one format share a fragment, one object character each,
                // so each gets its own entry. A picture without a title is entered with length 0
                // and adds nothing.
                for (int i = 0; i < text.size(); ++i) {
                    const QString title = format.toolTip();
                    m_pictures.push_back({fragment.position() + i, int(title.size())});
                    m_spoken += title;
                }
            } else {
                // Characters are replaced one for one, never dropped, so that offsets after them
                // still match.
                for (QChar c : text)
                    m_spoken += c == QChar::ObjectReplacementCharacter ? u' '
                                : isBreak(c)                           ? u'\n'
                                : c == QChar::Nbsp                     ? u' '
                                                                       : c;
            }
            if (format.isAnchor() && !format.isImageFormat() && !text.trimmed().isEmpty()) {
                const QUrl url(format.anchorHref());
                const int start = fragment.position();
                const int end = start + fragment.length();
                // A change of format inside a link splits it into fragments. "Read " at 10 to 15
                // and a bold "more" at 15 to 19 with the same address become one stop, 10 to 19. A
                // title is already whole from the first fragment, so only plain text is added on.
                if (!m_stops.empty() && m_stops.back().url == url && m_stops.back().end == start) {
                    m_stops.back().end = end;
                    if (format.toolTip().isEmpty())
                        m_stops.back().spoken += text;
                } else {
                    m_stops.push_back(
                        {start, end, url, format.toolTip().isEmpty() ? text : format.toolTip()});
                }
            }
            position = fragment.position() + fragment.length();
        }
    }
    while (position < raw.size()) {
        m_spoken += u'\n';
        ++position;
    }
    // The document ends in a paragraph end no caret can pass.
    if (m_spoken.endsWith(u'\n'))
        m_spoken.chop(1);
}

const std::vector<DocumentView::LinkStop>& DocumentView::linkStops() const
{
    build();
    return m_stops;
}

const QString& DocumentView::spokenText() const
{
    build();
    return m_spoken;
}

int DocumentView::spokenFromDocument(int position) const
{
    build();
    int offset = position;
    // Pictures are in document order, so the first at or past the position ends the search. With a
    // picture at 5 titled "Logo", position 5 stays 5 and position 6 becomes 9, as the title takes
    // offsets 5 to 8.
    for (const Picture& picture : m_pictures) {
        if (picture.position >= position)
            break;
        offset += picture.length - 1;
    }
    return std::clamp(offset, 0, int(m_spoken.size()));
}

int DocumentView::documentFromSpoken(int offset) const
{
    build();
    // How far the spoken text has run ahead of the document so far. With "Logo" at 5, offsets 5 to
    // 8 all give 5, while 9 is past the title and gives 9 - 3 = 6.
    int shift = 0;
    for (const Picture& picture : m_pictures) {
        const int at = picture.position + shift; // the picture's title starts here
        if (offset < at)
            break;
        if (offset < at + picture.length)
            return picture.position;
        shift += picture.length - 1;
    }
    // The character count includes the final paragraph end, so the last place a cursor can take is
    // one less.
    return std::clamp(offset - shift, 0, std::max(0, document()->characterCount() - 1));
}

QUrl DocumentView::linkAt(int position) const
{
    for (const LinkStop& stop : linkStops())
        if (position >= stop.start && position < stop.end)
            return stop.url;
    // A picture that is a link opens it too.
    const QTextBlock block = document()->findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length() &&
            fragment.charFormat().isAnchor())
            return QUrl(fragment.charFormat().anchorHref());
    }
    return {};
}

QUrl DocumentView::linkAtCaret() const
{
    const QTextCursor c = textCursor();
    // A link selected by Tab has the caret at its end, which linkAt() no longer counts as inside;
    // the start of the selection does lie in it.
    if (c.hasSelection())
        return linkAt(c.selectionStart());
    return linkAt(c.position());
}

bool DocumentView::focusNextPrevChild(bool next)
{
    const std::vector<LinkStop>& stops = linkStops();
    const QTextCursor c = textCursor();
    const int from = c.hasSelection() ? c.selectionStart() : c.position();
    const LinkStop* found = nullptr;
    if (next) {
        // With a selection the search goes strictly past its start, or Tab would find the link it
        // has just selected again. A bare caret also takes a link that starts right at it.
        for (const LinkStop& stop : stops)
            if (c.hasSelection() ? stop.start > from : stop.start >= from) {
                found = &stop;
                break;
            }
    } else {
        // Going back takes the last link that starts before the caret, so from the middle of a
        // link it selects that same link first.
        for (auto it = stops.rbegin(); it != stops.rend(); ++it)
            if (it->start < from) {
                found = &*it;
                break;
            }
    }
    // With no link left in this direction, the base class moves the focus out of the page.
    if (!found)
        return QTextEdit::focusNextPrevChild(next);
    selectStop(*found);
    return true;
}

void DocumentView::selectStop(const LinkStop& stop)
{
    QTextCursor selected(document());
    selected.setPosition(stop.start);
    selected.setPosition(stop.end, QTextCursor::KeepAnchor);
    setTextCursor(selected);
    ensureCursorVisible();
    // The title may differ from the words selected, so it is announced outright.
    announce(stop.spoken + QStringLiteral(", link"));
}

void DocumentView::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Only Shift+Tab moves the caret on entry; other ways in leave it where the reader had it.
    if (event->reason() == Qt::BacktabFocusReason && !linkStops().empty())
        selectStop(linkStops().back());
}

// A table's Down goes to the cell below, past the words beside a picture; a reader goes on to
// the next line of the text, whichever cell it is in.
void DocumentView::moveByLine(bool down, QTextCursor::MoveMode mode)
{
    QTextCursor c = textCursor();
    QTextBlock block = c.block();
    if (!block.layout() || block.layout()->lineCount() == 0) {
        c.movePosition(down ? QTextCursor::Down : QTextCursor::Up, mode);
        setTextCursor(c);
        return;
    }
    const QTextLine line = block.layout()->lineForTextPosition(c.positionInBlock());
    // Kept from the first step of a run of Up and Down, so that passing a short line does not lose
    // the column. It is measured within the block, so in a table it is a place within the cell.
    if (m_lineX < 0)
        m_lineX = int(line.cursorToX(c.positionInBlock()));
    int number = line.lineNumber() + (down ? 1 : -1);
    // Past a block's first or last line the walk goes on in document order, from cell to cell,
    // entering a block at its first line going down and at its last going up.
    while (number < 0 || number >= block.layout()->lineCount()) {
        block = down ? block.next() : block.previous();
        if (!block.isValid()) {
            c.movePosition(down ? QTextCursor::End : QTextCursor::Start, mode);
            setTextCursor(c);
            return;
        }
        if (block.isVisible() && block.layout() && block.layout()->lineCount() > 0)
            number = down ? 0 : block.layout()->lineCount() - 1;
    }
    const QTextLine target = block.layout()->lineAt(number);
    // The result counts from the block's start. On a wrapped line holding 0 to 19 it can be 20,
    // which is then pulled back to 19; a block's last line may keep its end.
    int at = target.xToCursor(m_lineX);
    // The caret stays in the line: past its end is the next line's start.
    if (at >= target.textStart() + target.textLength() && number + 1 < block.layout()->lineCount())
        at = target.textStart() + target.textLength() - 1;
    c.setPosition(block.position() + at, mode);
    setTextCursor(c);
    ensureCursorVisible();
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    const bool vertical = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    // Shift extends the selection and the keypad flag makes no difference; with Ctrl or Alt the
    // key goes on to the base class.
    if (vertical && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        moveByLine(event->key() == Qt::Key_Down, event->modifiers() & Qt::ShiftModifier
                                                     ? QTextCursor::KeepAnchor
                                                     : QTextCursor::MoveAnchor);
        return;
    }
    // Any other key ends the run of line moves, so the next Up or Down measures its column afresh.
    m_lineX = -1;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QUrl url = linkAtCaret();
        if (!url.isEmpty()) {
            emit linkActivated(url);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    m_lineX = -1;
    // A press of another button stores an empty address, which the release takes as no link.
    m_pressed =
        event->button() == Qt::LeftButton ? QUrl(anchorAt(event->position().toPoint())) : QUrl();
    m_pressedAt = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

void DocumentView::mouseMoveEvent(QMouseEvent* event)
{
    const bool onLink = !anchorAt(event->position().toPoint()).isEmpty();
    viewport()->setCursor(onLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    QTextEdit::mouseMoveEvent(event);
}

// A click opens the link it began on; a drag that selects words opens nothing.
void DocumentView::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    // Taking the address out leaves none behind for a later release that had no press of its own.
    const QUrl pressed = std::exchange(m_pressed, QUrl());
    const QPoint at = event->position().toPoint();
    // A hand that trembles by less than the system's drag distance still clicks. Only the places
    // of press and release are compared, not the path between them.
    const bool dragged = (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance();
    if (event->button() == Qt::LeftButton && !pressed.isEmpty() && !dragged &&
        QUrl(anchorAt(at)) == pressed)
        emit linkActivated(pressed);
}

} // namespace platform
