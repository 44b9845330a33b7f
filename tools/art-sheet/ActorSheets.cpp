/*
 * Draws animation clips as labelled rows of frames into PNG files and then works out what their
 * converted sprite sheets cost in memory. ActorSheets::write either picks clips by id for one
 * close-up or groups them all by family, and hands each list to sheet. That function first adds up
 * the row heights to size the bitmap, then walks the same clips again to draw them, so both passes
 * must compute a row's height alike. The memory figures come from a separate run of each clip
 * through AnimationUtils.
 */
#include "ActorSheets.hpp"

#include "art/ArtFamilies.hpp"
#include "art/actors/ActorArt.hpp"
#include "art/kit/ArtFrames.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/PngCapture.hpp"
#include "platform/text/TextField.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace zozizav {

namespace {

constexpr int WIDTH = 1800;
constexpr int LABEL = 230;
// Upper limit of frames in a row when sheet is not asked for every frame.
constexpr int SAMPLES = 10;

// Text colours carry no alpha byte (0x2A231F), unlike the fillRect colours in this file
// (0xFF86A04A).
void label(platform::BitmapData& sheet, const std::string& s, double x, double y, double size, std::uint32_t colour,
           bool bold = false)
{
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setText(s);
    const platform::Matrix at = platform::Matrix::translation(x, y);
    sheet.draw(*field, &at);
}

// A grass-coloured checker, so that edges and shadows read as they would on the board.
void ground(platform::BitmapData& sheet, double x, double y, double w, double h, double tile)
{
    for (double ty = 0; ty < h; ty += tile) {
        for (double tx = 0; tx < w; tx += tile) {
            const bool odd = (int(tx / tile) + int(ty / tile)) % 2 == 1;
            // The last column and row are cut to what remains, so the checker never spills past w
            // by h.
            sheet.fillRect({x + tx, y + ty, std::min(tile, w - tx), std::min(tile, h - ty)},
                           odd ? 0xFF86A04A : 0xFF7C963E);
        }
    }
}

// A positive zoom wins outright. Otherwise the longer side decides: 65 px gives 2.0, 100 px gives
// 1.2, 200 px gives 1.0 and 600 px gives 300 / 600 = 0.5.
double scaleFor(const ActorArt::Clip& clip, double zoom)
{
    if (zoom > 0) {
        return zoom;
    }
    const int side = std::max(clip.width, clip.height);
    return side <= 70 ? 2.0 : side <= 140 ? 1.2 : std::min(1.0, 300.0 / side);
}

void sheet(const std::string& path, const std::string& title, const std::vector<const ActorArt::Clip*>& clips,
           bool everyFrame, double zoom)
{
    int height = 50;
    for (const ActorArt::Clip* clip : clips) {
        // At least 48 px, so that the two label lines fit beside a small clip. A 65x65 clip at
        // scale 2 takes 130 + 14 = 144.
        height += std::max(48, int(clip->height * scaleFor(*clip, zoom)) + 14);
    }
    platform::BitmapData out(WIDTH, height + 10, false, 0xFFE9E4D8);
    label(out, title, 12, 10, 20, 0x2A231F, true);
    int y = 50;
    for (const ActorArt::Clip* clip : clips) {
        const double scale = scaleFor(*clip, zoom);
        // Null when the id has no art: the row then keeps its height and shows a red name with no
        // frames.
        const ArtResource* art = ActorArt::find(clip->id);
        out.fillRect({0, double(y), double(WIDTH), 1}, 0xFFBFB7A6);
        label(out, clip->id, 10, y + 6, 13, art ? 0x1E3A22 : 0x9A3B2E, true);
        std::string info = std::to_string(clip->frames) + " fr  " + std::to_string(clip->width) + "x" +
                           std::to_string(clip->height) + (clip->loops ? "  loops" : "") + (clip->live ? "  live" : "");
        label(out, info, 10, y + 24, 10, 0x4A4238);
        if (art) {
            ArtFrames::Cell cell{clip->width, clip->height, 0, 0, 1};
            const int samples = everyFrame ? clip->frames : std::min(clip->frames, SAMPLES);
            double x = LABEL;
            for (int k = 0; k < samples; ++k) {
                // Spreads the samples evenly and includes both ends: 10 samples of 63 frames give
                // 0, 7, 14 and so on up to 62. A single sample is handled apart because samples -
                // 1 would divide by zero.
                const int index =
                    samples == 1 ? 0 : int(std::lround(double(k) * (clip->frames - 1) / (samples - 1)));
                const double w = clip->width * scale, h = clip->height * scale;
                // The row ends at the first cell that would cross the right edge, whatever number
                // of samples is left.
                if (x + w > WIDTH) {
                    break;
                }
                ground(out, x, y + 6, w, h, 65 * scale / 2);
                const auto frame = ArtFrames::render(*art, index, cell);
                auto bitmap = std::make_shared<platform::Bitmap>(frame, scale < 1);
                const platform::Matrix at{scale, 0, 0, scale, x, double(y + 6)};
                out.draw(*bitmap, &at);
                if (samples > 1) {
                    label(out, std::to_string(index), x + 2, y + 6, 8, 0xFFFFFF);
                }
                x += w + 6;
            }
        }
        y += std::max(48, int(clip->height * scale) + 14);
    }
    if (platform::writePng(out, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

// Cells after frame merging, and their bytes, as the animation cache converts the clip.
std::size_t sheetBytes(const ActorArt::Clip& clip, int& cells)
{
    const ArtResource* art = ActorArt::find(clip.id);
    cells = 0;
    // Live clips get no sheet, so they count as 0 cells and 0 bytes.
    if (!art || clip.live) {
        return 0;
    }
    AnimationConfig d;
    d.type = clip.id;
    d.assetClass = *art;
    d.assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    d.frames = clip.frames;
    d.frameWidth = clip.width;
    d.frameHeight = clip.height;
    d.optimizeFrames = true;
    AnimationUtils::createSpriteSheetFromMovieClip(d);
    if (!d.spriteSheet) {
        return 0;
    }
    // The cell count is read back from the converted sheet's width, which takes the cells to lie
    // side by side in one row.
    cells = d.spriteSheet->width() / std::max(1, clip.width);
    // Four bytes a pixel: 12 cells of 65x65 take 202800 bytes. Widening before the product keeps
    // it out of int range limits.
    return std::size_t(cells) * std::size_t(clip.width) * std::size_t(clip.height) * 4;
}

} // namespace

// The zoom applies to the close-up alone; family sheets pass 0 and let scaleFor choose.
void ActorSheets::write(const std::string& outDir, const std::vector<std::string>& only, double zoom)
{
    if (!only.empty()) {
        std::vector<const ActorArt::Clip*> picked;
        for (const std::string& id : only) {
            // Ids that name no clip are dropped without a message.
            if (const ActorArt::Clip* clip = ActorArt::clip(id)) {
                picked.push_back(clip);
            }
        }
        sheet(outDir + "/actors-focus.png", "actors, animals and effects: close-up", picked, true, zoom);
        return;
    }
    std::map<std::string, std::vector<const ActorArt::Clip*>> groups;
    for (const ActorArt::Clip& clip : ActorArt::clips()) {
        const ArtFamilies::Entry* entry = ArtFamilies::find(clip.id);
        // Clips that belong to no family are collected under "other" and end up in others.png.
        groups[entry ? entry->group : "other"].push_back(&clip);
    }
    for (const auto& [group, clips] : groups) {
        sheet(outDir + "/" + group + "s.png", group + "s, sampled frames", clips, false, 0);
    }
    std::size_t total = 0;
    std::printf("\nActors, animals and effects: sheet memory at global scale 1 after frame merging\n");
    for (const ActorArt::Clip& clip : ActorArt::clips()) {
        int cells = 0;
        const std::size_t bytes = sheetBytes(clip, cells);
        total += bytes;
        std::printf("  %-26s %4d cells x %3dx%-3d x 4 = %8.3f MB%s\n", clip.id, cells, clip.width, clip.height,
                    double(bytes) / (1024.0 * 1024.0), clip.live ? "  (live clip, no sheet)" : "");
    }
    std::printf("  total %.2f MB\n", double(total) / (1024.0 * 1024.0));
}

} // namespace zozizav
