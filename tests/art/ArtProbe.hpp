#pragma once
// Looking at rendered art in tests: the board's resources drawn as the
// animation cache draws them (cell size and offsets from app/config.xml), and
// measures of the pixels that tell drawn art from boxes and labels.
#include "art/board/BoardArt.hpp"
#include "art/kit/ArtFrames.hpp"
#include "platform/display/BitmapData.hpp"
#include "vantorgame/AnimationConfig.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace artprobe {

using Image = std::shared_ptr<platform::BitmapData>;

inline const char* configPath()
{
    static const std::string path = std::string(ZZ_SOURCE_DIR) + "/app/config.xml";
    return path.c_str();
}

/// Every `animation` definition of the shipped configuration, by id.
inline const std::map<std::string, zozizav::AnimationConfig>& definitions()
{
    static const auto table = [] {
        std::map<std::string, zozizav::AnimationConfig> out;
        pugi::xml_document doc;
        if (!doc.load_file(configPath())) {
            throw std::runtime_error(std::string("cannot read ") + configPath());
        }
        for (const auto& node : doc.select_nodes("/config/movieclips//animation")) {
            zozizav::AnimationConfig d;
            d.loadFromXML(node.node());
            out[d.type] = d;
        }
        return out;
    }();
    return table;
}

/// The cell an id is drawn in: an image's own size, a clip's definition, or a 65 x 65
/// cell centred on the origin for the pictures made by class.
inline zozizav::ArtFrames::Cell cellOf(const std::string& id)
{
    zozizav::ArtFrames::Cell cell;
    const auto& defs = definitions();
    const zozizav::ArtResource* drawn = zozizav::findBoardArt(id);
    if (drawn && drawn->kind() == zozizav::ArtResource::Kind::Bitmap) {
        const auto image = drawn->makeBitmap();
        cell.width = image->width();
        cell.height = image->height();
    } else if (const auto it = defs.find(id); it != defs.end()) {
        cell.width = it->second.frameWidth;
        cell.height = it->second.frameHeight;
        cell.offsetX = it->second.offsetX;
        cell.offsetY = it->second.offsetY;
        cell.scale = it->second.scaleForBitmapConversion;
    } else {
        cell.offsetX = cell.offsetY = 32.5;
    }
    return cell;
}

inline const zozizav::ArtResource& art(const std::string& id)
{
    const zozizav::ArtResource* found = zozizav::findBoardArt(id);
    if (!found) {
        throw std::runtime_error("the board draws no " + id);
    }
    return *found;
}

inline Image frame(const std::string& id, int index)
{
    return zozizav::ArtFrames::render(art(id), index, cellOf(id));
}

// --- pixels, straight ARGB ---
inline int alphaOf(std::uint32_t p) { return int(p >> 24); }
inline int luma(std::uint32_t p)
{
    return int(0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF));
}
inline bool solid(const platform::BitmapData& b, int x, int y) { return alphaOf(b.getPixel32(x, y)) >= 128; }

/// Silhouette pixels with an empty four-neighbour, away from the cell's border.
template <class Fn>
void forEachRimPixel(const platform::BitmapData& b, Fn&& fn)
{
    for (int y = 1; y + 1 < b.height(); ++y) {
        for (int x = 1; x + 1 < b.width(); ++x) {
            if (solid(b, x, y) &&
                (!solid(b, x - 1, y) || !solid(b, x + 1, y) || !solid(b, x, y - 1) || !solid(b, x, y + 1))) {
                fn(x, y);
            }
        }
    }
}

/// The share of the silhouette's bounding box that is empty (0 for a drawn rectangle).
inline double emptyShareOfBounds(const platform::BitmapData& b)
{
    int x0 = b.width(), y0 = b.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (solid(b, x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return 1;
    }
    int empty = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            empty += solid(b, x, y) ? 0 : 1;
        }
    }
    return double(empty) / double((x1 - x0 + 1) * (y1 - y0 + 1));
}

/// Distinct colours of the opaque pixels, each channel cut to 5 bits.
inline std::size_t distinctColours(const platform::BitmapData& b)
{
    std::set<std::uint32_t> colours;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.getPixel32(x, y);
            if (alphaOf(p) == 255) {
                colours.insert((p >> 3) & 0x1F1F1F);
            }
        }
    }
    return colours.size();
}

/// The share of rim pixels that touch a partly transparent pixel: smooth edges.
inline double smoothRimShare(const platform::BitmapData& b)
{
    int rim = 0, smooth = 0;
    forEachRimPixel(b, [&](int x, int y) {
        ++rim;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int a = alphaOf(b.getPixel32(x + dx, y + dy));
                if (a > 8 && a < 247) {
                    ++smooth;
                    return;
                }
            }
        }
    });
    return rim ? double(smooth) / rim : 0;
}

/// The share of rim pixels with a dark, solid pixel within two pixels: an inked outline.
inline double inkedRimShare(const platform::BitmapData& b, int darkBelow = 100)
{
    int rim = 0, inked = 0;
    forEachRimPixel(b, [&](int x, int y) {
        ++rim;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const std::uint32_t p = b.getPixel32(x + dx, y + dy);
                if (alphaOf(p) >= 128 && luma(p) < darkBelow) {
                    ++inked;
                    return;
                }
            }
        }
    });
    return rim ? double(inked) / rim : 0;
}

/// Pixels that differ between two frames (any channel by more than 2).
inline std::size_t differing(const platform::BitmapData& a, const platform::BitmapData& b)
{
    return a.compare(b, 2).differingPixels;
}

} // namespace artprobe
