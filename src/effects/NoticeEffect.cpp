#include "effects/NoticeEffect.hpp"

#include "actors/ManInBlack.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

namespace {
constexpr double RAISE = 150;
}

NoticeEffect::NoticeEffect()
{
    canBuildOnTile = true;
    depth = Depths::FINES_INJUNCTIONS;
    setMouseEnabled(false);
    setMouseChildren(false);
}

platform::Point NoticeEffect::origin()
{
    return {0, PlatformSettings::HALF_HEIGHT - RAISE * AnimationCollection::globalScale};
}

void NoticeEffect::showNotice(const std::string& id)
{
    const platform::Point at = origin();
    setPosition(at.x, at.y);
    playAnimation(id);
}

void NoticeEffect::finish()
{
    auto keep = weak_from_this().lock();
    const auto home = tile();
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (home && grid && grid->useAsStage) {
        auto agent = std::make_shared<ManInBlack>();
        agent->target = home;
        agent->setPosition(home->x(), home->y());
        grid->useAsStage->addChild(agent);
    }
    destroy();
}

} // namespace zozizav
