// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ContentFiles.h"
#include "DateText.h"
#include "HelpMenu.h"
#include "Magi.h"
#include "MainReading.h"
#include "ReadingMenu.h"

// Qt
#include <QString>
#include <QWidget>

// Std
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class BirthDateBoxes;
class MainWindowAccess;
class MonthWindow;
class PeopleMenu;
class ReadingWindow;
class SavedPeople;
class TForm2;

namespace platform {
class ImageBox;
class LiveRegion;
class SpeedButton;
class SpinEdit;
} // namespace platform

// The day whose card the day card box shows.
enum class DayShown : std::uint8_t { Yesterday, Today, Tomorrow };

// The main window: name and birth date in, the four cards of today's reading out.
// It owns the card engine Magi1 and drives it only through its properties.
class TForm1 : public QWidget, public MainReading {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The interpretation window that the card clicks fill and show: the one given, else one
    // built on first use.
    void setInterpretationWindow(TForm2* form) { m_form2 = form; }
    TForm2& interpretationWindow() override;
    // What Button2 and Image1 open.
    void setInformationDialogs(std::function<void()> catalogue,
                               std::function<void()> specialInformation);

    // Draws today's whole reading; throws what the engine or a picture throws.
    void FillInCards();
    // Draws the day card of the day of `day` (its time of day does not matter).
    void GetDayCard(platform::LocalTime day);
    // The text the last day card left in Label6; the day card's hover shows it again.
    const QString& dayCardText() const { return m_dayCardText; }

    // Event handlers. Each runs its body through the default error handler.
    void FormShow();
    void FormClose();
    void SpinEdit1Change();
    void SpinEdit3Change();
    void Button1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image2Click();
    void Image6Click();
    void Image4Click();
    void Image3Click();
    void Image2MouseMove();
    void Image6MouseMove();
    void Image4MouseMove();
    void Image3MouseMove();
    void Button2Click();
    void Image1Click();

    // The Reading menu's windows, made on first use, and its openers.
    ReadingWindow& readingWindow() { return m_readingMenu->readingWindow(); }
    MonthWindow& monthWindow() { return m_readingMenu->monthWindow(); }
    void openWholeReading() { m_readingMenu->openWholeReading(); }
    void openMonthOfDayCards() { m_readingMenu->openMonthOfDayCards(); }
    void showAbout() { m_helpMenu->showAbout(); }
    // The person the windows of the menus read for: the one in the boxes.
    ReadingPerson readingPerson() const override;

    // What the menus ask of the main window.
    QWidget& owner() override { return *this; }
    SavedPeople& savedPeople() override { return *m_people; }
    QString nameInBoxes() const override;
    QString boxesDateText() const override;
    std::optional<QString> birthdayToSave() const override;
    const TMagi& reading() const override { return Magi1; }
    void readNow() override { Button1Click(); }
    void readPerson(const QString& name, const QString& birthday) override;
    void renameInBoxes(const QString& name) override;

    TMagi Magi1; // the card engine

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildInputs();
    void buildReadingPanels();
    void buildCardBoxes();
    void buildButtons();
    void connectHandlers();
    void placeControls();
    void buildMenuBar();
    void buildAccess();
    void applyStoredValues();
    void loadSettings();
    void saveSettings();
    void readingFromBoxes();
    void drawCard(platform::ImageBox* image, int card);
    void loadPictures();
    void stepDay(int by);
    void showDay(DayShown day);
    void showDescription(const platform::ImageBox* image, const QString& title, TSpreadType spread,
                         DescriptionBy by);

    QLineEdit* Edit1;                    // the user's name
    platform::SpinEdit* SpinEdit1;       // birth month
    platform::SpinEdit* SpinEdit2;       // birth day
    platform::SpinEdit* SpinEdit3;       // birth year
    QPushButton* Button1;                // "GO!": a new reading
    QFrame* Panel6;                      // today's date, days alive, the period
    QLabel* Label13;                     // "Today is ..."
    QLabel* Label5;                      // the current period's name
    QLabel* Label7;                      // days alive
    QLabel* Label8;                      // the period's dates
    QFrame* Panel4;                      // holds Label6
    QLabel* Label6;                      // day text and hover texts
    QLabel* Label1;                      // "Birth Card" heading
    QLabel* Label4;                      // "This Year" heading
    QLabel* Label3;                      // "This 52 Days" heading
    QLabel* Label2;                      // "Today", "Yesterday" or "Tomorrow"
    QFrame* Panel1;                      // birth card box
    QFrame* Panel5;                      // year card box
    QFrame* Panel3;                      // period card box
    QFrame* Panel2;                      // day card box
    platform::ImageBox* Image2;          // birth card
    platform::ImageBox* Image6;          // long range card
    platform::ImageBox* Image4;          // 52-day period card
    platform::ImageBox* Image3;          // day card
    platform::ImageBox* Image1;          // "Special Information" picture
    QPushButton* Button2;                // the catalogue
    platform::SpeedButton* SpeedButton1; // left arrow: yesterday
    platform::SpeedButton* SpeedButton2; // right arrow: tomorrow
    QPushButton* BitBtn1;                // "&Close"
    QLabel* Label9;                      // hidden: the period's "begins on" text
    QLabel* Label11;                     // hidden: the period's "ends on" text

    QWidget* m_client; // the 498 x 388 area below the menu bar, in the window's colours
    TForm2* m_form2 = nullptr;
    QMenuBar* m_menuBar = nullptr;
    ReadingMenu* m_readingMenu = nullptr;
    HelpMenu* m_helpMenu = nullptr;
    SavedPeople* m_people;
    PeopleMenu* m_peopleMenu = nullptr;
    platform::LiveRegion* m_dayTextRegion = nullptr; // Label6's changes, told to screen readers
    std::unique_ptr<MainWindowAccess> m_access;
    std::unique_ptr<BirthDateBoxes> m_birthDate; // the rules of SpinEdit1-3
    std::function<void()> m_catalogue;
    std::function<void()> m_specialInformation;
    bool m_shown = false;
    DayShown m_dayShown = DayShown::Today;
    QString m_dayCardText;
    // The card each card box shows, for its description.
    std::map<const platform::ImageBox*, int> m_cardDrawn;
    // The birth date read at start and the boxes' date that showed it.
    QString m_birthdayRead;
    QString m_boxesRead;
};
