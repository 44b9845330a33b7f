#include "board/Terrain.hpp"

#include "collections/TerrainCollection.hpp"
#include "constants/TerrainSets.hpp"
#include "platform/system/Trace.hpp"

namespace zozizav {

namespace {
constexpr double SEAMLESS_SCALE = 1.03;
constexpr double SEAMLESS_SHIFT = 0.015;
} // namespace

Terrain::Terrain() : type(TerrainTypes::NONE)
{
    depth = Depths::TERRAIN;
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Terrain::setType(const std::string& kind)
{
    type = kind;
    std::shared_ptr<const TerrainDefinition> definition;
    if (kind != TerrainTypes::NONE) {
        definition = TerrainCollection::getDefinition(kind);
        if (!definition) {
            platform::trace("Terrain kind not in the catalog, shown as bare ground: " + kind);
            type = TerrainTypes::NONE;
        }
    }
    if (!definition) {
        // An id the animation cache does not hold: the picture disappears.
        playAnimation(TerrainTypes::NONE);
        config.reset();
        return;
    }
    config = definition;

    // The play screen counts children per layer; leave it while still on the old one.
    auto keep = std::static_pointer_cast<Terrain>(platform::DisplayObject::self());
    platform::DisplayObjectContainer* screen = parent();
    if (screen) {
        screen->removeChild(this);
    }

    depth = config->depth;
    playAnimation(config->assetClassName);
    setCacheAsBitmap(config->cacheAsBitmap);

    const double cornerX = x() - _shiftX;
    const double cornerY = y() - _shiftY;
    const bool seamless = TerrainSets::isIn(TerrainSets::WATER, type) || TerrainSets::isIn(TerrainSets::ROADS, type);
    double naturalWidth = 0;
    double naturalHeight = 0;
    if (_config) {
        naturalWidth = _config->frameWidth;
        naturalHeight = _config->frameHeight;
    }
    setScale(seamless ? SEAMLESS_SCALE : 1);
    _shiftX = seamless ? -naturalWidth * SEAMLESS_SHIFT : 0;
    _shiftY = seamless ? -naturalHeight * SEAMLESS_SHIFT : 0;
    setPosition(cornerX + _shiftX, cornerY + _shiftY);

    if (screen) {
        screen->addChild(keep);
    }
}

void Terrain::destroy()
{
    MovieSprite::destroy();
    config.reset();
    setCacheAsBitmap(false);
}

} // namespace zozizav
