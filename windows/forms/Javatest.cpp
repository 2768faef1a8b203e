// SPDX-License-Identifier: MIT
// own
#include "Javatest.h"
#include "Accessible.h"
#include "Application.h"
#include "BirthDateBoxes.h"
#include "CardPictures.h"
#include "CloseIcon.h"
#include "ContentFiles.h"
#include "DayWatch.h"
#include "DesignTime.h"
#include "EngineText.h"
#include "HelpMenu.h"
#include "ImageBox.h"
#include "IniFile.h"
#include "MainWindowAccess.h"
#include "PeopleMenu.h"
#include "Picture.h"
#include "PixelRatio.h"
#include "Reading.h"
#include "ReadingMenu.h"
#include "RedeliveredAlt.h"
#include "SavedPeople.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Unit2.h"
#include "WindowLook.h"

// Qt
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Std
#include <array>
#include <optional>

// Resources live in the windows library; naming them here keeps the linker from dropping them.
static void initResources()
{
    Q_INIT_RESOURCE(pellora);
}

namespace {

using look::Blue;
using look::Lime;
using look::loweredPanel;
using look::named;
using look::pixelFont;
using look::setButtonTextColour;

// The window's texts.

const QString Caption = QStringLiteral("Pellora - \u00A9 Lunmarrow. All rights reserved.");
const QString InvalidDateCaption = QStringLiteral("Error");
const QString StoredDateRefused = QStringLiteral(
    "Invalid or No Date.\nThe birth date \"%1\" stored in %2 is not a valid date, so %3 is "
    "read instead.");

const QString NameHint = QStringLiteral("Type Your Name in Here");
const QString MonthHint = QStringLiteral("Your Month of Birth");
const QString DayHint = QStringLiteral("Day of Birth");
const QString YearHint = QStringLiteral("Year of Birth");
const QString GoCaption = QStringLiteral("GO!");
const QString GoHint = QStringLiteral("Do your reading!");
const QString BirthCardHeading = QStringLiteral("Birth Card");
const QString YearHeading = QStringLiteral("This Year");
const QString PeriodHeading = QStringLiteral("This 52 Days");
const QString CardBoxHint = QStringLiteral("Click here to see a description of this card.");
const QString SpecialInformationHint = QStringLiteral("Click Here for Special Information!");
const QString CatalogueCaption = QStringLiteral("Our Professional Software Programs!");
const QString CatalogueHint =
    QStringLiteral("Click here for information about software you can use!");
const QString CloseCaption = QStringLiteral("&Close");

const QString TodayIs = QStringLiteral("Today is %1.");
const QString AliveFor = QStringLiteral("You have been alive for %1 days.");
const QString BornToday = QStringLiteral("You were born today.");
const QString BornTomorrow = QStringLiteral("You will be born tomorrow.");
const QString BornIn = QStringLiteral("You will be born in %1 days.");
const QString NowInYour = QStringLiteral("You are now in your ");
const QString PeriodName = QStringLiteral("%1 Period");
const QString BeginsOn = QStringLiteral("begins on ");
const QString EndsOn = QStringLiteral("ends on ");
const QString PeriodDates = QStringLiteral("which %1 and %2");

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

// The interpretation window's titles.
const QString BirthCardTitle = QStringLiteral("Your Birth Card");
const QString LongRangeTitle = QStringLiteral("Your Long Range Card");
const QString PeriodTitle = QStringLiteral("Your 52 Day Period Card");
const QString DayTitle = QStringLiteral("Your Daily Card");

// An arrow as a day leaves it: whether it can be clicked, its tooltip and whether that shows.
struct ArrowState {
    bool enabled;
    QString hint;
    bool hintShown;
};

// Each day the day card box can show, in DayShown order.
struct DayView {
    int offset;      // days after today
    QString heading; // Label2
    ArrowState left, right;
};

// clang-format off
const std::array<DayView, 3> DayViews = {{
    {-1, QStringLiteral("Yesterday"),
     {false, QStringLiteral("Yesterday"), false}, {true,  QStringLiteral("Today"),    true}},
    { 0, QStringLiteral("Today"),
     {true,  QStringLiteral("Yesterday"), true},  {true,  QStringLiteral("Tomorrow"), true}},
    {+1, QStringLiteral("Tomorrow"),
     {true,  QStringLiteral("Today"),     true},  {false, QStringLiteral("Tomorrow"), false}},
}};
// clang-format on

const DayView& viewOf(DayShown day)
{
    return DayViews[static_cast<std::size_t>(day)];
}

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
    platform::IniFile::Entry entry(const QString& value) const { return {section, key, value}; }
};
const Setting NameSetting{QStringLiteral("Main"), QStringLiteral("Name"),
                          QStringLiteral("Nell Vostra")};
