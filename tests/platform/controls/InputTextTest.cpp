/*
 * Drives a text input with simulated keys and typed text, and checks its text, its caret, the
 * change events it sends and what it lets through to the stage. Typing does the common set-up: it
 * records on the stage whatever gets past the input, then clicks the input to give it the focus.
 * Key presses and text travel separately, so key() alone types nothing and type() alone presses no
 * key.
 */
#include "Controls.hpp"

#include "platform/controls/InputText.hpp"
#include "platform/events/Keyboard.hpp"

#include <gtest/gtest.h>

using namespace platform;
using controls_test::OnStage;

namespace {

// An input at (100, 100) with the focus, and what of the typing reached the stage.
struct Typing : OnStage<InputText> {
    // Both logs fill only from events that reach the stage, so an empty log means the input kept
    // the event to itself.
    std::vector<unsigned> stageKeys;
    std::string stageText;

    explicit Typing(const std::string& text = "") : OnStage<InputText>(100, 100, text)
    {
        host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
            stageKeys.push_back(static_cast<KeyboardEvent&>(e).keyCode);
        });
        host.stage().addEventListener(TextEvent::TEXT_INPUT,
                                      [this](Event& e) { stageText += static_cast<TextEvent&>(e).text; });
        // The click also runs a frame, so the focus and the caret are settled before a test sends
        // its first key.
        click(100 + InputText::DEFAULT_WIDTH - 2, 110); // the caret goes to the end
    }
    void key(unsigned code, unsigned charCode = 0)
    {
        host.keyDown(code, false, false, charCode);
        host.keyUp(code);
        host.step();
    }
    void type(const std::string& text)
    {
        host.typeText(text);
        host.step();
    }
};

} // namespace

TEST(InputText, APressGivesTheFocusAndAPressElsewhereTakesItAway)
{
    OnStage<InputText> s(100, 100);
    EXPECT_FALSE(s.control->hasFocus());
    s.click(120, 110);
    EXPECT_TRUE(s.control->hasFocus());
    EXPECT_TRUE(s.control->caretShown());
    // The caret blinks while the input has the focus.
    s.host.step(InputText::BLINK_FRAMES);
    // The caret starts out shown when the focus arrives, so one blink period hides it and a second
    // brings it back.
    EXPECT_FALSE(s.control->caretShown());
    s.host.step(InputText::BLINK_FRAMES);
    EXPECT_TRUE(s.control->caretShown());
    s.click(500, 500);
    EXPECT_FALSE(s.control->hasFocus());
    EXPECT_FALSE(s.control->caretShown());
    // Focus given in code shows within a frame.
    s.host.stage().setFocus(s.control);
    s.host.step();
    EXPECT_TRUE(s.control->caretShown());
}

TEST(InputText, TypedTextGoesInAtTheCaretAndEachEditSendsChange)
{
    Typing t;
    ASSERT_TRUE(t.control->hasFocus());
    t.type("1,3");
    t.type(",5");
    EXPECT_EQ(t.control->text(), "1,3,5");
    // Change goes out once for each piece of text delivered, not for each character: five
    // characters in two pieces make two changes.
    EXPECT_EQ(t.changes, 2);
    t.type("Ünï €"); // what the layout composed, shifted and accented characters too
    EXPECT_EQ(t.control->text(), "1,3,5Ünï €");
    t.type("a\tb\nc\x7f"); // control characters are not text
    EXPECT_EQ(t.control->text(), "1,3,5Ünï €abc");
    EXPECT_EQ(t.changes, 4);
    EXPECT_EQ(t.stageText, "");
}

