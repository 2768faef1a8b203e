// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <functional>

class QWidget;

namespace platform {

// Calls reload whenever the widget's device pixel ratio is no longer the one it had when
// watching began, or at the last call: when its window is shown on a screen of another
// ratio and when the window moves to one. reload runs inside an event handler, so it must
// not throw. The watch ends with the widget.
void WatchPixelRatio(QWidget* widget, std::function<void()> reload);

} // namespace platform
