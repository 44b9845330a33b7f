/*
 * Builds, steps and dismisses the protesters of both families. As it joins the stage, a subclass
 * sets _removeAt and calls chooseMembers() and makeMembers(); its update then calls stepMembers()
 * and after it leaveWhenDue(). The lists _offsets, _effects and _actors are filled together, so
 * one index means the same person in all three. Leaving gives the walkers a new path first and
 * destroys the group second, which lets them finish their walk without it.
 */
#include "effects/ProtesterGroupBase.hpp"

#include "actors/Actor.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/Depths.hpp"
#include "effects/ProtesterAnimations.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/system/Trace.hpp"
#include "settings/SessionInfo.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>

namespace zozizav {

using P = ProtesterAnimations;

// Order within a row matters: entry 0 is the member whose arrival stepMembers() reports. Member
// holds references, so the ids must be objects that outlive the tables; a temporary string here
// would dangle.
const std::array<std::vector<ProtesterGroupBase::Member>, 3> ProtesterGroupBase::MEMBERS = {{
    {{0, 0, P::HIPPIE_WALK, P::HIPPIE_PROTEST}},
    {{-5, -20, P::SIGNGUY_WALK, P::SIGNGUY_PROTEST}, {15, 0, P::OLD_WALK, P::OLD_PROTEST}},
    {{0, -30, P::HIPPIE_WALK, P::HIPPIE_PROTEST},
     {-15, 0, P::GRRL_WALK, P::GRRL_PROTEST},
     {15, 0, P::RED_WALK, P::RED_PROTEST}},
}};

// Has the same three offsets as the regular group of three, so the cameo stands in the same
// formation.
const std::vector<ProtesterGroupBase::Member> ProtesterGroupBase::MEMBERS_ALT = {
    {0, -30, P::UL_WALK, P::UL_PROTEST},
    {-15, 0, P::OV_WALK, P::OV_PROTEST},
    {15, 0, P::BOL_WALK, P::BOL_PROTEST},
};

namespace {

using TilePath = PathFinder::TilePath;

// Searches twice: over traversable tiles first, then with pipes ignored, so that a pipeline across
// the board need not shut the protesters in or out. An empty path is turned into no path, which
// lets callers use front() and back() on a result.
std::optional<TilePath> walkableWay(const Tile& tile, bool fromEdge)
{
    auto finder = PathFinder::instanceIfAny();
    if (!finder) {
        return std::nullopt;
    }
    const auto search = [&](const PathFinder::Accept& accept) {
        return fromEdge ? finder->pathFromEdge(tile, accept) : finder->pathToEdge(tile, accept);
    };
    auto way = search([](const Tile& t) { return TileUtils::isTraversable(t); });
    if (!way || way->empty()) {
        way = search([](const Tile& t) { return TileUtils::isTraversableIgnoringPipes(t); });
    }
    if (!way || way->empty()) {
        return std::nullopt;
    }
    return way;
}

} // namespace

// The size is clamped because chooseMembers() uses it as an index: 0 becomes 1 and 5 becomes 3.
ProtesterGroupBase::ProtesterGroupBase(const std::string& kind, int numProtesters, int removeDelay)
    : _numProtesters(std::clamp(numProtesters, 1, 3)), _removeDelay(removeDelay)
{
    type = kind;
    canBuildOnTile = false;
    depth = Depths::ACTORS;
}

const std::vector<ProtesterGroupBase::Member>& ProtesterGroupBase::chooseMembers()
{
    const int before = joinGroupsOfThree();
    // With 2 groups already there, the third gets the regular members again; from the fifth on
    // (before is 4 or more) the cameo does not return.
    const bool cameo = _numProtesters == 3 && (before == 1 || before == 3);
    return cameo ? MEMBERS_ALT : MEMBERS.at(static_cast<std::size_t>(_numProtesters - 1));
}

platform::Point ProtesterGroupBase::corner() const
{
    const auto holder = tile();
    return holder ? platform::Point{holder->x(), holder->y()} : platform::Point{x(), y()};
}

std::vector<platform::Point> ProtesterGroupBase::wayIn() const
{
    const auto holder = tile();
    const auto way = holder ? walkableWay(*holder, true) : std::nullopt;
    if (!way) {
        platform::trace("ProtesterGroup " + std::to_string(_numProtesters) + ", no path, jumping to target");
        return {corner()};
    }
    auto points = TileUtils::convertTilePathToPointPath(*way);
    // Puts a point on the border ahead of the first tile's own point, so the walkers come in from
    // outside.
    points.insert(points.begin(), TileUtils::findClosestEdge(*way->front()));
    return points;
}

// Protest sprites are children of the group, so their position is the bare offset; walkers stand
// on the play screen and need `from` added. Each walker gets its own copy of the path shifted by
// its offset, which keeps the formation: at scale 2 an offset of (-15, 0) moves every point by
// (-30, 0).
void ProtesterGroupBase::makeMembers(const std::vector<Member>& members, bool showProtest, const platform::Point& from,
                                     const std::vector<platform::Point>& path)
{
    const double s = AnimationCollection::globalScale;
    IPlayScreen* screen = IPlayScreen::current();
    for (const Member& member : members) {
        const platform::Point offset{member.offsetX * s, member.offsetY * s};
        _offsets.push_back(offset);

        auto sprite = std::make_shared<MovieSprite>();
        sprite->setPosition(offset.x, offset.y);
        sprite->playAnimation(member.protestAnimation);
        sprite->setVisible(showProtest);
        addChild(sprite);
        _effects.push_back(sprite);

        auto walker = std::make_shared<Actor>();
        walker->playAnimation(member.walkAnimation);
        // A random start frame keeps the members from stepping in unison.
        walker->setFrame(MathUtils::random(std::max(0, walker->maxFrame())));
        walker->setPosition(from.x + offset.x, from.y + offset.y);
        std::vector<platform::Point> own;
        for (const auto& point : path) {
            own.push_back({point.x + offset.x, point.y + offset.y});
        }
        // A stationary group passes no points; its walkers get their first path in
        // makeActorLeave().
        if (!own.empty()) {
            walker->setPath(std::move(own));
        }
        walker->setVisible(walker->isPathing());
        if (screen) {
            screen->addToScreen(walker);
        }
        walker->setMask();
        _actors.push_back(walker);
    }
    // Goes up by one for a group, whatever its size.
    ++SessionInfo::instance()->protesterCount;
}

// Arrival is seen as member 1 standing while its protest sprite is still hidden. The sprite is
// shown later in the same pass, so the next call no longer reports it; testing after setVisible()
// would miss it altogether. Sprites made visible from the start give no arrival.
bool ProtesterGroupBase::stepMembers()
{
    bool arrived = false;
    for (std::size_t i = 0; i < _actors.size() && i < _effects.size(); ++i) {
        const auto& walker = _actors[i];
        const auto& sprite = _effects[i];
        const bool walking = walker->isPathing() && !walker->isDestroyed();
        walker->setVisible(walking);
        if (i == 0 && !walking && !sprite->visible()) {
            arrived = true;
        }
        sprite->update();
        sprite->setVisible(!walking);
    }
    return arrived;
}

bool ProtesterGroupBase::leaveWhenDue()
{
    const auto holder = tile();
    const bool timeUp = Ticker::instance().elapsed() >= _removeAt;
    // Time up wins over poison: if both hold in the same update, the group leaves without the
    // cough, the farmer's line or the bomber.
    const bool poisoned = !timeUp && !_poisoned && holder && holder->isPoisoned();
    if (!timeUp && !poisoned) {
        return false;
    }
    // Keeps the group alive to the end of this method, since emptying the tile's slot may drop its
    // last other owner.
    auto keep = weak_from_this().lock();
    if (poisoned) {
        _poisoned = true;
        PipeSounds::instance().play("cough");
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->say(IPlayScreen::Speaker::Farmer, "peoplePoisoned");
            screen->explodePipeline();
        }
    }
    // Must come before destroy(), which clears the walkers and offsets used here.
    makeActorLeave();
    // The slot is emptied only if it still holds this group, so another effect of the same type is
    // not removed by mistake.
    if (holder && holder->getEffect(type).get() == this) {
        holder->removeEffect(type);
    }
    destroy();
    return true;
}

