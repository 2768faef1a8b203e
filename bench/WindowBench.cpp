// SPDX-License-Identifier: MIT
// What a person waits for in the whole reading and month windows: a change recomputed and
// painted. A frame at 60 Hz lasts 16.7 ms.

// own
#include "Application.h"
#include "ContentFiles.h"
#include "Javatest.h"
#include "ManagePeople.h"
#include "MonthWindow.h"
#include "People.h"
#include "ReadingWindow.h"
#include "SavedPeople.h"
#include "TestPaths.h"

// Qt
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

// Std
#include <benchmark/benchmark.h>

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

// A folder whose People.json lists a thousand people.
class ThousandPeople {
public:
    ThousandPeople()
    {
        people::People many;
        for (int i = 1; i <= 1000; ++i)
            many.people.push_back({"Person " + std::to_string(i), "3/17/1972", ""});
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

} // namespace

BENCHMARK(BM_ReadingWindowSpreadChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingWindowSpreadChangeInWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingWindowSignificatorChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthWindowMonthChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeopleMenuOfAThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagePeopleOfAThousand)->Unit(benchmark::kMillisecond);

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
