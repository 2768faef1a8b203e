// SPDX-License-Identifier: MIT
// own
#include "Javatest.h"
#include "Application.h"
#include "Cards.h"
#include "GetRPDlg.h"
#include "ImageBox.h"
#include "IniFile.h"
#include "Picture.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Unit2.h"

// Qt
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

// Std
#include <array>
#include <optional>

// Runs the main window, which turns a name and a birth date into four card pictures with their
// texts. The date in the boxes goes to the engine Magi1, and FillInCards reads the engine back,
// first under the yearly spread for the year and period cards, then under the seven-day spread for
// the day card. The engine's spread and current date are shared state, so their order in these
// methods matters. The first show loads the settings and sets ProgDir, from which the file paths
// are built; closing saves the settings. A click on a card describes the card last drawn there.
QString ProgFile;
QString ProgDir;
// The last day card text, kept apart from Label6 because the hover texts of the other cards
// overwrite that label; Image3MouseMove puts it back from here.
QString DayCardText;

// Resources live in the windows library; naming them here keeps the linker from dropping them.
static void initResources()
{
    // The macro declares a function of the global namespace, so it cannot be used inside the
    // unnamed namespace that follows.
    Q_INIT_RESOURCE(pellora);
}

namespace {

const QColor Lime(0, 255, 0);
const QColor Blue(0, 0, 255);

const QString SettingsName = QStringLiteral("Pellora.ini");

// Each saved setting: its section, its key and the value used when either or the file is missing.
struct Setting {
    QString section;
    QString key;
    QString defaultValue;