const Setting BirthdaySetting{QStringLiteral("Main"), QStringLiteral("Birthday"),
                              QStringLiteral("3/17/1972")};

// A label that sizes itself to its text, as the labels without a fixed size do.
void setAutoSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_people(new SavedPeople(this))
{
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);
    m_client = named(new QWidget(this), QStringLiteral("Client"));
    m_client->setFixedSize(498, 388);
    m_client->setFont(pixelFont(11, false));
    look::setColours(m_client, Lime, Qt::black);

    buildInputs();
    // The 48 px icon: the window manager shows it small, and the whole 256 px one costs a decode
    // and a transfer to the X server at start. It is the first picture, read after the boxes,
    // whose fonts load while the application loads Qt's picture readers on another core.
    setWindowIcon(QIcon(QStringLiteral(":/pellora-48.png")));
    buildReadingPanels();
    buildCardBoxes();
    buildButtons();
    connectHandlers();
    placeControls();
    buildMenuBar();
    buildAccess();
    loadPictures();
    platform::WatchPixelRatio(this, [this] { loadPictures(); });

    // The birth date being read is already the engine's when it asks.
    Magi1.SetOnCuspQuestion([this](const std::string& sign1, const std::string& sign2) {
        return m_people->answer(Edit1->text(), Magi1.Birthday(), sign1, sign2);
    });
    Magi1.SetOnInvalidDate([this](const std::string& line1, const std::string& line2) {
        QMessageBox box(QMessageBox::Critical, InvalidDateCaption,
                        QString::fromStdString(line1 + "\n" + line2), QMessageBox::Ok, this);
        box.exec();
    });
    applyStoredValues();

    // Past midnight the reading is today's again, labels and arrows alike.
    auto* dayWatch = new platform::DayWatch(this);
    connect(dayWatch, &platform::DayWatch::dayChanged, this, [this] {
        if (m_shown)
            platform::Guarded([this] { FillInCards(); });
    });
}

TForm1::~TForm1() = default;

// The name and the birth date, and "GO!".
void TForm1::buildInputs()
{
    Edit1 = named(new QLineEdit(m_client), QStringLiteral("Edit1"));
    Edit1->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    // The box holds no more than the settings file gives back, so a pasted name is never cut
    // behind the user's back on the next start.
    Edit1->setMaxLength(platform::IniFile::MaxValueLength);
    Edit1->setToolTip(NameHint);

    auto spinEdit = [this](const QString& name, int minimum, int maximum, int initial,
                           const QString& hint) {
        auto* box = named(new platform::SpinEdit(m_client), name);
        box->setRange(minimum, maximum);
        box->setValue(initial);
        box->setToolTip(hint);
        return box;
    };
    SpinEdit1 = spinEdit(QStringLiteral("SpinEdit1"), 1, 12, 1, MonthHint);
    SpinEdit2 = spinEdit(QStringLiteral("SpinEdit2"), 1, 31, 1, DayHint);
    SpinEdit3 = spinEdit(QStringLiteral("SpinEdit3"), look::BirthYears.first, look::BirthYears.last,
                         1970, YearHint);
    m_birthDate = std::make_unique<BirthDateBoxes>(SpinEdit1, SpinEdit2, SpinEdit3);
    for (QWidget* box : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(SpinEdit1),
                         static_cast<QWidget*>(SpinEdit2), static_cast<QWidget*>(SpinEdit3)}) {
        look::setColours(box, Lime, Blue);
        box->setFont(pixelFont(11, true));
    }

    Button1 = named(new QPushButton(GoCaption, m_client), QStringLiteral("Button1"));
    Button1->setFont(pixelFont(13, true));
    setButtonTextColour(Button1, Lime);
    Button1->setToolTip(GoHint);
}