void ProtesterGroupBase::makeActorLeave()
{
    const auto holder = tile();
    const auto way = holder ? walkableWay(*holder, false) : std::nullopt;
    std::vector<platform::Point> points;
    if (way) {
        points = TileUtils::convertTilePathToPointPath(*way);
        // Mirrors wayIn(): here the border point goes after the last tile, so the walkers leave
        // the board.
        points.push_back(TileUtils::findClosestEdge(*way->back()));
    } else {
        platform::trace("ProtesterGroup " + std::to_string(_numProtesters) + ", no path, jumping to target");
        points = {corner()};
    }
    for (std::size_t i = 0; i < _actors.size(); ++i) {
        const auto& walker = _actors[i];
        const platform::Point offset = i < _offsets.size() ? _offsets[i] : platform::Point{};
        std::vector<platform::Point> own;
        for (const auto& point : points) {
            own.push_back({point.x + offset.x, point.y + offset.y});
        }
        // The group drops its walkers right after this, so each one has to end itself when its
        // path is done.
        walker->destroyOnCompletePath = true;
        // stepMembers() hid the walkers while they stood.
        walker->setVisible(true);
        walker->setPath(std::move(own));
    }
}

void ProtesterGroupBase::update()
{
    EffectBase::update();
}

void ProtesterGroupBase::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    for (const auto& sprite : _effects) {
        sprite->destroy();
    }
    _effects.clear();
    if (auto* sounds = PipeSounds::instanceIfAny()) {
        sounds->stop(chant());
    }
    _actors.clear();
    _offsets.clear();
    EffectBase::destroy();
}

} // namespace zozizav
