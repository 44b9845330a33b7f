/*
 * Checks the starting look of an EmbeddedText and how it picks a font face by id. Faces are
 * registered through static calls into a table shared by all texts, so registration comes before a
 * text is made with that id.
 */
#include "vantorgame/ui/EmbeddedText.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace zozizav;

TEST(EmbeddedText, StartsWhiteTwelveBlindToThePointer)
{
    auto text = std::make_shared<EmbeddedText>();
    EXPECT_EQ(text->boxWidth(), 200);
    EXPECT_EQ(text->boxHeight(), 25);
    EXPECT_FALSE(text->mouseEnabled());
    EXPECT_EQ(text->size(), 12);
    EXPECT_EQ(text->color(), 0xFFFFFFu);
    EXPECT_EQ(text->font(), platform::Fonts::SYSTEM);
    EXPECT_TRUE(text->bold());

    // The starting format is the default of text set later.
    text->setText("LEVEL 01");
    EXPECT_EQ(text->textFormat().color, 0xFFFFFFu);
    text->setSize(20);
    text->setColour(0x336699);
    text->setText("LEVEL 02");
    EXPECT_EQ(text->size(), 20);
    EXPECT_EQ(text->color(), 0x336699u);
    // The setters changed the default format too, so text set afterwards keeps size 20 and the new
    // colour.
    EXPECT_EQ(text->defaultTextFormat().size, 20);
}

TEST(EmbeddedText, UsesTheFaceRegisteredUnderItsId)
{
    EmbeddedText::addFont(4, platform::faces::sansBold);
    EmbeddedText::addFont(4, platform::faces::sans); // a later registration replaces it
    ASSERT_TRUE(EmbeddedText::fonts().contains(4));
    EXPECT_FALSE(EmbeddedText::fonts().at(4).bold);
    EXPECT_TRUE(platform::Fonts::isRegistered(4));

    auto text = std::make_shared<EmbeddedText>(4);
    EXPECT_EQ(text->font(), 4);
    // Boldness comes from the registered face: the second registration, sans, replaced the bold
    // one.
    EXPECT_FALSE(text->bold());
    // NONE is the id for having no registered font, so registering a face under it throws.
    EXPECT_THROW(EmbeddedText::addFont(EmbeddedText::NONE, platform::faces::sans), std::logic_error);
}
