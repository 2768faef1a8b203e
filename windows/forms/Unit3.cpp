// SPDX-License-Identifier: MIT
// own
#include "Unit3.h"
#include "Accessible.h"
#include "Application.h"
#include "CloseIcon.h"
#include "ContentFiles.h"
#include "Printing.h"
#include "RadioGroup.h"
#include "RichEdit.h"
#include "Unit4.h"
#include "WindowLook.h"

// Qt
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>

// Std
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Shows rich-text pages in a fixed-size black dialog, either beside a list of programs or alone. A
// row's number in the table below is also its radio button's number, so a click carries that index
// to the page, the price line and, where the row names one, the screenshot. The same dialog can be
// shown again and again, so each mode sets its title and price anew before exec(), and the special
// mode puts back what it hid. Page and picture paths are relative and are joined to ProgDir.
struct Program {
    std::u16string_view caption;
    std::u16string_view page;
    std::u16string_view price;
    std::u16string_view screenShot; // empty: no screenshot
    int viewerWidth;                // outer size of the viewer, frame included
    int viewerHeight;
};

// clang-format off
constexpr std::array<Program, 6> Programs = {{
    {u"Tessarine",           u"Texts/TSN.rtf",      u"Price: $299 plus shipping", u"bmps/tsn1.jpg",   646, 504},
    {u"Velmora",             u"Texts/VM.rtf",       u"Price: $299 plus shipping", u"bmps/vm1.jpg",    653, 501},
    {u"Quorvale",            u"Texts/Quor.rtf",     u"Price: $149 plus shipping", u"bmps/quor20.jpg", 758, 631},
    {u"Brindlewood",         u"Texts/Brindle.rtf",  u"Price: $99 plus shipping",  u"",                0,   0},
    {u"Specials and Deals!", u"Texts/Specials.rtf", u"",                          u"",                0,   0},
    {u"Contact Us",          u"Texts/contact.rtf",  u"",                          u"",                0,   0},
}};
// clang-format on

QString text(std::u16string_view view)
{
    // The length is passed because a view need not end in a zero. An empty view gives an empty
    // string, which showPrice() tests for.
    return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

using look::pixelFont;
using look::setColours;

const QColor Yellow(255, 255, 0);

// The two picture buttons' glyphs: a screen with a picture on it, and a printer with its sheet.
QIcon screenGlyph()
{
    // drawRect with a one-pixel pen covers one pixel more than its size, so the case spans 1 to 14
    // across and 1 to 11 down. fillRect covers exactly its size: the blue fills 3 to 12 across and
    // 3 to 9 down, and the green then covers its rows 7 to 9.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(QColor(64, 64, 64));
    p.drawRect(1, 1, 13, 10);
    p.fillRect(3, 3, 10, 7, QColor(0, 128, 255));
    p.fillRect(3, 7, 10, 3, QColor(0, 160, 0));
    p.fillRect(10, 4, 2, 2, Qt::yellow);
    p.fillRect(6, 12, 4, 2, QColor(64, 64, 64));
    p.fillRect(4, 14, 8, 1, Qt::black);
    return QIcon(pixmap);
}

QIcon printerGlyph()
{
    // Later shapes cover earlier ones, so the order matters: the sheet reaches down to row 7, the
    // body painted from row 6 hides its end, and the lower sheet is laid over the body from row
    // 10.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 6);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5);
    p.fillRect(11, 8, 2, 1, QColor(0, 200, 0));
    return QIcon(pixmap);
}

} // namespace

