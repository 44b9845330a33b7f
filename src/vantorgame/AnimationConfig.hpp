#pragma once
// One animation definition: an `animation` element of config.xml, the art class
// the registry binds to its id, and, once converted, the sprite sheet that
// sprites copy their cells from. Shared by the cache and every sprite playing it.
#include "vantorgame/ArtResource.hpp"
#include "vantorgame/interfaces/IDestroyable.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
}
namespace pugi {
class xml_node;
}

namespace zozizav {

class AnimationConfig final : public IDestroyable {
public:
    /// The clip or image class bound to the animation's id by the registry.
    std::optional<ArtResource> assetClass;
    /// The sheet sprites copy their cells from; set by the conversion.
    std::shared_ptr<platform::BitmapData> spriteSheet;
    /// The animation id.
    std::string type;
    /// Registry id of the image that serves as the sheet of image types and of useExternalBitmap.
    std::string assetClassName;
    /// One of AssetTypes.
    std::string assetType;
    /// Stored only; it decides nothing.
    bool convertToBitmap = false;
    bool useExternalBitmap = false;
    /// Frames played; maxFrame is frames - 1.
    int frames = 0;
    int frameWidth = 1;
    int frameHeight = 1;
    /// For each frame the cell to show; present only with optimizeFrames.
    std::optional<std::vector<int>> frameOrder;
    int startFrameForComplexSpritesheets = 0;
    int offsetX = 0;
    int offsetY = 0;
    bool loops = false;
    double scaleForBitmapConversion = 1;
    bool optimizeFrames = false;

    /// Drops the sheet and the frame order. The sheet is shared, not disposed: an image
    /// type's sheet may be the registry's own bitmap.
    void destroy() override;
    [[nodiscard]] std::string toString() const { return type; }
    /// Fills the fields from an `animation` element (design units, not yet scaled), then
    /// fixInvalidData. Flags are true only for exactly "true"; whole numbers are truncated
    /// towards zero and read as 0 when absent or not a number; an absent or unreadable
    /// scaleForBitmapConversion keeps 1.
    void loadFromXML(const pugi::xml_node& element);
    /// One frame never loops; no frame order without optimizeFrames; no type is "MovieClip".
    void fixInvalidData();

    /// Largest frame side read from the configuration, in design units; larger values are
    /// cut to it so that a typing error cannot ask for gigabytes of sheet.
    static constexpr int MAX_FRAME_SIDE = 2048;
};

} // namespace zozizav
