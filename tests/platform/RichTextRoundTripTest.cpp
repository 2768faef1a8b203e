// SPDX-License-Identifier: MIT
// Pages that once changed when written and read again.
// own
#include "RichTextReader.h"
#include "RichTextWriter.h"

// Qt
#include <QTextDocument>

// Std
#include <gtest/gtest.h>

namespace {

TEST(RichTextRoundTrip, EmptyLastParagraphsSurvive)
{
    // clang-format off
    const struct {
        const char* name;
        QByteArray page;
    } cases[] = {
        {"plain text ending in a line break", "Just plain text, not rich text.\n"},
        {"only line breaks",                  "\n\n"},
        {"rich text ending in empty paragraphs", "{\\rtf1\\ansi one\\par two\\par\\par\\par }"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument read;
        platform::ReadRichText(c.page, read);
        QTextDocument again;
        platform::ReadRichText(platform::WriteRichText(read), again);
        EXPECT_EQ(again.toPlainText(), read.toPlainText());
        EXPECT_EQ(again.blockCount(), read.blockCount());
    }
}

} // namespace
