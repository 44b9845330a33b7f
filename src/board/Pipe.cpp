#include "board/Pipe.hpp"

#include "board/Tile.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "constants/Depths.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectFactory.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/system/Trace.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

namespace {
constexpr double FILL_SCALE = 1.03;
constexpr double FILL_SHIFT = 0.015;
} // namespace

Pipe::Pipe() : type(PipeTypes::NONE), fillType(FillTypes::NONE) { depth = Depths::PIPES; }

void Pipe::setType(const std::string& kind)
{
    setBuilding(false);
    isBroken = false;
    // "noTile" has no art, so the piece disappears until the new one plays.
    playAnimation(PipeTypes::NONE);
    type = kind;
    if (kind == PipeTypes::NONE) {
        config.reset();
        return;
    }
    config = PipeCollection::getDefinition(kind);
    if (!config) {
        platform::trace("Pipe kind not in the catalog, shown as no piece: " + kind);
        return;
    }
    _fillSpeed = config->fillSpeed;
    playAnimation(config->assetClass);
}

void Pipe::dropFill()
{
    if (_fill) {
        _filling = false;
        _fill->destroy();
        _fill.reset();
    }
}

void Pipe::setFillType(const std::string& fill)
{
    dropFill();
    _fillFrame = 1;
    _fillLastFrame = 0;
    fillType = fill;
    if (fill == FillTypes::NONE) {
        fillConfig.reset();
        return;
    }
    fillConfig = FillCollection::getDefinition(fill);
    if (!fillConfig) {
        platform::trace("Fill kind not in the catalog, no fill shown: " + fill);
        return;
    }
    _fill = std::make_shared<MovieSprite>();
    _fill->depth = Depths::FILLS;
    _fill->playAnimation(fillConfig->assetClass);
    _fill->stop();
    _fill->setVisible(!_isBuilding);
    // 3 % larger, centred on the pipe, so that fills of neighbours meet.
    double width = 0;
    double height = 0;
    if (auto animation = AnimationCollection::instance().getDefinition(fillConfig->assetClass)) {
        width = animation->frameWidth;
        height = animation->frameHeight;
    }
    _fill->setScale(FILL_SCALE);
    _fill->setPosition(x() - width * FILL_SHIFT, y() - height * FILL_SHIFT);
    if (auto* screen = parent()) {
        screen->addChild(_fill);
    }
}

void Pipe::full()
{
    if (!_fill) {
        platform::trace("Error: trying to set pipe to full but no fill type is being handled");
        return;
    }
    _fill->setFrame(_fill->maxFrame());
}

bool Pipe::isFull() const
{
    // A fill whose animation is missing never shows a last frame.
    return _fill && _fill->animation() != MovieSprite::NO_ANIMATION && _fill->frame() >= _fill->maxFrame();
}

void Pipe::setBuilding(bool building)
{
    if (building == _isBuilding) {
        return;
    }
    _isBuilding = building;
    if (building) {
        if (_fill) {
            _fill->setVisible(false);
        }
        buildDelay = BUILD_DELAY;
        if (!_buildClip) {
            _buildClip = std::make_shared<MovieSprite>();
            addChild(_buildClip);
        }
        if (config) {
            _buildClip->playAnimation(config->buildAssetClass);
        }
        return;
    }
    if (_fill) {
        _fill->setVisible(true);
    }
    if (_buildClip) {
        _buildClip->destroy();
        _buildClip.reset();
    }
    // The hidden defect shows itself the moment the build ends.
    if (isBroken) {
        if (auto owner = tile()) {
            owner->addEffect(EffectFactory::createFromType(EffectTypes::CRACKED_PIPE));
        }
    }
}

void Pipe::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    dropFill();
    _filling = false;
    _isBuilding = false;
    if (_buildClip) {
        _buildClip->destroy();
        _buildClip.reset();
    }
    config.reset();
    fillConfig.reset();
    _tile.reset();
    MovieSprite::destroy();
}

} // namespace zozizav
