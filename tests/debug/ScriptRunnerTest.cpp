// The script language of the capture tool and the end-to-end tests: what each
// line becomes, and which lines are refused with their line number.
#include "debug/ScriptRunner.hpp"

#include "platform/controls/InputText.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "vantorgame/VantorGame.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

using Kind = ScriptCommand::Kind;
using platform::Keyboard;

// Builds the record a table entry expects. The line field is fixed at 1 because each entry of that
// table is parsed alone, as the first line of its own script. Omitted arguments stay empty, zero
// or false, so an entry spells out just what its line should set: "key F1" gives a key code and
// leaves the character code at 0.
ScriptCommand command(Kind kind, std::vector<double> numbers, std::string text = "", unsigned keyCode = 0,
                      unsigned charCode = 0, bool shift = false)
{
    // The braces fill the members in order, with the line number second. A member added or moved
    // in ScriptCommand has to be matched here, or values land in the wrong place.
    return ScriptCommand{kind, 1, std::move(numbers), std::move(text), keyCode, charCode, shift};
}

TEST(ScriptRunnerParse, EachCommandBecomesItsRecord)
{
    // The less obvious rows fix these rules. Blanks before a command are dropped, but after "type"
    // a single space counts as the separator, so "  type  two spaces  " keeps one leading and both
    // trailing spaces, while a final carriage return is cut. A seed stays text because
    // 18446744073709551615, the largest 64-bit value, has no exact double. Shift+B carries the
    // character 'B', yet Shift+= and Shift+Space carry 0, and keyup carries no character at all.
    const struct {
        const char* line;
        ScriptCommand expected;
    } cases[] = {
        {"frames 30", command(Kind::Frames, {30})},
        {"frames 0", command(Kind::Frames, {0})},
        {"  shot   out/title.png  ", command(Kind::Shot, {}, "out/title.png")},
        {"down 512 400.5", command(Kind::Down, {512, 400.5})},
        {"move -3 7", command(Kind::Move, {-3, 7})},
        {"up 0 768", command(Kind::Up, {0, 768})},
        {"drag 10 20 110 220 5", command(Kind::Drag, {10, 20, 110, 220, 5})},
        {"key A", command(Kind::Key, {}, "", Keyboard::A, 'a')},
        {"key Shift+B", command(Kind::Key, {}, "", Keyboard::letter('B'), 'B', true)},
        {"key 7", command(Kind::Key, {}, "", Keyboard::NUMBER_0 + 7, '7')},
        {"key Enter", command(Kind::Key, {}, "", Keyboard::ENTER, 13)},
        {"key Space", command(Kind::Key, {}, "", Keyboard::SPACE, ' ')},
        {"key Shift+Space", command(Kind::Key, {}, "", Keyboard::SPACE, 0, true)},
        {"key F1", command(Kind::Key, {}, "", Keyboard::F1)},
        {"key F12", command(Kind::Key, {}, "", Keyboard::F12)},
        {"key Escape", command(Kind::Key, {}, "", Keyboard::ESCAPE, 27)},
        {"key Down", command(Kind::Key, {}, "", Keyboard::DOWN)},
        {"keyup Shift+B", command(Kind::KeyUp, {}, "", Keyboard::letter('B'), 0, true)},
        {"key PageUp", command(Kind::Key, {}, "", Keyboard::PAGE_UP)},
        {"key pagedown", command(Kind::Key, {}, "", Keyboard::PAGE_DOWN)},
        {"key Home", command(Kind::Key, {}, "", Keyboard::HOME)},
        {"key End", command(Kind::Key, {}, "", Keyboard::END)},
        {"key Insert", command(Kind::Key, {}, "", Keyboard::INSERT)},
        {"key Delete", command(Kind::Key, {}, "", Keyboard::DELETE, 127)},
        {"key -", command(Kind::Key, {}, "", Keyboard::MINUS, '-')},
        {"key Minus", command(Kind::Key, {}, "", Keyboard::MINUS, '-')},
        {"key =", command(Kind::Key, {}, "", Keyboard::EQUAL, '=')},
        {"key Equals", command(Kind::Key, {}, "", Keyboard::EQUAL, '=')},
        {"key ,", command(Kind::Key, {}, "", Keyboard::COMMA, ',')},
        {"key .", command(Kind::Key, {}, "", Keyboard::PERIOD, '.')},
        {"key /", command(Kind::Key, {}, "", Keyboard::SLASH, '/')},
        {"key Shift+=", command(Kind::Key, {}, "", Keyboard::EQUAL, 0, true)},
        {"keyup Delete", command(Kind::KeyUp, {}, "", Keyboard::DELETE)},
        {"type 1,3,5", command(Kind::Type, {}, "1,3,5")},
        {"type my level 2", command(Kind::Type, {}, "my level 2")},
        {"  type  two spaces  ", command(Kind::Type, {}, " two spaces  ")},
        {"type # no comment", command(Kind::Type, {}, "# no comment")},
        {"type ./../x\r", command(Kind::Type, {}, "./../x")},
        {"seed 18446744073709551615", command(Kind::Seed, {}, "18446744073709551615")},
        {"wait-for-state MenuState", command(Kind::WaitForState, {ScriptRunner::DEFAULT_WAIT_FRAMES}, "MenuState")},
        {"wait-for-state CreditsState 12", command(Kind::WaitForState, {12}, "CreditsState")},
    };
    // The size is asserted before parsed[0] is read, since indexing an empty result would be
    // undefined. That assertion ends the whole test at the first entry with a wrong count, whereas
    // a differing record is reported and the loop goes on.
    for (const auto& c : cases) {
        const auto parsed = ScriptRunner::parse(c.line);
        ASSERT_EQ(parsed.size(), 1u) << c.line;
        EXPECT_EQ(parsed[0], c.expected) << c.line;
    }
}

