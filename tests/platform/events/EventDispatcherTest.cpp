/*
 * Exercises event dispatch end to end: listener changes made in mid-dispatch, bubbling and the two
 * ways to stop it, member-function listeners, clean-up on destroy, frame broadcasts, and the
 * events for joining and leaving the stage. The tests build small display trees, register handlers
 * that append to a log or bump a counter, dispatch, then compare the result with the expected
 * order or count. Ordinary events start at one object and may climb to its ancestors. ENTER_FRAME
 * instead comes from a static broadcast that runs through its subscribers, whether or not they are
 * on a stage.
 */
#include "platform/display/Stage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/events/TestBox.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using platform::test::box;
using platform::test::TestBox;

namespace {

using Log = std::vector<std::string>;

// A stage holding `parent`, which holds `child`, `sibling` and `third`. Handlers made here keep
// the scene's address, so a scene must stay where it is and outlive the dispatches that reach
// them.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<TestBox> parent = box("parent");
    std::shared_ptr<TestBox> child = box("child");
    std::shared_ptr<TestBox> sibling = box("sibling");
    std::shared_ptr<TestBox> third = box("third");
    Log log;

    Scene()
    {
        stage->addChild(parent);
        parent->addChild(child);
        parent->addChild(sibling);
        parent->addChild(third);
    }
    EventDispatcher::Handler logger(std::string what)
    {
        return [this, what](Event&) { log.push_back(what); };
    }
    // A new bubbling event for each call, so a second ping carries over no target, phase or
    // stopped state from the first.
    void ping(DisplayObject& at)
    {
        Event e("ping", true);
        at.dispatchEvent(e);
    }
};

// One row of the table: `arrange` registers the listeners, `act` dispatches, and `expected` is the
// whole log once all passes are over.
struct Change {
    const char* name;
    std::function<void(Scene&)> arrange;
    std::function<void(Scene&)> act;
    Log expected;
};

} // namespace

TEST(EventDispatcher, SurvivesChangesDuringADispatch)
{
    // The first ping shows how a change affects the dispatch in progress, the second what is left
    // afterwards. For the self-removing listener that is A, B and then B alone.
    auto pingChildTwice = [](Scene& s) {
        s.ping(*s.child);
        s.ping(*s.child);
    };
    auto frame = [](Scene&) { EventDispatcher::broadcastEnterFrame(); };
    const Change changes[] = {
        {"a listener removes itself",
         [](Scene& s) {
             // The id exists only after addEventListener returns, but the handler that needs it is
             // built before. Both share one ListenerId, so the handler reads the value assigned
             // later.
             auto id = std::make_shared<ListenerId>();
             *id = s.child->addEventListener("ping", [&s, id](Event&) {
                 s.log.push_back("A");
                 EXPECT_TRUE(s.child->removeEventListener(*id));
             });
             s.child->addEventListener("ping", s.logger("B"));
         },
         pingChildTwice, Log{"A", "B", "B"}},
        {"a listener removes a later one",
         [](Scene& s) {
             auto later = std::make_shared<ListenerId>();
             // `later` is still unset here and is filled in when B is registered below. That must
             // happen before the first ping, as the handler uses it at once.
             s.child->addEventListener("ping", [&s, later](Event&) {
                 s.log.push_back("A");
                 // The result is not checked, because this runs in both passes and B is already
                 // gone in the second.
                 s.child->removeEventListener(*later);
             });
             *later = s.child->addEventListener("ping", s.logger("B"));
             s.child->addEventListener("ping", s.logger("C"));
         },
         pingChildTwice, Log{"A", "C", "A", "C"}},
        {"a listener adds one, which waits for the next pass",
         [](Scene& s) {
             // Shared, since `arrange` has returned by the time the handler runs. The flag limits
             // the handler to one D over the two pings.
             auto added = std::make_shared<bool>(false);
             s.child->addEventListener("ping", [&s, added](Event&) {
                 s.log.push_back("A");
                 if (!*added) {
                     *added = true;
                     // Added while the first pass runs, so the first pass logs A, B and the second
                     // A, B, D.
                     s.child->addEventListener("ping", s.logger("D"));
                 }
             });
             s.child->addEventListener("ping", s.logger("B"));
         },
         pingChildTwice, Log{"A", "B", "A", "B", "D"}},
        {"the target is destroyed; the path fixed at the start still bubbles",
         [](Scene& s) {
             s.child->addEventListener("ping", [&s](Event&) {
                 s.log.push_back("A");
                 // B is registered on the same object but is dropped from the running pass. The
                 // second ping logs nothing at all: the child has lost its listeners, and the
                 // parent no longer hears it.
                 s.child->destroy();
             });
             s.child->addEventListener("ping", s.logger("B"));
             s.parent->addEventListener("ping", s.logger("parent"));
         },
         pingChildTwice, Log{"A", "parent"}},
        {"an ancestor leaves the stage while the event bubbles",
         [](Scene& s) {
             s.child->addEventListener("ping", [&s](Event&) {
                 s.log.push_back("child");
                 // The removal takes effect inside this handler, so "parent left" is logged before
                 // the ping climbs to the parent. The stage is no longer an ancestor by then, yet
                 // it still hears the ping.
                 s.stage->removeChild(s.parent);
             });
             s.parent->addEventListener(Event::REMOVED_FROM_STAGE, s.logger("parent left"));
             s.parent->addEventListener("ping", s.logger("parent"));
             s.stage->addEventListener("ping", s.logger("stage"));
         },
         [](Scene& s) { s.ping(*s.child); }, Log{"child", "parent left", "parent", "stage"}},
        {"a sibling is removed during ENTER_FRAME and still gets its frame",
         [](Scene& s) {
             s.child->addEventListener(Event::ENTER_FRAME, [&s](Event&) {
                 s.log.push_back("child");
                 // Leaving the parent does not end a frame subscription, so the sibling keeps its
                 // turn.
                 s.parent->removeChild(s.sibling);
             });
             s.sibling->addEventListener(Event::ENTER_FRAME, s.logger("sibling"));
             s.third->addEventListener(Event::ENTER_FRAME, s.logger("third"));
         },
         frame, Log{"child", "sibling", "third"}},
        {"a sibling is destroyed during ENTER_FRAME; the rest of the row still runs",
         [](Scene& s) {
             s.child->addEventListener(Event::ENTER_FRAME, [&s](Event&) {
                 s.log.push_back("child");
                 // Unlike removeChild, destroy cancels the sibling's subscription in mid-pass. The
                 // gap must not make the broadcast skip `third`, which comes right after it.
                 s.sibling->destroy();
             });
             s.sibling->addEventListener(Event::ENTER_FRAME, s.logger("sibling"));
             s.third->addEventListener(Event::ENTER_FRAME, s.logger("third"));
         },
         frame, Log{"child", "third"}},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // Built inside the loop so that a row starts with an empty log and with no listeners from
        // the row before.
        Scene scene;
        change.arrange(scene);
        change.act(scene);
        EXPECT_EQ(scene.log, change.expected);
    }
}

