// SPDX-License-Identifier: MIT
// own
#include "FontWarmUp.h"

// fontconfig
#include <fontconfig/fontconfig.h>

namespace platform {

// fontconfig keeps the one configuration it loads, for Qt's font database to take up.
FontWarmUp::FontWarmUp() : m_loading([] { FcInit(); }) {}

void FontWarmUp::waitForFonts()
{
    if (m_loading.joinable())
        m_loading.join();
}

} // namespace platform