TEST(ScriptRunnerParse, CommentsAndBlankLinesAreSkippedButCounted)
{
    // The second argument is the number given to the first line, here 10. The comment is 10, the
    // two blank lines are 11 and 12, "frames 2" is 13, the indented comment 14 and "shot a.png"
    // 15. The last line needs no newline to be read.
    const auto parsed = ScriptRunner::parse("# start-up\n\n   \nframes 2\n  # indented comment\nshot a.png", 10);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].line, 13);
    EXPECT_EQ(parsed[1].line, 15);
}

TEST(ScriptRunnerParse, RefusesBadLinesNamingTheLine)
{
    // The expected texts are fragments, so a row may check the whole wording with its usage or
    // just the part that matters. Together they show that command names are case-sensitive, that
    // "frames" accepts 0 while "drag" and "wait-for-state" need at least 1, and that "nan" and
    // "inf" are refused although a standard number parser would take them.
    const struct {
        const char* line;
        const char* message; // a part of the message after "line 2: "
    } cases[] = {
        {"click 1 2", "unknown command \"click\""},
        {"Frames 3", "unknown command \"Frames\""},
        {"frames", "expected 1 argument, got 0 (usage: frames N)"},
        {"frames 3 4", "expected 1 argument, got 2"},
        {"frames -1", "\"-1\" is not a frame count"},
        {"frames 2.5", "\"2.5\" is not a frame count"},
        {"frames 99999999999", "is not a frame count"},
        {"frames 3x", "\"3x\" is not a frame count"},
        {"shot", "expected 1 argument"},
        {"shot a b.png", "expected 1 argument, got 2"},
        {"down 1", "expected 2 arguments, got 1 (usage: down X Y)"},
        {"move 1 y", "\"y\" is not a number"},
        {"up nan 2", "\"nan\" is not a number"},
        {"up inf 2", "\"inf\" is not a number"},
        {"drag 1 2 3 4", "expected 5 arguments, got 4"},
        {"drag 1 2 3 4 0", "\"0\" is not a frame count from 1"},
        {"key", "expected 1 argument"},
        {"key Banana", "unknown key \"Banana\""},
        {"key F13", "unknown key \"F13\""},
        {"key F0", "unknown key \"F0\""},
        {"keyup Shift+", "unknown key \"Shift+\""},
        {"type", "nothing to type (usage: type TEXT)"},
        {"type \r", "nothing to type"},
        {"seed -4", "\"-4\" is not a seed"},
        {"seed 1.5", "\"1.5\" is not a seed"},
        {"wait-for-state", "expected 1 or 2 arguments, got 0"},
        {"wait-for-state MenuState 0", "\"0\" is not a frame count from 1"},
        {"wait-for-state MenuState 9 9", "expected 1 or 2 arguments, got 3"},
    };
    for (const auto& c : cases) {
        // Each bad line is placed between two good ones, so its number must be 2. A parser that
        // numbered from 0, or reported the last line it read, would fail here.
        try {
            (void)ScriptRunner::parse(std::string("frames 1\n") + c.line + "\nframes 1");
            // Reached only when parse returned without throwing. The failure is not fatal, so the
            // remaining rows are still tried.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 2) << c.line;
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test. The fragment below may stand anywhere in the message.
            EXPECT_EQ(what.rfind("line 2: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << c.line << " gave: " << what;
        }
    }
}

// Typed text goes to the field with the focus, with the frame after it, and
// mixes with the keys that edit it.
TEST(ScriptRunnerRun, TypedTextReachesTheFocusedFieldAndKeysEditIt)
{
    platform::HeadlessHost host;
    auto game = std::make_shared<VantorGame>();
    auto field = std::make_shared<platform::InputText>();
    host.stage().addChild(field);
    // Focus has to be set before the script runs, because the script itself never selects a field.
    host.stage().setFocus(field);
    {
        // The block ends the runner's life before the game it was given is destroyed below.
        ScriptRunner runner(host, *game);
        runner.run("type 1,3,5");
        // The first script has no "frames" command, so the text is still waiting and the field
        // must be empty.
        EXPECT_EQ(field->text(), "") << "delivered by the next frame";
        // The same runner carries the waiting text into this second script. Its first frame
        // delivers "1,3,5", Backspace leaves "1,3,", and "type  7" adds " 7" with its extra space.
        // Home then moves the caret to the front, so ">" lands first and the field ends as ">1,3,
        // 7".
        runner.run("frames 1\nkey Backspace\ntype  7\nframes 1\nkey Home\ntype >\nframes 1");
    }
    EXPECT_EQ(field->text(), ">1,3, 7");
    game->destroy();
}

} // namespace
} // namespace zozizav
