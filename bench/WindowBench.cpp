// SPDX-License-Identifier: MIT
// What a person waits for in the whole reading and month windows: a change recomputed and
// painted. A frame at 60 Hz lasts 16.7 ms.

// own
#include "Application.h"
#include "ContentFiles.h"
#include "Javatest.h"
#include "ManagePeople.h"
#include "MonthWindow.h"
#include "PairWindow.h"
#include "People.h"
#include "ReadingWindow.h"
#include "SavedPeople.h"
#include "TestPaths.h"

// Qt
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

// Std
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

namespace {

void BM_ReadingWindowSpreadChange(benchmark::State& state)
{
    ReadingWindow window;
    window.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    window.show();
    auto* spread = window.findChild<QComboBox*>(QStringLiteral("spread"));
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % spread->count();
        spread->setCurrentIndex(index);
        window.repaint();
    }
}

// The same with the reading in words on show, written and laid out at every change.
void BM_ReadingWindowSpreadChangeInWords(benchmark::State& state)
{
    ReadingWindow window;
    window.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    window.findChild<QTabWidget*>(QStringLiteral("views"))->setCurrentIndex(1);
    window.show();
    auto* spread = window.findChild<QComboBox*>(QStringLiteral("spread"));
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % spread->count();
        spread->setCurrentIndex(index);
        window.repaint();
    }
}

void BM_ReadingWindowSignificatorChange(benchmark::State& state)
{
    ReadingWindow window;
    window.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    window.findChild<QComboBox*>(QStringLiteral("spread"))->setCurrentIndex(sp7Day);
    window.show();
    auto* significator = window.findChild<QComboBox*>(QStringLiteral("significator"));
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % significator->count();
        significator->setCurrentIndex(index);
        window.repaint();
    }
}

void BM_MonthWindowMonthChange(benchmark::State& state)
{
    MonthWindow window;
    window.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    window.show();
    // Back and forth, so that no run walks past the dates the engine can read.
    QPushButton* steps[] = {window.findChild<QPushButton*>(QStringLiteral("next")),
                            window.findChild<QPushButton*>(QStringLiteral("previous"))};
    int step = 0;
    for (auto _ : state) {
        steps[step ^= 1]->click();
        window.repaint();
    }
}

// A folder whose People.json lists a thousand people, or as many as asked.
class ThousandPeople {
public:
    // All born on one day, or on days spread over the year and the century.
    explicit ThousandPeople(int count = 1000, bool spread = false)
    {
        people::People many;
        for (int i = 1; i <= count; ++i)
            many.people.push_back({"Person " + std::to_string(i),
                                   spread ? std::to_string(i % 12 + 1) + "/" +
                                                std::to_string(i % 28 + 1) + "/" +
                                                std::to_string(1920 + i % 90)
                                          : "3/17/1972",
                                   ""});
        QFile file(m_folder.filePath(QStringLiteral("People.json")));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray::fromStdString(people::format(many))) < 0)
            throw std::runtime_error("cannot write the people file");
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// The People menu of a thousand people as it opens: the file read again and the first twenty
// listed. It should open within half a second.
void BM_PeopleMenuOfAThousand(benchmark::State& state)
{
    const ThousandPeople folder;
    TForm1 form;
    form.savedPeople().open(folder.path());
    auto* menu = form.findChild<QMenu*>(QStringLiteral("PeopleMenu"));
    for (auto _ : state) {
        form.savedPeople().reload();
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        menu->hide();
    }
    state.counters["budget_ms"] = 500;
}

// Manage People listing a thousand people, built and shown. It should show within a second.
void BM_ManagePeopleOfAThousand(benchmark::State& state)
{
    const ThousandPeople folder;
    SavedPeople saved;
    saved.open(folder.path());
    for (auto _ : state) {
        ManagePeople dialog(saved);
        dialog.show();
        QApplication::processEvents();
    }
    state.counters["budget_ms"] = 1000;
}

