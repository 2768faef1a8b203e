// SPDX-License-Identifier: MIT
// own
#include "Unit2.h"
#include "CloseIcon.h"
#include "Errors.h"
#include "ReadingWords.h"
#include "TextDecode.h"
#include "WindowLook.h"

// Qt
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, look::DialogFlags), Label1(new QLabel(this)), Memo1(new QPlainTextEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("&Close"), this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Card Interpretation"));
    // The outer size of 383 x 309 less a usual frame and title bar. The smallest size still
    // shows the longest title, a few lines of text beside their scroll bar, and Close.
    resize(375, 282);
    setMinimumSize(280, 180);
    look::setBackground(this, Qt::black);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(look::pixelFont(19, false));
    look::setColours(Label1, look::Blue, look::Lime);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(look::pixelFont(11, true));
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, Qt::white);
    memo.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memo);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nothing typed here is kept, so Tab is better spent on reaching Close.
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(QStringLiteral("Description"));
    Memo1->setAccessibleDescription(QStringLiteral("What the card means for you"));

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(platform::closeIcon());
    BitBtn1->setAccessibleDescription(QStringLiteral("Closes the description"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    placeControls();
}

void TForm2::setTitle(const QString& title)
{
    Label1->setText(title);
}

void TForm2::describe(QWidget* owner, const QString& title, int card, DescriptionBy by)
{
    setTitle(title);
    loadDescription(content::descriptionFile(card, by));
    showOver(owner);
}

void TForm2::describeInPlace(QWidget* owner, const QString& title, int card,
                             const QStringList& places, TSpreadType spread, DescriptionBy by)
{
    QStringList paragraphs;
    try {
        paragraphs = wordsInPlace(card, places, spread, by == DescriptionBy::Number);
    } catch (const platform::Exception&) {
        // The reading in words says what is wrong with its texts; the card is still described.
        describe(owner, title, card, by);
        return;
    }
    setTitle(title);
    Memo1->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
    showOver(owner);
}

void TForm2::showOver(QWidget* owner)
{
    QWidget* const keeper = parentWidget();
    if (owner && owner != keeper)
        setParent(owner, windowFlags());
    // The control that opened it, a card or a row, has the focus again after, in its window.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    exec();
    // The window that made it keeps it, whichever window goes first.
    if (parentWidget() != keeper)
        setParent(keeper, windowFlags());
    // After the window system has activated a window of its choosing for the one that closed.
    if (opener)
        QTimer::singleShot(0, opener, [opener] {
            if (!opener->isVisible())
                return;
            opener->window()->activateWindow();
            opener->setFocus(Qt::OtherFocusReason);
        });
}

void TForm2::loadDescription(const QString& fullName)
{
    QString text = platform::LoadTextFile(fullName);
    // Lines may end in a carriage return, a line feed or both.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Memo1->setPlainText(text);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

// The title and the text stretch with the window and Close keeps to its lower right corner, so
// that at the designed size every control stands where it was drawn.
void TForm2::placeControls()
{
    const int w = width();
    const int h = height();
    Label1->setGeometry(9, 14, w - 18, 24);
    Memo1->setGeometry(10, 48, w - 20, h - 98);
    BitBtn1->setGeometry(w - 82, h - 41, 75, 25);
}

void TForm2::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        look::centreOnOpener(this);
    QDialog::showEvent(event);
}
