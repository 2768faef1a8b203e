// SPDX-License-Identifier: MIT
// Card pictures and screenshots: any bytes either load or are refused with the picture error.
// own
#include "Errors.h"
#include "FuzzCheck.h"
#include "Picture.h"

// Qt
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

// Std
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Kept to the end: destroying it after Qt's own statics are gone crashes the exit.
QGuiApplication* app = nullptr;
std::unique_ptr<QTemporaryDir> folder;
int appArgc = 1;
char appName[] = "fuzz_picture";
char* appArgv[] = {appName, nullptr};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(appArgc, appArgv);
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("picture"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        FUZZ_CHECK(!platform::LoadPicture(path).isNull());
    } catch (const platform::EInvalidGraphic&) {
    }
    return 0;
}
