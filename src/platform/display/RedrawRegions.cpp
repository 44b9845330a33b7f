#include "platform/display/RedrawRegions.hpp"

#include "platform/display/RenderParts.hpp"

#include <algorithm>
#include <unordered_set>

namespace platform {

using namespace renderparts;

namespace {

// Bands closer than this are drawn as one: a pass over the tree costs more than a few rows.
constexpr int MERGE_GAP = 16;
// More bands than this cost more in passes over the tree than they save.
constexpr std::size_t MAX_REGIONS = 8;
// Past this share of the target, drawing all of it is as cheap.
constexpr double WHOLE_SHARE = 0.6;
// Blocks this close, or whose union wastes at most this many pixels, are drawn as one.
constexpr int BLOCK_GAP = 8;
constexpr long BLOCK_SLACK = 48 * 48;
// Each block is a pass over the whole tree: beyond this many, the pair whose union wastes least is joined.
constexpr std::size_t MAX_BLOCKS = 16;

long waste(const PixelRect& a, const PixelRect& b)
{
    return a.unite(b).area() - a.area() - b.area() + a.intersect(b).area();
}

bool near(const PixelRect& a, const PixelRect& b)
{
    PixelRect grown{a.x0 - BLOCK_GAP, a.y0 - BLOCK_GAP, a.x1 + BLOCK_GAP, a.y1 + BLOCK_GAP};
    return !a.intersect(b).empty() || (!grown.intersect(b).empty() && waste(a, b) <= BLOCK_SLACK) ||
           waste(a, b) <= BLOCK_SLACK / 4;
}

/// Adds `r` to blocks that stay apart: whatever it overlaps or stands near is joined to it first.
void absorb(std::vector<PixelRect>& blocks, PixelRect r)
{
    for (std::size_t i = 0; i < blocks.size();) {
        if (near(blocks[i], r)) {
            r = r.unite(blocks[i]);
            blocks[i] = blocks.back();
            blocks.pop_back();
            i = 0; // the larger block may now reach ones passed over
        } else {
            ++i;
        }
    }
    blocks.push_back(r);
}

} // namespace

RedrawRegions::RedrawRegions(int width, int height, Cut cut)
    : _width(std::max(0, width)), _height(std::max(0, height)), _cut(cut)
{
}

const std::vector<PixelRect>& RedrawRegions::update(const DisplayObject& root)
{
    ++_pass;
    _marks.clear();
    visit(root, Matrix{}, ColorTransform{}, true, 0);
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.seen != _pass) {
            mark(it->second.pixels); // gone, hidden or drawing nothing now
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_orders, [&](const auto& kv) { return kv.second.seen != _pass; });
    _regions.clear();
    if (_whole) {
        _whole = false;
        if (!bounds().empty()) {
            _regions.push_back(bounds());
        }
        return _regions;
    }
    if (_cut == Cut::Rows) {
        merge();
    } else {
        mergeBlocks();
    }
    return _regions;
}

void RedrawRegions::visit(const DisplayObject& o, const Matrix& parentMatrix, const ColorTransform& parentTransform,
                          bool root, int depth)
{
    // The same choices as the renderer's: what it skips leaves no pixels.
    if (depth > 256) {
        return;
    }
    Matrix m = parentMatrix;
    ColorTransform ct = parentTransform;
    if (!root) {
        if (!o.visible() || o.isMask()) {
            return;
        }
        m = o.matrix().concat(parentMatrix);
        if (o.alpha() != 1 || !o.colorTransform().isIdentity()) {
            ct = parentTransform.concat(ownTransform(o));
        }
    }
    if (!invertible(m) || (!(ct.alphaMultiplier > 0) && !(ct.alphaOffset > 0))) {
        return;
    }
    auto* c = o.asContainer();
    const DisplayObject* mask = root ? nullptr : o.mask().get();
    if (mask == &o) {
        mask = nullptr;
    }
    if (!root && (mask || !o.filters().empty() || o.cacheAsBitmap())) {
        Digest d;
        digest(d, o, false, 0);
        d.add(m);
        d.add(ct);
        if (mask) {
            d.add(mask);
            d.add(mask->concatenatedMatrix());
            digest(d, *mask, false, 0);
        }
        record(o, outward(subtreeBounds(o, c, m, true)), d.value());
        return;
    }
    Rectangle content = o.contentBounds();
    if (drawable(content)) {
        Digest d;
        d.add(m);
        d.add(ct);
        d.add(o.contentVersion());
        record(o, outward(box(m, content)), d.value());
    }
    if (c) {
        checkOrder(*c, m);
        for (const auto& child : c->childList()) {
            visit(*child, m, ct, false, depth + 1);
        }
    }
}

