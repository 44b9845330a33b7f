#pragma once
// Which parts of a frame have to be drawn again: each frame the tree is
// compared with what it was at the last frame, object by object (its place
// on the target, the colour it is drawn with, its drawing's version), and
// the old and new pixels of every object that changed, came or went are
// marked. An object with a mask, filters or a cached bitmap counts as one
// piece with everything below it (and, for the mask, wherever the mask
// stands). The marks become either bands of whole rows or blocks: cairo
// rounds a pixel by where its run starts, so only whole rows come out exactly
// as in a full frame, while a block may differ from it by a rounding step
// along its sides (never more: each block is drawn afresh from the
// background). Near pieces are merged, and when they cover most of the
// target the whole target is drawn.
//
// What it relies on: an object's drawing stays inside its contentBounds()
// (grown by a pixel for antialiasing) and changes its contentVersion()
// whenever it changes, as the renderer's cached bitmaps rely on too.
#include "platform/display/PixelRect.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;
class DisplayObjectContainer;
struct ColorTransform;
struct Matrix;

class RedrawRegions {
public:
    /// How marks are cut out of the target.
    enum class Cut {
        Rows,   ///< bands of whole rows: the very pixels of a full frame
        Blocks, ///< rectangles round what changed: far fewer pixels for small changes far apart
    };

    /// For a target of width x height pixels showing the root at (0, 0).
    RedrawRegions(int width, int height, Cut cut = Cut::Rows);

    /// Compares the tree under `root` with the last call and returns the bands
    /// of whole rows to draw again, top to bottom, apart (none: nothing changed). The first call,
    /// and the first after invalidate(), gives the whole target.
    const std::vector<PixelRect>& update(const DisplayObject& root);
    /// The next update() gives the whole target (the picture was lost or replaced).
    void invalidate() { _whole = true; }
    /// What the last update() returned.
    [[nodiscard]] const std::vector<PixelRect>& regions() const { return _regions; }
    /// The whole target, as a block.
    [[nodiscard]] PixelRect bounds() const { return {0, 0, _width, _height}; }

private:
    struct Entry {
        std::weak_ptr<const DisplayObject> who; // tells a new object at a freed address apart
        PixelRect pixels;
        std::uint64_t signature = 0;
        std::uint64_t seen = 0;
    };

    /// What a container held, in drawing order, at the last frame.
    struct Order {
        std::weak_ptr<const DisplayObject> who;
        std::vector<const DisplayObject*> children;
        std::uint64_t seen = 0;
    };

    void checkOrder(const DisplayObjectContainer& c, const Matrix& m);
    void visit(const DisplayObject& o, const Matrix& parentMatrix, const ColorTransform& parentTransform, bool root,
               int depth);
    void record(const DisplayObject& o, const PixelRect& pixels, std::uint64_t signature);
    void mark(const PixelRect& r);
    void merge();
    void mergeBlocks();

    int _width;
    int _height;
    Cut _cut;
    bool _whole = true;
    std::uint64_t _pass = 0;
    std::unordered_map<const DisplayObject*, Entry> _entries;
    std::unordered_map<const DisplayObject*, Order> _orders;
    std::vector<PixelRect> _marks;
    std::vector<PixelRect> _regions;
};

} // namespace platform
