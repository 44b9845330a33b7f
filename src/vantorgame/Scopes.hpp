#pragma once
// Lifetimes of the game's shared objects. Whatever lives for one level (the flow
// controller, the dump truck, the path finder, the reactions, the speech queue,
// the HUD, the live counts) or for one run of the application (the sound
// managers, the animation cache, the asset registry, the game record, the tables
// that start-up fills) enrols in its scope when it is made. Ending a scope ends
// every enrolled object, newest first, and nothing else has to remember them.
//
// The play state ends the level scope when it is torn down; the application's
// session ends the run scope (which ends the level scope first); test kits call
// the same two functions. Teardown code reads shared objects through their
// "if any" accessors, which never make one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace zozizav {

enum class Scope { Level, Run };

class Scopes {
public:
    using Token = std::uint64_t;

    Scopes() = delete;

    /// `end` runs once, when the scope ends, unless it is withdrawn before.
    [[nodiscard]] static Token enrol(Scope scope, std::function<void()> end);
    /// An enrolment that is never withdrawn (a table to empty when the run ends, say).
    static void atEnd(Scope scope, std::function<void()> end) { (void)enrol(scope, std::move(end)); }
    /// Forgets an enrolment; an unknown or spent token is ignored.
    static void withdraw(Token token);
    /// Runs every enrolment of the scope, newest first, including those made while
    /// it ends. Ending the run scope ends the level scope first.
    static void end(Scope scope);
    [[nodiscard]] static std::size_t enrolled(Scope scope);
};

/// The one shared object of a kind within a scope. `instance()` makes it on first
/// use and enrols it; ending the scope drops it (calling its `destroy()` when it
/// has one); `ifAny()` never makes one. Declare it as a static inline member.
template <class T, Scope S>
class ScopedInstance {
public:
    ScopedInstance() = default;
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

    /// The object, made with std::make_shared<T>() on first use.
    std::shared_ptr<T> instance()
    {
        if (!_object) {
            install(std::make_shared<T>());
        }
        return _object;
    }

    /// The object, made by `make` on first use (for kinds whose constructor is not public).
    template <class Make>
    std::shared_ptr<T> instance(Make&& make)
    {
        if (!_object) {
            install(make());
        }
        return _object;
    }

    [[nodiscard]] std::shared_ptr<T> ifAny() const { return _object; }
    [[nodiscard]] T* ifAnyRaw() const { return _object.get(); }

    /// Puts `object` in place of the held one (which is dropped without its destroy).
    void install(std::shared_ptr<T> object)
    {
        drop();
        _object = std::move(object);
        if (_object) {
            _token = Scopes::enrol(S, [this] { end(); });
        }
    }

    /// Forgets `object` when it is the held one; an object's own destroy calls
    /// this, so that the next instance() makes a fresh one.
    void release(const T* object)
    {
        if (object && _object.get() == object) {
            drop();
        }
    }

private:
    void drop()
    {
        if (_token) {
            Scopes::withdraw(std::exchange(_token, 0));
        }
        _object.reset();
    }

    void end()
    {
        _token = 0;
        auto object = std::move(_object);
        _object.reset();
        if constexpr (requires(T& t) { t.destroy(); }) {
            if (object) {
                object->destroy();
            }
        }
    }

    std::shared_ptr<T> _object;
    Scopes::Token _token = 0;
};

/// A count of live objects of one kind within the level: it is 0 again when the
/// level scope ends, and an object counted in an earlier level cannot lower the
/// count of a later one. Each counted object keeps a `Counted` mark.
class LevelCount {
public:
    struct Counted {
        std::uint64_t generation = 0;
    };

    /// Counts the object once; a second add of the same mark does nothing.
    void add(Counted& mark);
    /// Uncounts the object when it was counted in the current level.
    void remove(Counted& mark);
    [[nodiscard]] int value() const { return _value; }
    operator int() const { return _value; } // NOLINT: reads as the count it is

private:
    int _value = 0;
    std::uint64_t _generation = 1;
    Scopes::Token _token = 0;
};

} // namespace zozizav
