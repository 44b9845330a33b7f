/*
 * Keeps one process-wide list of end callbacks, each tagged with its scope, in order of enrolment.
 * Ending a scope takes its entries off from the back until none is left. LevelCount builds on
 * this: its first add in a level enrols a callback that zeroes the count.
 */
#include "vantorgame/Scopes.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace zozizav {

namespace {

struct Enrolment {
    Scopes::Token token;
    Scope scope;
    std::function<void()> end;
};

struct Registry {
    Scopes::Token next = 1;
    std::vector<Enrolment> enrolments;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

Scopes::Token Scopes::enrol(Scope scope, std::function<void()> end)
{
    Registry& r = registry();
    // Numbering starts at 1, so holders can keep 0 for "not enrolled".
    const Token token = r.next++;
    r.enrolments.push_back({token, scope, std::move(end)});
    return token;
}

void Scopes::withdraw(Token token)
{
    auto& list = registry().enrolments;
    std::erase_if(list, [token](const Enrolment& e) { return e.token == token; });
}

void Scopes::end(Scope scope)
{
    if (scope == Scope::Run) {
        end(Scope::Level);
    }
    auto& list = registry().enrolments;
    // Newest first, one at a time: an ending may enrol or withdraw others.
    for (;;) {
        auto it = std::find_if(list.rbegin(), list.rend(), [scope](const Enrolment& e) { return e.scope == scope; });
        if (it == list.rend()) {
            return;
        }
        auto end = std::move(it->end);
        // The entry leaves the list before its callback runs, since that callback may change the
        // list and invalidate `it`.
        list.erase(std::next(it).base());
        if (end) {
            end();
        }
    }
}

std::size_t Scopes::enrolled(Scope scope)
{
    const auto& list = registry().enrolments;
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [scope](const Enrolment& e) { return e.scope == scope; }));
}

void LevelCount::add(Counted& mark)
{
    if (mark.generation == _generation) {
        return;
    }
    mark.generation = _generation;
    ++_value;
    if (!_token) {
        // The callback captures this, so the counter must stay in place until the level ends.
        _token = Scopes::enrol(Scope::Level, [this] {
            _token = 0;
            _value = 0;
            ++_generation;
        });
    }
}

void LevelCount::remove(Counted& mark)
{
    if (mark.generation != _generation) {
        return;
    }
    // Generations start at 1, so 0 matches none: a repeated remove does nothing, and the mark can
    // be added again.
    mark.generation = 0;
    --_value;
}

} // namespace zozizav
