// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Connections.h"
#include "Magi.h"
#include "ReadingPerson.h"
#include "WholeReading.h"
#include "WrittenReading.h"

// Qt
#include <QWidget>

// Std
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardTile;
class PersonChoice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class SavedPeople;
class TForm2;
class WrittenView;

namespace platform {
class DateBox;
class PrintDialog;
} // namespace platform

// How two people's cards meet, for life and in the year of a date: the two Birth Cards side by
// side, every connection in a list, the reading in words, and on a tab of its own the first
// person compared with everyone saved. The first is the main window's person or a saved one;
// the second a saved person or a birth date typed in. It reads with engines of its own.
class PairWindow : public QWidget {
    Q_OBJECT

public:
    // Asks where to save a PDF, given the name to suggest; an empty answer cancels.
    using SaveRunner = std::function<QString(QWidget* parent, const QString& suggested)>;

    explicit PairWindow(QWidget* parent = nullptr);
    ~PairWindow() override;

    void setInterpretationWindow(TForm2* form) { m_form2 = form; }
    void setSaveRunner(SaveRunner runner) { m_saveRunner = std::move(runner); }
    platform::PrintDialog& printDialog() { return *m_printDialog; }
    void setSavedPeople(SavedPeople* people);

    // The main window's person, the first entry of First: chosen, read again when another.
    void setFirst(const ReadingPerson& person);
    // The main window reads for another person: First follows it while it is chosen there.
    void followMainPerson(const ReadingPerson& person);
    // The saved person at `index` as the second; throws what the engine throws.
    void chooseSecond(int index);
    // A birth date as the second, as typed; one that is no date says so in the window.
    void setSecondBirthday(const QString& birthday);

    // What the window shows; none until both people are read.
    const std::optional<magi::PersonCards>& first() const { return m_first; }
    const std::optional<magi::PersonCards>& second() const { return m_second; }
    const magi::Connections& connections() const { return m_connections; }
    const std::optional<magi::WrittenReading>& written() const { return m_written; }
    // The name a connection's row is spoken with: "Ivo's Birth Card in your life spread: Venus,
    // Four of Hearts".
    QString spokenRow(const magi::Connection& connection) const;

    // Fills the list of everyone saved with their lifelong connections to the first person,
    // strongest first; its rows in the order they show, as indexes into the saved people.
    void compareWithEveryone();
    const std::vector<int>& comparedPeople() const { return m_compared; }
    // Reads the pair of the list's row.
    void comparedChosen(int row);

    // The pages: the words, the connections and the two cards, under "Nell Vostra and Ivo
    // Vostra". Through the print dialog, or to a PDF file through a save dialog; a cancelled
    // dialog prints and writes nothing, each throws what printing or writing throws.
    WholeReading pages() const;
    void printPair();
    void savePair();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChoices(QLayout* into);
    QWidget* buildConnections();
    QWidget* buildEveryone();
    void describeControls();
    void connectHandlers();
    void fillSecond();
    void secondChosen();
    void readFirst(const ReadingPerson& person);
    void recompute();
    void display();
    void setDateRange();
    QString nameOf(magi::Whose whose) const;
    QString pairTitle() const;
    void describe(const QString& place, int card, bool byNumber);
    void connectionActivated(int row);

    PersonChoice* m_firstChoice;
    QComboBox* m_secondChoice;
    QLineEdit* m_secondDate;
    platform::DateBox* m_date;
    QPushButton* m_today;
    QLabel* m_heading;
    CardTile* m_firstCard;
    CardTile* m_secondCard;
    QLabel* m_summary;
    QTableWidget* m_list;
    WrittenView* m_words;
    QTableWidget* m_everyone;
    QTabWidget* m_views;
    QPushButton* m_print;
    QPushButton* m_save;
    QPushButton* m_close;

    SavedPeople* m_people = nullptr;
    ReadingPerson m_firstPerson;
    std::optional<TMagi> m_firstBorn, m_secondBorn;
    QString m_secondName; // empty for a birth date typed in
    std::optional<magi::PersonCards> m_first, m_second;
    magi::Connections m_connections;
    std::optional<magi::WrittenReading> m_written;
    QString m_writtenError;
    std::vector<int> m_compared;
    TForm2* m_form2 = nullptr;
    SaveRunner m_saveRunner;
    std::unique_ptr<platform::PrintDialog> m_printDialog;
};