TEST(EventDispatcher, BubblesFromTheTargetToTheStageUntilStopped)
{
    Scene s;
    std::vector<std::tuple<std::string, EventDispatcher*, EventDispatcher*, Event::Phase>> seen;
    // The values are copied out during the call, because currentTarget and eventPhase change as
    // the same event moves up the tree.
    auto record = [&](const std::string& who) {
        return [&, who](Event& e) { seen.emplace_back(who, e.target(), e.currentTarget(), e.eventPhase()); };
    };
    s.child->addEventListener("ping", record("child"));
    s.parent->addEventListener("ping", record("parent"));
    s.stage->addEventListener("ping", record("stage"));
    // The sibling is not on the path from child to stage. If it were called, there would be four
    // entries instead of three.
    s.sibling->addEventListener("ping", record("sibling"));
    s.ping(*s.child);
    using P = Event::Phase;
    // An ASSERT, because the lines below index `seen` and must not run when it is shorter.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple("child", s.child.get(), s.child.get(), P::AtTarget));
    EXPECT_EQ(seen[1], std::make_tuple("parent", s.child.get(), s.parent.get(), P::Bubbling));
    EXPECT_EQ(seen[2], std::make_tuple("stage", s.child.get(), s.stage.get(), P::Bubbling));

    Event quiet("ping", false); // not bubbling: the target only
    s.child->dispatchEvent(quiet);
    // The three entries from before plus one from the child; the listeners on parent and stage
    // stay silent.
    EXPECT_EQ(seen.size(), 4u);

    // stopPropagation lets the rest of the current object's listeners run;
    // stopImmediatePropagation does not.
    s.parent->addEventListener("stop", [&](Event& e) {
        s.log.push_back("parent 1");
        e.stopPropagation();
    });
    s.parent->addEventListener("stop", s.logger("parent 2"));
    s.stage->addEventListener("stop", s.logger("stage"));
    Event stop("stop", true);
    // A dispatch that was stopped on its way returns false.
    EXPECT_FALSE(s.child->dispatchEvent(stop));
    EXPECT_EQ(s.log, (Log{"parent 1", "parent 2"}));

    s.log.clear();
    s.child->addEventListener("halt", [&](Event& e) {
        s.log.push_back("child 1");
        e.stopImmediatePropagation();
    });
    s.child->addEventListener("halt", s.logger("child 2"));
    s.parent->addEventListener("halt", s.logger("parent"));
    Event halt("halt", true);
    s.child->dispatchEvent(halt);
    // Neither the child's second listener nor the parent is reached, so this call stops the
    // bubbling as well.
    EXPECT_EQ(s.log, (Log{"child 1"}));
}

