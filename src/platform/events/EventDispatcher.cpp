/*
 * Keeps each listener as a shared record in its dispatcher's vector, and ties those vectors
 * together through two process-wide structures: a registry of owners and a list of ENTER_FRAME
 * subscribers. Dispatch copies the shared records before calling handlers, so the vectors may
 * change while handlers run. Removal takes a record out of its vector and then sets its `removed`
 * flag, and that flag is how passes already under way learn of it. Raw dispatcher pointers stay in
 * the shared structures after a dispatcher dies, so they may be followed only after checking
 * `alive` or the flag.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

struct Registry {
    // Starts at 1 so that 0 stays free to mean "no listener" in findMethod.
    ListenerId nextId = 1;
    // Filled by addListener, not by the constructor, so a dispatcher appears here only once it has
    // had a listener.
    std::unordered_set<const EventDispatcher*> alive;
    // Where each owner has registered listeners; entries may outlive their
    // dispatcher, so every use checks `alive` first.
    std::unordered_map<const void*, std::vector<EventDispatcher*>> byOwner;
};

// The registry and the frame list are never destroyed: a dispatcher that lives in
// a static (a shared manager, say) may be destroyed after them at exit.
template <class T>
union Immortal {
    // A union does not destroy its members by itself, so with the empty destructor below the value
    // outlives static destruction.
    T value;
    Immortal() : value() {}
    ~Immortal() {}
};

Registry& registry()
{
    static Immortal<Registry> r;
    return r.value;
}

struct FrameSubscriber {
    EventDispatcher* dispatcher;
    std::shared_ptr<void> listener; // keeps the handler alive for a pass in progress
    // Points into the record that `listener` owns, so it stays readable as long as this entry
    // exists.
    const bool* removed;
};

struct FrameList {
    std::vector<FrameSubscriber> subscribers;
    int broadcasting = 0; // nesting depth of broadcastEnterFrame
};

FrameList& frameList()
{
    static Immortal<FrameList> list;
    return list.value;
}

void pruneFrameList()
{
    FrameList& list = frameList();
    // Inside a broadcast nothing is erased. With two nested broadcasts the depth falls from 2 to 1
    // without pruning, and the fall to 0 prunes for both.
    if (list.broadcasting == 0) {
        std::erase_if(list.subscribers, [](const FrameSubscriber& s) { return *s.removed; });
    }
}

} // namespace

std::size_t EventDispatcher::frameSubscriberCount()
{
    const auto& subscribers = frameList().subscribers;
    return static_cast<std::size_t>(
        std::count_if(subscribers.begin(), subscribers.end(), [](const FrameSubscriber& s) { return !*s.removed; }));
}

EventDispatcher::~EventDispatcher()
{
    // Setting the flags makes a pass in progress skip these listeners, even though its snapshot
    // still holds the records.
    for (auto& l : _listeners) {
        retire(*l);
    }
    registry().alive.erase(this);
}

void EventDispatcher::retire(Listener& listener)
{
    // Must be set before pruning, because pruning drops only the entries whose flag is set.
    listener.removed = true;
    // Removed frame listeners would otherwise keep their handlers (and what
    // they capture) until the next broadcast, which may never come.
    if (listener.type == Event::ENTER_FRAME) {
        pruneFrameList();
    }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Handler handler, const void* owner)
{
    return addListener(type, std::move(handler), owner, nullptr, MethodKey{});
}

ListenerId EventDispatcher::addListener(const std::string& type, Handler handler, const void* owner,
                                        const void* object, const MethodKey& method)
{
    Registry& r = registry();
    r.alive.insert(this);
    auto listener = std::make_shared<Listener>(
        Listener{r.nextId++, type, std::move(handler), owner, object, method, false});
    _listeners.push_back(listener);
    // An owner lists each dispatcher once, however many listeners it has there. Removing a single
    // listener leaves the entry in place.
    if (owner) {
        auto& where = r.byOwner[owner];
        if (std::find(where.begin(), where.end(), this) == where.end()) {
            where.push_back(this);
        }
    }
    if (type == Event::ENTER_FRAME) {
        frameList().subscribers.push_back({this, listener, &listener->removed});
    }
    return listener->id;
}

ListenerId EventDispatcher::findMethod(const std::string& type, const void* object, const MethodKey& method) const
{
    for (const auto& l : _listeners) {
        if (l->object == object && l->method == method && l->type == type) {
            return l->id;
        }
    }
    // No record has id 0, so the template overload of addEventListener reads it as "not yet
    // registered", and removing id 0 just returns false.
    return 0;
}

bool EventDispatcher::removeEventListener(ListenerId id)
{
    auto it = std::find_if(_listeners.begin(), _listeners.end(), [id](const auto& l) { return l->id == id; });
    if (it == _listeners.end()) {
        return false;
    }
    // This copy keeps the record alive after the erase, so that retire still has something to
    // mark.
    std::shared_ptr<Listener> listener = *it;
    _listeners.erase(it);
    retire(*listener);
    return true;
}

void EventDispatcher::removeEventListeners(const void* owner)
{
    // Holding the records here means no handler, nor anything it captured, is destroyed while the
    // vector is being rearranged.
    std::vector<std::shared_ptr<Listener>> gone;
    std::erase_if(_listeners, [&](const auto& l) {
        if (l->owner != owner) {
            return false;
        }
        gone.push_back(l);
        return true;
    });
    for (auto& l : gone) {
        retire(*l);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<std::shared_ptr<Listener>> gone;
    gone.swap(_listeners);
    for (auto& l : gone) {
        retire(*l);
    }
}

void EventDispatcher::removeListenersOwnedBy(const void* owner)
{
    Registry& r = registry();
    auto found = r.byOwner.find(owner);
    if (found == r.byOwner.end()) {
        return;
    }
    // The list is taken out and its entry erased before the loop, so changes to the registry
    // during the removals cannot disturb the iteration.
    std::vector<EventDispatcher*> where;
    where.swap(found->second);
    r.byOwner.erase(found);
    for (EventDispatcher* d : where) {
        if (r.alive.count(d)) {
            d->removeEventListeners(owner);
        }
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return std::any_of(_listeners.begin(), _listeners.end(), [&](const auto& l) { return l->type == type; });
}

void EventDispatcher::notifyListeners(Event& event)
{
    // Sharing ownership lets a handler remove itself without being destroyed while it runs.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : _listeners) {
        if (l->type == event.type()) {
            snapshot.push_back(l);
        }
    }
    event._currentTarget = this;
    for (const auto& l : snapshot) {
        if (l->removed) {
            continue;
        }
        l->handler(event);
        // Plain stopPropagation does not end this loop: the other listeners of this object still
        // run.
        if (event.isImmediatePropagationStopped()) {
            break;
        }
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event._target = this;
    event._phase = Event::Phase::AtTarget;
    notifyListeners(event);
    return !event.isPropagationStopped();
}

void EventDispatcher::broadcastEnterFrame()
{
    FrameList& list = frameList();
    pruneFrameList();
    std::vector<FrameSubscriber> snapshot = list.subscribers;
    ++list.broadcasting;
    // Being a destructor, this also runs when a handler throws, so the depth cannot stay raised
    // and block later pruning.
    struct Done {
        FrameList& list;
        ~Done()
        {
            --list.broadcasting;
            pruneFrameList();
        }
    } done{list};
    for (const auto& s : snapshot) {
        // A dispatcher's destructor sets this flag, so past this check `s.dispatcher` still points
        // to a live object.
        if (*s.removed) {
            continue;
        }
        auto* listener = static_cast<Listener*>(s.listener.get());
        // Each subscriber gets a new event, so a stop requested by one handler does not carry over
        // to the next.
        Event event(Event::ENTER_FRAME);
        event._target = s.dispatcher;
        event._currentTarget = s.dispatcher;
        event._phase = Event::Phase::AtTarget;
        listener->handler(event);
    }
}

} // namespace platform
