/*
 * Checks the letter spacing that PipeText derives from its font and size: small TURNPIKE text is
 * opened, while large TURNPIKE text and the other faces keep zero spacing. The first test reads
 * the spacing from the text formats, the second measures how much wider a line becomes.
 */
#include "UiFixture.hpp"

#include "ui/PipeText.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace zozizav;

namespace {

class PipeTextTest : public uitest::UiTest {};

} // namespace

TEST_F(PipeTextTest, ThePosterFaceOpensItsLettersAtSmallSizesOnly)
{
    struct Case {
        int font;
        int size;
        double spacing;
    };
    // Spacing is a share of the size: 0.1 at sizes 9 and 10 (9 gives 0.9), 0.065 at 11 and 13 (11
    // gives 0.715), then zero at 14 and 48.
    const Case cases[] = {
        {PipeText::TURNPIKE, 9, 0.9},  {PipeText::TURNPIKE, 10, 1.0},  {PipeText::TURNPIKE, 11, 0.715},
        {PipeText::TURNPIKE, 13, 0.845}, {PipeText::TURNPIKE, 14, 0}, {PipeText::TURNPIKE, 48, 0},
        {PipeText::HELVETICA, 9, 0},   {PipeText::KIMBERLEY, 10, 0},  {EmbeddedText::NONE, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.font << " size " << c.size);
        auto text = std::make_shared<PipeText>(c.font);
        text->setText("CONNECT THE PIPELINE");
        text->setSize(c.size);
        EXPECT_DOUBLE_EQ(text->textFormat().letterSpacing, c.spacing) << "the text shown";
        EXPECT_DOUBLE_EQ(text->defaultTextFormat().letterSpacing, c.spacing) << "text set later";
        EXPECT_EQ(text->size(), c.size);
    }
    // Back up to a large size, the letters close again.
    auto text = std::make_shared<PipeText>(PipeText::TURNPIKE);
    text->setSize(9);
    text->setSize(20);
    EXPECT_DOUBLE_EQ(text->textFormat().letterSpacing, 0);
}

TEST_F(PipeTextTest, OpenedLettersTakeMoreRoom)
{
    auto tight = std::make_shared<PipeText>(PipeText::TURNPIKE);
    tight->setSize(14);
    tight->setSize(9);
    auto plain = std::make_shared<platform::TextField>();
    platform::TextFormat format = tight->defaultTextFormat();
    format.letterSpacing = 0;
    plain->setDefaultTextFormat(format);
    for (const auto& field : {std::static_pointer_cast<platform::TextField>(tight), plain}) {
        field->setMultiline(false);
        field->setAutoSize(platform::TextFieldAutoSize::Left);
        field->setText("WATCH WHERE YOU LAY THAT PIPE");
    }
    // The line has 29 characters, so 0.9 extra on each adds about 26; the margin of 15 leaves room
    // for rounding in the measured widths.
    EXPECT_GT(tight->textWidth(), plain->textWidth() + 15);
}
