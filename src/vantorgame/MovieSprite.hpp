#pragma once
// The animated sprite: plays one animation of the cache at a time, either by
// copying cells of its sprite sheet into a frame-size bitmap or by stepping a
// live embedded clip. A sprite that is a direct child of a screen state is
// advanced and drawn by the state each unpaused tick; a nested one is advanced
// by its owner's update.
//
// Frames count from 0 to maxFrame (the definition's frames - 1); the embedded
// clip's own frames count from 1. A frame or frame-order entry that the sheet
// does not hold shows a transparent frame. Subclasses override addedToStage,
// update and destroy and call the base.
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/interfaces/IDestroyable.hpp"
#include "vantorgame/interfaces/IUpdateable.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zozizav {

class MovieSprite : public platform::Sprite, public IDestroyable, public IUpdateable {
public:
    static constexpr const char* NO_ANIMATION = "MovieSprite-NoAnimation";

    MovieSprite();

    /// The display layer by which the play screen inserts the sprite; set before adding it.
    int depth = 1000000;

    /// Drops the animation and the picture, tears the children down and leaves the parent.
    void destroy() override;
    /// Switches to the animation of `id` and plays it from frame 0. The id already set changes
    /// nothing (no restart, no resume); an id the cache does not hold hides the picture and
    /// leaves the sprite without an animation.
    virtual void playAnimation(const std::string& id);
    /// One frame on while playing: a looping animation wraps to 0, a one-shot stops on maxFrame.
    void update() override;
    virtual void play() { _isPlaying = true; }
    /// Stops advancing; the current frame stays on screen.
    virtual void stop() { _isPlaying = false; }
    /// Draws the current frame if a redraw is pending (an invisible sprite keeps it pending).
    virtual void render();
    /// "TopLeft" or "Center" (MovieSpriteAlignment); anything else, or no animation, does nothing.
    virtual void alignClip(const std::string& alignment);

    /// The current frame; 0 while a negative one is stored.
    [[nodiscard]] virtual int frame() const { return _frame < 0 ? 0 : _frame; }
    /// A different value is stored and drawn at once; the same value does nothing.
    virtual void setFrame(int value);
    /// The definition's frames - 1; 0 without an animation.
    [[nodiscard]] virtual int maxFrame() const;
    /// The current definition's id, or NO_ANIMATION.
    [[nodiscard]] virtual std::string animation() const;
    /// The live clip when there is one, otherwise the frame bitmap.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> clip() const;
    [[nodiscard]] bool isPlaying() const { return _isPlaying; }

    /// The display container that holds the sprite.
    [[nodiscard]] platform::DisplayObjectContainer* parent() const override
    {
        return platform::Sprite::parent();
    }

protected:
    /// Runs once when the sprite first reaches the stage; the base only unsubscribes.
    virtual void addedToStage(platform::Event& event);

    int _frame = 0;
    /// Cells per row of the current sheet.
    int _framesWide = 0;
    /// The sprite's first child; holds the frame-size image of sheet animations.
    std::shared_ptr<platform::Bitmap> _bitmap;
    std::shared_ptr<platform::MovieClip> _movieClip;
    /// The current definition; subclasses read its frame size to centre themselves.
    std::shared_ptr<AnimationConfig> _config;
    std::optional<std::vector<int>> _frameOrder;
    bool _redrawFrame = true;
    bool _isPlaying = false;

private:
    void renderSheet(platform::BitmapData& image, int frameIndex);
    [[nodiscard]] bool showsSheet() const;

    /// One 1 x 1 transparent image that every sprite shows before its first animation.
    static const std::shared_ptr<platform::BitmapData>& sharedBitmapData();
};

} // namespace zozizav