// The lime panels: today's date, days alive and the period above, the day text below.
void TForm1::buildReadingPanels()
{
    Panel6 = loweredPanel(m_client, QStringLiteral("Panel6"), Lime);
    Label13 = named(new QLabel(Panel6), QStringLiteral("Label13"));
    Label5 = named(new QLabel(Panel6), QStringLiteral("Label5"));
    Label7 = named(new QLabel(Panel6), QStringLiteral("Label7"));
    Label8 = named(new QLabel(Panel6), QStringLiteral("Label8"));
    for (QLabel* l : {Label13, Label5, Label7, Label8}) {
        l->setFont(pixelFont(13, true));
        look::setColours(l, Blue);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Label7->setWordWrap(true);
    Label8->setWordWrap(true);

    Panel4 = loweredPanel(m_client, QStringLiteral("Panel4"), Lime);
    Label6 = named(new QLabel(Panel4), QStringLiteral("Label6"));
    look::setColours(Label6, Lime, Blue);
    Label6->setFont(pixelFont(13, true));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_dayTextRegion = new platform::LiveRegion(Label6);
}

// The four card boxes with their headings.
void TForm1::buildCardBoxes()
{
    Label1 = named(new QLabel(BirthCardHeading, m_client), QStringLiteral("Label1"));
    Label4 = named(new QLabel(YearHeading, m_client), QStringLiteral("Label4"));
    Label3 = named(new QLabel(PeriodHeading, m_client), QStringLiteral("Label3"));
    Label2 = named(new QLabel(viewOf(DayShown::Today).heading, m_client), QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label4, Label3, Label2})
        l->setFont(pixelFont(13, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel1 = loweredPanel(m_client, QStringLiteral("Panel1"), Blue);
    Panel5 = loweredPanel(m_client, QStringLiteral("Panel5"), Blue);
    Panel3 = loweredPanel(m_client, QStringLiteral("Panel3"), Blue);
    Panel2 = loweredPanel(m_client, QStringLiteral("Panel2"), Blue);
    Image2 = named(new platform::ImageBox(Panel1), QStringLiteral("Image2"));
    Image6 = named(new platform::ImageBox(Panel5), QStringLiteral("Image6"));
    Image4 = named(new platform::ImageBox(Panel3), QStringLiteral("Image4"));
    Image3 = named(new platform::ImageBox(Panel2), QStringLiteral("Image3"));
    for (QFrame* box : {Panel1, Panel5, Panel3, Panel2})
        box->setToolTip(CardBoxHint);
}

// The catalogue, the day arrows and Close along the bottom, and the hidden period labels.
void TForm1::buildButtons()
{
    Image1 = named(new platform::ImageBox(m_client), QStringLiteral("Image1"));
    Image1->setToolTip(SpecialInformationHint);

    Button2 = named(new QPushButton(CatalogueCaption, m_client), QStringLiteral("Button2"));
    Button2->setFont(pixelFont(13, true));
    setButtonTextColour(Button2, Qt::black);
    Button2->setToolTip(CatalogueHint);

    SpeedButton1 = named(new platform::SpeedButton(m_client), QStringLiteral("SpeedButton1"));
    SpeedButton2 = named(new platform::SpeedButton(m_client), QStringLiteral("SpeedButton2"));
    SpeedButton1->setToolTip(viewOf(DayShown::Today).left.hint);
    SpeedButton2->setToolTip(viewOf(DayShown::Today).right.hint);

    BitBtn1 = named(new QPushButton(CloseCaption, m_client), QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(platform::closeIcon());

    Label9 = named(new QLabel(m_client), QStringLiteral("Label9"));
    Label11 = named(new QLabel(m_client), QStringLiteral("Label11"));
    Label9->hide();
    Label11->hide();
}

void TForm1::connectHandlers()
{
    connect(SpinEdit1, &platform::SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(SpinEdit3, &platform::SpinEdit::changed, this, &TForm1::SpinEdit3Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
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
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

// Every fixed place of the window, as left, top, width, height in client pixels.
void TForm1::placeControls()
{
    // clang-format off
    look::place({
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
    });
    // Labels that size themselves to their text: left, top.
    const look::Place autoSized[] = {
        {Label13,  6,   7, 0, 0},
        {Label5, 214,   6, 0, 0},
        {Label1,  22, 220, 0, 0},
        {Label4, 116, 220, 0, 0},
        {Label3, 201, 220, 0, 0},
        {Label9, 144, 361, 0, 0},
        {Label11, 179, 361, 0, 0},
    };
    // clang-format on
    for (const look::Place& p : autoSized) {
        p.widget->move(p.left, p.top);
        p.widget->adjustSize();
    }
}

// The keyboard and screen-reader access, given each control by its role.
void TForm1::buildAccess()
{
    m_access = std::make_unique<MainWindowAccess>(MainWindowAccess::Controls{
        .window = this,
        .name = Edit1,
        .month = SpinEdit1,
        .day = SpinEdit2,
        .year = SpinEdit3,
        .go = Button1,
        .dayPanel = Panel6,
        .daySentences = {Label13, Label7, Label5, Label8},
        .dayText = Label6,
        .cards = {{{Image2, Label1, &BirthCardHover, [this] { Image2MouseMove(); }},
                   {Image6, Label4, &LongRangeHover, [this] { Image6MouseMove(); }},
                   {Image4, Label3, &PeriodHover, [this] { Image4MouseMove(); }},
                   {Image3, Label2, &m_dayCardText, [this] { Image3MouseMove(); }}}},
        .information = Image1,
        .catalogue = Button2,
        .dayBack = SpeedButton1,
        .dayOn = SpeedButton2,
        .close = BitBtn1,
        .cardsDrawn = &m_cardDrawn,
    });
}

// The engine's stored values. A reading that fails here (no vertical data file) is reported
// once; the window still opens.
void TForm1::applyStoredValues()
{
    std::optional<std::string> firstError;
    magi::applyDesignTimeValues(Magi1, [&](const std::exception& error) {
        if (!firstError)
            firstError = error.what();
    });
    if (firstError)
        platform::ShowException(std::runtime_error(*firstError));
}

void TForm1::setInformationDialogs(std::function<void()> catalogue,
                                   std::function<void()> specialInformation)
{
    m_catalogue = std::move(catalogue);
    m_specialInformation = std::move(specialInformation);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        look::centreOnScreen(this);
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
    platform::Guarded([this] { loadSettings(); });
}

void TForm1::FormClose()
{
    platform::Guarded([this] { saveSettings(); });
}

void TForm1::SpinEdit1Change()
{
    platform::Guarded([this] { m_birthDate->setDayMaximum(); });
}

void TForm1::SpinEdit3Change()
{
    platform::Guarded([this] {
        m_birthDate->setDayMaximum();
        m_birthDate->correctLeapDay();
    });
}

void TForm1::Button1Click()
{
    platform::Guarded([this] { readingFromBoxes(); });
}

void TForm1::SpeedButton1Click()
{
    platform::Guarded([this] { stepDay(-1); });
}

void TForm1::SpeedButton2Click()
{
    platform::Guarded([this] { stepDay(+1); });
}

void TForm1::Image2Click()
{
    platform::Guarded(
        [this] { showDescription(Image2, BirthCardTitle, spYearly, DescriptionBy::Number); });
}

void TForm1::Image6Click()
{
    platform::Guarded(
        [this] { showDescription(Image6, LongRangeTitle, spYearly, DescriptionBy::ShortName); });
}

void TForm1::Image4Click()
{
    platform::Guarded(
        [this] { showDescription(Image4, PeriodTitle, spYearly, DescriptionBy::ShortName); });
}

void TForm1::Image3Click()
{
    platform::Guarded(
        [this] { showDescription(Image3, DayTitle, sp7Day, DescriptionBy::ShortName); });
}

void TForm1::Image2MouseMove()
{
    m_dayTextRegion->setText(BirthCardHover);
}

void TForm1::Image6MouseMove()
{
    m_dayTextRegion->setText(LongRangeHover);
}

void TForm1::Image4MouseMove()
{
    m_dayTextRegion->setText(PeriodHover);
}

void TForm1::Image3MouseMove()
{
    m_dayTextRegion->setText(m_dayCardText);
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
    content::findFolder();

    platform::IniFile settings(ProgDir + SettingsName);
    Edit1->setText(NameSetting.read(settings));
    QString stored = BirthdaySetting.read(settings);
    if (!platform::TryStrToDate(stored.toStdString())) {
        // Said once, naming where the text came from; the window then stands for the default
        // reading rather than for a hidden one.
        QMessageBox box(
            QMessageBox::Critical, InvalidDateCaption,
            StoredDateRefused.arg(stored, settings.fileName(), BirthdaySetting.defaultValue),
            QMessageBox::Ok, this);
        box.exec();
        stored = BirthdaySetting.defaultValue;
    }
    m_birthDate->put(stored);
    m_birthdayRead = stored;
    m_boxesRead = boxesDateText();
    // The people come before the first reading, which may take its cusp answer from them.
    m_people->open(ProgDir);

    // The engine gets the stored text itself, not the boxes' values.
    const magi::DataFileHold hold;
    Magi1.SetBirthday(stored.toStdString());
    FillInCards();
}

void TForm1::saveSettings()
{
    platform::IniFile settings(ProgDir + SettingsName);
    std::optional<QString> birthday = birthdayToSave();
    // One replacement of the file: a full disk never leaves the name saved without the date.
    QList<platform::IniFile::Entry> entries{NameSetting.entry(Edit1->text())};
    if (birthday)
        entries << BirthdaySetting.entry(*birthday);
    settings.writeStrings(entries);
}

// The boxes cannot show every stored year, so while they show what was read the stored text
// stands; a date of the person's own goes in only when it is one.
std::optional<QString> TForm1::birthdayToSave() const
{
    const QString boxes = boxesDateText();
    if (boxes == m_boxesRead)
        return m_birthdayRead;
    if (platform::TryStrToDate(boxes.toStdString()))
        return boxes;
    return std::nullopt;
}

ReadingPerson TForm1::readingPerson() const
{
    return m_readingMenu->person();
}

QString TForm1::nameInBoxes() const
{
    return Edit1->text();
}

void TForm1::readPerson(const QString& name, const QString& birthday)
{
    Edit1->setText(name);
    m_birthDate->put(birthday);
    Button1Click();
}

void TForm1::renameInBoxes(const QString& name)
{
    Edit1->setText(name);
    m_readingMenu->mainReadingChanged();
    if (m_peopleMenu)
        m_peopleMenu->mainReadingChanged();
}

QString TForm1::boxesDateText() const
{
    return m_birthDate->text();
}

void TForm1::readingFromBoxes()
{
    // The engine shows its own message for a date it rejects and keeps the old one.
    const magi::DataFileHold hold;
    Magi1.SetBirthday(boxesDateText().toStdString());
    FillInCards();
    m_readingMenu->mainReadingChanged();
    if (m_peopleMenu)
        m_peopleMenu->mainReadingChanged();
    // After the message, the person goes on at the box to mend, not at the old reading.
    if (platform::SpinEdit* wrong = m_birthDate->boxAtFault()) {
        wrong->setFocus(Qt::OtherFocusReason);
        wrong->selectAll();
    } else {
        m_access->focusDayCard();
    }
}

void TForm1::drawCard(platform::ImageBox* image, int card)
{
    image->setPicture(CardPictures::of(card, image->devicePixelRatioF()));
    m_cardDrawn[image] = card;
    m_access->nameCard(image);
}

// The built-in pictures, and again the cards drawn, at the sharpness of the window's screen.
// A card whose file has gone since it was drawn keeps the picture it shows.
void TForm1::loadPictures()
{
    const qreal ratio = devicePixelRatioF();
    const auto picture = [ratio](const char* name) {
        return platform::LoadPicture(QStringLiteral(":/") + QLatin1String(name), ratio);
    };
    Image1->setPicture(picture("information.png"));
    SpeedButton1->setGlyphs(QPixmap::fromImage(picture("arrow-left.png")),
                            QPixmap::fromImage(picture("arrow-left-disabled.png")));
    SpeedButton2->setGlyphs(QPixmap::fromImage(picture("arrow-right.png")),
                            QPixmap::fromImage(picture("arrow-right-disabled.png")));
    for (platform::ImageBox* image : {Image2, Image6, Image4, Image3}) {
        const auto drawn = m_cardDrawn.find(image);
        try {
            if (drawn != m_cardDrawn.end())
                drawCard(image, drawn->second);
        } catch (const std::exception&) {
        }
    }
}

// Days alive, or for a birth date after today the days still to come.
static QString aliveText(long long days)
{
    if (days > 0)
        return AliveFor.arg(days);
    if (days == 0)
        return BornToday;
    return days == -1 ? BornTomorrow : BornIn.arg(-days);
}

void TForm1::FillInCards()
{
    const magi::DataFileHold hold;
    const platform::Date today = platform::Today();
    setAutoSizedText(Label13, TodayIs.arg(dateString(today)));
    const auto alive = (today - Magi1.BirthDate()).count();
    Label7->setText(aliveText(alive));
    Magi1.SetCurDate(platform::DateToStr(today));
    drawCard(Image2, Magi1.BC());
    Magi1.SetSpreadType(spYearly);
    if (const auto period = magi::periodOn(Magi1, Magi1.CurDateValue())) {
        setAutoSizedText(Label5, PeriodName.arg(planetWord(period->planet)));
        setAutoSizedText(Label9, BeginsOn + dateString(period->begin));
        setAutoSizedText(Label11, EndsOn + dateString(period->end));
        drawCard(Image4, period->card);
    }
    setAutoSizedText(Label5, NowInYour + Label5->text());
    Label8->setText(PeriodDates.arg(Label9->text(), Label11->text()));
    m_access->nameDayPanel();
    drawCard(Image6, Magi1.LR());
    showDay(DayShown::Today);
}

void TForm1::GetDayCard(platform::LocalTime day)
{
    const magi::DataFileHold hold;
    Magi1.SetSpreadType(sp7Day);
    Magi1.SetCurDate(platform::DateToStr(platform::DateOf(day)));
    // The engine keeps its date when asked for a day before the birth date.
    const platform::Date shown = Magi1.CurDateValue();
    if (const auto dayCard = magi::dayCardOn(Magi1, shown)) {
        m_dayTextRegion->setText(dayText(dayCard->planet, shown));
        drawCard(Image3, dayCard->card);
    }
    m_dayCardText = Label6->text();
    m_access->nameCard(Image3);
}

// The arrows step one day from today at most; the arrow that would go further is disabled.
void TForm1::stepDay(int by)
{
    const int next = viewOf(m_dayShown).offset + by;
    for (std::size_t i = 0; i < DayViews.size(); ++i) {
        if (DayViews[i].offset != next)
            continue;
        showDay(static_cast<DayShown>(i));
        m_access->focusDayCard();
        // The arrow that would go further is now disabled: a screen reader is told so.
        if (!DayViews[i].right.enabled)
            platform::announce(QStringLiteral("Tomorrow is as far as the day card goes"));
        else if (!DayViews[i].left.enabled)
            platform::announce(QStringLiteral("Yesterday is as far back as the day card goes"));
    }
}

// The day card of `day`, then the heading and arrows that say which day it is.
void TForm1::showDay(DayShown day)
{
    const DayView& view = viewOf(day);
    GetDayCard(platform::Now() + std::chrono::days{view.offset});
    m_dayShown = day;
    Label2->setText(view.heading);
    m_access->nameCard(Image3);
    const std::pair<platform::SpeedButton*, const ArrowState&> arrows[] = {
        {SpeedButton1, view.left}, {SpeedButton2, view.right}};
    for (const auto& [arrow, state] : arrows) {
        arrow->setEnabled(state.enabled);
        arrow->setToolTip(state.hint);
        arrow->setAccessibleName(state.hint);
        arrow->setShowHint(state.hintShown);
    }
}

// A card's description: the engine set to the card's spread as every click leaves it, then the
// file of the card drawn in the box. The engine's own card may differ: the day card moves its date.
void TForm1::showDescription(const platform::ImageBox* image, const QString& title,
                             TSpreadType spread, DescriptionBy by)
{
    const auto drawn = m_cardDrawn.find(image);
    if (drawn == m_cardDrawn.end())
        return;
    Magi1.SetSpreadType(spread);
    interpretationWindow().describe(this, title, drawn->second, by);
}

TForm2& TForm1::interpretationWindow()
{
    if (!m_form2)
        m_form2 = new TForm2(this);
    return *m_form2;
}

// A standard menu bar above the 498 x 388 client area. The bar and its menus keep the desktop's
// own look: the window's black and lime belong to the client area alone.
void TForm1::buildMenuBar()
{
    m_menuBar = named(new QMenuBar(this), QStringLiteral("MenuBar"));
    new platform::RedeliveredAlt(m_menuBar);
    m_readingMenu = named(new ReadingMenu(*this, m_menuBar), QStringLiteral("ReadingMenu"));
    m_menuBar->addMenu(m_readingMenu);
    m_peopleMenu = named(new PeopleMenu(*this, *m_people, m_menuBar), QStringLiteral("PeopleMenu"));
    m_menuBar->addMenu(m_peopleMenu);
    m_helpMenu = named(new HelpMenu(
                           this, [this] { Button2Click(); }, m_menuBar),
                       QStringLiteral("HelpMenu"));
    m_menuBar->addMenu(m_helpMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Fixed now, not at the first layout pass: a cusp question at start runs before that pass,
    // and the window would be mapped at the desktop's default size.
    layout->activate();
}