    QString read(const platform::IniFile& file) const
    {
        return file.readString(section, key, defaultValue);
    }
    void write(platform::IniFile& file, const QString& value) const
    {
        file.writeString(section, key, value);
    }
};
const Setting NameSetting{QStringLiteral("Main"), QStringLiteral("Name"),
                          QStringLiteral("Nell Vostra")};
// The default must itself be a valid date: loadSettings falls back to it when the stored text does
// not parse, and does not test it again.
const Setting BirthdaySetting{QStringLiteral("Main"), QStringLiteral("Birthday"),
                              QStringLiteral("3/17/1972")};

const QString CardBoxHint = QStringLiteral("Click here to see a description of this card.");

// Ends in a space because the opening from dayTextOpening is appended directly.
const QString DayCardPrefix = QStringLiteral(
    "Using an advanced technique, here is your personal card for this day in time. ");

// The seven planetary periods in the engine's order, with their day texts. Each day text
// opens with the day it is for ("Today is your Mercury Day"); `dayText` is what follows.
struct Planet {
    // Used twice, as "Mercury Period" for the 52-day card and as "Mercury Day" for the day card.
    const char* name;
    // Getters called on Magi1. What the date means follows the spread set at that moment:
    // showCurrentPeriod reads it as the first day of a period, GetDayCard as a single day of the
    // week.
    std::string (TMagi::*date)() const;
    std::int16_t (TMagi::*card)() const;
    // Appended straight after the word "Day", so each text begins with its own comma or full stop.
    const char* dayText;
};

// clang-format off
const std::array<Planet, 7> Planets = {{
    {"Mercury", &TMagi::MerDate, &TMagi::Mer,
     ", the day of the week you were"
     " born.  Usually we have a lot of communications on that day of the week."},
    {"Venus", &TMagi::VenDate, &TMagi::Ven,
     ".  This is a good day to have some"
     " fun, spend time with those you love or buy yourself a nice gift."},
    {"Mars", &TMagi::MarDate, &TMagi::Mar,
     ".  You are feeling energetic"
     " and competitive.  Watch out for arguments.  Sex could be great!"},
    {"Jupiter", &TMagi::JupDate, &TMagi::Jup,
     ", the day of the week you are"
     " most likely to have financial gains and rewards.  Open yourself up to the"
     " abundance of life."},
    {"Saturn", &TMagi::SatDate, &TMagi::Sat,
     ", usually the hardest day of the"
     " week but also one where a lot can get accomplished if you work hard."},
    {"Uranus", &TMagi::UraDate, &TMagi::Ura,
     ".  Unexpected events may rock your"
     " expectations but may also bring in good things you have not thought about."},
    {"Neptune", &TMagi::NepDate, &TMagi::Nep,
     ".  Go to a movie or read a book."
     " Today is good for creative and imaginative work, meditation and escape"
     " from the norm."},
}};
// clang-format on

// The opening of a day text for a day card of `day`.
QString dayTextOpening(platform::Date day)
{
    // The difference counts whole days: with today 2/21/2000, the day 2/20/2000 gives -1 and so
    // "Yesterday was your ". Zero takes the default branch.
    switch ((day - platform::Today()).count()) {
    case -1: return QStringLiteral("Yesterday was your ");
    case 1: return QStringLiteral("Tomorrow is your ");
    default: return QStringLiteral("Today is your ");
    }
}

const QString BirthCardHover = QStringLiteral(
    "Your Birth Card is the most important symbol of your karma for this lifetime. It is also "
    "called your Soul Card or your Sun Card. You also have a Planetary Ruling Card, and "
    "Personality Cards that are symbols of you and your life. These are discussed fully in "
    "Velmora by Ansel Dorrow.");
const QString LongRangeHover = QStringLiteral(
    "This is your Long Range Card which is one of the most important influences of the year - a "
    "place where a lot of your attention will go. This could also be the card of someone you know "
    "which would mean that they are very important in your current year. Orrindale by Ansel Dorrow "
    "will show you ALL of your year-long influence cards.");
const QString PeriodHover = QStringLiteral(
    "This is the main card for your current 52-day planetary period. You may have as many as five "
    "other cards influencing you at this time, which are described in Orrindale by Ansel Dorrow. "
    "Your first 52-day period begins on your birthday and each is influenced by one of seven "
    "planetary influences.");

QString dateText(platform::Date date)
{
    return QString::fromStdString(platform::DateToStr(date));
}

// The engine hands out its dates as text, which has to be parsed before it is compared: as plain
// text "2/9/2000" would sort after "2/21/2000".
platform::Date dateOf(const std::string& text)
{
    return platform::StrToDate(text);
}

// The largest day of the month box's month, or nothing for a month that is none.
std::optional<int> dayMaximum(int month, int year)
{
    // An empty result tells setDayMaximum to leave the day box's limit as it is.
    if (month < 1 || month > 12)
        return std::nullopt;
    return platform::DaysInMonth(year, month);
}

// The next birthday after a period year that starts on `start`; 29 February gives 28 February.
platform::Date nextYear(platform::Date start)
{
    platform::YMD p = platform::DecodeDate(start);
    // The year after a leap year is never one itself, so 29 February would not exist there: a
    // start of 2/29/2000 gives 2/28/2001.
    if (p.month == 2 && p.day == 29)
        p.day = 28;
    return platform::EncodeDate(p.year + 1, p.month, p.day);
}

QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    // The families are tried in this order. The pixel size keeps the text in step with the fixed
    // pixel boxes of placeControls, whatever the screen's resolution in dots per inch.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Sets two pairs of roles because widgets differ in which they use: labels and frames draw with
// Window and WindowText, edit fields with Base and Text.
void paint(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    // Without this a child widget leaves its background to its parent, and the Window colour would
    // not show.
    widget->setAutoFillBackground(true);
}

QFrame* loweredPanel(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The one-pixel edge is why Label6 sits at 1, 1 with 478 by 94 pixels inside the 480 by 96 of
    // Panel4.
    panel->setLineWidth(1);
    paint(panel, colour, Qt::black);
    return panel;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A label that sizes itself to its text, as the labels without a fixed size do.
void setAutoSizedText(QLabel* label, const QString& text)
{
    // The text goes in first, since adjustSize measures what the label holds at that moment.
    label->setText(text);
    label->adjustSize();
}

// Hands the same pointer back with its own type, so that a widget can be created, named and stored
// in one expression.
template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

// The window flags list the title bar's parts one by one; there is no maximize button, which suits
// the fixed size. Child widgets without a font or palette of their own take over the ones set
// here, which is how the captions over the cards become lime on black.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    // Has to come before the first path that starts with ":/", which is the window icon below;
    // buildControls loads more of them.
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pellora - \u00A9 Lunmarrow. All rights reserved."));
    setWindowIcon(QIcon(QStringLiteral(":/pellora.png")));
    setFixedSize(498, 388);
    setFont(pixelFont(11, false));
    paint(this, Qt::black, Lime);

    // The order matters: placeControls uses the widget pointers that buildControls fills in.
    buildControls();
    placeControls();

    // Both handlers are in place before applyStoredValues gives the engine its first birthday, so
    // a question or an error raised there already has somewhere to go.
    Magi1.SetOnCuspQuestion(&TGetRuler::ask);
    Magi1.SetOnInvalidDate([this](const std::string& line1, const std::string& line2) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                        QString::fromStdString(line1 + "\n" + line2), QMessageBox::Ok, this);
        box.exec();
    });
    applyStoredValues();
}

TForm1::~TForm1() = default;

