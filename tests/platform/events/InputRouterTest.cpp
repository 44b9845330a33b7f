/*
 * Feeds raw pointer, wheel, key, text and window input to an InputRouter and checks the display
 * events that come out. Input enters through `deliver`, and the router picks the target: what lies
 * under the pointer, or the focus with the stage as fallback. It also keeps state between inputs,
 * such as the object last under the pointer, the one pressed and whether the window is active, so
 * the order of the calls within a test matters. Handlers log type, current object and target,
 * which makes the order of events and their bubbling visible.
 */
#include "platform/display/Stage.hpp"
#include "platform/events/InputRouter.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/events/TestBox.hpp"

#include <gtest/gtest.h>

using namespace platform;
using platform::test::box;
using platform::test::TestBox;

namespace {

using Log = std::vector<std::string>;

// panel at (100, 100) with content 0..200; a at its (0, 0) and b at its (100, 0), each 50 wide.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<TestBox> panel = box("panel", {0, 0, 200, 200});
    std::shared_ptr<TestBox> a = box("a", {0, 0, 50, 50});
    std::shared_ptr<TestBox> b = box("b", {0, 0, 50, 50});
    // Must stay declared after `stage`: members are initialised in order of declaration, and this
    // one is built from it.
    InputRouter router{stage};
    Log log;

    Scene()
    {
        stage->addChild(panel);
        panel->setPosition(100, 100);
        panel->addChild(a);
        panel->addChild(b);
        // On the stage `a` now covers x 100..150 and `b` 200..250, both at y 100..150. The rest of
        // the panel, up to 300, shows its own content.
        b->setX(100);
    }
    // Logs "type current target". A stage as target is written as "stage" whatever its name, but
    // as current object it goes by its own name, so tests that listen on the stage call setName
    // first.
    void listen(DisplayObject& at, std::initializer_list<const char*> types)
    {
        for (const char* type : types) {
            at.addEventListener(type, [this](Event& e) {
                auto name = [](EventDispatcher* d) { return dynamic_cast<DisplayObject*>(d)->name(); };
                std::string stageName = e.target() == stage.get() ? "stage" : name(e.target());
                log.push_back(e.type() + " " + name(e.currentTarget()) + " " + stageName);
            });
        }
    }
    void pointer(PointerInput::Action action, double x, double y, bool shift = false)
    {
        router.deliver(PointerInput{action, x, y, shift});
    }
    void move(double x, double y) { pointer(PointerInput::Action::Move, x, y); }
};

} // namespace

