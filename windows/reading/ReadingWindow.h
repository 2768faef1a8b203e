// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"
#include "ReadingControls.h"
#include "ReadingPerson.h"
#include "WholeReading.h"

// Qt
#include <QWidget>

// Std
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QTabWidget;
class QTableWidget;
class SavedPeople;
class SpreadPicture;
class TForm2;
class WrittenView;

namespace platform {
class DateBox;
class DayWatch;
class PrintDialog;
} // namespace platform

// The whole reading of one person on any date: the spread as a picture, every position, the
// periods with their dates, and the day card, or in place of those the reading in words, for the
// spread type, significator, day-card method and cusp answer chosen. A change recomputes at once;
// every card opens its description. It has an engine of its own, so the main window's reading never
// changes under it.
class ReadingWindow : public QWidget {
    Q_OBJECT

public:
    // Asks where to save a PDF, given the name to suggest; an empty answer cancels.
    using SaveRunner = std::function<QString(QWidget* parent, const QString& suggested)>;

    explicit ReadingWindow(QWidget* parent = nullptr);
    ~ReadingWindow() override;

    void setInterpretationWindow(TForm2* form) { m_form2 = form; }
    void setSaveRunner(SaveRunner runner) { m_saveRunner = std::move(runner); }
    platform::PrintDialog& printDialog() { return *m_printDialog; }

    // The saved people the person selector offers, and whose cusp answers a saved person's
    // reading takes.
    void setSavedPeople(SavedPeople* people);
    // Takes the main window's person, the selector's first entry: a new one starts on today
    // with the cusp answer their ruler tells; the same one keeps every choice. Throws what the
    // engine throws.
    void setPerson(const ReadingPerson& person);
    // The main window reads for another person: a window reading for the main window's person
    // reads for the new one, one reading for a saved person only renames the first entry.
    void followMainPerson(const ReadingPerson& person);
    // The reading shown, its words written if they were still to be.
    const WholeReading& reading();

    // The whole reading through the print dialog, or as a PDF file through a save dialog. A
    // cancelled dialog prints and writes nothing; each throws what printing or writing throws.
    void printReading();
    void saveReading();
    // Other pages through the same dialogs, opened over `owner`: the menu prints the main
    // window's reading with them.
    void printReading(const WholeReading& pages, QWidget* owner);
    void saveReading(const WholeReading& pages, QWidget* owner);
    // The reading year of the date, with this window's choices, to a calendar file through a
    // save dialog; throws what writing throws.
    void exportCalendar();

    // Event handlers, each through the default error handler.
    void choiceChanged();
    void cuspChanged();
    void cardActivated(int slot);
    void listActivated(int row);
    void periodActivated(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* buildChoices();
    QHBoxLayout* buildReading();
    QHBoxLayout* buildButtons();
    void describeControls();
    void connectHandlers();
    void readFor(const ReadingPerson& person);
    void takeBirthDate(BornEngine born);
    void recompute();
    void display(const WholeReading& reading);
    WholeReading printable();
    void writeWords();
    void showDescription(const QString& place, int card, bool byNumber);
    void setDateRange();
    void showToday();
    void dayChanged(platform::Date before);

    PersonRow m_person;
    platform::DateBox* m_date;
    QPushButton* m_today;
    QComboBox* m_spread;
    QComboBox* m_significator;
    QComboBox* m_method;
    QComboBox* m_cusp;
    SpreadPicture* m_picture;
    QTableWidget* m_cards;
    QTableWidget* m_periods;
    WrittenView* m_words;
    QTabWidget* m_views;
    QCheckBox* m_monthPage;
    QPushButton* m_print;
    QPushButton* m_save;
    QPushButton* m_export;
    QPushButton* m_close;

    ReadingPerson m_reader; // whose reading it is
    TMagi m_born;           // the engine just after the birth date went in
    int m_cuspChoice = 0;   // 0 the first sign, 1 the second
    QStringList m_signs;    // the two signs of a cusp birth date, else none
    WholeReading m_reading;
    // What the words are still to be written from, until they are shown or printed.
    struct Unwritten {
        TMagi born;
        ReadingChoices choices;
    };
    std::optional<Unwritten> m_unwritten;
    TForm2* m_form2 = nullptr;
    SaveRunner m_saveRunner;
    std::unique_ptr<platform::PrintDialog> m_printDialog;
    platform::DayWatch* m_dayWatch;
};
