// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QObject;

namespace platform {

// Whether a key about to reach `receiver` is the shortcut of an enabled item of its window's
// menu bar. A text box takes some such keys for its own (Ctrl+E for the end of the line), and
// then the menu would never see them; the menu's items are what the window promises.
bool isMenuShortcut(const QObject* receiver, const QKeyEvent& key);

} // namespace platform
