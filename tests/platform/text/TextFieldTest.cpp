/*
 * Tests TextField by measuring it and by looking at its pixels. The fixture registers fonts once
 * and hands out fields with a default format; capture draws an object onto a transparent bitmap,
 * and inkBounds finds where pixels of a given colour lie. Measurements are compared with each
 * other or within a tolerance, because exact glyph sizes depend on the font files. The tests need
 * the named fonts installed on the machine.
 */
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/HitTest.hpp"
#include "platform/system/Trace.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace platform;

namespace {

// Font ids these tests register; the game's own ids are its business.
constexpr int DISPLAY = 1, PLAYFUL = 2, SANS = 3, SANS_BOLD = 4, WIDE_BOLD = 20;

// Registration is shared by the whole process, so it is done once for the suite. Tests that
// register fonts of their own use other ids or the same face again, which keeps these five valid
// in any test order.
class TextFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Fonts::registerFont(DISPLAY, faces::condensedDisplay);
        Fonts::registerFont(PLAYFUL, faces::playful);
        Fonts::registerFont(SANS, faces::sans);
        Fonts::registerFont(SANS_BOLD, faces::sansBold);
        // Only there as the wide sibling against which the condensed DISPLAY face is measured.
        Fonts::registerFont(WIDE_BOLD, FontFace{"DejaVu Sans", true, false});
    }

    // The format is set before any text, so it applies to whatever a test sets later. Box,
    // wrapping and auto-size stay at their defaults.
    static std::shared_ptr<TextField> field(int font = SANS, double size = 20)
    {
        auto f = std::make_shared<TextField>();
        TextFormat format;
        format.font = font;
        format.size = size;
        f->setDefaultTextFormat(format);
        return f;
    }
};

// What the object shows, drawn onto a transparent bitmap (its own transform ignored).
std::shared_ptr<BitmapData> capture(const DisplayObject& object, int w, int h)
{
    // The bitmap starts fully transparent, so a pixel with any alpha was drawn by the object.
    auto bitmap = std::make_shared<BitmapData>(w, h, true, 0);
    bitmap->draw(object);
    return bitmap;
}

// The smallest rectangle holding every pixel that passes `test`; empty when none does.
Rectangle inkBounds(const BitmapData& b, const std::function<bool(std::uint32_t)>& test)
{
    // The limits start inside out, so the first match sets all four, and r stays -1 if nothing
    // matches.
    int l = b.width(), t = b.height(), r = -1, bo = -1;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (test(b.getPixel32(x, y))) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                bo = std::max(bo, y);
            }
        }
    }
    if (r < 0) {
        return {};
    }
    // Edges are whole pixels and the last one counts: matches from x = 3 to x = 5 give x 3, width
    // 3 and a right edge of 6.
    return {double(l), double(t), double(r - l + 1), double(bo - t + 1)};
}

// In an ARGB pixel the shift is 24 for alpha, 16 for red, 8 for green and 0 for blue.
int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// More than half opaque, which drops the faint rim of antialiased glyphs.
bool isInk(std::uint32_t argb) { return channel(argb, 24) > 128; }

// Strongly of one hue: that channel high, the other two low (antialiased edges excluded).
bool isRed(std::uint32_t p) { return isInk(p) && channel(p, 16) > 180 && channel(p, 8) < 80 && channel(p, 0) < 80; }
bool isGreen(std::uint32_t p) { return isInk(p) && channel(p, 8) > 180 && channel(p, 16) < 80 && channel(p, 0) < 80; }
bool isBlue(std::uint32_t p) { return isInk(p) && channel(p, 0) > 180 && channel(p, 16) < 80 && channel(p, 8) < 80; }

} // namespace