TEST(InputRouter, SendsOverOutAndRollEventsAsThePointerMoves)
{
    Scene s;
    for (auto* o : {s.panel.get(), s.a.get(), s.b.get()}) {
        s.listen(*o, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    }
    s.move(110, 110); // onto a
    // Roll events go to the outermost object first and do not bubble. mouseOver is sent to `a` and
    // bubbles, so the panel logs it with `a` as target.
    EXPECT_EQ(s.log, (Log{"rollOver panel panel", "rollOver a a", "mouseOver a a", "mouseOver panel a"}));
    s.log.clear();
    s.move(120, 120); // still a: nothing
    EXPECT_TRUE(s.log.empty());
    s.move(210, 110); // a to its sibling b: the panel is neither rolled out of nor over
    // The order is fixed: out, rollOut, rollOver, over. The panel still hears the bubbling out and
    // over of its children, though the pointer never left it.
    EXPECT_EQ(s.log, (Log{"mouseOut a a", "mouseOut panel a", "rollOut a a", "rollOver b b", "mouseOver b b",
                          "mouseOver panel b"}));
    s.log.clear();
    s.move(160, 160); // b to the panel's own content
    // No rollOver for the panel, because the pointer was already inside it while over `b`.
    EXPECT_EQ(s.log, (Log{"mouseOut b b", "mouseOut panel b", "rollOut b b", "mouseOver panel panel"}));
    s.log.clear();
    s.move(500, 500); // off everything: the stage is under the pointer
    EXPECT_EQ(s.log, (Log{"mouseOut panel panel", "rollOut panel panel"}));
    s.log.clear();
    // Puts the pointer back on `a`, so that the removal below takes away the very object under it.
    s.move(110, 110);
    s.log.clear();
    s.panel->removeChild(s.a); // what left the stage hears no more
    s.move(210, 110);
    // No mouseOut or rollOut for `a`, not even one that bubbles to the panel. The panel is not
    // rolled over again, as the pointer was inside it all along.
    EXPECT_EQ(s.log, (Log{"rollOver b b", "mouseOver b b", "mouseOver panel b"}));
}

TEST(InputRouter, ClicksOnlyWhenPressAndReleaseHitTheSameObject)
{
    struct Case {
        const char* name;
        std::vector<Point> path; // press at the first point, move through the rest, release at the last
        Log expected;
    };
    const Case cases[] = {
        {"press and release on a", {{110, 110}, {120, 120}}, {"mouseUp stage a", "click stage a"}},
        {"press on a, release on b", {{110, 110}, {210, 110}}, {"mouseUp stage b"}},
        {"out to b and back to a", {{110, 110}, {210, 110}, {115, 115}}, {"mouseUp stage a", "click stage a"}},
        {"press on a, release on nothing", {{110, 110}, {900, 700}}, {"mouseUp stage stage"}},
        {"press and release on nothing: the stage clicks", {{900, 700}, {901, 701}},
         {"mouseUp stage stage", "click stage stage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.stage->setName("stage");
        // Listening on the stage alone is enough, since both events bubble; the last word of an
        // entry tells which object was hit.
        s.listen(*s.stage, {MouseEvent::MOUSE_UP, MouseEvent::CLICK});
        s.pointer(PointerInput::Action::Down, c.path.front().x, c.path.front().y);
        // Visits the points between first and last. A path of two has none, so the release then
        // arrives at a place no move has announced.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            s.move(c.path[i].x, c.path[i].y);
        }
        s.pointer(PointerInput::Action::Up, c.path.back().x, c.path.back().y);
        EXPECT_EQ(s.log, c.expected);
    }

    // A target that leaves the stage in its mouseUp handler gets no click.
    Scene s;
    int clicks = 0;
    // The removal happens between mouseUp and click, although press and release hit the same
    // object.
    s.a->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { s.panel->removeChild(s.a); });
    s.a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    s.pointer(PointerInput::Action::Down, 110, 110);
    s.pointer(PointerInput::Action::Up, 110, 110);
    EXPECT_EQ(clicks, 0);
}

TEST(InputRouter, PointerEventsCarryStageAndLocalCoordinatesOnTheWayUp)
{
    Scene s;
    // The scale applies to the children's positions as well: `b` at the panel's 100 now starts at
    // 100 + 2 * 100 = 300 on the stage.
    s.panel->setScale(2);
    std::vector<std::tuple<std::string, double, double, double, double, bool, bool>> seen;
    for (auto* o : {static_cast<DisplayObject*>(s.stage.get()), static_cast<DisplayObject*>(s.panel.get()),
                    static_cast<DisplayObject*>(s.b.get())}) {
        o->addEventListener(MouseEvent::MOUSE_DOWN, [&seen, o](Event& e) {
            auto& m = static_cast<MouseEvent&>(e);
            // The local coordinates are read inside the handler because they are relative to the
            // current object: x is 5 at `b`, 105 at the panel and 310 at the stage for one and the
            // same event.
            seen.emplace_back(o->name(), m.stageX, m.stageY, m.localX, m.localY, m.shiftKey, m.buttonDown);
        });
    }
    s.stage->setName("stage");
    // b's (5, 7) is the panel's (105, 7), at 100 + 2 * 105 and 100 + 2 * 7 on the stage.
    s.pointer(PointerInput::Action::Down, 310, 114, true);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple("b", 310.0, 114.0, 5.0, 7.0, true, true));
    EXPECT_EQ(seen[1], std::make_tuple("panel", 310.0, 114.0, 105.0, 7.0, true, true));
    EXPECT_EQ(seen[2], std::make_tuple("stage", 310.0, 114.0, 310.0, 114.0, true, true));
    EXPECT_TRUE(s.router.buttonDown());
}

