// The focus graph, the sliced frame and the joystick cursor that walks the
// graph and turns Enter into pointer events.
#include "UiFixture.hpp"

#include "platform/display/Stage.hpp"
#include "platform/events/HitTest.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/system/Trace.hpp"
#include "settings/GameSettings.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationEvent.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/SlicedBorder.hpp"
#include "vantorgame/Scopes.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace zozizav;
using platform::Keyboard;

namespace {

using Object = NavigationMap::Object;

// A box drawn at (x, y) of the size given, that records its focus events.
class Box : public platform::Sprite {
public:
    Box(std::string label, std::vector<std::string>& log, double w = 40, double h = 30) : name(std::move(label))
    {
        graphics().beginFill(0x336699);
        graphics().drawRect(0, 0, w, h);
        graphics().endFill();
        addEventListener(NavigationEvent::FOCUS_IN, [this, &log](platform::Event&) { log.push_back("in " + name); });
        addEventListener(NavigationEvent::FOCUS_OUT, [this, &log](platform::Event&) { log.push_back("out " + name); });
    }
    std::string name;
};

std::shared_ptr<Box> box(const std::string& name, std::vector<std::string>& log)
{
    return std::make_shared<Box>(name, log);
}

std::string nameOf(const Object& object)
{
    auto* b = dynamic_cast<Box*>(object.get());
    return b ? b->name : "none";
}

} // namespace

TEST(NavigationMapTest, LinksLoopsAndTheLaterLinkWins)
{
    std::vector<std::string> log;
    auto a = box("a", log), b = box("b", log), c = box("c", log), d = box("d", log), truck = box("truck", log);
    NavigationMap map;
    map.addHorizontalLoop({a, b, c, d});
    map.connectHorizontally(d, truck);
    map.connectVertically(a, truck);
    map.setPath(NavigationMap::UP, a, c); // replaces the link that connectVertically did not set
    map.setPath(NavigationMap::DOWN, a, b);
    map.setPath(NavigationMap::DOWN, a, d); // set again: the later one wins

    struct Case {
        Object from;
        std::uint32_t direction;
        std::string to;
    };
    const Case cases[] = {
        {a, NavigationMap::RIGHT, "b"},     {b, NavigationMap::LEFT, "a"},   {d, NavigationMap::RIGHT, "truck"},
        {truck, NavigationMap::LEFT, "d"},  {a, NavigationMap::LEFT, "d"},   {a, NavigationMap::DOWN, "d"},
        {truck, NavigationMap::UP, "a"},    {a, NavigationMap::UP, "c"},     {b, NavigationMap::UP, "none"},
        {nullptr, NavigationMap::DOWN, "none"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(nameOf(test.from) + " " + std::to_string(test.direction));
        EXPECT_EQ(nameOf(map.linkOf(test.from.get(), test.direction)), test.to);
    }
    std::vector<std::string> one;
    auto only = box("only", one);
    map.addVerticalLoop({only});
    EXPECT_EQ(map.linkOf(only.get(), NavigationMap::DOWN), only);
    EXPECT_EQ(map.linkOf(only.get(), NavigationMap::UP), only);
}

TEST(NavigationMapTest, MovesPassHiddenObjectsAndNeverLoop)
{
    std::vector<std::string> log;
    auto a = box("a", log), b = box("b", log), c = box("c", log), d = box("d", log);
    NavigationMap map;
    map.addHorizontalLoop({a, b, c, d});
    c->setVisible(false);
    map.setFocus(b);
    log.clear();
    map.navigate(Keyboard::D);
    EXPECT_EQ(map.currentFocus(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"out b", "in c", "out c", "in d"}));

    // A chain whose last object is hidden keeps the focus there.
    NavigationMap chain;
    chain.connectVertically(a, c);
    chain.setFocus(a);
    chain.navigate(Keyboard::S);
    EXPECT_EQ(chain.currentFocus(), c);

    // Two hidden objects pointing at each other: the move ends on the second.
    b->setVisible(false);
    NavigationMap pair;
    pair.connectHorizontally(a, b);
    pair.connectHorizontally(b, c);
    pair.setPath(NavigationMap::RIGHT, c, b);
    pair.setFocus(a);
    pair.navigate(Keyboard::D);
    EXPECT_EQ(pair.currentFocus(), c);
}

