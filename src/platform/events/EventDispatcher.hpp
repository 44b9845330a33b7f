#pragma once
// String-typed events with listener ids and clean-up by owner.
//
// Dispatch runs over a snapshot of the listeners: one added during a pass waits
// for the next, one removed earlier in the same pass is skipped, and a handler
// may remove itself. ENTER_FRAME listeners are also kept, in subscription
// order, in one broadcast list that the host runs every frame. There is one
// list in the process: with two hosts alive, each one's frames reach the
// other's subscribers too. Single-threaded, like the whole display tree.
#include "platform/events/Event.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Registers a handler; `owner` (if any) lets removeListenersOwnedBy find it.
    ListenerId addEventListener(const std::string& type, Handler handler, const void* owner = nullptr);

    /// Registers a member function. The (type, object, method) triple identifies
    /// the listener: adding it again returns the existing id, and it can be
    /// removed by the same triple. The object is its owner. The method may be
    /// one of a base class; a handler whose event class does not match the
    /// event dispatched is not called.
    template <class T, class C, class E>
        requires std::is_base_of_v<C, T>
    ListenerId addEventListener(const std::string& type, T* object, void (C::*method)(E&))
    {
        C* receiver = object;
        const void* identity = mostDerived(object);
        MethodKey key = methodKey(method);
        if (ListenerId existing = findMethod(type, identity, key)) {
            return existing;
        }
        return addListener(type,
                           [receiver, method](Event& e) {
                               if (auto* typed = dynamic_cast<E*>(&e)) {
                                   (receiver->*method)(*typed);
                               }
                           },
                           identity, identity, key);
    }
    template <class T, class C, class E>
        requires std::is_base_of_v<C, T>
    bool removeEventListener(const std::string& type, T* object, void (C::*method)(E&))
    {
        return removeEventListener(findMethod(type, mostDerived(object), methodKey(method)));
    }

    /// The address that identifies an owner: the most-derived object, so that
    /// a class registering through any of its bases is found by any of them.
    template <class T> static const void* mostDerived(const T* object)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }

    /// Removes one listener; false when it was not registered here.
    bool removeEventListener(ListenerId id);
    /// Removes every listener on this dispatcher that `owner` registered.
    void removeEventListeners(const void* owner);
    /// Removes every listener on this dispatcher.
    void removeAllEventListeners();
    /// Removes every listener that `owner` registered, on any dispatcher.
    static void removeListenersOwnedBy(const void* owner);

    [[nodiscard]] bool hasEventListener(const std::string& type) const;

    /// Sends the event to this object's listeners (display objects also bubble it).
    /// Returns false when a listener stopped its propagation.
    virtual bool dispatchEvent(Event& event);

    /// Sends ENTER_FRAME to every subscriber of every dispatcher, in subscription
    /// order; subscriptions made during the broadcast wait for the next frame.
    static void broadcastEnterFrame();
    /// Live ENTER_FRAME subscriptions of every dispatcher (a leak check for tests).
    [[nodiscard]] static std::size_t frameSubscriberCount();

protected:
    /// Runs this object's own listeners for the event, as its current target.
    void notifyListeners(Event& event);

private:
    using MethodKey = std::array<unsigned char, 32>;
    template <class M> static MethodKey methodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Listener {
        ListenerId id;
        std::string type;
        Handler handler;
        const void* owner;
        const void* object; // most-derived address, for member-function listeners
        MethodKey method;
        bool removed = false;
    };

    ListenerId addListener(const std::string& type, Handler handler, const void* owner, const void* object,
                           const MethodKey& method);
    /// Marks a listener removed; the ENTER_FRAME list lets go of it at once
    /// unless a broadcast is running (which drops it when it ends).
    static void retire(Listener& listener);
    ListenerId findMethod(const std::string& type, const void* object, const MethodKey& method) const;

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace platform