namespace {

// onPing is not virtual and Listener declares its own, so the two are separate functions with
// separate counters, and a test can tell which one ran.
struct Base {
    virtual ~Base() = default;
    void onPing(Event&) { ++baseCalls; }
    int baseCalls = 0;
};

struct Listener : Base {
    void onPing(Event&) { ++calls; }
    void onMouse(MouseEvent& e) { lastX = e.stageX; }
    int calls = 0;
    // Starts at a value that no event in the test uses as stageX, so an unchanged -1 means onMouse
    // was not called.
    double lastX = -1;
};

} // namespace

TEST(EventDispatcher, MemberListenersAreIdentifiedByTypeObjectAndMethod)
{
    auto target = box("target");
    Listener a, b;
    ListenerId first = target->addEventListener("ping", &a, &Listener::onPing);
    EXPECT_EQ(target->addEventListener("ping", &a, &Listener::onPing), first); // the same triple: nothing new
    EXPECT_NE(target->addEventListener("ping", &b, &Listener::onPing), first);
    EXPECT_NE(target->addEventListener("pong", &a, &Listener::onPing), first);
    EXPECT_NE(target->addEventListener("ping", &a, &Base::onPing), first); // a base's method through the derived
    Event ping("ping");
    target->dispatchEvent(ping);
    // One call although the same triple was registered twice: the second registration returned the
    // existing id and added nothing.
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.baseCalls, 1);

    EXPECT_TRUE(target->removeEventListener("ping", &a, &Listener::onPing));
    // A second removal finds nothing and reports it with false.
    EXPECT_FALSE(target->removeEventListener("ping", &a, &Listener::onPing));
    target->dispatchEvent(ping);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.baseCalls, 2); // the base's method is a listener of its own
    EXPECT_EQ(b.calls, 2);

    // A handler of a narrower event class is not called for a plain event.
    target->addEventListener("move", &a, &Listener::onMouse);
    Event plain("move");
    target->dispatchEvent(plain);
    EXPECT_EQ(a.lastX, -1);
    MouseEvent mouse("move", false, 12, 34);
    target->dispatchEvent(mouse);
    EXPECT_EQ(a.lastX, 12);

    // Everything `a` registered here goes; b's stays.
    target->removeEventListeners(&a);
    // The two-argument removals above took one method at a time; this one goes by object alone, so
    // Base::onPing falls silent too and baseCalls stays at 2.
    target->dispatchEvent(ping);
    EXPECT_EQ(a.baseCalls, 2);
    EXPECT_EQ(b.calls, 3);
}

TEST(EventDispatcher, DestroyRemovesWhatTheObjectRegisteredEverywhere)
{
    auto stage = std::make_shared<Stage>();
    auto watcher = box("watcher");
    auto other = box("other");
    int heard = 0;
    // The last argument names the owner. The listener sits on the stage but belongs to `watcher`,
    // and goes when `watcher` is destroyed.
    stage->addEventListener("ping", [&](Event&) { ++heard; }, watcher.get());
    other->addEventListener("ping", [&](Event&) { ++heard; }, watcher.get());
    // Adds 100 where the others add 1, so the total tells which handlers ran: exactly 100 means
    // this one and none of the rest.
    stage->addEventListener("ping", [&](Event&) { heard += 100; }, other.get());
    watcher->addEventListener("ping", [&](Event&) { ++heard; });
    watcher->destroy();
    watcher->destroy(); // idempotent
    Event ping("ping");
    stage->dispatchEvent(ping);
    other->dispatchEvent(ping);
    // The shared_ptr still holds the destroyed object, so it can be dispatched to; its own
    // listener is gone.
    watcher->dispatchEvent(ping);
    EXPECT_EQ(heard, 100);
    EXPECT_FALSE(watcher->hasEventListener("ping"));
}

