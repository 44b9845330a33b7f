#include "effects/StationaryProtesterGroup.hpp"

#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/ProtesterAnimations.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

using P = ProtesterAnimations;

const std::array<std::vector<StationaryProtesterGroup::Member>, 3> StationaryProtesterGroup::MEMBERS = {{
    {{0, 0, P::HIPPIE_WALK, P::HIPPIE_PROTEST}},
    {{-5, -20, P::SIGNGUY_WALK, P::SIGNGUY_PROTEST}, {15, 0, P::OLD_WALK, P::OLD_PROTEST}},
    {{0, -30, P::HIPPIE_WALK, P::HIPPIE_PROTEST},
     {-15, 0, P::GRRL_WALK, P::GRRL_PROTEST},
     {15, 0, P::RED_WALK, P::RED_PROTEST}},
}};

const std::vector<StationaryProtesterGroup::Member> StationaryProtesterGroup::MEMBERS_ALT = {
    {0, -30, P::UL_WALK, P::UL_PROTEST},
    {-15, 0, P::OV_WALK, P::OV_PROTEST},
    {15, 0, P::BOL_WALK, P::BOL_PROTEST},
};

StationaryProtesterGroup::StationaryProtesterGroup(const std::string& kind, int numProtesters, int removeDelay)
    : _numProtesters(numProtesters), _removeDelay(removeDelay)
{
    type = kind;
    canBuildOnTile = false;
    depth = Depths::ACTORS;
}

void StationaryProtesterGroup::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    const int before = joinGroupsOfThree();
    const bool cameo = _numProtesters == 3 && (before == 1 || before == 3);
    const auto& members = cameo ? MEMBERS_ALT : MEMBERS.at(static_cast<std::size_t>(_numProtesters - 1));
    const double s = AnimationCollection::globalScale;
    for (const Member& member : members) {
        auto sprite = std::make_shared<MovieSprite>();
        sprite->setPosition(member.offsetX * s, member.offsetY * s);
        sprite->playAnimation(member.protestAnimation);
        addChild(sprite);
        _effects.push_back(sprite);
    }
}

void StationaryProtesterGroup::update()
{
    EffectBase::update();
    for (const auto& sprite : _effects) {
        sprite->update();
    }
}

void StationaryProtesterGroup::destroy()
{
    for (const auto& sprite : _effects) {
        sprite->destroy();
    }
    _effects.clear();
    EffectBase::destroy();
}

SingleStationaryProtester::SingleStationaryProtester()
    : StationaryProtesterGroup(EffectTypes::STATIONARY_PROTESTERS_30_SECONDS, 1, 30000)
{
}

DoubleStationaryProtester::DoubleStationaryProtester()
    : StationaryProtesterGroup(EffectTypes::STATIONARY_PROTESTERS_45_SECONDS, 2, 45000)
{
}

TripleStationaryProtester::TripleStationaryProtester()
    : StationaryProtesterGroup(EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, 3, 60000)
{
}

int TripleStationaryProtester::joinGroupsOfThree()
{
    const int before = instances;
    instances.add(_counted);
    return before;
}

void TripleStationaryProtester::destroy()
{
    if (parent()) {
        instances.remove(_counted);
    }
    StationaryProtesterGroup::destroy();
}

} // namespace zozizav
