#include "board/Terrain.hpp"

#include "art/board/TileLooks.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectAnimations.hpp"
#include "platform/system/Trace.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <optional>

namespace zozizav {

namespace {
constexpr double SEAMLESS_SCALE = 1.03;
constexpr double SEAMLESS_SHIFT = 0.015;
// The size the looks are drawn at; the cache's frames may be smaller on small screens.
constexpr double LOOK_SIDE = 65;

// The id under which a look shows, its sheet drawn and stored the first time: a copy of
// the kind's own definition with the look's art. The kind's id when there is nothing to
// copy from (no cache or no definition) or no look to draw.
std::string lookAnimation(const std::string& baseId, const std::optional<ArtResource>& art)
{
    if (!art) {
        return baseId;
    }
    AnimationCollection& cache = AnimationCollection::instance();
    const std::string& id = art->className();
    if (cache.getDefinition(id)) {
        return id;
    }
    const auto base = cache.getDefinition(baseId);
    if (!base) {
        return baseId;
    }
    auto look = std::make_shared<AnimationConfig>();
    look->type = id;
    look->assetClass = art;
    look->assetClassName = id;
    look->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    look->frames = base->frames;
    look->frameWidth = base->frameWidth;
    look->frameHeight = base->frameHeight;
    look->scaleForBitmapConversion = base->frameWidth / LOOK_SIDE;
    look->loops = base->loops;
    look->optimizeFrames = true;
    AnimationUtils::createSpriteSheetFromMovieClip(*look);
    if (!look->spriteSheet) {
        return baseId;
    }
    cache.addDefinition(id, look);
    return id;
}

// Same cell, same look; neighbouring cells rarely alike.
int variantOf(int i, int j)
{
    std::uint32_t h = std::uint32_t(i) * 73856093u ^ std::uint32_t(j) * 19349663u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return int(h & 0xFFFFu);
}
} // namespace

Terrain::Terrain() : type(TerrainTypes::NONE)
{
    depth = Depths::TERRAIN;
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Terrain::setCell(int i, int j)
{
    _variant = variantOf(i, j);
    showLook();
}

void Terrain::setSameSides(unsigned sides)
{
    sides &= ALL_SIDES;
    if (sides == _sameSides) {
        return;
    }
    _sameSides = sides;
    if (joinsNeighbours()) {
        showLook();
    }
}

bool Terrain::joinsNeighbours() const { return config && TileLooks::joinsNeighbours(config->assetClassName); }

void Terrain::setType(const std::string& kind)
{
    const std::string before = type;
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
    } else {
        config = definition;

        // The play screen counts children per layer; leave it while still on the old one.
        auto keep = std::static_pointer_cast<Terrain>(platform::DisplayObject::self());
        platform::DisplayObjectContainer* screen = parent();
        if (screen) {
            screen->removeChild(this);
        }

        depth = config->depth;
        showLook();
        setCacheAsBitmap(config->cacheAsBitmap);

        const double cornerX = x() - _shiftX;
        const double cornerY = y() - _shiftY;
        const bool seamless =
            TerrainSets::isIn(TerrainSets::WATER, type) || TerrainSets::isIn(TerrainSets::ROADS, type);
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
    if (type != before && kindChanged) {
        kindChanged(*this);
    }
}

void Terrain::showLook()
{
    if (!config) {
        return;
    }
    const std::string& kind = config->assetClassName;
    playAnimation(lookAnimation(kind, TileLooks::still(kind, _variant, _sameSides)));
}

std::string Terrain::windAnimation() const
{
    if (!config || !joinsNeighbours()) {
        return EffectAnimations::WIND_ON_CORN;
    }
    const int looks = TileLooks::variants(config->assetClassName);
    const int variant = looks > 0 ? _variant % looks : 0;
    if (variant == 0 && _sameSides == ALL_SIDES) {
        return EffectAnimations::WIND_ON_CORN;
    }
    return lookAnimation(EffectAnimations::WIND_ON_CORN, TileLooks::cornWind(variant, _sameSides));
}

void Terrain::destroy()
{
    kindChanged = nullptr;
    MovieSprite::destroy();
    config.reset();
    setCacheAsBitmap(false);
}

} // namespace zozizav
