// SPDX-License-Identifier: MIT
// The platform's controls as a screen reader reads them and a keyboard moves through them.

// own
#include "Accessible.h"
#include "DocumentView.h"
#include "SpinEdit.h"

// Qt
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

// Std
#include <gtest/gtest.h>

namespace {

// A narrow page with a picture that is a link, its text link beside it, a paragraph long
// enough to wrap, and a second link.
const char* const Page =
    "<p>The reading of Nell</p>"
    "<table><tr><td><a href=\"link:0\"><img src=\"card\" width=\"20\" height=\"20\" "
    "title=\"The Ace of Hearts\"></a></td>"
    "<td><p><a href=\"link:0\" title=\"Birth Card: the Ace of Hearts\"><b>Your Birth Card is "
    "the Ace of Hearts.</b></a></p>"
    "<p>One two three four five six seven eight nine ten eleven twelve thirteen fourteen "
    "fifteen sixteen seventeen eighteen nineteen twenty.</p></td></tr></table>"
    "<p>Then <a href=\"link:1\">the Two of Clubs</a>.</p>";

// Shows the platform's controls and questions them through QAccessible, as a screen reader would,
// while QTest supplies keys and clicks. This fixture holds one fixed page whose text is read
// whole, line by line and at the caret; the Tab test builds its own window around the same page to
// follow the focus in and out. The spin edit and the announcements are checked apart from it.
// Tests that depend on focus wait for their window to become active first.
struct Page1 {
    Page1()
    {
        // The name must match src="card" in the page for the picture to be found in the document.
        // Its pixels are left unset, as the tests use just its size and place.
        view.document()->addResource(QTextDocument::ImageResource, QUrl("card"),
                                     QImage(20, 20, QImage::Format_RGB32));
        // Narrow enough for the paragraph of twenty numbers to wrap, which the line test counts
        // on.
        view.resize(260, 400);
        view.setPage(Page);
        view.show();
    }
    // Null if the view has no accessible interface or no text part, so callers assert first. Qt
    // owns the result, which is good only while the view lives and must not be deleted.
    QAccessibleTextInterface* text()
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
        return iface ? iface->textInterface() : nullptr;
    }
    platform::DocumentView view;
};

// Every line of the spoken text, walking by line as a screen reader does.
QStringList lines(QAccessibleTextInterface* text)
{
    QStringList found;
    int start = 0;
    int end = 0;
    found << text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    // Bounded, so that an interface that never reports the end fails a test instead of hanging it.
    for (int guard = 0; guard < 200; ++guard) {
        // end is one past the current line, so end - 1 is still inside it and the line after is
        // the next one. Passing end itself would start in the next line and skip it.
        const QString next =
            text->textAfterOffset(end - 1, QAccessible::LineBoundary, &start, &end);
        if (start < 0)
            break;
        found << next;
    }
    return found;
}

TEST(DocumentView, IsAReadOnlyTextWhosePicturesReadAsTheirTitles)
{
    Page1 page;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&page.view);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().multiLine);
    EXPECT_TRUE(iface->state().focusable);
    QAccessibleTextInterface* text = page.text();
    ASSERT_TRUE(text);
    const QString all = text->text(0, text->characterCount());
    EXPECT_TRUE(all.startsWith("The reading of Nell\n")) << all.toStdString();
    EXPECT_TRUE(all.contains("\nThe Ace of Hearts\nYour Birth Card is")) << all.toStdString();
    // Marks that QTextDocument keeps in its own text, such as the replacement character for a
    // picture, must reach the reader as words or plain line breaks.
    for (QChar hidden : {QChar(QChar::ObjectReplacementCharacter), QChar(0xfdd0), QChar(0xfdd1),
                         QChar(QChar::ParagraphSeparator), QChar(QChar::Nbsp)})
        EXPECT_FALSE(all.contains(hidden)) << std::hex << int(hidden.unicode());
    EXPECT_TRUE(all.endsWith("Then the Two of Clubs.")) << all.toStdString();

    // The lines join up to the whole text, and the long paragraph wraps over several.
    const QStringList read = lines(text);
    // Joining without a separator shows that the lines neither overlap nor leave gaps, and that
    // each carries its own line break.
    EXPECT_EQ(read.join(QString()), all);
    EXPECT_TRUE(read.contains("The Ace of Hearts\n")) << read.join('|').toStdString();
    // Unwrapped, the paragraph would be one line and count once, so two or more hits mean it is
    // read in the lines it wraps to.
    const auto wrapped = std::count_if(read.begin(), read.end(), [](const QString& line) {
        return line.contains("seven") || line.contains("twenty");
    });
    EXPECT_GE(wrapped, 2) << read.join('|').toStdString();
}

TEST(DocumentView, TheCaretMovesByLineAndKeepsThePictureWhole)
{
    Page1 page;
    page.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page.view));
    QAccessibleTextInterface* text = page.text();
    ASSERT_TRUE(text);
    const QString all = text->text(0, text->characterCount());
    auto lineAtCaret = [&] {
        int start = 0;
        int end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    };
    QTest::keyClick(&page.view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), 0);
    // Picture and text stand side by side on screen but are separate lines to the caret: one Down
    // reaches the picture, the next the text in the other cell.
    QTest::keyClick(&page.view, Qt::Key_Down);
    EXPECT_EQ(lineAtCaret(), "The Ace of Hearts\n");
    QTest::keyClick(&page.view, Qt::Key_Down);
    EXPECT_TRUE(lineAtCaret().startsWith("Your Birth Card")) << lineAtCaret().toStdString();
    QTest::keyClick(&page.view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), text->characterCount());

    // A reader placing the caret inside the picture's title lands on the picture.
    const int title = int(all.indexOf("Ace of Hearts\n"));
    // title lies 4 characters into "The Ace of Hearts". The line break in the search picks out the
    // picture, as the link's own text has a full stop after Hearts.
    text->setCursorPosition(title);
    EXPECT_EQ(text->cursorPosition(), all.indexOf("The Ace of Hearts"));
    // The title takes 17 characters in the spoken text but the picture is one in the document, so
    // a place after it checks that offsets are converted between the two. The block's text shows
    // where the real cursor went.
    text->setCursorPosition(int(all.indexOf("Your Birth")));
    EXPECT_EQ(text->cursorPosition(), all.indexOf("Your Birth"));
    EXPECT_EQ(page.view.textCursor().block().text(), "Your Birth Card is the Ace of Hearts.");
}

