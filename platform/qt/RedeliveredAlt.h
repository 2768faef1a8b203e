// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QObject>

namespace platform {

// Under a screen reader Qt's accessibility bridge holds every key until the reader has seen it,
// then delivers it again, no longer spontaneous. A menu bar, which opens on Alt pressed and
// released alone, takes the Alt press delivered again as a second press: after Alt+Right (whose
// Right went to a shortcut and is never delivered again) it opens. Installed on the application,
// this makes every menu bar forget a bare Alt press that comes again after Alt went into a
// shortcut, so Alt alone still opens it.
class RedeliveredAlt : public QObject {
public:
    explicit RedeliveredAlt(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_altChordUsed = false; // a shortcut with Alt ran since the last Alt press
};

} // namespace platform
