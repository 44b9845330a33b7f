/*
 * Plays a bear that walks in from the board's edge to its tile, stands there, and leaves once
 * startled. Two objects share the role: a separate walker Actor does the moving, while this effect
 * shows the standing and startled clips. Until the startle, update shows exactly one of them. When
 * the startle clip ends, the walker gets a path back to the edge and outlives the effect. The
 * static instance points to the newest bear not yet startled.
 */
#include "effects/BearEffect.hpp"

#include "actors/Actor.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

namespace {

// Tile centres of the path with the point beyond the edge before (walking in) or after it.
std::vector<platform::Point> centres(const PathFinder::TilePath& path, const platform::Point& edge, bool edgeFirst)
{
    // For tiles A, B and edge point E, walking in gives E, A, B and walking out gives A, B, E.
    std::vector<platform::Point> points;
    if (edgeFirst) {
        points.push_back(edge);
    }
    for (const auto& tile : path) {
        points.push_back({tile->centerX(), tile->centerY()});
    }
    if (!edgeFirst) {
        points.push_back(edge);
    }
    return points;
}

} // namespace

BearEffect::BearEffect()
{
    type = EffectTypes::BEAR;
    canBuildOnTile = false;
    depth = Depths::UNDER_PIPES;
    instance = this;
}

BearEffect::~BearEffect()
{
    // Cleared only if it is still this bear, so an older bear's end does not wipe out a newer one.
    if (instance == this) {
        instance = nullptr;
    }
}

void BearEffect::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    const auto home = tile();
    IPlayScreen* screen = IPlayScreen::current();
    auto finder = PathFinder::instanceIfAny();
    const auto path = (home && finder) ? finder->pathFromEdge(*home, &TileUtils::isTraversable) : std::nullopt;
    // Without a home tile, a route or a screen the effect ends here, before a walker is made.
    if (!path || path->empty() || !screen) {
        destroy();
        return;
    }
    setPosition(home->centerX(), home->centerY());
    playAnimation(STAND);
    alignClip(MovieSpriteAlignment::CENTER);
    setVisible(false);
    setMask();

    // The incoming path starts at the border, so its front tile decides where the walker appears.
    const platform::Point edge = TileUtils::findClosestEdge(*path->front());
    _walker = std::make_shared<Actor>();
    _walker->moveSpeed = AnimationCollection::globalScale;
    _walker->depth = Depths::UNDER_PIPES;
    _walker->playAnimation(WALK);
    _walker->alignClip(MovieSpriteAlignment::CENTER);
    _walker->setMask();
    _walker->setPosition(edge.x, edge.y);
    _walker->setPath(centres(*path, edge, true));
    screen->addToScreen(_walker);
}

void BearEffect::update()
{
    EffectBase::update();
    // Checked after the base update, which may have destroyed the effect.
    if (isDestroyed() || !_walker) {
        return;
    }
    if (_startled) {
        // Hidden while the walker is still on its way in; it goes on to the centre either way.
        if (frame() >= maxFrame()) {
            walkOff();
        }
        return;
    }
    const bool walking = _walker->isPathing();
    setVisible(!walking);
    _walker->setVisible(walking);
}

void BearEffect::startle()
{
    // A second startle is ignored, so the clip does not restart.
    if (_startled || isDestroyed()) {
        return;
    }
    _startled = true;
    if (instance == this) {
        instance = nullptr;
    }
    playAnimation(STARTLE);
    alignClip(MovieSpriteAlignment::TOP_LEFT);
    const double s = AnimationCollection::globalScale;
    double halfW = 0;
    double halfH = 0;
    if (auto clip = AnimationCollection::instance().getDefinition(STARTLE)) {
        halfW = clip->frameWidth * 0.5;
        halfH = clip->frameHeight * 0.5;
    }
    if (_walker) {
        // The clip is now aligned top left, so half its size is subtracted to centre it near the
        // walker. At scale 1 a 40 by 60 frame lands 23 left of and 44 above the walker's position.
        setPosition(_walker->x() - 3 * s - halfW, _walker->y() - 14 * s - halfH);
    }
}

void BearEffect::walkOff()
{
    // Keeps the effect alive until the function returns, should destroy drop its last other owner.
    // The walker is moved out first because destroy would otherwise end it too. The caller has
    // already checked that there is a walker.
    auto keep = weak_from_this().lock();
    auto walker = std::move(_walker);
    _walker.reset();
    const auto home = tile();
    auto finder = PathFinder::instanceIfAny();
    const auto path = (home && finder) ? finder->pathToEdge(*home, &TileUtils::isTraversable) : std::nullopt;
    if (!path || path->empty()) {
        walker->destroy();
        destroy();
        return;
    }
    const platform::Point edge = TileUtils::findClosestEdge(*path->back());
    walker->setPath(centres(*path, edge, false));
    // The effect no longer holds the walker, so it must end itself at the edge.
    walker->destroyOnCompletePath = true;
    walker->setVisible(true);
    destroy();
}

// Repeated calls do nothing. A walker still held here, on its way in or standing by, is destroyed
// along with the effect.
void BearEffect::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (instance == this) {
        instance = nullptr;
    }
    if (auto walker = std::move(_walker)) {
        walker->destroy();
    }
    EffectBase::destroy();
}

} // namespace zozizav
