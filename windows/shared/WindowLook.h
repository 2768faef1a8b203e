// SPDX-License-Identifier: MIT
#pragma once

// The look the program's windows share: their colours and pixel-sized fonts, the frame of a
// dialog, where a window first shows and where its controls stand.

// own
#include "DateText.h"

// Qt
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

// Std
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace look {

// The years the date boxes offer: the main window's birth year as its form gives it, and the
// month window's year, both within the years a date can hold.
inline constexpr platform::YearRange BirthYears{1900, 2050};
inline constexpr platform::YearRange MonthYears{1800, 2300};
static_assert(platform::DateYears.contains(BirthYears.first) &&
              platform::DateYears.contains(BirthYears.last) &&
              platform::DateYears.contains(MonthYears.first) &&
              platform::DateYears.contains(MonthYears.last));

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

// The free area of the screen a window is on, or of the main screen before it has one.
inline QRect freeArea(const QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame the window system draws round a window: the one it has, or before it has shown,
// the one round the main window, or a title bar and borders as desktops draw them.
inline QMargins frameMargins(const QWidget* window)
{
    auto margins = [](const QWidget* w) {
        const QRect frame = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    };
    QMargins own = margins(window);
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !margins(other).isNull())
            return margins(other);
    return QMargins(8, 32, 8, 8);
}

inline QSize framedSize(const QWidget* window)
{
    const QMargins frame = frameMargins(window);
    return window->size().grownBy(frame);
}

// Moves a window so that its frame's top left corner is at `at`, kept inside the free area.
inline void moveInside(QWidget* window, QPoint at)
{
    const QRect area = freeArea(window);
    const QSize framed = framedSize(window);
    if (!area.isEmpty()) {
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - framed.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - framed.height())));
    }
    // Before the window system has framed it, a window's place is that of its inside.
    const QRect frame = window->frameGeometry();
    if (frame == window->geometry()) {
        const QMargins margins = frameMargins(window);
        at += QPoint(margins.left(), margins.top());
    }
    window->move(at);
}

// Puts a window that is about to show in the middle of the screen's free area.
inline void centreOnScreen(QWidget* window)
{
    const QSize framed = framedSize(window);
    moveInside(window, freeArea(window).center() - QPoint(framed.width() / 2, framed.height() / 2));
}

// Puts a dialog that is about to show in the middle of the window that opened it, its
// parent's window, on the screen; in the middle of the screen when it has none.
inline void centreOnOpener(QWidget* dialog)
{
    const QWidget* opener = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!opener || !opener->isVisible()) {
        centreOnScreen(dialog);
        return;
    }
    const QSize framed = framedSize(dialog);
    moveInside(dialog,
               opener->frameGeometry().center() - QPoint(framed.width() / 2, framed.height() / 2));
}

// Puts a window that shows for the first time beside the window that opened it: on its right
// where the screen has room, else on its left, else over it, centred; always on the screen.
inline void placeBeside(QWidget* window, const QWidget* opener)
{
    const QRect area = freeArea(window);
    const QRect by = opener->frameGeometry();
    const QSize framed = framedSize(window);
    QPoint at(by.right() + 1, by.top());
    if (at.x() + framed.width() > area.right() + 1)
        at.setX(by.left() - framed.width());
    if (at.x() < area.left())
        at = by.center() - QPoint(framed.width() / 2, framed.height() / 2);
    moveInside(window, at);
}

// Lays a window's contents out inside a scroll area, so that on a screen too small for what the
// contents need the window still fits and scrolls, instead of running off the screen. The
// window's action buttons, when given, stay below the scroll area, always in sight.
inline void scrollWhenSmall(QWidget* window, QLayout* contents, QLayout* actions = nullptr)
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
    outer->setSpacing(0);
    outer->addWidget(area, 1);
    if (actions) {
        // Made outside the window and put in after the contents, so that the buttons, made
        // before the area, come after the contents for Tab as they do on screen.
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("actions"));
        row->setLayout(actions);
        // The contents' own margin already stands above the buttons.
        const int margin = window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        const int bottom = window->style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
        actions->setContentsMargins(margin, 0, margin, bottom);
        outer->addWidget(row);
    }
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

// The size a window of scrollWhenSmall() needs to show all of its contents and its buttons
// without scrolling, at least the one it was drawn for.
inline QSize wholeSize(const QWidget* window, QSize drawn)
{
    QSize wanted = drawn;
    const auto* body = window->findChild<QWidget*>(QStringLiteral("body"));
    const auto* actions = window->findChild<QWidget*>(QStringLiteral("actions"));
    const int below = actions ? actions->sizeHint().height() : 0;
    if (body) {
        // As wide as its contents like to be, lists as wide as their longest entries.
        const QSize least = body->minimumSizeHint();
        wanted = wanted.expandedTo(
            QSize(std::max(least.width(), body->sizeHint().width()), least.height() + below));
        // Wrapped texts grow taller as the window gets narrower.
        if (body->hasHeightForWidth())
            wanted.setHeight(
                std::max(wanted.height(), body->heightForWidth(wanted.width()) + below));
    }
    if (actions)
        wanted.setWidth(std::max(wanted.width(), actions->minimumSizeHint().width()));
    const auto* area = window->findChild<QScrollArea*>(QStringLiteral("scroll"));
    if (area && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        wanted.rwidth() += window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return wanted;
}

// Makes a window of scrollWhenSmall() as large as its contents now need, where the screen has
// room, and never smaller than it is: it scrolls only on a screen too small for them.
inline void growToFit(QWidget* window, QSize drawn)
{
    // A hidden window's layouts learn of their contents' new sizes only from the requests
    // waiting in the queue, one level at a time.
    for (int level = 0; level < 8; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QSize wanted =
        wholeSize(window, drawn.expandedTo(window->isVisible() ? window->size() : QSize()));
    // Scrolling one way, the window takes room for the scroll bar the other way.
    const QSize fitted = fittedSize(window, wanted);
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto* area = window->findChild<QScrollArea*>(QStringLiteral("scroll"));
    const bool barKept = area && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    if (fitted.height() < wanted.height() && !barKept)
        wanted.rwidth() += bar;
    if (fitted.width() < wanted.width())
        wanted.rheight() += bar;
    const QSize size = fittedSize(window, wanted);
    if (size != window->size()) {
        window->resize(size);
        // A window that grew past the screen's edge comes back inside it.
        if (window->isVisible())
            moveInside(window, window->frameGeometry().topLeft());
    }
}

// Sizes a window of scrollWhenSmall() for the screen now and again as it first shows, when its
// contents are filled: wide and tall enough for all of them where the screen has room, so that
// it scrolls only on a screen too small for it. A window with a parent first shows beside the
// parent's window; after that it keeps the size and the place it was left at.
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
                growToFit(window, m_drawn);
                if (window->parentWidget() && window->parentWidget()->window()->isVisible())
                    placeBeside(window, window->parentWidget()->window());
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

// A label whose mnemonic moves the focus to the control it names.
inline QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// A read-only list of whole rows, one chosen at a time, named for tests and screen readers.
inline QTableWidget* listTable(const QString& name, const QStringList& heads, QWidget* parent)
{
    auto* t = new QTableWidget(0, int(heads.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(name);
    t->setHorizontalHeaderLabels(heads);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setShowGrid(false);
    // One stop for Tab, which would otherwise walk every cell; the arrows move inside.
    t->setTabKeyNavigation(false);
    return t;
}

inline void setButtonTextColour(QPushButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
}

} // namespace look
