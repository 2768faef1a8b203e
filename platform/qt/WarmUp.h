// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <thread>

namespace platform {

// Loads on another core what the first window would otherwise wait for, a third of its start:
// the font configuration while the application connects to the display, then the picture
// readers, which Qt loads all at once for the first picture it reads, while the first controls
// are built. The application class is built on it.
class WarmUp {
protected:
    WarmUp();
    ~WarmUp();

    // Once the application object stands: waits for the fonts, then starts on the pictures.
    void applicationReady();
    // Waits for what is still loading; needed before the application object goes.
    void finishWarmUp();

private:
    std::jthread m_loading;
};

} // namespace platform
