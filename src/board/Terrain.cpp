#include "board/Terrain.hpp"

#include "art/board/TileLooks.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectAnimations.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/system/Trace.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Scopes.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <algorithm>
#include <deque>
#include <optional>

namespace zozizav {

namespace {
constexpr double SEAMLESS_SCALE = 1.03;
constexpr double SEAMLESS_SHIFT = 0.015;
// The size the looks are drawn at; the cache's frames may be smaller on small screens.
constexpr double LOOK_SIDE = 65;

// A copy of the kind's own definition with the look's art, its sheet not yet drawn.
std::shared_ptr<AnimationConfig> lookDefinition(const AnimationConfig& base, const ArtResource& art)
{
    auto look = std::make_shared<AnimationConfig>();
    look->type = art.className();
    look->assetClass = art;
    look->assetClassName = art.className();
    look->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    look->frames = base.frames;
    look->frameWidth = base.frameWidth;
    look->frameHeight = base.frameHeight;
    look->scaleForBitmapConversion = base.frameWidth / LOOK_SIDE;
    look->loops = base.loops;
    return look;
}

// A look's sheet drawn a frame at a time between the game's frames, so that the first
// gust over a field does not stall the game while every tile's wind is painted.
struct SheetInProgress {
    std::shared_ptr<AnimationConfig> look;
    std::shared_ptr<platform::Sprite> holder;
    std::shared_ptr<platform::MovieClip> clip;
    int painted = 0;

    // False once the sheet is complete (or cannot be drawn) and stored in the cache.
    bool paintNext()
    {
        if (!clip || painted >= clip->totalFrames()) {
            if (clip) {
                AnimationCollection::instance().addDefinition(look->type, look);
            }
            return false;
        }
        const int w = look->frameWidth, h = look->frameHeight;
        clip->gotoAndStop(painted + 1);
        const platform::Matrix cell = platform::Matrix::translation(painted * w, 0);
        const platform::Rectangle area{double(painted * w), 0, double(w), double(h)};
        look->spriteSheet->draw(*holder, &cell, &area);
        ++painted;
        return true;
    }
};

// The sheets being drawn; emptied with the run, like the cache they go into.
std::deque<SheetInProgress>& sheetsInProgress()
{
    static std::deque<SheetInProgress> queue;
    static bool enrolled = false;
    if (!enrolled) {
        enrolled = true;
        Scopes::atEnd(Scope::Run, [] {
            sheetsInProgress().clear();
            enrolled = false;
        });
    }
    return queue;
}

SheetInProgress startSheet(const AnimationConfig& base, const ArtResource& art)
{
    SheetInProgress job;
    job.look = lookDefinition(base, art);
    job.clip = art.makeClip();
    if (job.clip) {
        job.clip->setScale(job.look->scaleForBitmapConversion);
        job.clip->setPosition(job.look->offsetX, job.look->offsetY);
        job.holder = std::make_shared<platform::Sprite>();
        job.holder->addChild(job.clip);
        job.look->spriteSheet = std::make_shared<platform::BitmapData>(
            std::max(1, job.look->frameWidth * job.clip->totalFrames()), std::max(1, job.look->frameHeight), true, 0);
    }
    return job;
}

// The id under which a look shows, its sheet drawn (or finished) and stored now if it is
// not yet in the cache. The kind's id when there is nothing to copy from (no cache or no
// definition) or no look to draw.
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
    // One already under way is finished rather than begun again.
    auto& queue = sheetsInProgress();
    const auto started =
        std::find_if(queue.begin(), queue.end(), [&](const SheetInProgress& job) { return job.look->type == id; });
    SheetInProgress job;
    if (started != queue.end()) {
        job = std::move(*started);
        queue.erase(started);
    } else if (const auto base = cache.getDefinition(baseId)) {
        job = startSheet(*base, *art);
    } else {
        return baseId;
    }
    while (job.paintNext()) {
    }
    return cache.getDefinition(id) ? id : baseId;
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

void Terrain::prepareWind() const
{
    if (!config || !joinsNeighbours()) {
        return;
    }
    const int looks = TileLooks::variants(config->assetClassName);
    const int variant = looks > 0 ? _variant % looks : 0;
    if (variant == 0 && _sameSides == ALL_SIDES) {
        return;
    }
    AnimationCollection& cache = AnimationCollection::instance();
    const ArtResource art = TileLooks::cornWind(variant, _sameSides);
    const std::string& id = art.className();
    auto& queue = sheetsInProgress();
    if (cache.getDefinition(id) ||
        std::any_of(queue.begin(), queue.end(), [&](const SheetInProgress& job) { return job.look->type == id; })) {
        return;
    }
    if (const auto base = cache.getDefinition(EffectAnimations::WIND_ON_CORN)) {
        queue.push_back(startSheet(*base, art));
    }
}

bool Terrain::prepareWindStep()
{
    auto& queue = sheetsInProgress();
    if (queue.empty()) {
        return false;
    }
    if (!queue.front().paintNext()) {
        queue.pop_front();
    }
    return true;
}

void Terrain::destroy()
{
    kindChanged = nullptr;
    MovieSprite::destroy();
    config.reset();
    setCacheAsBitmap(false);
}

} // namespace zozizav