TEST_F(TextFieldTest, StandInFacesComeFromInstalledFontFiles)
{
    struct {
        int id;
        const char* file;
    } expected[] = {{DISPLAY, "DejaVuSansCondensed-Bold.ttf"},
                    {PLAYFUL, "ComicNeue-Bold.otf"},
                    {SANS, "LiberationSans-Regular.ttf"},
                    {SANS_BOLD, "LiberationSans-Bold.ttf"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.file);
        std::filesystem::path file = Fonts::fontFile(e.id);
        EXPECT_EQ(file.filename(), e.file);
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    EXPECT_FALSE(Fonts::fontFile(Fonts::SYSTEM).empty());

    // The faces really reach the layout: the condensed face sets the same
    // words narrower than its wide sibling, the bold cut wider than the regular.
    auto width = [](int font) {
        auto f = field(font);
        f->setText("Pipeline crew");
        return f->textWidth();
    };
    // The margins, 5 percent here and 3 percent below, keep rounding from passing for a different
    // face.
    EXPECT_LT(width(DISPLAY), width(WIDE_BOLD) * 0.95);
    EXPECT_GT(width(SANS_BOLD), width(SANS) * 1.03);
}

TEST_F(TextFieldTest, AMissingFaceFallsBackToTheSystemSansWithATraceLine)
{
    TraceCapture traces;
    // false reports that the family was not found, yet the id is registered all the same and draws
    // with the system font's file.
    EXPECT_FALSE(Fonts::registerFont(30, FontFace{"No Such Family Anywhere", false, false}));
    EXPECT_TRUE(traces.contains("No Such Family Anywhere"));
    EXPECT_TRUE(Fonts::isRegistered(30));
    EXPECT_EQ(Fonts::fontFile(30), Fonts::fontFile(Fonts::SYSTEM));

    auto f = field(31); // never registered: drawn in the system sans, reported once
    f->setText("abc");
    EXPECT_GT(f->textWidth(), 0);
    f->setText("abcd");
    EXPECT_GT(f->textWidth(), 0);
    // The field was laid out for two different texts, so a report made per layout would be counted
    // twice.
    int reports = 0;
    for (const auto& line : traces.lines()) {
        reports += line.find("font 31") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    // The system font is what the others fall back to, so its id cannot be given another face.
    EXPECT_THROW(Fonts::registerFont(Fonts::SYSTEM, faces::sans), std::logic_error);
}

TEST_F(TextFieldTest, ABoxIs200By25UntilSized)
{
    auto f = field();
    f->setText("a long line of text that is much wider than the two hundred pixel box");
    // Without auto-size the text does not touch the box, however far it runs past it.
    EXPECT_EQ(f->contentBounds(), (Rectangle{0, 0, 200, 25}));
    EXPECT_GT(f->textWidth(), 200);
    f->setWidth(80);
    f->setHeight(40);
    f->setScale(2);
    EXPECT_EQ(f->contentBounds(), (Rectangle{0, 0, 80, 40}));
    // contentBounds is in the field's own coordinates and ignores the scale; width includes it, 80
    // * 2 = 160.
    EXPECT_DOUBLE_EQ(f->width(), 160);
}

TEST_F(TextFieldTest, AutoSizeFitsTheBoxToTheTextFromTheLeft)
{
    auto f = field();
    f->setPosition(30, 40);
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setText("Gas");
    double shortWidth = f->boxWidth();
    double lineHeight = f->textHeight();
    // The 4 is a gutter of 2 pixels on each side, and the height has the same.
    EXPECT_DOUBLE_EQ(shortWidth, f->textWidth() + 4);
    EXPECT_DOUBLE_EQ(f->boxHeight(), f->textHeight() + 4);
    EXPECT_GT(f->textHeight(), 20);
    EXPECT_LT(f->textHeight(), 30);

    f->setText("Gas is flowing");
    EXPECT_GT(f->boxWidth(), shortWidth * 2);
    EXPECT_EQ(f->x(), 30);

    f->setMultiline(true);
    f->setText("Gas\nis\nflowing");
    EXPECT_EQ(f->numLines(), 3);
    EXPECT_NEAR(f->textHeight(), 3 * lineHeight, 1.0);
    EXPECT_DOUBLE_EQ(f->boxHeight(), f->textHeight() + 4);

    // Switching auto-size off keeps the fitted size; later text no longer changes it.
    double fitted = f->boxWidth();
    f->setAutoSize(TextFieldAutoSize::None);
    f->setText("Gas is flowing through the whole board now");
    EXPECT_DOUBLE_EQ(f->boxWidth(), fitted);
}

TEST_F(TextFieldTest, WordWrapBreaksAtTheBoxWidthAndAutoSizeGrowsDownwards)
{
    const char* words = "The farmer does not want a pipeline across his field today";
    auto oneLine = field();
    oneLine->setMultiline(true);
    oneLine->setText(words);
    // The text has to fit on one line here, because its height serves as the line height below.
    ASSERT_EQ(oneLine->numLines(), 1);
    double lineHeight = oneLine->textHeight();

    auto f = field();
    f->setMultiline(true);
    f->setWordWrap(true);
    // With wrapping on, auto-size leaves this width alone and fits only the height, so the width
    // set here decides where lines break.
    f->setWidth(120);
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setText(words);
    EXPECT_GT(f->numLines(), 3);
    // The box less its gutters: 120 - 4 = 116, and for the box of 60 further down, 56.
    EXPECT_LE(f->textWidth(), 116);
    EXPECT_DOUBLE_EQ(f->boxWidth(), 120);
    EXPECT_NEAR(f->textHeight(), f->numLines() * lineHeight, 1.0);
    EXPECT_DOUBLE_EQ(f->boxHeight(), f->textHeight() + 4);

    // A wider box needs fewer lines; a word longer than the box is broken inside.
    int narrowLines = f->numLines();
    f->setWidth(240);
    EXPECT_LT(f->numLines(), narrowLines);
    f->setWidth(60);
    f->setText("Unbelievablyproblematic");
    EXPECT_GT(f->numLines(), 1);
    EXPECT_LE(f->textWidth(), 56);

    // A single-line field neither wraps nor breaks.
    f->setMultiline(false);
    f->setText("one\ntwo three four five six");
    EXPECT_EQ(f->numLines(), 1);
    // The newline is ignored only in the layout; the stored text keeps it.
    EXPECT_EQ(f->text(), "one\ntwo three four five six");
}

// Two levels of format are at work: setTextFormat restyles the present text only, while setSize,
// setColor, setAlign and setBold change the default as well. The test tells them apart by setting
// text again after each.
TEST_F(TextFieldTest, LaterTextTakesTheDefaultFormatAndSettersChangeBoth)
{
    auto f = field(SANS, 12);
    f->setText("abc");
    double small = f->textHeight();

    TextFormat big = f->textFormat();
    big.size = 24;
    f->setTextFormat(big); // the present text only
    // Twice the size should be about twice the height; 1.8 leaves room for rounding of line
    // metrics.
    EXPECT_GT(f->textHeight(), small * 1.8);
    f->setText("abc");
    EXPECT_DOUBLE_EQ(f->size(), 12);
    EXPECT_DOUBLE_EQ(f->textHeight(), small);

    f->setSize(24); // present and later
    EXPECT_GT(f->textHeight(), small * 1.8);
    f->setText("abcd");
    EXPECT_DOUBLE_EQ(f->size(), 24);
    f->setColor(0x123456);
    f->setAlign(TextAlign::Right);
    f->setBold(true);
    // New text drops any format given to the old text alone, so what textFormat returns now comes
    // from the default.
    f->setText("x");
    EXPECT_EQ(f->textFormat().color, 0x123456u);
    EXPECT_EQ(f->textFormat().align, TextAlign::Right);
    EXPECT_TRUE(f->textFormat().bold);
}

TEST_F(TextFieldTest, LetterSpacingAndLeadingWidenTheText)
{
    auto f = field();
    f->setMultiline(true);
    f->setText("ab\ncd");
    double w = f->textWidth(), h = f->textHeight();
    TextFormat spaced = f->textFormat();
    spaced.letterSpacing = 5;
    spaced.leading = 6;
    f->setTextFormat(spaced);
    EXPECT_NEAR(f->textWidth(), w + 5, 0.5); // one gap in "ab"
    // Two lines have one gap between them, so the leading of 6 counts once.
    EXPECT_NEAR(f->textHeight(), h + 6, 0.5);
}

TEST_F(TextFieldTest, TheLayoutIsMadeAgainOnlyWhenTextOrFormatChange)
{
    auto f = field();
    f->setMultiline(true);
    f->setText("Score: 100");
    (void)f->textWidth();
    // The counter is shared by all fields, so only differences mean anything. The first layout has
    // been forced just above and is not counted.
    long builds = TextField::layoutBuilds();
    // Runs a step, then both draws and measures, so a layout put off until needed is made before
    // counting. A result of 1 therefore also shows that drawing and measuring share one layout.
    // The base moves on, so each call counts its own step only.
    auto changes = [&](const std::function<void()>& step) {
        step();
        (void)capture(*f, 200, 25);
        (void)f->textWidth();
        long made = TextField::layoutBuilds() - builds;
        builds = TextField::layoutBuilds();
        return made;
    };
    EXPECT_EQ(changes([] {}), 0);
    EXPECT_EQ(changes([&] { f->setText("Score: 100"); }), 0);
    EXPECT_EQ(changes([&] { f->setPosition(5, 5); f->setAlpha(0.5); f->setHeight(50); }), 0);
    EXPECT_EQ(changes([&] { f->setWidth(150); }), 0); // no wrapping: the width does not matter
    EXPECT_EQ(changes([&] { f->setText("Score: 200"); }), 1);
    EXPECT_EQ(changes([&] { f->setColor(0xFF0000); }), 1);
    EXPECT_EQ(changes([&] { f->setColor(0xFF0000); }), 0);
    EXPECT_EQ(changes([&] { f->setHtmlText("<font color='#00FF00'>x</font>"); }), 1);
    EXPECT_EQ(changes([&] { f->setHtmlText("<font color='#00FF00'>x</font>"); }), 0);
    EXPECT_EQ(changes([&] { f->setWordWrap(true); }), 1);
    // The same kind of change cost nothing above; with wrapping on, the width decides the line
    // breaks.
    EXPECT_EQ(changes([&] { f->setWidth(120); }), 1);
    // Registering a font again discards layouts even if the face is the same.
    EXPECT_EQ(changes([&] { Fonts::registerFont(SANS, faces::sans); }), 1);
}

TEST_F(TextFieldTest, HtmlColoursAreDrawnAndFollowTheColourTransform)
{
    auto f = field(DISPLAY, 20);
    // The default colour, which the last word takes because it has no font tag.
    f->setColor(0xFFFFFF);
    f->setHtmlText("<font color='#FF0000'>RED</font> <font color=\"#0000FF\">BLUE</font> white");
    EXPECT_EQ(f->text(), "RED BLUE white");
    auto shot = capture(*f, 200, 25);
    Rectangle red = inkBounds(*shot, isRed);
    Rectangle blue = inkBounds(*shot, isBlue);
    Rectangle white = inkBounds(*shot, [](std::uint32_t p) {
        return isInk(p) && channel(p, 16) > 200 && channel(p, 8) > 200 && channel(p, 0) > 200;
    });
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(blue.isEmpty());
    ASSERT_FALSE(white.isEmpty());
    EXPECT_LT(red.right(), blue.x);
    EXPECT_LT(blue.right(), white.x);
    EXPECT_GE(red.x, 2); // inside the gutter
    EXPECT_GT(red.height, 10);

    // A transform that turns red into green: nothing red is left, the words stay where they were.
    ColorTransform toGreen;
    toGreen.redMultiplier = 0;
    toGreen.greenOffset = 255;
    toGreen.blueMultiplier = 0;
    // capture ignores the transform of the object it is given, so the field goes into a holder,
    // where its own transform does count.
    auto holder = std::make_shared<Sprite>();
    holder->addChild(f);
    f->setColorTransform(toGreen);
    auto tinted = capture(*holder, 200, 25);
    EXPECT_TRUE(inkBounds(*tinted, isRed).isEmpty());
    // The transform turns blue and white into green too, so the leftmost green pixel is still that
    // of the first word.
    EXPECT_EQ(inkBounds(*tinted, isGreen).x, red.x);
}

TEST_F(TextFieldTest, BackgroundAlignmentAndClippingStayInTheBox)
{
    auto f = field(SANS, 16);
    f->setWidth(100);
    f->setHeight(30);
    f->setText("Go");
    f->setColor(0x000000);
    f->setBackground(true);
    f->setBackgroundColor(0x336699);
    auto shot = capture(*f, 140, 50);
    // The box covers x 0 to 99 and y 0 to 29: its corner pixels have the opaque background, and
    // those at x = 100 or y = 30 stay transparent.
    EXPECT_EQ(shot->getPixel32(0, 0), 0xFF336699u);
    EXPECT_EQ(shot->getPixel32(99, 29), 0xFF336699u);
    EXPECT_EQ(shot->getPixel32(100, 10), 0u);
    EXPECT_EQ(shot->getPixel32(10, 30), 0u);

    // The background's red is 0x33, or 51, so a limit of 40 lets the black glyphs through and
    // keeps the background out.
    auto dark = [](std::uint32_t p) { return isInk(p) && channel(p, 16) < 40 && channel(p, 0) < 60; };
    Rectangle left = inkBounds(*shot, dark);
    f->setAlign(TextAlign::Center);
    Rectangle centred = inkBounds(*capture(*f, 140, 50), dark);
    f->setAlign(TextAlign::Right);
    Rectangle right = inkBounds(*capture(*f, 140, 50), dark);
    EXPECT_LT(left.x, 6);
    EXPECT_NEAR(centred.x + centred.width / 2, 50, 2);
    EXPECT_GT(right.right(), 94);
    // 98 is the box width of 100 less the right gutter of 2.
    EXPECT_LE(right.right(), 98);

    // Text longer than the box is cut at its edge.
    f->setBackground(false);
    f->setAlign(TextAlign::Left);
    f->setText("MMMMMMMMMMMMMMMMMMMM");
    Rectangle cut = inkBounds(*capture(*f, 140, 50), isInk);
    EXPECT_LE(cut.right(), 100);
    // The lower limit shows that the glyphs run right up to the edge and are cut there, not
    // dropped as a whole.
    EXPECT_GT(cut.right(), 95);
}

TEST_F(TextFieldTest, AFieldBlindToThePointerLetsThePressReachTheObjectBelow)
{
    auto stage = std::make_shared<Stage>();
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0x00FF00);
    button->graphics().drawRect(0, 0, 300, 100);
    button->graphics().endFill();
    stage->addChild(button);
    auto caption = field();
    caption->setPosition(50, 20);
    caption->setText("Press me");
    stage->addChild(caption);

    // The caption was added last and so lies on top. The point is (10, 10) in its own coordinates,
    // inside the box of 200 by 25.
    EXPECT_EQ(pointerTarget(*stage, {60, 30}), caption);
    EXPECT_TRUE(caption->hitTestContent({10, 10}));
    EXPECT_FALSE(caption->hitTestContent({210, 10}));
    EXPECT_FALSE(caption->hitTestContent({10, -1}));

    // Turning the pointer off makes the field fail its own hit test, so the search goes on to the
    // button below it.
    caption->setMouseEnabled(false);
    EXPECT_FALSE(caption->hitTestContent({10, 10}));
    EXPECT_EQ(pointerTarget(*stage, {60, 30}), button);
    EXPECT_EQ(pointerTarget(*stage, {230, 30}), button); // over the box, past the text
}

TEST_F(TextFieldTest, BrokenUtf8IsShownNotRefused)
{
    auto f = field();
    // Two good letters, two bytes that can never occur in UTF-8, and two good letters. What the
    // bad bytes turn into is left open; only the letters at both ends and some visible width are
    // required.
    f->setText(std::string("ok\xFF\xFEok", 6));
    EXPECT_EQ(f->text().substr(0, 2), "ok");
    EXPECT_EQ(f->text().substr(f->text().size() - 2), "ok");
    EXPECT_GT(f->textWidth(), 0);
}
