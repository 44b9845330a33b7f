#pragma once
// Turning an embedded clip into a sprite sheet.

namespace zozizav {

class AnimationConfig;

class AnimationUtils {
public:
    AnimationUtils() = delete;

    /// Draws every frame of the definition's clip (scaled by scaleForBitmapConversion, placed
    /// at the offsets) into a frameWidth x frameHeight cell, cutting off what lies outside,
    /// and lays the cells out in one row as the definition's sprite sheet. With optimizeFrames
    /// a frame identical pixel for pixel to an earlier cell reuses it, and the definition's
    /// frame order maps each frame (from 0) to its cell; without, there is no frame order.
    /// Nothing without an asset class.
    static void createSpriteSheetFromMovieClip(AnimationConfig& definition);
};

} // namespace zozizav
