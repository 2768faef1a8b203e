// SPDX-License-Identifier: MIT
#pragma once

// The look the program's windows share: their colours and pixel-sized fonts, the frame of a
// dialog, where a window first shows and where its controls stand.

// Qt
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

// Std
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace look {

inline const QColor Lime(0, 255, 0);
inline const QColor Blue(0, 0, 255);

// Title, system menu and close box: no minimise or maximise box.
inline constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

// The windows were laid out for Arial at sizes in pixels; its metric twins stand in for it.
// The first one installed is named alone: a family that is missing sends Qt through
// fontconfig's fallbacks, a sort of every font, for each font the windows use.
inline QStringList faceFamilies()
{
    static const QStringList families = [] {
        const QStringList twins{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Nimbus Sans")};
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : twins) {
            if (installed.contains(family, Qt::CaseInsensitive))
                return QStringList{family};
        }
        return twins;
    }();
    return families;
}

inline QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies(faceFamilies());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A filled background, which the children that fill none of their own show too.
inline void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The colour of a widget's text and, when given, its filled background; boxes that are typed
// into take the two for their field as well.
inline void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// The contrast of two colours as the web's accessibility guidelines measure it, 1 to 21.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Chosen rows and days keep the desktop's highlight where its text reads on it at 4.5:1, as
// body text must, and take a deeper shade of it where it does not.
inline void setReadableHighlight(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        QColor ground = palette.color(group, QPalette::Highlight);
        const bool lightText = text.lightnessF() > 0.5;
        for (int step = 0; step < 20 && contrastRatio(text, ground) < 4.5; ++step)
            ground = lightText ? ground.darker(115) : ground.lighter(115);
        palette.setColor(group, QPalette::Highlight, ground);
    }
    widget->setPalette(palette);
}

// Puts a window that is about to show in the middle of the screen's free area.
inline void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->frameGeometry().center() +
                     window->pos());
}

// Lays a window's contents out inside a scroll area, so that on a screen too small for what the
// contents need the window still fits and scrolls, instead of running off the screen.
inline void scrollWhenSmall(QWidget* window, QLayout* contents)
{
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    body->setLayout(contents);
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(body);
    // The area only holds the controls; a Tab stop of its own would be a silent, unnamed one.
    area->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

// Esc and Ctrl+W close a window of the menu's, Ctrl+Q quits from it as from the main window:
// every window closes, the main window saving its settings as it does.
inline void addCloseKeys(QWidget* window)
{
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window,
                         &QWidget::close);
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window),
                     &QShortcut::activated, window, [] { QApplication::closeAllWindows(); });
}

// Enter presses a window's focused button as Space does; Qt does so only inside dialogs.
inline void enterPressesButtons(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

// The size a window opens at: the one it was drawn for, or the screen's free area less room
// for the window's frame where that is smaller.
inline QSize fittedSize(const QWidget* window, QSize drawn)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // A title bar and borders as desktops draw them.
        const QSize frame(16, 40);
        drawn = drawn.boundedTo(screen->availableGeometry().size() - frame);
    }
    return drawn;
}

// Sizes a window of scrollWhenSmall() for the screen now and again as it first shows, when its
// contents are filled: wide and tall enough for all of them where the screen has room, so that
// it scrolls only on a screen too small for it.
inline void resizeToFit(QWidget* window, QSize drawn)
{
    class FirstShow : public QObject {
    public:
        FirstShow(QWidget* window, QSize drawn) : QObject(window), m_drawn(drawn) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show) {
                auto* window = static_cast<QWidget*>(watched);
                // A hidden window's layouts learn of their contents' new sizes only from the
                // requests waiting in the queue, one level at a time.
                for (int level = 0; level < 8; ++level)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QSize wanted = m_drawn;
                if (auto* body = window->findChild<QWidget*>(QStringLiteral("body"))) {
                    wanted = wanted.expandedTo(body->minimumSizeHint());
                    // Wrapped texts grow taller as the window gets narrower.
                    if (body->hasHeightForWidth())
                        wanted.setHeight(
                            std::max(wanted.height(), body->heightForWidth(wanted.width())));
                }
                // Scrolling one way, the window takes room for the scroll bar the other way.
                const QSize fitted = fittedSize(window, wanted);
                const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
                if (fitted.height() < wanted.height())
                    wanted.rwidth() += bar;
                if (fitted.width() < wanted.width())
                    wanted.rheight() += bar;
                window->resize(fittedSize(window, wanted));
                window->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }

    private:
        QSize m_drawn;
    };
    window->resize(fittedSize(window, drawn));
    window->installEventFilter(new FirstShow(window, drawn));
}

// A control's fixed place in its parent: left, top, width and height in pixels.
struct Place {
    QWidget* widget;
    int left, top, width, height;
};

// Places a window's fixed-position controls from its one geometry table.
inline void place(std::initializer_list<Place> places)
{
    for (const Place& p : places)
        p.widget->setGeometry(p.left, p.top, p.width, p.height);
}

// A widget with its name for tests and the given name of a form's control.
template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A sunken panel filled with a colour, black text on it.
inline QFrame* loweredPanel(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    setColours(panel, Qt::black, colour);
    return panel;
}

inline void setButtonTextColour(QPushButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
}

} // namespace look
