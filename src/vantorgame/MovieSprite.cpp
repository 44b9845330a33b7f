/*
 * Plays one animation definition at a time in one of two modes. playAnimation picks the mode: a
 * private frame-size bitmap filled from the shared sheet, or a live clip added as a child. From
 * then on update() works out the next frame, setFrame() stores it and marks it for redraw, and
 * render() draws it in the chosen mode. Bitmap data being present is what tells render() to use
 * the sheet, so it is cleared before each switch.
 */
#include "vantorgame/MovieSprite.hpp"

#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/AssetTypes.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

#include <cmath>

namespace zozizav {

const std::shared_ptr<platform::BitmapData>& MovieSprite::sharedBitmapData()
{
    // Created on first use and shared, so nothing may draw into it; playAnimation drops it before
    // any frame is rendered.
    static const auto placeholder = std::make_shared<platform::BitmapData>(1, 1, true, 0);
    return placeholder;
}

MovieSprite::MovieSprite() : _bitmap(std::make_shared<platform::Bitmap>(sharedBitmapData()))
{
    addChild(_bitmap);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MovieSprite::addedToStage);
}

void MovieSprite::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &MovieSprite::addedToStage);
}

void MovieSprite::destroy()
{
    // smartDestroy takes this sprite off its parent, which may hold the last reference.
    auto keep = weak_from_this().lock();
    // With _config gone first, an update() or render() reached during the teardown returns at
    // once.
    _config.reset();
    _frameOrder.reset();
    _movieClip.reset();
    _bitmap->setBitmapData(nullptr);
    GeneralUtils::smartDestroy(this);
    // The runtime's teardown: listeners, the destroyed mark.
    platform::Sprite::destroy();
}

void MovieSprite::playAnimation(const std::string& id)
{
    if (_config && _config->type == id) {
        return;
    }
    _config = AnimationCollection::instance().getDefinition(id);
    // Only the visibility changes here; an old clip stays a child until the next successful
    // switch. As _config is now null, asking for the same id again repeats the lookup.
    if (!_config) {
        if (_movieClip) {
            _movieClip->setVisible(false);
        }
        _bitmap->setVisible(false);
        return;
    }

    _redrawFrame = true;
    if (_movieClip) {
        if (_movieClip->parent() == this) {
            removeChild(_movieClip.get());
        }
        _movieClip.reset();
    }
    _bitmap->setBitmapData(nullptr);
    if (_config->spriteSheet) {
        // Rounds to the nearest whole count: a sheet 199 wide with cells of 40 gives 4.975, hence
        // 5 per row. Zero makes renderSheet treat a complex sheet's cells as unknown.
        _framesWide = _config->frameWidth > 0
                          ? static_cast<int>(std::floor(double(_config->spriteSheet->width()) / _config->frameWidth + 0.5))
                          : 0;
    }

    const std::string& type = _config->assetType;
    // A MOVIECLIP_AS_BITMAP definition that has no sheet yet falls back to the live clip.
    bool sheet = type == AssetTypes::EXTERNAL_IMAGE || type == AssetTypes::COMPLEX_SPRITESHEET ||
                 (type == AssetTypes::MOVIECLIP_AS_BITMAP && _config->spriteSheet);
    bool live = type == AssetTypes::MOVIECLIP || (type == AssetTypes::MOVIECLIP_AS_BITMAP && !_config->spriteSheet);
    if (sheet) {
        // Each sprite needs its own image, since sprites sharing a definition can be on different
        // frames. The position reset undoes an earlier alignClip, so alignment has to be applied
        // after playAnimation.
        _bitmap->setBitmapData(
            std::make_shared<platform::BitmapData>(_config->frameWidth, _config->frameHeight, true, 0));
        _bitmap->setVisible(true);
        _bitmap->setPosition(0, 0);
    } else if (live && _config->assetClass) {
        _movieClip = _config->assetClass->makeClip();
        if (_movieClip) {
            _movieClip->setPosition(_config->offsetX, _config->offsetY);
            _movieClip->setScale(_config->scaleForBitmapConversion);
            addChild(_movieClip);
            _movieClip->stop();
        }
    }

    _frameOrder = _config->frameOrder;
    // Set directly, because setFrame(0) would do nothing if the frame were already 0; the redraw
    // flag raised above makes render() draw it.
    _frame = 0;
    render();
    _isPlaying = true;
}

