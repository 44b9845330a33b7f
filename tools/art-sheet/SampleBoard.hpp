#pragma once
// A picture of one made-up level: the static background, an 11 x 10 board on
// its checkerboard with mixed terrain, water, roads, pieces and fills at
// several stages, and the start and end markers, laid out as the play screen
// lays them out.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace SampleBoard {

/// Frame `index` (from 0) of an asset id or art class, drawn in its animation cell.
using Frame = std::function<std::shared_ptr<platform::BitmapData>(const std::string& id, int index)>;

void render(const std::string& path, const Frame& frame);

} // namespace SampleBoard
