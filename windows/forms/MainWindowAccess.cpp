// SPDX-License-Identifier: MIT
// own
#include "MainWindowAccess.h"
#include "Accessible.h"
#include "Cards.h"
#include "FocusFrame.h"
#include "ImageBox.h"
#include "SpeedButton.h"
#include "SpinEdit.h"

// Qt
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

// Std
#include <string>
#include <utility>
#include <vector>

namespace {

// The focus frame of the card boxes and the information picture: yellow stands out from the
// blue card boxes and the black window alike.
const QColor FocusColour(255, 255, 0);

} // namespace

MainWindowAccess::MainWindowAccess(Controls controls) : m_controls(std::move(controls))
{
    buildKeyboardAccess();
    nameControls();
}

// The card boxes and the information picture take the focus after "GO!", in the order they are
// read, and show it as a frame; the arrows answer Alt+Left and Alt+Right, and the name box,
// which Tab passes over, Alt+N.
void MainWindowAccess::buildKeyboardAccess()
{
    const Controls& c = m_controls;
    std::vector<QWidget*> chain{c.month, c.day, c.year, c.go, c.dayPanel};
    for (const CardBox& card : c.cards)
        chain.push_back(card.image);
    chain.insert(chain.end(), {c.information, c.catalogue, c.close});
    for (const CardBox& card : c.cards) {
        card.image->setFocusPolicy(Qt::StrongFocus);
        new platform::FocusFrame(card.image, FocusColour);
    }
    c.information->setFocusPolicy(Qt::StrongFocus);
    new platform::FocusFrame(c.information, FocusColour);
    // Today, the days alive and the period are read as one stop, in reading order.
    c.dayPanel->setFocusPolicy(Qt::StrongFocus);
    new platform::FocusFrame(c.dayPanel, FocusColour);
    platform::readAsOneText(c.dayPanel);
    // The buttons' own focus lines hardly show on black; Enter presses them as Space does.
    for (QPushButton* button : {c.go, c.catalogue, c.close}) {
        new platform::FocusFrame(button, FocusColour);
        button->setAutoDefault(true);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    for (const CardBox& card : c.cards)
        QObject::connect(card.image, &platform::ImageBox::focusEntered, c.window, card.explain);

    c.dayBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    c.dayOn->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    auto* toName = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), c.window);
    QLineEdit* const name = c.name;
    QObject::connect(toName, &QShortcut::activated, c.window, [name] {
        name->setFocus(Qt::ShortcutFocusReason);
        name->selectAll();
    });
}

// What a screen reader says of each control: its name, and what it is for.
void MainWindowAccess::nameControls()
{
    const Controls& c = m_controls;
    struct Spoken {
        QWidget* widget;
        QString name; // empty: the control's own text
        QString description;
    };
    const Spoken spoken[] = {
        {c.name, QStringLiteral("Name"), c.name->toolTip() + QStringLiteral(" (Alt+N)")},
        {c.go, {}, c.go->toolTip()},
        {c.dayPanel, {}, QStringLiteral("Today, the days you have been alive and your period")},
        {c.dayText, {}, QStringLiteral("The day's text, or what the card in focus means")},
        {c.information, QStringLiteral("Special Information"), c.information->toolTip()},
        {c.catalogue, {}, c.catalogue->toolTip()},
        {c.dayBack, c.dayBack->toolTip(), QStringLiteral("Steps the day card one day back")},
        {c.dayOn, c.dayOn->toolTip(), QStringLiteral("Steps the day card one day on")},
        {c.close, {}, QStringLiteral("Closes Pellora")},
    };
    for (const Spoken& s : spoken) {
        if (!s.name.isEmpty())
            s.widget->setAccessibleName(s.name);
        s.widget->setAccessibleDescription(s.description);
    }
    c.month->setAccessibleTexts(QStringLiteral("Month of birth"), c.month->toolTip());
    c.day->setAccessibleTexts(QStringLiteral("Day of birth"), c.day->toolTip());
    c.year->setAccessibleTexts(QStringLiteral("Year of birth"), c.year->toolTip());
    for (const CardBox& card : c.cards)
        nameCard(card.image);
}

void MainWindowAccess::nameDayPanel()
{
    QStringList sentences;
    for (const QLabel* label : m_controls.daySentences) {
        const QString text = label->text().trimmed();
        if (text.isEmpty())
            continue;
        // The period's dates go on from its name: "... Mars Period, which begins on ...".
        if (!sentences.isEmpty() && text.front().isLower())
            sentences.back() += QStringLiteral(", ") + text;
        else
            sentences << text;
    }
    for (QString& sentence : sentences)
        if (!sentence.endsWith(u'.') && !sentence.endsWith(u'!'))
            sentence += u'.';
    const QString name = sentences.join(u' ');
    if (m_controls.dayPanel->accessibleName() != name)
        m_controls.dayPanel->setAccessibleName(name);
}

void MainWindowAccess::nameCard(const platform::ImageBox* image)
{
    for (const CardBox& box : m_controls.cards) {
        if (box.image != image)
            continue;
        const auto drawn = m_controls.cardsDrawn->find(image);
        const std::string card =
            drawn == m_controls.cardsDrawn->end() ? std::string() : magi::fullName(drawn->second);
        box.image->setAccessibleName(card.empty() ? box.heading->text()
                                                  : box.heading->text() + QStringLiteral(": ") +
                                                        QString::fromStdString(card));
        box.image->setAccessibleDescription(*box.meaning);
    }
}

// The focus goes to the day card, whose frame shows what changed and whose name and text a
// screen reader speaks as the focus reaches it ("Yesterday: Five of Clubs"); Shift+Tab goes back
// over the other cards. Qt 6.4 tells a screen reader of no other change in a way it speaks.
void MainWindowAccess::focusDayCard()
{
    if (!m_controls.window->isActiveWindow())
        return;
    platform::ImageBox* card = m_controls.cards[3].image;
    if (!card->hasFocus()) {
        card->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A screen reader speaks a card that gets the focus, not one renamed while it has it (Qt
    // sends the object in place of the new name), and it drops a focus that is gone before it
    // looks. So the heading, which names the day, holds the focus long enough to be spoken.
    QLabel* heading = m_controls.cards[3].heading;
    heading->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(HeadingHold, card, [card, heading = QPointer<QLabel>(heading)] {
        if (heading && heading->hasFocus())
            card->setFocus(Qt::OtherFocusReason);
    });
}