TEST(NavigationMapTest, TracesMovesThatLeadNowhereAndIgnoresOtherKeys)
{
    std::vector<std::string> log;
    auto a = box("a", log), b = box("b", log);
    NavigationMap map;
    platform::TraceCapture traces;
    map.navigate(Keyboard::D); // nothing has the focus and there are no entry points
    map.connectHorizontally(a, b);
    map.setFocus(b);
    map.navigate(Keyboard::D);
    map.navigate(Keyboard::ENTER);
    map.navigate(Keyboard::letter('Q'));
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"No map for focus", "No object in direction2"}));
    EXPECT_EQ(map.currentFocus(), b);
    map.addEntryPoint(NavigationMap::DOWN, a);
    map.setFocus(nullptr);
    map.navigateDirection(NavigationMap::DOWN);
    EXPECT_EQ(map.currentFocus(), a);
}

TEST(NavigationMapTest, HoldsItsObjectsWeakly)
{
    std::vector<std::string> log;
    auto a = box("a", log);
    std::weak_ptr<Box> gone;
    NavigationMap map;
    {
        auto b = box("b", log);
        gone = b;
        map.connectHorizontally(a, b);
        map.setFocus(b);
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(map.currentFocus(), nullptr);
    EXPECT_EQ(map.linkOf(a.get(), NavigationMap::RIGHT), nullptr);
}

TEST(SlicedBorderTest, StretchesTheEdgesAndShowsOnlyCornersWhenSmall)
{
    auto border = std::make_shared<SlicedBorder>();
    auto piece = [](double w, double h) {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        return s;
    };
    auto tl = piece(18, 18), top = piece(8, 6), tr = piece(18, 18), left = piece(6, 8), right = piece(6, 8);
    auto bl = piece(18, 18), bottom = piece(8, 6), br = piece(18, 18);
    border->useTopLeft(tl);
    border->useTop(top);
    border->useTopRight(tr);
    border->useLeft(left);
    border->useRight(right);
    border->useBottomLeft(bl);
    border->useBottom(bottom);
    border->useBottomRight(br);
    border->setWidth(100);
    border->setHeight(65);
    EXPECT_EQ(border->scaleX(), 1);
    EXPECT_EQ(tr->x(), 82);
    EXPECT_EQ(br->x(), 82);
    EXPECT_EQ(br->y(), 47);
    EXPECT_EQ(bottom->y(), 59);
    EXPECT_EQ(top->x(), 18);
    EXPECT_DOUBLE_EQ(top->width(), 64);
    EXPECT_EQ(left->y(), 18);
    EXPECT_DOUBLE_EQ(left->height(), 29);
    EXPECT_TRUE(top->visible() && left->visible());

    border->setWidth(30); // under two corners: the corners alone
    border->setHeight(36);
    EXPECT_FALSE(top->visible());
    EXPECT_FALSE(bottom->visible());
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());
    EXPECT_TRUE(tl->visible() && br->visible());
}

namespace {

// The cursor over a screen of boxes in a root game, with the arcade flag on.
class CursorTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        GameSettings::arcadeModeActive = true;
        JoystickCursor::MAX_DELAY = GameConstants::JOYSTICK_SLOW_SPEED;
        cursor = JoystickCursor::instance();
        map = std::make_shared<NavigationMap>();
        cursor->useNavigationMap(map);
        host.stage().addChild(cursor);
    }
    void TearDown() override
    {
        cursor.reset();
        Scopes::end(Scope::Run);
        GameSettings::arcadeModeActive = false;
        JoystickCursor::MAX_DELAY = GameConstants::JOYSTICK_SLOW_SPEED;
        UiTest::TearDown();
    }
    std::shared_ptr<Box> place(const std::string& name, double x, double y, double w = 40, double h = 30)
    {
        auto b = std::make_shared<Box>(name, log, w, h);
        b->setPosition(x, y);
        game->addChild(b);
        return b;
    }
    // A row of boxes 60 apart, joined in a horizontal loop, focus on the first.
    std::vector<std::shared_ptr<Box>> row(int count)
    {
        std::vector<std::shared_ptr<Box>> boxes;
        std::vector<Object> objects;
        for (int i = 0; i < count; ++i) {
            boxes.push_back(place(std::string(1, char('a' + i)), 100 + 60 * i, 200));
            objects.push_back(boxes.back());
        }
        map->addHorizontalLoop(objects);
        cursor->setFocus(boxes.front());
        return boxes;
    }
    // Presses of each kind that reach the stage, in order.
    std::vector<std::string> stageHears()
    {
        std::vector<std::string> heard;
        for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP,
                                 platform::MouseEvent::CLICK}) {
            host.stage().addEventListener(type, [this, type](platform::Event& e) {
                auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
                _heard.push_back(std::string(type) + " " + (target ? target->name() : "?"));
            });
        }
        return heard;
    }
    std::vector<std::string> _heard;

    std::vector<std::string> log;
    std::shared_ptr<JoystickCursor> cursor;
    std::shared_ptr<NavigationMap> map;
};

} // namespace

