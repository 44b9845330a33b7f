#pragma once
// The values of an animation's `assetType`: how its art is shown.

namespace zozizav {

struct AssetTypes {
    /// A live clip stepped frame by frame; never converted.
    static constexpr const char* MOVIECLIP = "MovieClip";
    /// A clip drawn at start-up into a one-row strip (or a registry image used as the strip).
    static constexpr const char* MOVIECLIP_AS_BITMAP = "Movieclip converted to Bitmap";
    /// A registry image used as a one-row strip.
    static constexpr const char* EXTERNAL_IMAGE = "External image";
    /// A registry image of several rows, read row by row from a start cell.
    static constexpr const char* COMPLEX_SPRITESHEET = "Complex SpriteSheet";
};

} // namespace zozizav