// Two People comparing the first person with a thousand saved people, born on many days: each
// read, ranked and listed, the list painted. It should fit a 16 ms frame.
void BM_TwoPeopleEveryoneOfAThousand(benchmark::State& state)
{
    const ThousandPeople folder(1000, true);
    SavedPeople saved;
    saved.open(folder.path());
    PairWindow window;
    window.setSavedPeople(&saved);
    window.setFirst({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    window.findChild<QTabWidget*>(QStringLiteral("views"))->setCurrentIndex(2);
    window.show();
    auto* list = window.findChild<QTableWidget*>(QStringLiteral("Everyone saved"));
    for (auto _ : state) {
        window.compareWithEveryone();
        list->repaint();
    }
    state.counters["budget_ms"] = 16;
}

// The question a change asks, answered as soon as it shows.
void answerNext(const std::function<void(QWidget*)>& answer)
{
    QTimer::singleShot(0, [answer] {
        if (QWidget* asking = QApplication::activeModalWidget())
            answer(asking);
    });
}

// Manage People open over the main window, with both windows' "Read for" lists, and the
// argument's number of people saved: what one change costs from the click to the list shown
// and the file written. It should take 50 ms at most.
class ManagingMany {
public:
    explicit ManagingMany(int count) : m_folder(count)
    {
        m_form.savedPeople().open(m_folder.path());
        m_form.openWholeReading();
        m_form.openMonthOfDayCards();
        m_dialog.emplace(m_form.savedPeople(), &m_form);
        m_dialog->show();
        QApplication::processEvents();
    }
    ManagePeople& dialog() { return *m_dialog; }
    QPushButton* button(const char* name)
    {
        return m_dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void shown()
    {
        m_dialog->findChild<QTableWidget*>(QStringLiteral("people"))->repaint();
        QApplication::processEvents();
    }
    SavedPeople& saved() { return m_form.savedPeople(); }

private:
    const ThousandPeople m_folder;
    TForm1 m_form;
    std::optional<ManagePeople> m_dialog;
};

void BM_ManagePeopleMove(benchmark::State& state)
{
    ManagingMany managing(int(state.range(0)));
    managing.dialog().setCurrentPerson(int(state.range(0)) / 2);
    const char* steps[] = {"down", "up"};
    int step = 0;
    for (auto _ : state) {
        managing.button(steps[step ^= 1])->click();
        managing.shown();
    }
    state.counters["budget_ms"] = 50;
}

void BM_ManagePeopleRename(benchmark::State& state)
{
    ManagingMany managing(int(state.range(0)));
    managing.dialog().setCurrentPerson(int(state.range(0)) / 2);
    const QString names[] = {QStringLiteral("Renamed"), QStringLiteral("Renamed again")};
    int name = 0;
    for (auto _ : state) {
        const QString next = names[name ^= 1];
        answerNext([next](QWidget* asking) {
            auto* ask = qobject_cast<QInputDialog*>(asking);
            ask->setTextValue(next);
            ask->accept();
        });
        managing.button("rename")->click();
        managing.shown();
    }
    state.counters["budget_ms"] = 50;
}

void BM_ManagePeopleDelete(benchmark::State& state)
{
    ManagingMany managing(int(state.range(0)));
    const int middle = int(state.range(0)) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        managing.saved().change(
            [](people::People& list) { people::save(list, "Back", "1/2/1960"); });
        managing.dialog().setCurrentPerson(middle);
        state.ResumeTiming();
        answerNext([](QWidget* asking) {
            qobject_cast<QMessageBox*>(asking)->button(QMessageBox::Yes)->click();
        });
        managing.button("delete")->click();
        managing.shown();
    }
    state.counters["budget_ms"] = 50;
}

} // namespace

BENCHMARK(BM_ReadingWindowSpreadChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingWindowSpreadChangeInWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingWindowSignificatorChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthWindowMonthChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeopleMenuOfAThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagePeopleOfAThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPeopleEveryoneOfAThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagePeopleMove)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagePeopleRename)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagePeopleDelete)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    QDir::setCurrent(QStringLiteral(PELLORA_CONTENT_DIR));
    ProgDir = QStringLiteral(PELLORA_CONTENT_DIR "/");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
