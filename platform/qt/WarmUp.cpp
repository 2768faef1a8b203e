// SPDX-License-Identifier: MIT
// own
#include "WarmUp.h"
#include "CloseIcon.h"

// Qt
#include <QImageReader>

// fontconfig
#include <fontconfig/fontconfig.h>

namespace platform {

// fontconfig keeps the one configuration it loads, for Qt's font database to take up.
WarmUp::WarmUp() : m_loading([] { FcInit(); }) {}

WarmUp::~WarmUp() = default;

void WarmUp::applicationReady()
{
    finishWarmUp();
    // Finding the reader of any picture loads them all; Qt's readers may be loaded from any
    // thread, and a picture read meanwhile waits for them.
    m_loading = std::jthread([] { QImageReader(closeIconFile(16)).format(); });
}

void WarmUp::finishWarmUp()
{
    if (m_loading.joinable())
        m_loading.join();
}

} // namespace platform