void MovieSprite::update()
{
    if (!_isPlaying || !_config) {
        return;
    }
    // With 4 frames, the step from 3 gives 4, which exceeds maxFrame 3: a loop goes to 0, a
    // one-shot stays on 3 and stops. A one-shot with frames = 0 stores -1, which frame() reports
    // as 0.
    int next = frame() + 1;
    if (next > maxFrame()) {
        if (_config->loops) {
            next = 0;
        } else {
            _isPlaying = false;
            next = maxFrame();
        }
    }
    setFrame(next);
}

void MovieSprite::setFrame(int value)
{
    if (value == _frame) {
        return;
    }
    _frame = value;
    _redrawFrame = true;
    render();
}

int MovieSprite::maxFrame() const { return _config ? _config->frames - 1 : 0; }

std::string MovieSprite::animation() const { return _config ? _config->type : NO_ANIMATION; }

std::shared_ptr<platform::DisplayObject> MovieSprite::clip() const
{
    if (_movieClip) {
        return _movieClip;
    }
    return _bitmap;
}

bool MovieSprite::showsSheet() const { return _bitmap->bitmapData() != nullptr; }

void MovieSprite::render()
{
    // Returning before the flag is cleared keeps the redraw pending until a render() finds the
    // sprite visible.
    if (!_redrawFrame || !_config || !visible()) {
        return;
    }
    _redrawFrame = false;
    int index = frame();
    if (showsSheet()) {
        renderSheet(*_bitmap->bitmapData(), index);
    } else if (_movieClip) {
        int cell = index;
        if (_frameOrder && std::size_t(index) < _frameOrder->size()) {
            cell = (*_frameOrder)[std::size_t(index)];
        }
        // Cells count from 0 and clip frames from 1: with the order 0, 1, 0, index 2 shows clip
        // frame 1.
        _movieClip->gotoAndStop(cell + 1);
    }
}

void MovieSprite::renderSheet(platform::BitmapData& image, int index)
{
    if (!_config->spriteSheet) {
        return;
    }
    const platform::BitmapData& sheet = *_config->spriteSheet;
    const double w = _config->frameWidth;
    const double h = _config->frameHeight;
    bool known = true;
    int cell = index;
    if (_frameOrder) {
        // An index past the end of the order counts as unknown and gives an empty frame, not cell
        // 0.
        known = std::size_t(index) < _frameOrder->size();
        cell = known ? (*_frameOrder)[std::size_t(index)] : 0;
    }
    platform::Rectangle source;
    if (_config->assetType == AssetTypes::COMPLEX_SPRITESHEET) {
        if (_framesWide > 0) {
            // With a start of 7, cell 5 and 5 cells per row, c is 12, so row 2 and column 2; cells
            // of 40 x 30 put the source at 80, 60.
            int c = _config->startFrameForComplexSpritesheets + cell;
            int row = static_cast<int>(std::floor(double(c) / _framesWide));
            int column = c - row * _framesWide;
            source = {column * w, row * h, w, h};
        } else {
            known = false;
        }
    } else {
        // The other types use a single row, the layout createSpriteSheetFromMovieClip produces.
        source = {cell * w, 0, w, h};
    }
    // A cell the sheet does not hold (wholly or in part) leaves the rest transparent.
    platform::Rectangle inSheet = source.intersection(sheet.rect());
    // The image is reused from frame to frame, so without the clear the previous frame would show
    // wherever the copy writes nothing.
    if (!known || inSheet != source) {
        image.fillRect(image.rect(), 0);
    }
    if (known) {
        image.copyPixels(sheet, source, {0, 0});
    }
}

void MovieSprite::alignClip(const std::string& alignment)
{
    if (!_config) {
        return;
    }
    bool topLeft = alignment == MovieSpriteAlignment::TOP_LEFT;
    bool center = alignment == MovieSpriteAlignment::CENTER;
    if (!topLeft && !center) {
        return;
    }
    // Center on a 40 x 30 frame gives -20, -15. Positions are set outright, so repeated calls do
    // not add up. The live clip needs its offsets added here, while a converted sheet already has
    // them drawn in.
    double dx = center ? -_config->frameWidth * 0.5 : 0;
    double dy = center ? -_config->frameHeight * 0.5 : 0;
    if (_movieClip) {
        _movieClip->setPosition(_config->offsetX + dx, _config->offsetY + dy);
    } else {
        _bitmap->setPosition(dx, dy);
    }
}

} // namespace zozizav
