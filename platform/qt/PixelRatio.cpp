// SPDX-License-Identifier: MIT
// own
#include "PixelRatio.h"

// Qt
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

class PixelRatioWatch : public QObject {
public:
    PixelRatioWatch(QWidget* widget, std::function<void()> reload)
        : QObject(widget), m_widget(widget), m_ratio(widget->devicePixelRatioF()),
          m_reload(std::move(reload))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window's move to another screen reaches every widget in it as a screen change;
        // showing covers a window made before its screen was known.
        const QEvent::Type type = event->type();
        if (watched == m_widget && (type == QEvent::ScreenChangeInternal || type == QEvent::Show))
            check();
        return false;
    }

private:
    void check()
    {
        const qreal ratio = m_widget->devicePixelRatioF();
        if (qFuzzyCompare(ratio, m_ratio))
            return;
        m_ratio = ratio;
        m_reload();
    }

    QWidget* m_widget;
    qreal m_ratio;
    std::function<void()> m_reload;
};

} // namespace

void WatchPixelRatio(QWidget* widget, std::function<void()> reload)
{
    new PixelRatioWatch(widget, std::move(reload));
}

} // namespace platform
