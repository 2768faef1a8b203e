// SPDX-License-Identifier: MIT
// The rich-text reader over damaged files, as the reader's test damages them: the 2000 rounds
// of RichTextReader.SurvivesRandomDamage should take well under 20 s.

// own
#include "Junk.h"
#include "RichTextReader.h"

// Qt
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

// Std
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Builds one small document that mixes tables, styles, escapes, a list item, a field and a
// picture, so that damage can land in many kinds of markup.
QByteArray sample()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The picture goes in as hex digits; the last two braces close its group and then the
    // document.
    return R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}})"
           R"({\colortbl;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}}{\info{\title t}})"
           R"(\pard\qc\li720\sb120{\b\i\ul\cf1\fs28 Title}\par\pard{\listtext\f1\'b7\tab}Item \u8364?\'e9)"
           R"(\line\tab{\field{\*\fldinst x}{\fldrslt y}}\trowd\cellx100\intbl a\cell b\cell\row{\pict\pngblip )" +
           png.toHex() + "}}";
}

// The 2000 damaged files of the test, one iteration.
void BM_RandomDamage(benchmark::State& state)
{
    const QByteArray whole = sample();
    for (auto _ : state) {
        // Seeded anew in each iteration, so that every iteration times the same 2000 files.
        std::mt19937 random(20240601);
        for (int round = 0; round < 2000; ++round) {
            // Damage starts from the intact sample each round and doesn't pile up.
            const QByteArray damaged = support::damaged(whole, random);
            QTextDocument document;
            platform::ReadRichText(damaged, document);
            benchmark::DoNotOptimize(document.characterCount());
        }
    }
    state.counters["budget_ms"] = 20000;
}

} // namespace

BENCHMARK(BM_RandomDamage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argv first, leaving the rest to the benchmark library.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