TEST_F(CursorTest, AHeldKeyMovesOnThePressAndEveryMaxDelayFrames)
{
    for (int delay : {GameConstants::JOYSTICK_SLOW_SPEED, GameConstants::JOYSTICK_FAST_SPEED}) {
        SCOPED_TRACE(delay);
        JoystickCursor::MAX_DELAY = delay;
        auto boxes = row(30);
        int moves = 0;
        for (auto& b : boxes) {
            b->addEventListener(NavigationEvent::FOCUS_IN, [&moves](platform::Event&) { ++moves; });
        }
        host.keyDown(Keyboard::D);
        std::vector<int> movedOn;
        for (int frame = 1; frame <= 3 * delay; ++frame) {
            const int before = moves;
            host.step();
            if (moves != before) {
                movedOn.push_back(frame);
            }
        }
        // The press moves at once (the frame it arrives in), then every delay-th frame after.
        EXPECT_EQ(movedOn, (std::vector<int>{1, delay, 2 * delay, 3 * delay}));
        host.keyUp(Keyboard::D);
        host.step(2 * delay);
        EXPECT_EQ(moves, 4);
        for (auto& b : boxes) {
            b->destroy();
        }
    }
}

TEST_F(CursorTest, WithAAndWHeldOnlyARepeats)
{
    auto boxes = row(12);
    auto above = place("above", 100, 100);
    map->connectVertically(above, boxes[0]);
    cursor->setFocus(boxes[6]);
    host.keyDown(Keyboard::A);
    host.keyDown(Keyboard::W); // moves once, up from the box A reached: nothing lies above it
    host.step();
    EXPECT_EQ(nameOf(map->currentFocus()), "f");
    host.step(7);
    EXPECT_EQ(nameOf(map->currentFocus()), "e"); // A repeats; W does not
    host.keyUp(Keyboard::A);
    host.step();
    // W is still held: with the delay reset by the release, it moves on the next frame.
    EXPECT_EQ(nameOf(map->currentFocus()), "e");
    host.keyUp(Keyboard::W);
    host.keyDown(Keyboard::A);
    host.keyDown(Keyboard::W);
    host.keyUp(Keyboard::W);
    host.step();
    EXPECT_EQ(nameOf(map->currentFocus()), "c");
}

TEST_F(CursorTest, EnterSendsOnePressReleaseAndClickToTheTopmostTarget)
{
    // A tile on a tree, as the board has them: a target box over nested art of its own.
    auto tree = place("tree", 300, 300, 65, 65);
    auto trunk = std::make_shared<Box>("trunk", log, 30, 30);
    tree->addChild(trunk);
    auto tile = place("tile", 300, 300, 65, 65);
    auto pipe = std::make_shared<Box>("pipe", log, 65, 65);
    pipe->setMouseEnabled(false);
    tile->addChild(pipe);
    tile->setName("tile");
    map->addEntryPoint(NavigationMap::DOWN, tile);
    cursor->setFocus(tile);
    stageHears();
    host.step();
    _heard.clear();
    host.keyDown(Keyboard::ENTER);
    host.keyUp(Keyboard::ENTER);
    host.step();
    EXPECT_EQ(_heard, (std::vector<std::string>{"mouseDown tile", "mouseUp tile", "click tile"}));

    // Nothing under the point: the root takes them, so a screen listening on the stage still hears Enter.
    tile->setVisible(false);
    tree->setVisible(false);
    game->setName("root");
    _heard.clear();
    host.keyDown(Keyboard::ENTER);
    host.keyUp(Keyboard::ENTER);
    host.step();
    EXPECT_EQ(_heard, (std::vector<std::string>{"mouseDown root", "mouseUp root", "click root"}));
}

