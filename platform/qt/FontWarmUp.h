// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <thread>

namespace platform {

// Loads the font configuration and the font cache on another core while the application
// connects to the display. Left to the first window that needs a font, the load is a third of
// the time to the first window, with the display's answers waited for before it.
class FontWarmUp {
protected:
    FontWarmUp();

    // Returns once the fonts are loaded; needed before the first font is asked for.
    void waitForFonts();

private:
    std::jthread m_loading;
};

} // namespace platform