// Creates the widgets, each owned by its parent, and connects them at the end. The order of
// creation is also the default Tab order, so moving a block changes how the keyboard walks through
// the window.
void TForm1::buildControls()
{
    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    Edit1->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    Edit1->setToolTip(QStringLiteral("Type Your Name in Here"));

    SpinEdit1 = named(new platform::SpinEdit(this), QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 12);
    SpinEdit1->setValue(1);
    SpinEdit1->setToolTip(QStringLiteral("Your Month of Birth"));
    SpinEdit2 = named(new platform::SpinEdit(this), QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 31);
    SpinEdit2->setValue(1);
    SpinEdit2->setToolTip(QStringLiteral("Day of Birth"));
    SpinEdit3 = named(new platform::SpinEdit(this), QStringLiteral("SpinEdit3"));
    // A stored birthday may lie outside these years; birthdayToSave keeps its text from being
    // replaced by what the box can show.
    SpinEdit3->setRange(1900, 2050);
    SpinEdit3->setValue(1970);
    SpinEdit3->setToolTip(QStringLiteral("Year of Birth"));
    // The casts give the list one common element type; with mixed pointer types it could not be
    // deduced.
    for (QWidget* box : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(SpinEdit1),
                         static_cast<QWidget*>(SpinEdit2), static_cast<QWidget*>(SpinEdit3)}) {
        paint(box, Blue, Lime);
        box->setFont(pixelFont(11, true));
    }

    Button1 = named(new QPushButton(QStringLiteral("GO!"), this), QStringLiteral("Button1"));
    Button1->setFont(pixelFont(13, true));
    QPalette go = Button1->palette();
    go.setColor(QPalette::ButtonText, Lime);
    Button1->setPalette(go);
    Button1->setToolTip(QStringLiteral("Do your reading!"));

    Panel6 = loweredPanel(this, QStringLiteral("Panel6"), Lime);
    // These four labels are children of Panel6, so their places in placeControls count from the
    // panel's corner, not the window's.
    Label13 = label(Panel6, QStringLiteral("Label13"));
    Label5 = label(Panel6, QStringLiteral("Label5"));
    Label7 = label(Panel6, QStringLiteral("Label7"));
    Label8 = label(Panel6, QStringLiteral("Label8"));
    for (QLabel* l : {Label13, Label5, Label7, Label8}) {
        l->setFont(pixelFont(13, true));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Blue);
        l->setPalette(p);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Label7->setWordWrap(true);
    Label8->setWordWrap(true);

    Panel4 = loweredPanel(this, QStringLiteral("Panel4"), Lime);
    Label6 = label(Panel4, QStringLiteral("Label6"));
    paint(Label6, Blue, Lime);
    Label6->setFont(pixelFont(13, true));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("Birth Card"));
    Label4 = label(this, QStringLiteral("Label4"), QStringLiteral("This Year"));
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("This 52 Days"));
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("Today"));
    for (QLabel* l : {Label1, Label4, Label3, Label2})
        l->setFont(pixelFont(13, true));
    // Centred in a box of fixed width, because this caption changes between Yesterday, Today and
    // Tomorrow; the other three captions keep their text and size themselves to it.
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel1 = loweredPanel(this, QStringLiteral("Panel1"), Blue);
    Panel5 = loweredPanel(this, QStringLiteral("Panel5"), Blue);
    Panel3 = loweredPanel(this, QStringLiteral("Panel3"), Blue);
    Panel2 = loweredPanel(this, QStringLiteral("Panel2"), Blue);
    Image2 = named(new platform::ImageBox(Panel1), QStringLiteral("Image2"));
    Image6 = named(new platform::ImageBox(Panel5), QStringLiteral("Image6"));
    Image4 = named(new platform::ImageBox(Panel3), QStringLiteral("Image4"));
    Image3 = named(new platform::ImageBox(Panel2), QStringLiteral("Image3"));
    // The hint is set on the frame alone: a picture without a tip of its own passes the request on
    // to its parent.
    for (QFrame* box : {Panel1, Panel5, Panel3, Panel2})
        box->setToolTip(CardBoxHint);

    Image1 = named(new platform::ImageBox(this), QStringLiteral("Image1"));
    Image1->setPicture(QImage(QStringLiteral(":/information.png")));
    Image1->setToolTip(QStringLiteral("Click Here for Special Information!"));

    Button2 = named(new QPushButton(QStringLiteral("Our Professional Software Programs!"), this),
                    QStringLiteral("Button2"));
    Button2->setFont(pixelFont(13, true));
    QPalette catalogue = Button2->palette();
    catalogue.setColor(QPalette::ButtonText, Qt::black);
    Button2->setPalette(catalogue);
    Button2->setToolTip(QStringLiteral("Click here for information about software you can use!"));

    SpeedButton1 = named(new platform::SpeedButton(this), QStringLiteral("SpeedButton1"));
    SpeedButton1->setGlyphs(QPixmap(QStringLiteral(":/arrow-left.png")),
                            QPixmap(QStringLiteral(":/arrow-left-disabled.png")));
    SpeedButton2 = named(new platform::SpeedButton(this), QStringLiteral("SpeedButton2"));
    SpeedButton2->setGlyphs(QPixmap(QStringLiteral(":/arrow-right.png")),
                            QPixmap(QStringLiteral(":/arrow-right-disabled.png")));
    SpeedButton1->setToolTip(QStringLiteral("Yesterday"));
    SpeedButton2->setToolTip(QStringLiteral("Tomorrow"));

    // The ampersand makes Alt+C the button's shortcut.
    BitBtn1 = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    // These two stay hidden for good. They carry the begin and end texts of the period from
    // showCurrentPeriod to FillInCards, which joins them into Label8.
    Label9 = label(this, QStringLiteral("Label9"));
    Label11 = label(this, QStringLiteral("Label11"));
    Label9->hide();
    Label11->hide();

    // Month and year are watched because both decide how long the month is. The day box needs no
    // such handler, since its value does not change its own limit.
    connect(SpinEdit1, &platform::SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(SpinEdit3, &platform::SpinEdit::changed, this, &TForm1::SpinEdit3Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // Return in the name or date boxes presses the GO! button rather than calling the reading
    // itself, so both ways run through the same handler.
    connect(Edit1, &QLineEdit::returnPressed, Button1, &QPushButton::click);
    for (platform::SpinEdit* box : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(box, &platform::SpinEdit::returnPressed, Button1, &QPushButton::click);
    connect(SpeedButton1, &platform::SpeedButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &platform::SpeedButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(Image2, &platform::ImageBox::clicked, this, &TForm1::Image2Click);
    connect(Image6, &platform::ImageBox::clicked, this, &TForm1::Image6Click);
    connect(Image4, &platform::ImageBox::clicked, this, &TForm1::Image4Click);
    connect(Image3, &platform::ImageBox::clicked, this, &TForm1::Image3Click);
    connect(Image2, &platform::ImageBox::mouseMoved, this, &TForm1::Image2MouseMove);
    connect(Image6, &platform::ImageBox::mouseMoved, this, &TForm1::Image6MouseMove);
    connect(Image4, &platform::ImageBox::mouseMoved, this, &TForm1::Image4MouseMove);
    connect(Image3, &platform::ImageBox::mouseMoved, this, &TForm1::Image3MouseMove);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Image1, &platform::ImageBox::clicked, this, &TForm1::Image1Click);
    // Leads to closeEvent, so this button saves the settings just as the title bar's close button
    // does.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

// Every fixed place of the window, as left, top, width, height in client pixels.
void TForm1::placeControls()
{
    // Coordinates count from the widget's parent. A picture at 4, 4 with 71 by 96 pixels therefore
    // leaves 4 pixels free on each side of its 79-pixel panel, 4 above and 5 below.
    struct Place {
        QWidget* widget;
        int left, top, width, height;
    };
    // clang-format off
    const Place places[] = {
        {Edit1,          5,   6, 198,  21},
        {SpinEdit1,    233,   6,  40,  22},
        {SpinEdit2,    277,   6,  40,  22},
        {SpinEdit3,    320,   6,  61,  22},
        {Button1,      387,   6,  46,  22},
        {Panel6,         9,  40, 480,  72},
        {Label7,         7,  28, 179,  37}, // two lines of this font need 37 pixels
        {Label8,       214,  23, 239,  37},
        {Panel4,         9, 118, 480,  96},
        {Label6,         1,   1, 478,  94},
        {Label2,       290, 220,  78,  16},
        {Panel1,        11, 240,  79, 105},
        {Panel5,       104, 240,  79, 105},
        {Panel3,       197, 240,  79, 105},
        {Panel2,       290, 240,  79, 105},
        {Image2,         4,   4,  71,  96},
        {Image6,         4,   4,  71,  96},
        {Image4,         4,   4,  71,  96},
        {Image3,         4,   4,  71,  96},
        {Image1,       389, 241,  99,  98},
        {Button2,       11, 355, 265,  25},
        {SpeedButton1, 294, 356,  35,  22},
        {SpeedButton2, 332, 356,  35,  22},
        {BitBtn1,      410, 355,  75,  25},
    };
    // Labels that size themselves to their text: left, top.
    const Place autoSized[] = {
        {Label13,  6,   7, 0, 0},
        {Label5, 214,   6, 0, 0},
        {Label1,  22, 220, 0, 0},
        {Label4, 116, 220, 0, 0},
        {Label3, 201, 220, 0, 0},
        {Label9, 144, 361, 0, 0},
        {Label11, 179, 361, 0, 0},
    };
    // clang-format on
    for (const Place& p : places)
        p.widget->setGeometry(p.left, p.top, p.width, p.height);
    // Width and height are not used for these entries. The labels that are still empty here are
    // sized again by setAutoSizedText when their text arrives.
    for (const Place& p : autoSized) {
        p.widget->move(p.left, p.top);
        p.widget->adjustSize();
    }
}

// The engine's stored values, assigned in the engine's declaration order. A reading
// that fails here (no vertical data file) is reported once; the window still opens.
void TForm1::applyStoredValues()
{
    // Keeps the first message alone, so that several setters failing for one cause do not open one
    // dialog after another.
    std::optional<std::string> firstError;
    // Wraps the setters that can throw. The plain setters stand outside it and run even after a
    // wrapped one has failed, so the cards and dates below are still filled in.
    auto computing = [&](const std::function<void()>& assign) {
        try {
            assign();
        } catch (const std::exception& error) {
            if (!firstError)
                firstError = error.what();
        }
    };
    TMagi& m = Magi1;
    computing([&] { m.SetBirthday("3/17/1972"); });
    computing([&] { m.SetCurDate("2/21/2000"); });
    // Numbers and texts have to agree: 32 goes with the "6D" and 38 with the "QD" set below, six
    // ranks and six numbers apart.
    m.SetBC(32);
    m.SetPRCard(38);
    m.SetPRCard2(0);
    m.SetCurCard(32);
    m.SetCurPeriodCard(18);
    m.SetCurDayCard(18);
    m.SetCurPeriod("Jupiter");
    m.SetPRCardStr("QD");
    m.SetBCStr("6D");
    m.SetPlanet("Neptune");
    m.SetAge(27);
    m.SetQAge(1457);
    m.SetCurAge(27);
    computing([&] { m.SetSpreadType(sp7Day); });
    computing([&] { m.SetDayCardMethod(dcmQuadrate); });
    computing([&] { m.SetCard(sBC); });
    m.SetMonth(0);
    m.SetDay(0);
    m.SetYear(0);
    m.SetBMonth(0);
    m.SetBDay(0);
    m.SetBYear(0);
    m.SetMoon(51);
    m.SetMer(4);
    m.SetVen(16);
    m.SetMar(29);
    // Jupiter holds 18, the same as the day card above, because the current date 2/21/2000 is also
    // the Jupiter date below.
    m.SetJup(18);
    m.SetSat(52);
    m.SetUra(10);
    m.SetNep(2);
    m.SetPlu(44);
    m.SetRes(31);
    m.SetCL(41);
    m.SetQ(19);
    m.SetK(20);
    m.SetVMer(50);
    m.SetVVen(33);
    m.SetVMar(22);
    m.SetVJup(42);
    m.SetVSat(39);
    m.SetVUra(41);
    m.SetVNep(52);
    m.SetLR(17);
    m.SetEnv(46);
    m.SetDis(19);
    // Seven consecutive days, one for each planet, with the current date 2/21/2000 in the middle.
    m.SetMerDate("2/18/2000");
    m.SetVenDate("2/19/2000");
    m.SetMarDate("2/20/2000");
    m.SetJupDate("2/21/2000");
    m.SetSatDate("2/22/2000");
    m.SetUraDate("2/23/2000");
    m.SetNepDate("2/24/2000");
    // Shown only after the last setter, so the engine already holds every value while the message
    // is open.
    if (firstError)
        platform::ShowException(std::runtime_error(*firstError));
}

// Gives the window the two dialogs it opens without knowing their types. Either function may be
// empty, or this call may never come; the click then does nothing.
void TForm1::setInformationDialogs(std::function<void()> catalogue,
                                   std::function<void()> specialInformation)
{
    m_catalogue = std::move(catalogue);
    m_specialInformation = std::move(specialInformation);
}

// The settings are read on the first show alone. Spontaneous events come from the window system,
// for example when a minimized window returns, and must not load the settings over what the person
// has typed.
void TForm1::showEvent(QShowEvent* event)
{
    if (!m_shown && !event->spontaneous()) {
        // Set before FormShow, which can open a message box; a show event arriving while that box
        // runs must not start the loading again.
        m_shown = true;
        // Moves the window so that its middle meets the screen's. On a free area of 1920 by 1080
        // the centres are 959, 539 and 248, 193, which puts the corner at 711, 346.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    // Closing never depends on the settings being saved.
    event->accept();
}

void TForm1::FormShow()
{
    // Handlers that reach the engine or the files do their work inside platform::Guarded. Qt does
    // not support an exception leaving a slot or an event handler, so new work belongs inside the
    // wrapper too.
    platform::Guarded([this] { loadSettings(); });
}

void TForm1::FormClose()
{
    platform::Guarded([this] { saveSettings(); });
}

void TForm1::SpinEdit1Change()
{
    platform::Guarded([this] { setDayMaximum(); });
}

void TForm1::SpinEdit3Change()
{
    platform::Guarded([this] {
        setDayMaximum();
        // A year typed digit by digit passes through years that are not the one meant, and a
        // day the person typed is theirs to keep.
        const int year = SpinEdit3->value();
        // On the way to 1996 the box passes 1, 19 and 199, all below the minimum. Without this
        // test such a step could count as a common year and turn 29 February into the 28th too
        // early.
        const bool complete = year >= SpinEdit3->minimum() && year <= SpinEdit3->maximum();
        // Applies to 2/29/2000 when the year is stepped to 2001: the day becomes 28, unless it was
        // typed.
        if (complete && !platform::IsLeapYear(year) && SpinEdit1->value() == 2 &&
            SpinEdit2->value() == 29 && !SpinEdit2->isTyped())
            SpinEdit2->setValue(28);
    });
}

void TForm1::Button1Click()
{
    platform::Guarded([this] { readingFromBoxes(); });
}

void TForm1::SpeedButton1Click()
{
    platform::Guarded([this] { stepBack(); });
}

void TForm1::SpeedButton2Click()
{
    platform::Guarded([this] { stepForward(); });
}

void TForm1::Image2Click()
{
    // The birth card alone passes true and so gets its text from the files named by card number;
    // the other three cards use those named by short name.
    platform::Guarded(
        [this] { showDescription(QStringLiteral("Your Birth Card"), spYearly, Image2, true); });
}

void TForm1::Image6Click()
{
    platform::Guarded([this] {
        showDescription(QStringLiteral("Your Long Range Card"), spYearly, Image6, false);
    });
}

void TForm1::Image4Click()
{
    platform::Guarded([this] {
        showDescription(QStringLiteral("Your 52 Day Period Card"), spYearly, Image4, false);
    });
}

void TForm1::Image3Click()
{
    // The day card belongs to the seven-day spread, while the other three cards ask for the yearly
    // one.
    platform::Guarded(
        [this] { showDescription(QStringLiteral("Your Daily Card"), sp7Day, Image3, false); });
}

void TForm1::Image2MouseMove()
{
    Label6->setText(BirthCardHover);
}

void TForm1::Image6MouseMove()
{
    Label6->setText(LongRangeHover);
}

void TForm1::Image4MouseMove()
{
    Label6->setText(PeriodHover);
}

void TForm1::Image3MouseMove()
{
    // Label6 is shared by all four cards, so moving over the day card brings its own text back
    // after another card's.
    Label6->setText(DayCardText);
}

void TForm1::Button2Click()
{
    platform::Guarded([this] {
        if (m_catalogue)
            m_catalogue();
    });
}

void TForm1::Image1Click()
{
    platform::Guarded([this] {
        if (m_specialInformation)
            m_specialInformation();
    });
}

// Forms the content folder, fills the name and the date boxes from the settings
// file and draws the reading of the saved birth date.
void TForm1::loadSettings()
{
    // Only the folder of this path counts; no file of that name has to exist. From a working
    // directory /home/cards it becomes /home/cards/pellora.
    ProgFile = QDir::current().absoluteFilePath(QStringLiteral("pellora"));
    // Keeps the slash, giving /home/cards/, because the file names are appended without one. This
    // must run before any picture, description or settings path is built.
    ProgDir = ProgFile.left(ProgFile.lastIndexOf(u'/') + 1);

    platform::IniFile settings(ProgDir + SettingsName);
    Edit1->setText(NameSetting.read(settings));
    QString stored = BirthdaySetting.read(settings);
    // Tested here first, because the parsing further down relies on a text that is a date.
    if (!platform::TryStrToDate(stored.toStdString())) {
        // The engine says what is wrong with the text; the window then stands for the default
        // reading rather than for a hidden one.
        Magi1.SetBirthday(stored.toStdString());
        stored = BirthdaySetting.defaultValue;
    }
    platform::YMD birth = platform::DecodeDate(dateOf(stored.toStdString()));
    // The day goes in last and under the widest maximum, so that no month or year
    // rule cuts it; the month rule then sets the maximum it gives.
    SpinEdit3->setValue(birth.year);
    SpinEdit1->setValue(birth.month);
    SpinEdit2->setMaximum(31);
    SpinEdit2->setValue(birth.day);
    // The month comes from a decoded date and so lies in 1..12, which means dayMaximum always has
    // a value to dereference here.
    SpinEdit2->setMaximum(*dayMaximum(birth.month, birth.year));
    m_birthdayRead = stored;
    // Taken after the boxes are filled, so it records what they really show. A stored "03/17/1972"
    // reads "3/17/1972" here, and an unchanged window still saves the original text.
    m_boxesRead = boxesDateText();

    // The engine gets the stored text itself, not the boxes' values.
    Magi1.SetBirthday(stored.toStdString());
    FillInCards();
}

void TForm1::saveSettings()
{
    platform::IniFile settings(ProgDir + SettingsName);
    // An empty result means the boxes hold no date; the name is still saved, and the birthday
    // entry in the file is not written.
    std::optional<QString> birthday = birthdayToSave();
    NameSetting.write(settings, Edit1->text());
    if (birthday)
        BirthdaySetting.write(settings, *birthday);
}

// The boxes cannot show every stored year, so while they show what was read the stored text
// stands; a date of the person's own goes in only when it is one.
std::optional<QString> TForm1::birthdayToSave() const
{
    const QString boxes = boxesDateText();
    // Equal texts mean that the boxes still show what loadSettings put there, not that the stored
    // text looks the same.
    if (boxes == m_boxesRead)
        return m_birthdayRead;
    if (platform::TryStrToDate(boxes.toStdString()))
        return boxes;
    return std::nullopt;
}

// Builds month/day/year without leading zeros. The text goes to the engine and is also compared
// with m_boxesRead, so both sides of that comparison must come from this method.
QString TForm1::boxesDateText() const
{
    return QStringLiteral("%1/%2/%3")
        .arg(SpinEdit1->value())
        .arg(SpinEdit2->value())
        .arg(SpinEdit3->value());
}

void TForm1::setDayMaximum()
{
    if (std::optional<int> maximum = dayMaximum(SpinEdit1->value(), SpinEdit3->value()))
        SpinEdit2->setMaximum(*maximum);
}

void TForm1::readingFromBoxes()
{
    // The engine shows its own message for a date it rejects and keeps the old one.
    Magi1.SetBirthday(boxesDateText().toStdString());
    // Runs after a rejected date as well and then draws the reading of the birthday the engine
    // kept.
    FillInCards();
}

void TForm1::drawCard(platform::ImageBox* image, int card)
{
    // The short name is a view that need not end in a zero byte, so its length is passed along
    // with the data.
    QString name = QString::fromUtf8(magi::shortName(card).data(), magi::shortName(card).size());
    image->setPicture(
        platform::LoadPicture(ProgDir + QStringLiteral("bmps/") + name + QStringLiteral(".bmp")));
    // Noted only after the picture has loaded. If loading throws, the old number stays and still
    // matches the old picture, which is what showDescription looks up on a click.
    m_cardDrawn[image] = card;
}

// Redraws the whole reading for the engine's birthday and today. The yearly part must be finished
// before GetDayCard, which switches the engine to the seven-day spread and leaves it there.
void TForm1::FillInCards()
{
    // The clock is read once and passed on, so that the date line, the period and the day card
    // cannot fall on different days around midnight.
    const platform::LocalTime now = platform::Now();
    const platform::Date today = platform::DateOf(now);
    setAutoSizedText(Label13, QStringLiteral("Today is ") + dateText(today) + QStringLiteral("."));
    // Signed count of days: from 3/17/1972 to 2/21/2000 it is 10202. A birthday still to come
    // gives a negative number, which is negated for the text.
    const auto alive = (today - dateOf(Magi1.Birthday())).count();
    if (alive > 0)
        Label7->setText(QStringLiteral("You have been alive for %1 days.").arg(alive));
    else if (alive == 0)
        Label7->setText(QStringLiteral("You were born today."));
    else
        Label7->setText(QStringLiteral("You will be born in %1 days.").arg(-alive));
    // The engine needs today's date before the period and the cards are read from it; an earlier
    // step with the arrows may have left it on another day.
    Magi1.SetCurDate(platform::DateToStr(today));
    drawCard(Image2, Magi1.BC());
    // An earlier reading or a click on the day card leaves the seven-day spread set, under which
    // the planet dates would be single days instead of period starts.
    Magi1.SetSpreadType(spYearly);
    showCurrentPeriod();
    // showCurrentPeriod has just written the bare "Jupiter Period" into Label5; this puts the rest
    // of the sentence in front of it.
    setAutoSizedText(Label5, QStringLiteral("You are now in your ") + Label5->text());
    // Joins the two hidden labels, giving "which begins on ... and ends on ...".
    Label8->setText(QStringLiteral("which ") + Label9->text() + QStringLiteral(" and ") +
                    Label11->text());
    // Read while the yearly spread is still set.
    drawCard(Image6, Magi1.LR());
    // Today's day card is drawn next, so the navigation shows Today again.
    showTodayNavigation();
    GetDayCard(now);
}

// The period chain: every test runs, and the last that holds names the period.
void TForm1::showCurrentPeriod()
{
    for (std::size_t i = 0; i < Planets.size(); ++i) {
        const platform::Date cur = dateOf(Magi1.CurDate());
        const Planet& planet = Planets[i];
        const bool last = i + 1 == Planets.size();
        // A period ends where the next planet's begins. Neptune has no successor, so its end is
        // the next birthday, worked out from Mercury's start: 3/17/1999 gives 3/17/2000.
        platform::Date end =
            last ? nextYear(dateOf(Magi1.MerDate())) : dateOf((Magi1.*Planets[i + 1].date)());
        // The start belongs to the period and the end does not, so the day on which two periods
        // meet counts for the later one. Mercury has no lower limit and is tested against its end
        // alone.
        bool holds = cur < end && (i == 0 || dateOf((Magi1.*planet.date)()) <= cur);
        if (!holds)
            continue;
        // Written without its opening words, which FillInCards adds afterwards.
        setAutoSizedText(Label5, QString::fromLatin1(planet.name) + QStringLiteral(" Period"));
        setAutoSizedText(Label9, QStringLiteral("begins on ") +
                                     QString::fromStdString((Magi1.*planet.date)()));
        setAutoSizedText(
            Label11,
            QStringLiteral("ends on ") +
                (last ? dateText(end) : QString::fromStdString((Magi1.*Planets[i + 1].date)())));
        drawCard(Image4, (Magi1.*planet.card)());
    }
}

// Moves the engine to the given day under the seven-day spread and shows the planet whose date is
// that day. Both settings stay in force afterwards, so yearly values must not be read until the
// spread is set back.
void TForm1::GetDayCard(platform::LocalTime day)
{
    Magi1.SetSpreadType(sp7Day);
    Magi1.SetCurDate(platform::DateToStr(platform::DateOf(day)));
    const platform::Date shown = dateOf(Magi1.CurDate());
    for (const Planet& planet : Planets) {
        // With the current date 2/21/2000 and a Jupiter date of 2/21/2000, the text speaks of the
        // Jupiter Day and the picture is Jupiter's card.
        if (dateOf((Magi1.*planet.date)()) == shown) {
            Label6->setText(DayCardPrefix + dayTextOpening(shown) +
                            QString::fromLatin1(planet.name) + QStringLiteral(" Day") +
                            QString::fromLatin1(planet.dayText));
            drawCard(Image3, (Magi1.*planet.card)());
        }
    }
    // Saved for Image3MouseMove, before a hover over another card replaces the label.
    DayCardText = Label6->text();
}

// The enabled state of the arrows is the only record of the day shown: both enabled is Today, the
// left one disabled is Yesterday, the right one disabled is Tomorrow. stepBack and stepForward
// read it from there, so the buttons must not be disabled for any other reason.
void TForm1::showTodayNavigation()
{
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(true);
    SpeedButton1->setToolTip(QStringLiteral("Yesterday"));
    SpeedButton2->setToolTip(QStringLiteral("Tomorrow"));
    SpeedButton1->setShowHint(true);
    SpeedButton2->setShowHint(true);
    Label2->setText(QStringLiteral("Today"));
}

// The left arrow: from Today to Yesterday, or from Tomorrow back to Today.
void TForm1::stepBack()
{
    // Asks for the button's state apart from the window's own, so a disabled window would not be
    // mistaken for a day. An enabled right arrow means that Today is shown.
    if (SpeedButton2->isEnabledTo(this)) {
        // Counts from the present time, not from the day on display. It also comes before the
        // buttons change, so a card that fails to load leaves the arrows as they were.
        GetDayCard(platform::Now() - std::chrono::days{1});
        SpeedButton1->setEnabled(false);
        SpeedButton2->setToolTip(QStringLiteral("Today"));
        // The disabled arrow leads nowhere, so its hint is switched off until the arrow works
        // again.
        SpeedButton1->setShowHint(false);
        Label2->setText(QStringLiteral("Yesterday"));
    } else {
        // The right arrow is disabled, so Tomorrow is on display and one step back is today.
        GetDayCard(platform::Now());
        SpeedButton2->setEnabled(true);
        SpeedButton2->setToolTip(QStringLiteral("Tomorrow"));
        SpeedButton2->setShowHint(true);
        SpeedButton1->setToolTip(QStringLiteral("Yesterday"));
        Label2->setText(QStringLiteral("Today"));
    }
}

// The right arrow: from Today to Tomorrow, or from Yesterday back to Today.
void TForm1::stepForward()
{
    // The mirror of stepBack: an enabled left arrow means that Today is shown, a disabled one that
    // Yesterday is.
    if (SpeedButton1->isEnabledTo(this)) {
        GetDayCard(platform::Now() + std::chrono::days{1});
        SpeedButton2->setEnabled(false);
        SpeedButton1->setToolTip(QStringLiteral("Today"));
        SpeedButton2->setShowHint(false);
        Label2->setText(QStringLiteral("Tomorrow"));
    } else {
        GetDayCard(platform::Now());
        SpeedButton1->setEnabled(true);
        SpeedButton1->setShowHint(true);
        SpeedButton2->setToolTip(QStringLiteral("Tomorrow"));
        SpeedButton1->setToolTip(QStringLiteral("Yesterday"));
        Label2->setText(QStringLiteral("Today"));
    }
}

// A card's description: the title, the engine set to the card's spread as every click leaves
// it, then the file of the card drawn in the box. The engine's own card may differ: the day
// card moves the engine's date.
void TForm1::showDescription(const QString& title, TSpreadType spread,
                             const platform::ImageBox* image, bool byNumber)
{
    // Stops a debug build when no description window has been set; in a release build the test
    // below returns quietly instead.
    Q_ASSERT(m_form2);
    // The number comes from drawCard's record of this box. A box that has had no picture yet has
    // no entry, and the click then does nothing.
    const auto drawn = m_cardDrawn.find(image);
    if (!m_form2 || drawn == m_cardDrawn.end())
        return;
    m_form2->setTitle(title);
    Magi1.SetSpreadType(spread);
    const int number = drawn->second;
    const std::string_view shortName = magi::shortName(number);
    // Card 32 as a birth card opens BCards/32.txt; by short name the same card's text lies in the
    // basic folder.
    QString file =
        byNumber ? QStringLiteral("BCards/") + QString::number(number)
                 : QStringLiteral("basic/") + QString::fromUtf8(shortName.data(), shortName.size());
    // The text has to be loaded first, because exec does not return until the dialog is closed.
    m_form2->loadDescription(ProgDir + file + QStringLiteral(".txt"));
    m_form2->exec();
}
