// SPDX-License-Identifier: MIT
#pragma once

// own
#include "WrittenReading.h"

// own
#include "DocumentView.h"

// Std
#include <optional>
#include <vector>

// The reading in words as a page to read on screen: each card's small picture beside its
// paragraphs. The picture and the lead of each card are one link; clicking it, or Tab to it and
// Enter, asks for the card's description. A screen reader hears the link and the picture by
// their card.
class WrittenView : public platform::DocumentView {
    Q_OBJECT

public:
    // A card the page links to, with the place it holds and how its description is found.
    struct CardLink {
        int card;
        QString place; // "Long Range Card", "Your Birth Card"
        bool byNumber; // the Birth Card's own description
    };

    explicit WrittenView(QWidget* parent = nullptr);

    // Shows a reading, or says why there is none; a card picture that does not load is left out.
    void setReading(const std::optional<magi::WrittenReading>& reading, const QString& error);
    const std::vector<CardLink>& links() const { return m_links; }

signals:
    void cardActivated(const WrittenView::CardLink& link);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void openLink(const QUrl& url);

    std::vector<CardLink> m_links;
};