TEST(EventDispatcher, EnterFrameReachesEverySubscriberInSubscriptionOrder)
{
    auto stage = std::make_shared<Stage>();
    auto onStage = box("on");
    auto offStage = box("off");
    auto later = box("later");
    stage->addChild(onStage);
    Log log;
    auto logger = [&](std::string what) { return [&log, what](Event&) { log.push_back(what); }; };
    offStage->addEventListener(Event::ENTER_FRAME, logger("off"));
    ListenerId first = onStage->addEventListener(Event::ENTER_FRAME, logger("on 1"));
    // Subscribed between the two listeners of `onStage`, to show that the order goes by
    // subscription and not by object: "stage" runs before "on 2".
    stage->addEventListener(Event::ENTER_FRAME, logger("stage"));
    onStage->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        log.push_back("on 2");
        EXPECT_EQ(e.target(), onStage.get());
        // Subscribes `later` in the first broadcast only. Without the check a further broadcast
        // would add another listener.
        if (!later->hasEventListener(Event::ENTER_FRAME)) {
            later->addEventListener(Event::ENTER_FRAME, logger("later"));
        }
    });
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(log, (Log{"off", "on 1", "stage", "on 2"}));

    // A listener subscribed again goes to the end of the order.
    onStage->removeEventListener(first);
    onStage->addEventListener(Event::ENTER_FRAME, logger("on 1 again"));
    log.clear();
    EventDispatcher::broadcastEnterFrame();
    // "later" subscribed during the first broadcast and "on 1 again" after it, hence their order
    // at the end.
    EXPECT_EQ(log, (Log{"off", "stage", "on 2", "later", "on 1 again"}));
}

TEST(EventDispatcher, ARemovedFrameListenerLetsGoOfWhatItHolds)
{
    auto held = std::make_shared<int>(0);
    auto object = box("object");
    ListenerId id = object->addEventListener(Event::ENTER_FRAME, [held](Event&) { ++*held; });
    // One reference is `held` itself, the other the copy captured by the stored handler.
    EXPECT_EQ(held.use_count(), 2);
    object->removeEventListener(id);
    EXPECT_EQ(held.use_count(), 1); // at once, not at some later broadcast
}

TEST(EventDispatcher, AddedToStageReachesEachObjectOfASubtreeOnce)
{
    auto stage = std::make_shared<Stage>();
    auto top = box("top");
    auto middle = box("middle");
    auto leaf = box("leaf");
    auto late = box("late");
    top->addChild(middle);
    middle->addChild(leaf);
    std::map<std::string, int> added, removed;
    for (auto& o : {top, middle, leaf, late}) {
        // Captures the raw pointer. A shared_ptr to the object inside its own listener would be a
        // cycle that keeps it alive.
        o->addEventListener(Event::ADDED_TO_STAGE, [&added, o = o.get()](Event& e) {
            EXPECT_EQ(e.target(), o); // not bubbled up from below
            ++added[o->name()];
        });
        o->addEventListener(Event::REMOVED_FROM_STAGE, [&removed, o = o.get()](Event&) { ++removed[o->name()]; });
    }
    // A handler that adds to the subtree while it joins: the newcomer hears it once too.
    middle->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { leaf->addChild(late); });
    // `late` is put under `leaf` while the subtree is still joining, so both its own addChild and
    // the walk over the subtree could announce it. The count must still be 1.
    stage->addChild(top);
    EXPECT_EQ(added, (std::map<std::string, int>{{"top", 1}, {"middle", 1}, {"leaf", 1}, {"late", 1}}));
    EXPECT_TRUE(removed.empty());

    // Moving within the stage leaves and joins again.
    auto other = box("other");
    stage->addChild(other);
    // addChild takes `middle` away from `top` first, which gives one removal and a second arrival
    // for it and what it holds.
    other->addChild(middle);
    EXPECT_EQ(added["middle"], 2);
    EXPECT_EQ(removed["middle"], 1);
    EXPECT_EQ(removed["top"], 0);
    // The handler on `middle` adds `late` to `leaf` again here, though it is already there. That
    // must not count as an extra arrival.
    EXPECT_EQ(added["late"], 2);

    stage->removeChild(top);
    EXPECT_EQ(removed["top"], 1);
    top->addChild(middle); // off stage: nothing
    // The second removal comes from leaving `other`, which is still on the stage.
    EXPECT_EQ(removed["middle"], 2);
    EXPECT_EQ(added["middle"], 2);
}

TEST(EventDispatcher, WhatJoinsDuringRemovedFromStageLeavesWithIt)
{
    auto stage = std::make_shared<Stage>();
    auto leaving = box("leaving");
    auto newcomer = box("newcomer");
    int added = 0, removed = 0;
    newcomer->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++added; });
    newcomer->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { ++removed; });
    // The newcomer is added while its new parent is on its way out. It still hears that it joined,
    // and then that it left, once each.
    leaving->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { leaving->addChild(newcomer); });
    stage->addChild(leaving);
    stage->removeChild(leaving);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    stage->addChild(leaving); // and it joins again with it
    EXPECT_EQ(added, 2);
}
