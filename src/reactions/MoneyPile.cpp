/*
 * Keeps as many bundle sprites as the money buys pipes. update compares that count with the pile,
 * adds or removes at the end, and calls layOut only when the count changed.
 */
#include "reactions/MoneyPile.hpp"

#include "settings/GameSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/MovieSprite.hpp"

namespace zozizav {

MoneyPile::MoneyPile()
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void MoneyPile::update()
{
    const auto session = SessionInfo::instanceIfAny();
    const std::int64_t money =
        session ? std::int64_t(session->budget) + std::int64_t(session->quickCompleteBonus) : 0;
    // A pipe cost of 0 would buy any number of pipes; show none rather than divide by it.
    const std::int64_t cost = GameSettings::pipeCost;
    std::int64_t count = cost > 0 ? money / cost : 0;
    // With money -95 and cost 10 the division gives -9; without this floor the removal loop would
    // go on past an empty pile.
    if (count < 0) {
        count = 0;
    }
    if (std::int64_t(_stacks.size()) == count) {
        return;
    }
    while (std::int64_t(_stacks.size()) < count) {
        auto bundle = std::make_shared<MovieSprite>();
        bundle->playAnimation(BUNDLE);
        addChild(bundle); // in front of the bundles before it
        _stacks.push_back(std::move(bundle));
    }
    while (std::int64_t(_stacks.size()) > count) {
        _stacks.back()->destroy();
        _stacks.pop_back();
    }
    layOut();
}

void MoneyPile::layOut()
{
    double x = 5;
    double y = 0;
    for (std::size_t i = 0; i < _stacks.size(); ++i) {
        auto& bundle = *_stacks[i];
        bundle.setPosition(x, y);
        // Every fourth bundle ends its row: index 3 is the last of the bottom row and index 4
        // starts again at x 5, raised by the bundle's height less 2.
        if ((i + 1) % COLUMNS == 0) {
            x = 5;
            y -= bundle.height() - 2;
        } else {
            x += bundle.width() + 1;
        }
    }
}

void MoneyPile::destroy()
{
    _stacks.clear();
    GeneralUtils::smartDestroy(this);
    platform::Sprite::destroy();
}

} // namespace zozizav