void RedrawRegions::checkOrder(const DisplayObjectContainer& c, const Matrix& m)
{
    const auto& now = c.childList();
    auto self = c.weak_from_this();
    auto [it, added] = _orders.try_emplace(&c);
    Order& o = it->second;
    o.seen = _pass;
    bool sameObject = !added && !o.who.owner_before(self) && !self.owner_before(o.who);
    bool same = sameObject && o.children.size() == now.size();
    for (std::size_t i = 0; same && i < now.size(); ++i) {
        same = o.children[i] == now[i].get();
    }
    if (same) {
        return;
    }
    if (sameObject) {
        // Children that came or went are marked by their own entries; those that
        // stayed but now stand in another order against each other are marked here.
        std::unordered_set<const DisplayObject*> before(o.children.begin(), o.children.end());
        std::unordered_set<const DisplayObject*> after;
        for (const auto& child : now) {
            after.insert(child.get());
        }
        std::vector<const DisplayObject*> kept;
        for (const auto* child : o.children) {
            if (after.count(child)) {
                kept.push_back(child);
            }
        }
        std::size_t k = 0;
        for (const auto& child : now) {
            if (!before.count(child.get())) {
                continue;
            }
            if (kept[k++] != child.get() && child->visible() && !child->isMask()) {
                Matrix cm = child->matrix().concat(m);
                if (invertible(cm)) {
                    mark(outward(subtreeBounds(*child, child->asContainer(), cm,
                                               true)));
                }
            }
        }
    }
    o.who = std::move(self);
    o.children.clear();
    for (const auto& child : now) {
        o.children.push_back(child.get());
    }
}

void RedrawRegions::record(const DisplayObject& o, const PixelRect& pixels, std::uint64_t signature)
{
    auto self = o.weak_from_this();
    auto [it, added] = _entries.try_emplace(&o);
    Entry& e = it->second;
    bool sameObject = !added && !e.who.owner_before(self) && !self.owner_before(e.who);
    if (!sameObject) {
        if (!added) {
            mark(e.pixels);
        }
        mark(pixels);
    } else if (e.signature != signature || e.pixels != pixels) {
        mark(e.pixels);
        mark(pixels);
    }
    e.who = std::move(self);
    e.pixels = pixels;
    e.signature = signature;
    e.seen = _pass;
}

void RedrawRegions::mark(const PixelRect& r)
{
    PixelRect clipped = r.intersect(bounds());
    if (!clipped.empty()) {
        _marks.push_back(clipped);
    }
}

void RedrawRegions::merge()
{
    // Whole rows: cairo's rounding depends on where a run of pixels starts, so
    // only rows cut out of the full width give the full frame's very pixels.
    std::sort(_marks.begin(), _marks.end(), [](const PixelRect& a, const PixelRect& b) { return a.y0 < b.y0; });
    for (const auto& m : _marks) {
        if (!_regions.empty() && m.y0 <= _regions.back().y1 + MERGE_GAP) {
            _regions.back().y1 = std::max(_regions.back().y1, m.y1);
        } else {
            _regions.push_back({0, m.y0, _width, m.y1});
        }
    }
    while (_regions.size() > MAX_REGIONS) {
        // Close the narrowest gap.
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < _regions.size(); ++i) {
            if (_regions[i + 1].y0 - _regions[i].y1 < _regions[best + 1].y0 - _regions[best].y1) {
                best = i;
            }
        }
        _regions[best].y1 = _regions[best + 1].y1;
        _regions.erase(_regions.begin() + std::ptrdiff_t(best) + 1);
    }
    long total = 0;
    for (const auto& r : _regions) {
        total += r.area();
    }
    if (double(total) > WHOLE_SHARE * double(bounds().area())) {
        _regions.assign(1, bounds());
    }
}

void RedrawRegions::mergeBlocks()
{
    for (const auto& m : _marks) {
        absorb(_regions, m);
    }
    while (_regions.size() > MAX_BLOCKS) {
        std::size_t bi = 0, bj = 1;
        long best = waste(_regions[0], _regions[1]);
        for (std::size_t i = 0; i < _regions.size(); ++i) {
            for (std::size_t j = i + 1; j < _regions.size(); ++j) {
                long w = waste(_regions[i], _regions[j]);
                if (w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
            }
        }
        PixelRect joined = _regions[bi].unite(_regions[bj]);
        _regions.erase(_regions.begin() + std::ptrdiff_t(bj));
        _regions.erase(_regions.begin() + std::ptrdiff_t(bi));
        absorb(_regions, joined);
    }
    long total = 0;
    for (const auto& r : _regions) {
        total += r.area();
    }
    if (double(total) > WHOLE_SHARE * double(bounds().area())) {
        _regions.assign(1, bounds());
        return;
    }
    std::sort(_regions.begin(), _regions.end(),
              [](const PixelRect& a, const PixelRect& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
}

} // namespace platform