TEST(DocumentView, TabGoesFromLinkToLinkSpeakingEachThenLeaves)
{
    QWidget window;
    // Creation order gives Qt's default tab order, so Before, the view and After must be made in
    // this order.
    auto* before = new QPushButton("Before", &window);
    auto* view = new platform::DocumentView(&window);
    auto* after = new QPushButton("After", &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w :
         {static_cast<QWidget*>(before), static_cast<QWidget*>(view), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    view->document()->addResource(QTextDocument::ImageResource, QUrl("card"),
                                  QImage(20, 20, QImage::Format_RGB32));
    view->setPage(Page);
    view->setAccessibleDescription("The page");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy opened(view, &platform::DocumentView::linkActivated);
    before->setFocus();

    struct Step {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QWidget* focus;
        QString link;
        QString spoken;
    };
    // Each step starts where the one before ended, so their order matters. Going forward, Tab
    // stops at the page itself before the first link; coming back, Shift+Tab lands on the last
    // link at once.
    const Step steps[] = {
        {"Tab enters the page", Qt::NoModifier, view, "", "The page"},
        // The picture and the text are one link: one stop, named by the link's title.
        {"the first link", Qt::NoModifier, view, "link:0", "Birth Card: the Ace of Hearts, link"},
        {"a link by its text", Qt::NoModifier, view, "link:1", "the Two of Clubs, link"},
        {"after the last link Tab leaves", Qt::NoModifier, after, "", ""},
        {"Shift+Tab comes back to the last link", Qt::ShiftModifier, view, "link:1",
         "the Two of Clubs, link"},
        {"and goes back a link", Qt::ShiftModifier, view, "link:0",
         "Birth Card: the Ace of Hearts, link"},
        {"and out before the first", Qt::ShiftModifier, before, "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.focus);
        if (step.focus != view)
            continue;
        EXPECT_EQ(view->linkAtCaret().toString(), step.link);
        // The same words told twice differ by a space, so that they are told again.
        if (!step.spoken.isEmpty())
            EXPECT_EQ(view->accessibleDescription().trimmed(), step.spoken);
    }

    // The steps ended on Before. Ctrl+Home puts the caret ahead of the links, so that one Tab
    // reaches the first and Return has a known link to open.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Tab);
    ASSERT_EQ(view->linkAtCaret().toString(), "link:0");
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toUrl().toString(), "link:0");

    // A click on the picture opens its link; a click on plain words opens nothing.
    const QTextCursor picture = view->document()->find(QString(QChar::ObjectReplacementCharacter));
    ASSERT_FALSE(picture.isNull());
    QTextCursor at(view->document());
    at.setPosition(picture.selectionStart());
    // The rectangle is that of a caret at the picture's left edge, so 10 pixels to the right is
    // half its width of 20. cursorRect gives viewport coordinates, which is why the clicks go to
    // the viewport.
    const QPoint centre = view->cursorRect(at).center() + QPoint(10, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1][0].toUrl().toString(), "link:0");
    const QTextCursor words = view->document()->find("eleven");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(words).center());
    EXPECT_EQ(opened.size(), 2);
}

TEST(SpinEdit, IsASpinButtonWhoseValueAScreenReaderIsToldOf)
{
    platform::SpinEdit spin;
    spin.setRange(1, 12);
    spin.setValue(3);
    spin.setAccessibleTexts("Month of birth", "The month");
    // The line edit inside takes the keys, so it, and not the SpinEdit around it, is asked for the
    // role, name and value of a spin button.
    QLineEdit* edit = spin.findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->text(QAccessible::Name), "Month of birth");
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 12);
    ASSERT_TRUE(iface->textInterface());
    EXPECT_EQ(iface->textInterface()->text(0, 1), "3");

    // The interfaces fetched above must stay live: after Up the same pointer reads 4 instead of 3,
    // and a 7 set through it reaches the control.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(value->currentValue().toInt(), 4);
    EXPECT_EQ(iface->text(QAccessible::Value), "4");
    value->setCurrentValue(7);
    EXPECT_EQ(spin.value(), 7);
    // A plain line edit stays one.
    QLineEdit plain;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::EditableText);
}

// Orca 43 cannot read Qt 6.4's description changes, so each announcement is also a notification
// a screen reader meets, named with the words (the desktop suite hears it shown).
TEST(Announce, NamesANotificationWithTheWords)
{
    QPushButton focus("Focus");
    focus.show();
    focus.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&focus));
    focus.setFocus();
    platform::announce("July 2000");
    QAccessibleInterface* notification = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (face && face->role() == QAccessible::Notification)
            notification = face;
    }
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->text(QAccessible::Name), "July 2000");
    EXPECT_EQ(focus.accessibleDescription(), "July 2000");
    // The pointer found earlier must show the new words, so the notification is renamed and not
    // left behind with the old ones.
    platform::announce("August 2000");
    EXPECT_EQ(notification->text(QAccessible::Name), "August 2000");
}

} // namespace
