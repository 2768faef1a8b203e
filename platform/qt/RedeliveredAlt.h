// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QObject>

namespace platform {

// Under a screen reader Qt's accessibility bridge holds every key until the reader has seen it,
// then delivers it again, no longer spontaneous. A menu bar, which opens on Alt pressed and
// released alone, takes the Alt press delivered again as a second press: after Alt+Right (whose
// Right went to a shortcut and is never delivered again) it opens, and after Alt alone it closes
// as soon as it opened. Installed on the application, this makes every menu bar forget a bare
// Alt press that comes again, so each press counts once.
class RedeliveredAlt : public QObject {
public:
    explicit RedeliveredAlt(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