TEST_F(CursorTest, DisableForBlocksPressesButNotReleases)
{
    auto boxes = row(3);
    boxes[0]->setName("a");
    stageHears();
    host.step();
    cursor->disableFor(36);
    host.keyDown(Keyboard::ENTER);
    host.keyDown(Keyboard::D);
    host.step();
    EXPECT_TRUE(cursor->blockInput());
    EXPECT_EQ(nameOf(map->currentFocus()), "a");
    host.keyUp(Keyboard::ENTER);
    host.keyUp(Keyboard::D);
    host.step();
    EXPECT_EQ(_heard, (std::vector<std::string>{"mouseUp a", "click a"}));
    host.step(33);
    EXPECT_TRUE(cursor->blockInput());
    host.step(); // the 36th frame of the cursor's step
    EXPECT_FALSE(cursor->blockInput());
    host.keyDown(Keyboard::D);
    host.step();
    EXPECT_EQ(nameOf(map->currentFocus()), "b");
}

TEST_F(CursorTest, TheFrameLiesOnTheFocusWhereverTheCursorStands)
{
    auto boxes = row(2);
    // As the play state's Z key puts it: at the middle of the screen.
    cursor->setPosition(512, 384);
    host.step();
    const auto& frame = cursor->frame();
    EXPECT_TRUE(frame->visible());
    const platform::Point corner = frame->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 100);
    EXPECT_DOUBLE_EQ(corner.y, 200);
    EXPECT_DOUBLE_EQ(*frame->wantedWidth(), 40);
    EXPECT_DOUBLE_EQ(*frame->wantedHeight(), 30);
    EXPECT_DOUBLE_EQ(cursor->cursorX(), 120);
    EXPECT_DOUBLE_EQ(cursor->cursorY(), 215);

    // An object without a size is framed as a tile; the move sends one pointer move, at its middle.
    auto tile = std::make_shared<platform::Sprite>();
    tile->setPosition(155, 120);
    game->addChild(tile);
    map->connectVertically(tile, boxes[0]);
    std::vector<std::pair<double, double>> moves;
    host.stage().addEventListener(platform::MouseEvent::MOUSE_MOVE, [&moves](platform::Event& e) {
        auto& m = dynamic_cast<platform::MouseEvent&>(e);
        moves.emplace_back(m.stageX, m.stageY);
    });
    host.keyDown(Keyboard::W);
    host.step(3);
    EXPECT_EQ(moves, (std::vector<std::pair<double, double>>{{155 + 32.5, 120 + 32.5}}));
    EXPECT_DOUBLE_EQ(*frame->wantedWidth(), 65);

    // The cursor never takes the pointer itself.
    host.stage().addChild(cursor); // on top
    EXPECT_EQ(platform::pointerTarget(host.stage(), {120, 215}), boxes[0]);
}

TEST_F(CursorTest, ShowFocusOnlyChangesInArcadeMode)
{
    row(1);
    host.step();
    GameSettings::arcadeModeActive = false;
    cursor->setShowFocus(false);
    EXPECT_TRUE(cursor->showFocus());
    GameSettings::arcadeModeActive = true;
    cursor->setShowFocus(false);
    EXPECT_FALSE(cursor->frame()->visible());
    host.step();
    EXPECT_FALSE(cursor->frame()->visible());
    cursor->setShowFocus(true);
    EXPECT_TRUE(cursor->frame()->visible());
}

TEST_F(CursorTest, EnterReachesAFocusWhoseFrameIsHidden)
{
    // As a tutorial bubble takes the focus: the frame hidden, the point on the new focus.
    auto boxes = row(2);
    boxes[1]->setName("b");
    host.step();
    stageHears();
    cursor->setShowFocus(false);
    cursor->setFocus(boxes[1]);
    host.step();
    EXPECT_FALSE(cursor->frame()->visible());
    EXPECT_DOUBLE_EQ(cursor->cursorX(), 180);
    host.keyDown(Keyboard::ENTER);
    host.keyUp(Keyboard::ENTER);
    host.step();
    EXPECT_EQ(_heard, (std::vector<std::string>{"mouseDown b", "mouseUp b", "click b"}));
    cursor->setShowFocus(true);
    EXPECT_TRUE(cursor->frame()->visible());
}

TEST_F(CursorTest, DestroyClearsTheCursorAndItsKeys)
{
    row(2);
    std::weak_ptr<JoystickCursor> old = cursor;
    cursor->destroy();
    EXPECT_EQ(JoystickCursor::instanceIfAny(), nullptr);
    host.keyDown(Keyboard::D);
    host.step();
    EXPECT_EQ(nameOf(map->currentFocus()), "a");
    cursor.reset();
    EXPECT_TRUE(old.expired());
}