TEST(InputText, EditingKeys)
{
    using K = Keyboard;
    // The caret starts at 5, behind "pipes". Two steps left put it at 3, between the second p and
    // the e, so backspace takes the p ("pies") and delete takes the e ("pips"). Moving the caret,
    // or deleting where there is nothing to delete, sends no change.
    const struct {
        const char* name;
        std::vector<unsigned> keys;
        const char* typed; // after the keys, if anything
        const char* expected;
        int changes;
    } cases[] = {
        {"backspace at the end", {K::BACKSPACE}, "", "pipe", 1},
        {"left twice, backspace", {K::LEFT, K::LEFT, K::BACKSPACE}, "", "pies", 1},
        {"left twice, delete", {K::LEFT, K::LEFT, K::DELETE}, "", "pips", 1},
        {"delete at the end does nothing", {K::DELETE}, "", "pipes", 0},
        {"home, then typing", {K::HOME}, "my ", "my pipes", 1},
        {"home, backspace does nothing", {K::HOME, K::BACKSPACE}, "", "pipes", 0},
        {"home, right, delete", {K::HOME, K::RIGHT, K::DELETE}, "", "ppes", 1},
        {"home, end, typing", {K::HOME, K::END}, "!", "pipes!", 1},
        {"right past the end stays", {K::RIGHT, K::RIGHT}, "?", "pipes?", 1},
        {"left past the start stays", {K::HOME, K::LEFT}, ">", ">pipes", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new input for each case starts the text, the caret and the change count afresh.
        Typing t("pipes");
        for (unsigned key : c.keys) {
            t.key(key);
        }
        if (*c.typed) {
            t.type(c.typed);
        }
        EXPECT_EQ(t.control->text(), c.expected);
        EXPECT_EQ(t.changes, c.changes);
    }
}

TEST(InputText, StepsOverWholeCharacters)
{
    // The caret counts bytes of UTF-8, but moves by whole characters. The text is 1 + 2 + 3 = 6
    // bytes long, so one step left over the euro sign lands on 3; backspace then removes both
    // bytes of the é, and delete all three of the euro sign.
    Typing t("aé€");
    t.key(Keyboard::LEFT);
    EXPECT_EQ(t.control->caret(), 3u);
    t.key(Keyboard::BACKSPACE);
    EXPECT_EQ(t.control->text(), "a€");
    t.key(Keyboard::DELETE);
    EXPECT_EQ(t.control->text(), "a");
}

TEST(InputText, TypingNeverReachesTheGameKeysButEscapeAndFunctionKeysDo)
{
    using K = Keyboard;
    Typing t;
    // The input is empty, so DELETE has nothing to remove here and must still be held back from
    // the stage.
    for (unsigned key : {K::P, K::W, K::A, K::S, K::D, K::ENTER, K::Z, K::PAGE_UP, K::PAGE_DOWN, K::INSERT, K::DELETE,
                         K::MINUS, K::EQUAL, K::COMMA, K::NUMBER_0 + 1, K::SPACE, K::UP, K::NUMPAD_ADD}) {
        t.key(key);
    }
    EXPECT_EQ(t.stageKeys, std::vector<unsigned>{});
    for (unsigned key : {K::ESCAPE, K::TAB, K::F1 + 1}) {
        t.key(key);
    }
    EXPECT_EQ(t.stageKeys, (std::vector<unsigned>{K::ESCAPE, K::TAB, K::F1 + 1}));

    // Without the focus the input takes nothing.
    t.click(600, 600);
    // Drops the three keys let through above, so that the next check sees P alone.
    t.stageKeys.clear();
    t.key(K::P, 'p');
    t.type("p");
    EXPECT_EQ(t.stageKeys, std::vector<unsigned>{K::P});
    EXPECT_EQ(t.stageText, "p");
    EXPECT_EQ(t.control->text(), "");
}

TEST(InputText, TextInCodeIsCleanedAndSendsNothing)
{
    // Only the bytes that form no valid character go: the stray C3 is dropped but the space after
    // it stays, which leaves two spaces. C2 85 is well-formed, yet goes as a control character,
    // while the four-byte emoji is kept whole.
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"level 12", "level 12"},
        {"two\nlines", "twolines"},
        {"bad \xC3 byte", "bad  byte"},
        {"overlong \xC0\xAF slash", "overlong  slash"},
        {"surrogate \xED\xA0\x80.", "surrogate ."},
        {"cut short \xE2\x82", "cut short "},
        {"C1 \xC2\x85 control", "C1  control"},
        {"emoji \xF0\x9F\x94\xA5", "emoji \xF0\x9F\x94\xA5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputText::cleaned(c.given), c.kept) << c.given;
    }
    OnStage<InputText> s(0, 0);
    s.control->setText("abc");
    EXPECT_EQ(s.control->text(), "abc");
    EXPECT_EQ(s.control->caret(), 3u);
    EXPECT_EQ(s.changes, 0);
}

TEST(InputText, LongTextShowsFromALaterCharacterToKeepTheCaretInView)
{
    const std::string name = "a long level name that does not fit";
    Typing t;
    t.type(name);
    // The first child is taken to be the field that draws the visible part of the text; text() on
    // the input still returns all of it.
    auto shown = std::dynamic_pointer_cast<TextField>(t.control->getChildAt(0));
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->text().size(), name.size());
    EXPECT_EQ(name.substr(name.size() - shown->text().size()), shown->text()) << "the end shows, with the caret";
    t.key(Keyboard::HOME);
    // rfind from position 0 can match only at the start, so this asks whether the name begins with
    // what is shown.
    EXPECT_EQ(name.rfind(shown->text(), 0), 0u) << "the start shows again";
    // Nothing of the text lies outside the box.
    const Rectangle r = t.control->getBounds(t.control.get());
    EXPECT_LE(r.right(), InputText::DEFAULT_WIDTH + 0.5);
    // Shortened, the text slides back into view whole.
    t.key(Keyboard::END);
    // The name has 35 characters, so 15 remain, few enough to fit in the box.
    for (int i = 0; i < 20; ++i) {
        t.key(Keyboard::BACKSPACE);
    }
    EXPECT_EQ(shown->text(), t.control->text());
}
