#pragma once
// A display object that shows a BitmapData at (0, 0), hit by its rectangle.
//
// The bitmap data is shared: several Bitmaps may show one, and changes to its
// pixels show at the next render. Drawn unsmoothed unless `smoothing` is set;
// placed without scale or rotation, it snaps to whole pixels (as display lists'
// automatic pixel snapping does). A colour transform other than alpha is
// applied to a copy of the pixels, kept until the data or the transform changes.
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

    /// May be null (nothing shown).
    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    [[nodiscard]] bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v);

    [[nodiscard]] Rectangle contentBounds() const override;
    void renderContent(const RenderContext& context) const override;
    [[nodiscard]] bool hitTestContent(Point local) const override;
    [[nodiscard]] std::uint64_t contentVersion() const override;

private:
    const BitmapData& tinted(const ColorTransform& transform) const;

    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
    // The colour-transformed copy and what it was made from.
    mutable std::unique_ptr<BitmapData> _tinted;
    mutable const BitmapData* _tintedFrom = nullptr;
    mutable std::uint64_t _tintedVersion = 0;
    mutable ColorTransform _tintedWith;
};

} // namespace platform
