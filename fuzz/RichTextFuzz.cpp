// SPDX-License-Identifier: MIT
// Rich-text pages: read any bytes, write what was read, and read that again.
// own
#include "FuzzCheck.h"
#include "RichTextReader.h"
#include "RichTextWriter.h"

// Qt
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

// Std
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Kept to the end: destroying it after Qt's own statics are gone crashes the exit.
QGuiApplication* app = nullptr;
// Qt takes out the arguments it knows; libFuzzer's own must stay untouched.
int appArgc = 1;
char appName[] = "fuzz_richtext";
char* appArgv[] = {appName, nullptr};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Documents measure text with real fonts, which need the application; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(appArgc, appArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    QTextDocument first;
    platform::ReadRichText(bytes, first);

    const QByteArray written = platform::WriteRichText(first);
    FUZZ_CHECK(platform::IsRichText(written));
    QTextDocument second;
    platform::ReadRichText(written, second);
    // What the writer wrote the reader reads back: the same text, and then the same file.
    if (second.toPlainText() != first.toPlainText())
        std::fprintf(stderr, "read: \"%s\"\nread again: \"%s\"\nwritten: %s\n",
                     qPrintable(first.toPlainText().toHtmlEscaped()),
                     qPrintable(second.toPlainText().toHtmlEscaped()), written.constData());
    FUZZ_CHECK(second.toPlainText() == first.toPlainText());
    FUZZ_CHECK(platform::WriteRichText(second) == written);
    return 0;
}