TEST(InputRouter, KeysGoToTheFocusOrTheStage)
{
    Scene s;
    std::vector<std::tuple<EventDispatcher*, std::string, unsigned, unsigned, bool, bool>> seen;
    // Listens on the stage while the focus is on `a`, so the key events must bubble, and the
    // recorded target tells who received them.
    auto record = [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        seen.emplace_back(e.target(), e.type(), k.keyCode, k.charCode, k.shiftKey, k.repeat);
    };
    s.stage->addEventListener(KeyboardEvent::KEY_DOWN, record);
    s.stage->addEventListener(KeyboardEvent::KEY_UP, record);
    s.stage->setFocus(s.a);
    // The fields are down, key code, character code, shift and repeat, as the expected rows below
    // show.
    s.router.deliver(KeyInput{true, Keyboard::A, 'A', true, false});
    s.router.deliver(KeyInput{true, Keyboard::A, 'A', true, true});
    s.router.deliver(KeyInput{false, Keyboard::A, 0, false, false});
    s.panel->removeChild(s.a); // a focus off the stage counts as none
    s.router.deliver(KeyInput{true, Keyboard::MENU, 0, false, false});
    using Row = decltype(seen)::value_type;
    EXPECT_EQ(seen, (std::vector<Row>{
                        {s.a.get(), "keyDown", 65u, 65u, true, false},
                        {s.a.get(), "keyDown", 65u, 65u, true, true},
                        {s.a.get(), "keyUp", 65u, 0u, false, false},
                        {s.stage.get(), "keyDown", Keyboard::MENU, 0u, false, false},
                    }));
}

TEST(InputRouter, ActivatesAndDeactivatesOnFocusAndMinimising)
{
    Scene s;
    s.stage->addEventListener(Event::ACTIVATE, [&](Event&) { s.log.push_back("activate"); });
    s.stage->addEventListener(Event::DEACTIVATE, [&](Event&) { s.log.push_back("deactivate"); });
    using C = WindowInput::Change;
    // Nine changes give four events. Losing focus and then being minimised deactivates once, and a
    // repeated FocusGained adds nothing. The first entry is "deactivate", so the router starts out
    // active.
    for (C change : {C::FocusLost, C::Minimised, C::Restored, C::FocusGained, C::FocusGained, C::Minimised,
                     C::FocusLost, C::Restored, C::FocusGained}) {
        s.router.deliver(WindowInput{change});
    }
    EXPECT_EQ(s.log, (Log{"deactivate", "activate", "deactivate", "activate"}));
}

TEST(InputRouter, TypedTextGoesToTheFocusAndTheWheelToWhatIsUnderIt)
{
    Scene s;
    std::vector<std::string> typed;
    s.stage->addEventListener(TextEvent::TEXT_INPUT, [&](Event& e) {
        auto& text = static_cast<TextEvent&>(e);
        typed.push_back(dynamic_cast<DisplayObject*>(text.target())->name() + ":" + text.text);
    });
    s.stage->setName("stage");
    // No focus is set yet, so the stage is the target. The character takes more than one byte in
    // UTF-8 and must arrive whole, in one event.
    s.router.deliver(TextInput{"é"});
    s.stage->setFocus(s.a);
    s.router.deliver(TextInput{"Ab"});
    s.router.deliver(TextInput{""}); // nothing typed, nothing sent
    EXPECT_EQ(typed, (std::vector<std::string>{"stage:é", "a:Ab"}));

    s.listen(*s.panel, {MouseEvent::MOUSE_WHEEL, MouseEvent::MOUSE_OVER});
    int delta = 0;
    s.b->addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event& e) { delta = static_cast<MouseEvent&>(e).delta; });
    // No move came before this, so the wheel input itself has to update the pointer, and the
    // mouseOver is sent ahead of the mouseWheel.
    s.router.deliver(WheelInput{210, 110, -2});
    EXPECT_EQ(delta, -2);
    // The pointer is where the wheel turned: b is under it now.
    EXPECT_EQ(s.log, (Log{"mouseOver panel b", "mouseWheel panel b"}));
    EXPECT_EQ(s.router.pointer(), (Point{210, 110}));
}
