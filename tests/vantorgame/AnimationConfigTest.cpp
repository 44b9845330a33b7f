/*
 * Feeds single XML elements to AnimationConfig::loadFromXML and checks the fields that come out.
 * Every test goes through parse(), which builds a fresh config for each element, so no case sees
 * values left by an earlier one. The cases cover three layers: how text becomes a flag or a whole
 * number, which defaults and corrections apply across fields, and what is traced when a value is
 * refused or cut. Trace captures are opened before the parse they watch, because the messages are
 * written during loading.
 */
#include "vantorgame/AnimationConfig.hpp"

#include "platform/system/Trace.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace zozizav;

namespace {

// The document dies when this returns, so the config has to own all it read from it. A parse
// failure is reported with EXPECT_TRUE because the fatal ASSERT macros of gtest can't be used in a
// function that returns a value.
AnimationConfig parse(const std::string& element)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(element.c_str())) << element;
    AnimationConfig config;
    config.loadFromXML(doc.document_element());
    return config;
}

} // namespace

TEST(AnimationConfig, FlagsAreTrueOnlyForExactlyTrue)
{
    // The flag text is compared as it stands: " true" with its leading space counts as false,
    // whereas the number " 7 " in the next test is still read as 7.
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {{"true", true}, {"True", false}, {"TRUE", false}, {"1", false}, {" true", false}, {"", false}};
    for (const auto& c : cases) {
        std::string v = c.text;
        // The same text goes into all four flags at once. frames='10' keeps the loops flag away
        // from the rule for single frames, which would clear it even for "true".
        auto config = parse("<animation id='a' frames='10' convertToBitmap='" + v + "' useExternalBitmap='" + v +
                            "' loops='" + v + "' optimizeFrames='" + v + "'/>");
        EXPECT_EQ(config.convertToBitmap, c.expected) << '"' << v << '"';
        EXPECT_EQ(config.useExternalBitmap, c.expected) << '"' << v << '"';
        EXPECT_EQ(config.loops, c.expected) << '"' << v << '"';
        EXPECT_EQ(config.optimizeFrames, c.expected) << '"' << v << '"';
    }
    auto absent = parse("<animation id='a'/>");
    EXPECT_FALSE(absent.loops);
    EXPECT_FALSE(absent.optimizeFrames);
}

TEST(AnimationConfig, WholeNumbersTruncateTowardsZero)
{
    // Blank and missing values give 0 silently, while text that isn't a finite number gives 0 with
    // a trace. "12px" is refused as a whole and doesn't become 12, but the exponent form "1e2" is
    // accepted as 100.
    struct Case {
        const char* attribute; // the frames attribute, or nullptr for none
        int expected;
        bool traced;
    } cases[] = {
        {"30", 30, false},  {"12.9", 12, false}, {"-3.7", -3, false}, {" 7 ", 7, false}, {"+4", 4, false},
        {"", 0, false},     {nullptr, 0, false}, {"abc", 0, true},    {"12px", 0, true}, {"1e2", 100, false},
        {"inf", 0, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the message of "abc" from being counted for a later
        // case that should be silent.
        platform::TraceCapture trace;
        std::string attr = c.attribute ? std::string(" frames='") + c.attribute + "'" : "";
        auto config = parse("<animation id='x'" + attr + " frameWidth='65.9' offsetX='-13.5'/>");
        EXPECT_EQ(config.frames, c.expected) << (c.attribute ? c.attribute : "(absent)");
        EXPECT_EQ(trace.contains("frames of \"x\" is not a number"), c.traced) << (c.attribute ? c.attribute : "");
        EXPECT_EQ(config.frameWidth, 65);
        // Truncation, not rounding down: -13.5 becomes -13, where a floor would give -14.
        EXPECT_EQ(config.offsetX, -13);
        EXPECT_EQ(config.frameHeight, 0); // absent: 0, not the field's 1
        EXPECT_EQ(config.offsetY, 0);
    }
}

TEST(AnimationConfig, DefaultsAndFixes)
{
    auto bare = parse("<animation/>");
    EXPECT_EQ(bare.type, "");
    EXPECT_EQ(bare.assetClassName, "");
    EXPECT_EQ(bare.assetType, AssetTypes::MOVIECLIP);
    EXPECT_EQ(bare.scaleForBitmapConversion, 1); // absent keeps the field's 1
    // An empty assetType falls back to the same default as an absent one.
    EXPECT_EQ(parse("<animation assetType=''/>").assetType, AssetTypes::MOVIECLIP);
    EXPECT_EQ(parse("<animation scaleForBitmapConversion='0.75'/>").scaleForBitmapConversion, 0.75);
    // An explicit 0 is kept; the default of 1 stands in for a missing attribute, not for a zero.
    EXPECT_EQ(parse("<animation scaleForBitmapConversion='0'/>").scaleForBitmapConversion, 0);

    // One frame never loops.
    EXPECT_FALSE(parse("<animation frames='1' loops='true'/>").loops);
    EXPECT_TRUE(parse("<animation frames='2' loops='true'/>").loops);

    // A frame order stays only with optimizeFrames.
    auto kept = parse("<animation frames='3' optimizeFrames='true' frameOrder='0,0, 1'/>");
    ASSERT_TRUE(kept.frameOrder);
    EXPECT_EQ(*kept.frameOrder, (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(parse("<animation frames='3' frameOrder='0,0,1'/>").frameOrder);

    // The start cell is read only for complex sheets.
    EXPECT_EQ(parse("<animation assetType='Complex SpriteSheet' startFrameForComplexSpritesheets='6'/>")
                  .startFrameForComplexSpritesheets,
              6);
    // The attribute is present here too, but with another asset type the field stays 0.
    EXPECT_EQ(parse("<animation assetType='External image' startFrameForComplexSpritesheets='6'/>")
                  .startFrameForComplexSpritesheets,
              0);

    auto full = parse("<animation id='bend0' assetClassName='bend0png' assetType='Movieclip converted to Bitmap' "
                      "frames='31' frameWidth='65' frameHeight='70' offsetY='5' loops='true'/>");
    EXPECT_EQ(full.type, "bend0");
    // The id attribute lands in type, and toString() gives the same text.
    EXPECT_EQ(full.toString(), "bend0");
    EXPECT_EQ(full.assetClassName, "bend0png");
    EXPECT_EQ(full.assetType, AssetTypes::MOVIECLIP_AS_BITMAP);
    EXPECT_EQ(full.frames, 31);
    EXPECT_EQ(full.frameHeight, 70);
    EXPECT_EQ(full.offsetY, 5);
}

// An oversized side is clamped to MAX_FRAME_SIDE and the message names both the attribute and the
// animation. The other side, 64, is within the limit and passes through unchanged.
TEST(AnimationConfig, AFrameSideBeyondReasonIsCutWithATrace)
{
    platform::TraceCapture trace;
    auto config = parse("<animation id='huge' frameWidth='1000000' frameHeight='64'/>");
    EXPECT_EQ(config.frameWidth, AnimationConfig::MAX_FRAME_SIDE);
    EXPECT_EQ(config.frameHeight, 64);
    EXPECT_TRUE(trace.contains("frameWidth of \"huge\" is too large"));
}