// The controls are built before they are placed, because placeControls() uses pointers that
// buildControls() sets. The size is fixed, as the positions are plain pixel rectangles with no
// layout to stretch them.
TForm3::TForm3(QWidget* parent)
    : QDialog(parent, look::DialogFlags),
      PrintDialog1(std::make_unique<platform::PrintDialog>(this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Important Information"));
    setFixedSize(579, 336);
    setFont(pixelFont(11, false));
    look::setBackground(this, Qt::black);
    buildControls();
    placeControls();
}

// Defined here because the header only declares platform::PrintDialog, and the unique_ptr needs
// the whole type to delete it.
TForm3::~TForm3() = default;

// Creates the controls as children of the dialog, which deletes them with itself. The Tab order is
// the order of creation. The controls' signals are connected last, so setting the first texts and
// states runs no handler.
void TForm3::buildControls()
{
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(pixelFont(19, false));
    setColours(Label1, look::Blue, look::Lime);

    RichEdit1 = new platform::RichEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // The page and its scroll bar keep the usual colours, not the dialog's black.
    QPalette page = RichEdit1->palette();
    page.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    page.setColor(QPalette::WindowText, Qt::black);
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(page);
    RichEdit1->setPlainText(QStringLiteral("RichEdit1"));

    // Captions go in table order, so button(row) and itemIndex() serve directly as indexes into
    // Programs. Sorting or filtering the list would break that match.
    QStringList captions;
    for (const Program& program : Programs)
        captions << text(program.caption);
    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Select a Program!"), captions, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setFont(pixelFont(11, true));
    setColours(RadioGroup1, Yellow);
    for (int row = 0; row < int(Programs.size()); ++row) {
        // The marks stay black on white; only the captions are yellow.
        QPalette mark = RadioGroup1->button(row)->palette();
        mark.setColor(QPalette::Text, Qt::black);
        mark.setColor(QPalette::Base, Qt::white);
        RadioGroup1->button(row)->setPalette(mark);
    }

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(pixelFont(11, true));
    setColours(Label2, Yellow);

    BitBtn2 = new QPushButton(screenGlyph(), QStringLiteral("&View Screen Shot"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(printerGlyph(), QStringLiteral("&Print this Information"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1 = new QPushButton(platform::closeIcon(), QStringLiteral("&Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Button1 = new QPushButton(QStringLiteral("Save"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Hidden explicitly, as a plain child would appear when the dialog is shown.
    Button1->setVisible(false);
    for (QPushButton* button : {BitBtn2, BitBtn3, BitBtn1, Button1})
        setColours(button, Qt::black);

    RichEdit1->setAccessibleName(QStringLiteral("Page"));
    RichEdit1->setAccessibleDescription(QStringLiteral("The information page; Tab types a tab"));
    RadioGroup1->setAccessibleDescription(
        QStringLiteral("Choosing a program shows its page; Alt+S comes here"));
    Label2->setAccessibleDescription(QStringLiteral("The price of the program chosen"));
    BitBtn2->setAccessibleDescription(QStringLiteral("Shows a screen shot of the program chosen"));
    BitBtn3->setAccessibleDescription(QStringLiteral("Prints the page"));
    BitBtn1->setAccessibleDescription(QStringLiteral("Closes the dialog"));
    // The page keeps Tab for itself, so the list has a key of its own.
    auto* toList = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this);
    connect(toList, &QShortcut::activated, this, &TForm3::focusList);

    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &TForm3::RadioGroup1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm3::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

// Rectangles are x, y, width and height inside the 579 by 336 dialog. The price line starts at 397
// and is 182 wide, so it ends exactly at the right edge.
void TForm3::placeControls()
{
    // clang-format off
    look::place({
        {Label1,        6,  13, 389,  24},
        {RichEdit1,     6,  47, 390, 280},
        {RadioGroup1, 408,  11, 160, 182},
        {Label2,      397, 198, 182,  16},
        {BitBtn2,     415, 229, 151,  25},
        {BitBtn3,     415, 259, 151,  25},
        {BitBtn1,     492, 299,  75,  25},
        {Button1,     310, 296,  75,  25},
    });
    // clang-format on
}

// The list's marked row, or its first while none is marked, takes the focus; the arrow keys
// then choose.
void TForm3::focusList()
{
    if (!RadioGroup1->isVisible())
        return;
    if (QRadioButton* row = RadioGroup1->button(std::max(0, RadioGroup1->itemIndex())))
        row->setFocus(Qt::ShortcutFocusReason);
}

// Clears what an earlier visit left: no row is marked, so the screenshot button does nothing until
// a program is chosen, and the price line is empty.
void TForm3::showCatalogue()
{
    Label1->setText(QStringLiteral("Lunmarrow Professional Software"));
    loadIfPresent(QStringLiteral("Texts/Intro.rtf"));
    RadioGroup1->setItemIndex(-1);
    showPrice({});
    exec();
}

// The page is loaded before the list and the button are hidden, so an error while loading leaves
// them visible. They come back after exec(), which blocks until the dialog is closed;
// showCatalogue() relies on that, as it does not show them itself.
void TForm3::showSpecialInformation()
{
    Label1->setText(QStringLiteral("The Tessarine System"));
    loadIfPresent(QStringLiteral("Texts/About.rtf"));
    RadioGroup1->hide();
    BitBtn2->hide();
    showPrice({});
    exec();
    RadioGroup1->show();
    BitBtn2->show();
}

void TForm3::RadioGroup1Click()
{
    platform::Guarded([this] {
        showProgram(RadioGroup1->itemIndex());
        // The page and the price change away from the list the person is in.
        const int row = RadioGroup1->itemIndex();
        // Reached only when the page has loaded. The price is read from the accessible name that
        // showProgram() has just set: row 1 gives "Velmora page shown. Price: $299 plus shipping",
        // row 5 "Contact Us page shown. No price".
        if (row >= 0 && row < int(Programs.size()))
            platform::announce(
                QStringLiteral("%1 page shown. %2")
                    .arg(text(Programs[std::size_t(row)].caption), Label2->accessibleName()));
    });
}

void TForm3::BitBtn2Click()
{
    platform::Guarded([this] { showScreenShot(RadioGroup1->itemIndex()); });
}

void TForm3::BitBtn3Click()
{
    platform::Guarded([this] { printPage(); });
}

void TForm3::Button1Click()
{
    platform::Guarded([this] { savePage(); });
}

// The two pages of the modes are optional: without one the page keeps what it showed.
void TForm3::loadIfPresent(const QString& relativeName)
{
    const QString fullName = ProgDir + relativeName;
    // Only an absent file is passed over; one that exists but cannot be opened still raises its
    // error.
    if (QFileInfo::exists(fullName))
        RichEdit1->loadFromFile(fullName);
}

// A page that cannot be opened throws before the page or the price line changes.
void TForm3::showProgram(int row)
{
    if (row < 0 || row >= int(Programs.size()))
        return;
    const Program& program = Programs[std::size_t(row)];
    RichEdit1->loadFromFile(ProgDir + text(program.page));
    showPrice(text(program.price));
}

// The price line is named by its text, and by what it is for while it has none.
void TForm3::showPrice(const QString& price)
{
    Label2->setText(price);
    Label2->setAccessibleName(price.isEmpty() ? QStringLiteral("No price") : price);
}

// The viewer is sized before its picture loads, so a missing picture still leaves it resized.
void TForm3::showScreenShot(int row)
{
    // The row is checked before it is used as an index. Rows 3 to 5 name no screenshot, so for
    // them, as for -1, nothing opens.
    if (!m_viewer || row < 0 || row >= int(Programs.size()) ||
        Programs[std::size_t(row)].screenShot.empty())
        return;
    const Program& program = Programs[std::size_t(row)];
    // For row 0 the outer 646 by 504 less the 8 by 27 frame gives a picture area of 638 by 477,
    // which stands until loadPicture() fits the window to the picture.
    m_viewer->setOuterHeight(program.viewerHeight);
    m_viewer->setOuterWidth(program.viewerWidth);
    m_viewer->loadPicture(ProgDir + text(program.screenShot));
    m_viewer->exec();
}

void TForm3::printPage()
{
    // The printer is used only once execute() has answered true; otherwise nothing is printed.
    if (PrintDialog1->execute())
        RichEdit1->printTo(PrintDialog1->printer());
}

void TForm3::savePage()
{
    RichEdit1->saveToFile(ProgDir + QStringLiteral("Texts/temp.rtf"));
}

void TForm3::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // centring then would undo a move the user made.
    if (!event->spontaneous())
        look::centreOnOpener(this);
    QDialog::showEvent(event);
}
