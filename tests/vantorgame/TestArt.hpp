#pragma once
// Small art of the tests' own: clips whose frames are bars of a chosen width
// (equal widths give pixel-identical frames), images of coloured cells, and a
// registry that hands them out by id.
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/system/Clock.hpp"
#include "vantorgame/ArtResource.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace testart {

/// Frame f (from 1) shows an opaque bar 1 + key(f - 1) pixels wide and 4 high at (0, 0).
class BarClip : public platform::MovieClip {
public:
    BarClip(int frames, std::function<int(int)> key) : platform::MovieClip(frames), _key(std::move(key))
    {
        redrawFrame();
    }

protected:
    void drawFrame(int frame) override
    {
        graphics().clear();
        graphics().beginFill(0x3366CC);
        graphics().drawRect(0, 0, 1 + _key(frame - 1), 4);
        graphics().endFill();
    }

private:
    std::function<int(int)> _key;
};

/// The colour of cell i in a cell image: distinct per cell, opaque.
inline std::uint32_t cellColour(int i) { return 0xFF000000u | (std::uint32_t(i + 1) * 0x0A0B0Cu); }

/// An image of columns x rows cells of w x h, each filled with cellColour(row * columns + column).
inline std::shared_ptr<platform::BitmapData> cellImage(int columns, int rows, int w, int h)
{
    auto image = std::make_shared<platform::BitmapData>(columns * w, rows * h, true, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            image->fillRect({double(c * w), double(r * h), double(w), double(h)}, cellColour(r * columns + c));
        }
    }
    return image;
}

class Assets : public zozizav::IEmbeddedAssets {
public:
    /// A clip of `frames` bar frames; making one advances `clock` (if any) by `costMs`,
    /// which stands for the time its conversion takes.
    void addClip(const std::string& id, int frames, std::function<int(int)> key, int costMs = 0,
                 platform::ManualClock* clock = nullptr)
    {
        _art.insert_or_assign(id, zozizav::ArtResource::clip(id, [frames, key, costMs, clock] {
            if (clock) {
                clock->advance(costMs);
            }
            return std::make_shared<BarClip>(frames, key);
        }));
    }
    void addImage(const std::string& id, std::shared_ptr<platform::BitmapData> image)
    {
        _art.insert_or_assign(id, zozizav::ArtResource::bitmap(id, [image] { return image; }));
    }
    [[nodiscard]] const zozizav::ArtResource& getClassByID(const std::string& id) const override
    {
        auto it = _art.find(id);
        if (it == _art.end()) {
            throw std::logic_error("Can not find embedded asset for: " + id);
        }
        return it->second;
    }

private:
    std::map<std::string, zozizav::ArtResource> _art;
};

} // namespace testart
