// SPDX-License-Identifier: MIT
// What a person waits for in the whole reading and month windows: a change recomputed and
// painted. A frame at 60 Hz lasts 16.7 ms.

// own
#include "Application.h"
#include "ContentFiles.h"
#include "MonthWindow.h"
#include "ReadingWindow.h"
#include "TestPaths.h"

// Qt
#include <QComboBox>
#include <QDir>
#include <QPushButton>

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

} // namespace

BENCHMARK(BM_ReadingWindowSpreadChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingWindowSignificatorChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthWindowMonthChange)->Unit(benchmark::kMicrosecond);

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
