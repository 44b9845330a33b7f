// Renders the game's art for review by eye: contact sheets of every resource
// of the asset registry and of the pictures made by class (animations as rows
// of sampled frames, each with its id), and one picture of a sample board.
// Also prints the memory every sprite sheet takes once converted with frame
// merging, and the total, at global scale 1.
//
// Usage: art-sheet OUT_DIR [--config FILE] [--only ID,ID... [--zoom N]]
#include "ActorSheets.hpp"
#include "CharacterSheets.hpp"
#include "ScreenSheets.hpp"
#include "SampleBoard.hpp"

#include "art/ArtFamilies.hpp"
#include "art/board/BackgroundDrawer.hpp"
#include "art/board/BoardArt.hpp"
#include "art/kit/ArtFrames.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/PngCapture.hpp"
#include "platform/text/TextField.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace zozizav;

namespace {

// Each registry id is joined to its configured definition as an Item and filed under a sheet name,
// and writeSheet then lays out and draws one PNG per name. After that, every definition is
// converted again just to measure its memory and time, and the sample board, margins, actor,
// character and screen sheets follow. All lookups by id go through resolve, so the registry has to
// be initialised before the first Item is built. With a list of ids to show, main writes a single
// close-up from the same Items and stops before the measuring.
struct Item {
    std::string id;
    std::string group;
    std::string family;
    // Borrowed from the registry or the board art, which must outlive the Item.
    const ArtResource* art = nullptr;
    // Empty when the configuration has no entry for the id; cellOf and framesOf then ask the art
    // itself.
    std::optional<AnimationConfig> definition;
};

constexpr int SHEET_WIDTH = 1700;
// Width of the left column that holds a row's id and details; the sampled frames start at this x.
constexpr int LABEL_WIDTH = 250;
// The most frames one animation row shows, however long the animation is.
constexpr int SAMPLES = 8;
// Longest side, in sheet pixels, that a cell of 86 to 400 pixels is shrunk to fit.
constexpr int CELL_MAX = 170;

// Board art is asked first, so an id known to both sources gets the board's drawing. Callers keep
// the address of the result, which is why this returns a reference and not a copy.
const ArtResource& resolve(const std::string& id)
{
    if (const ArtResource* drawn = findBoardArt(id)) {
        return *drawn;
    }
    return ZozizavMovieSpriteAssets::instance().getClassByID(id);
}

// Keyed by the definition's type, which is the id used everywhere else here. If two animations
// share a type, the later one in the file replaces the earlier.
std::map<std::string, AnimationConfig> readDefinitions(const std::string& path)
{
    std::map<std::string, AnimationConfig> out;
    pugi::xml_document doc;
    // An unreadable or malformed file is not fatal: the empty map makes the sheets measure the
    // art, and leaves the memory report with no definitions.
    if (!doc.load_file(path.c_str())) {
        std::fprintf(stderr, "art-sheet: no configuration at %s; sizes come from the art\n", path.c_str());
        return out;
    }
    for (const auto& section : doc.child("config").children("movieclips")) {
        // The XPath search finds animation nodes at any depth below a movieclips section, not just
        // direct children.
        for (const auto& node : section.select_nodes(".//animation")) {
            AnimationConfig d;
            d.loadFromXML(node.node());
            out[d.type] = d;
        }
    }
    return out;
}

// A definition wins over the art's own size. Without one, a bitmap is measured, and any other art
// keeps the defaults of ArtFrames::Cell.
ArtFrames::Cell cellOf(const Item& item)
{
    ArtFrames::Cell cell;
    if (item.definition) {
        // Held to at least 1 because the scale is later found by dividing by the cell's side.
        cell.width = std::max(1, item.definition->frameWidth);
        cell.height = std::max(1, item.definition->frameHeight);
        cell.offsetX = item.definition->offsetX;
        cell.offsetY = item.definition->offsetY;
        cell.scale = item.definition->scaleForBitmapConversion;
    } else if (item.art->kind() == ArtResource::Kind::Bitmap) {
        const auto image = item.art->makeBitmap();
        cell.width = image->width();
        cell.height = image->height();
    }
    return cell;
}

// A definition with a frame count of zero or less counts as not giving one, and the art's own
// count is used.
int framesOf(const Item& item)
{
    if (item.definition && item.definition->frames > 0) {
        return item.definition->frames;
    }
    return ArtFrames::frameCount(*item.art);
}

void text(platform::BitmapData& sheet, const std::string& s, double x, double y, double size, std::uint32_t colour,
          bool bold = false)
{
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    field->setDefaultTextFormat(format);
    // The field grows to fit its string, so no width has to be worked out for a label.
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setText(s);
    const platform::Matrix at = platform::Matrix::translation(x, y);
    sheet.draw(*field, &at);
}

// Tiles start at the cell's own corner, and the last column and row are cut to fit: a 100-wide
// cell with 65-wide tiles gets one of 65 and one of 35. The tile size must be positive or the
// loops would not advance.
void checker(platform::BitmapData& sheet, double x, double y, double w, double h, double tile)
{
    for (double ty = 0; ty < h; ty += tile) {
        for (double tx = 0; tx < w; tx += tile) {
            const bool odd = (int(tx / tile) + int(ty / tile)) % 2 == 1;
            sheet.fillRect({x + tx, y + ty, std::min(tile, w - tx), std::min(tile, h - ty)},
                           odd ? 0xFF787944 : 0xFF717240);
        }
    }
}

// The piece an overlay is drawn over in the game, to show it in place; "" for none.
std::string underlay(const std::string& id)
{
    // Built once, on the first call, which also fills both collections before they are read. Later
    // calls only search the map.
    static const std::map<std::string, std::string> pieces = [] {
        std::map<std::string, std::string> out;
        PipeCollection::init();
        FillCollection::init();
        for (const auto& pipe : PipeCollection::getAllDefinitions()) {
            // Keys are overlay ids and values are the ids of the pieces beneath, so a pipe's build
            // picture is shown over the finished pipe.
            out[pipe->buildAssetClass] = pipe->assetClass;
        }
        for (const auto& fill : FillCollection::getAllDefinitions()) {
            out[fill->assetClass] = fill->tileType;
        }
        const std::pair<const char*, const char*> cracks[] = {
            {"crackhorizontaltop", "horizontal"}, {"crackhorizontalbottom", "horizontal"},
            {"crackverticalleft", "vertical"}, {"crackverticalright", "vertical"},
            {"crackReshorizontaltop", "horizontalResevoir"}, {"crackReshorizontalbottom", "horizontalResevoir"},
            {"crackResverticalleft", "verticalResevoir"}, {"crackResverticalright", "verticalResevoir"},
            {"crackbendtopleft", "bend0"}, {"crackbendtopright", "bend1"}, {"crackbendbottomright", "bend2"},
            {"crackbendbottomleft", "bend3"}};
        for (const auto& [crack, piece] : cracks) {
            out[crack] = piece;
        }
        return out;
    }();
    const auto it = pieces.find(id);
    return it == pieces.end() ? std::string() : it->second;
}

// One sheet: animations as rows of sampled frames, then the stills side by side, each with its id.
void writeSheet(const std::string& path, const std::string& title, const std::vector<Item>& items, double zoom = 0)
{
    struct Entry {
        // Points into the caller's list, which stays unchanged while the sheet is written.
        const Item* item;
        ArtFrames::Cell cell;
        int frames;
        double scale;
    };
    std::vector<Entry> animations, stills;
    for (const Item& item : items) {
        Entry e{&item, cellOf(item), framesOf(item), 1};
        const int side = std::max(e.cell.width, e.cell.height);
        // A positive zoom applies to every entry. Otherwise small cells are doubled and larger
        // ones are shrunk if needed but not enlarged: a side of 65 shows as 130, 100 stays 100,
        // and 340 is halved to 170.
        e.scale = zoom > 0 ? zoom : side <= 85 ? 2.0 : std::min(1.0, double(CELL_MAX) / side);
        // Big pictures would be unreadable at 170 pixels, so they are limited only by the sheet's
        // width less 40. An 800x600 picture stays at full size, while one 3320 wide is drawn at
        // half.
        if (zoom <= 0 && side > 400) {
            e.scale = std::min(1.0, double(SHEET_WIDTH - 40) / std::max(e.cell.width, 1));
        }
        (e.frames > 1 ? animations : stills).push_back(e);
    }
    // Lay everything out first, then draw.
    struct Spot {
        // Points into animations or stills. Both vectors are complete before the first Spot is
        // made, so no later growth can move the entries.
        const Entry* entry;
        double x, y;
        bool row;
    };
    std::vector<Spot> spots;
    double y = 50;
    for (const Entry& e : animations) {
        spots.push_back({&e, 0, y, true});
        // The minimum of 46 leaves room for the two label lines beside a low cell. The extra 12
        // splits into 6 above the frame, where drawing starts, and 6 below.
        y += std::max(46.0, e.cell.height * e.scale + 12);
    }
    double x = 10, rowHeight = 0;
    y += 10;
    for (const Entry& e : stills) {
        // The added 34 holds the two caption lines under the picture.
        const double w = e.cell.width * e.scale, h = e.cell.height * e.scale + 34;
        // Narrow stills still take 170 across, to give their captions room. A 65-wide cell at
        // double size needs 144 and gets 170, so nine fit on a line.
        const double block = std::max(w + 14, 170.0);
        // A still too wide even for an empty line is placed at its start anyway; as rowHeight is
        // then 0, wrapping adds no blank space.
        if (x + block > SHEET_WIDTH) {
            x = 10;
            y += rowHeight;
            rowHeight = 0;
        }
        spots.push_back({&e, x, y, false});
        x += block;
        rowHeight = std::max(rowHeight, h + 10);
    }
    // The loop adds a line's height only when it wraps, so the last line is added here; without it
    // those stills would fall below the sheet's edge.
    y += rowHeight;
    // The bitmap can be created only now, because its height comes from the finished layout.
    platform::BitmapData sheet(SHEET_WIDTH, int(y) + 10, false, 0xFFE9E4D8);
    text(sheet, title, 12, 10, 20, 0x2A231F, true);

    // Draws back to front: checker, then the piece beneath an overlay, then the frame itself.
    auto drawFrame = [&](const Entry& e, int index, double at_x, double at_y) {
        const Item& item = *e.item;
        const double w = e.cell.width * e.scale, h = e.cell.height * e.scale;
        // Scaling the tile with the cell keeps one square equal to 65 unscaled pixels at every
        // zoom.
        checker(sheet, at_x, at_y, w, h, 65 * e.scale);
        const platform::Matrix at{e.scale, 0, 0, e.scale, at_x, at_y};
        if (const std::string base = underlay(item.id); !base.empty()) {
            // Rendered in the overlay's cell, not its own, so both share one size and origin and
            // line up under the same matrix.
            const auto piece = ArtFrames::render(resolve(base), 0, e.cell);
            sheet.draw(*std::make_shared<platform::Bitmap>(piece), &at);
        }
        // Bitmap art is rendered with index 0 whatever sample was asked for; only other kinds step
        // through their frames.
        const bool strip = item.art->kind() == ArtResource::Kind::Bitmap;
        const auto frame = ArtFrames::render(*item.art, strip ? 0 : index, e.cell);
        sheet.draw(*std::make_shared<platform::Bitmap>(frame, e.scale < 1), &at);
    };
    for (const Spot& spot : spots) {
        const Entry& e = *spot.entry;
        const Item& item = *e.item;
        // Placeholder art gets a reddish id in place of the dark green one, so it stands out on a
        // full sheet.
        const std::uint32_t idColour = item.art->isPlaceholder() ? 0x9A3B2E : 0x1E3A22;
        std::string info = item.art->className() + "  " + std::to_string(e.frames) + " fr  " +
                           std::to_string(e.cell.width) + "x" + std::to_string(e.cell.height);
        if (item.definition && item.definition->loops) {
            info += "  loops";
        }
        if (item.art->isPlaceholder()) {
            info += "  placeholder";
        }
        if (!spot.row) {
            drawFrame(e, 0, spot.x, spot.y);
            const double h = e.cell.height * e.scale;
            text(sheet, item.id, spot.x, spot.y + h + 3, 11, idColour, true);
            text(sheet, info, spot.x, spot.y + h + 18, 8, 0x4A4238);
            continue;
        }
        sheet.fillRect({0, spot.y, double(SHEET_WIDTH), 1}, 0xFFBFB7A6);
        text(sheet, item.id, 10, spot.y + 6, 13, idColour, true);
        text(sheet, info, 10, spot.y + 24, 9, 0x4A4238);
        // Cells wider than 400 show just their first frame.
        const int samples = std::min(e.frames, e.cell.width > 400 ? 1 : SAMPLES);
        double fx = LABEL_WIDTH;
        for (int k = 0; k < samples; ++k) {
            // Spreads the samples evenly and includes both the first and last frame: 30 frames
            // give 0, 4, 8, 12, 17, 21, 25 and 29. The single-sample case is separate because it
            // would divide by zero.
            const int index = samples == 1 ? 0 : int(std::lround(double(k) * (e.frames - 1) / (samples - 1)));
            const double w = e.cell.width * e.scale;
            // Frames that would cross the right edge are left out. At zoom 4 a 65-wide cell takes
            // 260, so five of the eight samples fit.
            if (fx + w > SHEET_WIDTH) {
                break;
            }
            drawFrame(e, index, fx, spot.y + 6);
            text(sheet, std::to_string(index), fx + 2, spot.y + 6, 8, 0xFFFFFF);
            fx += w + 8;
        }
    }
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

// The bytes a definition's sheet takes after conversion with merging.
std::size_t sheetBytes(const AnimationConfig& source, const ArtResource& art, int& cells)
{
    // Works on a copy because the conversion stores its sheet in the definition it is given, and
    // the caller's map must stay as loaded.
    AnimationConfig d = source;
    d.assetClass = art;
    const std::string& type = d.assetType;
    if (type == AssetTypes::MOVIECLIP_AS_BITMAP && !d.useExternalBitmap) {
        AnimationUtils::createSpriteSheetFromMovieClip(d);
        if (!d.spriteSheet) {
            cells = 0;
            return 0;
        }
        // Counted from the converted sheet's width, not from the configured frame count, so merged
        // frames are not counted twice. A sheet 650 wide with 65x65 frames has 10 cells and takes
        // 169,000 bytes.
        cells = d.spriteSheet->width() / std::max(1, d.frameWidth);
        return std::size_t(cells) * std::size_t(d.frameWidth) * std::size_t(d.frameHeight) * 4;
    }
    if (type == AssetTypes::EXTERNAL_IMAGE || type == AssetTypes::COMPLEX_SPRITESHEET || d.useExternalBitmap) {
        // These definitions already have a finished image, so it is looked up by asset class name,
        // or by type when that is empty. The whole image is counted, including any part no cell
        // covers.
        const ArtResource& image = resolve(d.assetClassName.empty() ? d.type : d.assetClassName);
        const auto bitmap = image.makeBitmap();
        cells = bitmap->width() / std::max(1, d.frameWidth);
        return std::size_t(bitmap->width()) * std::size_t(bitmap->height()) * 4;
    }
    cells = 0;
    return 0; // a live clip keeps no sheet
}

// The side meadows of the three regions, each over the shared backdrop, at half size.
void writeMargins(const std::string& path)
{
    using Region = BackgroundDrawer::Region;
    const int w = BackgroundDrawer::WIDTH / 2, h = BackgroundDrawer::HEIGHT / 2;
    platform::BitmapData sheet(3 * w, h, false, 0xFFFFFFFF);
    int k = 0;
    for (const Region region : {Region::Forest, Region::Farmland, Region::Town}) {
        // Halves the picture and moves it to column k, so the regions stand side by side in the
        // order listed.
        const platform::Matrix at{0.5, 0, 0, 0.5, double(k * w), 0};
        sheet.draw(*std::make_shared<platform::Bitmap>(BackgroundDrawer::staticPicture()), &at);
        sheet.draw(*std::make_shared<platform::Bitmap>(BackgroundDrawer::margins(region)), &at);
        ++k;
    }
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

} // namespace

constexpr const char* USAGE = "usage: art-sheet OUT_DIR [--config FILE] [--only ID,ID... [--zoom N]]\n"
                              "  Writes the contact sheets, the sample board and the other sheets into OUT_DIR\n"
                              "  and prints the sprite-sheet memory.\n"
                              "  --config FILE  the movie-clip definitions (default: app/config.xml of the source tree)\n"
                              "  --only IDS     only a close-up sheet of these ids (comma separated), as focus.png\n"
                              "  --zoom N       the close-up's scale (default 4)\n";

// Returns 2 for bad arguments, before anything is written, and 0 after help, a close-up or a full
// run.
int main(int argc, char** argv)
{
    std::string out;
    // The default path comes from a build-time macro, so it does not depend on the folder the
    // program is started from.
    std::string configPath = std::string(ZZ_SOURCE_DIR) + "/app/config.xml";
    std::vector<std::string> only;
    double zoom = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        const bool takesValue = arg == "--config" || arg == "--only" || arg == "--zoom";
        // Checked before the branches below advance i, so that none of them reads past the last
        // argument.
        if (takesValue && i + 1 >= argc) {
            std::fprintf(stderr, "art-sheet: %s needs a value\n%s", arg.c_str(), USAGE);
            return 2;
        }
        if (arg == "--config") {
            configPath = argv[++i];
        } else if (arg == "--only") {
            std::string list = argv[++i];
            // A search that finds no comma is cut to the list's length, which makes the last id
            // end there. For "a,b" the start goes 0, 2, 4 and the loop ends. Empty parts are kept
            // as empty ids.
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                only.push_back(list.substr(at, comma - at));
                at = comma + 1;
            }
        } else if (arg == "--zoom") {
            char* end = nullptr;
            zoom = std::strtod(argv[++i], &end);
            // Rejects text with no number, trailing characters such as "4x", and values that are
            // zero, negative or NaN; the negated comparison is what catches NaN.
            if (end == argv[i] || *end != '\0' || !(zoom > 0)) {
                std::fprintf(stderr, "art-sheet: --zoom needs a positive number\n%s", USAGE);
                return 2;
            }
        } else if (arg.starts_with("-") || !out.empty()) {
            std::fprintf(stderr, "art-sheet: unknown argument %s\n%s", arg.c_str(), USAGE);
            return 2;
        } else {
            out = arg;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "art-sheet: no output folder\n%s", USAGE);
        return 2;
    }
    std::filesystem::create_directories(out);
    // Has to come before the first resolve call, which falls back to this registry.
    ZozizavMovieSpriteAssets::instance().init();
    const auto definitions = readDefinitions(configPath);

    // Group the registry's ids into sheets: the board's by group, the others by family and group.
    std::map<std::string, std::vector<Item>> sheets;
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        Item item{e.id, e.group, std::string(e.family), &resolve(e.id), std::nullopt};
        if (const auto it = definitions.find(e.id); it != definitions.end()) {
            item.definition = it->second;
        }
        std::string sheet;
        if (e.family == "board") {
            const std::string f = e.group;
            // Related board groups share a sheet; a group not named here gets one of its own.
            sheet = (f == "piece" || f == "blueprint" || f == "cracking" || f == "marker") ? "board-pieces"
                    : (f == "building" || f == "prop")                                   ? "board-buildings"
                    : (f == "tree" || f == "bush" || f == "ground")                      ? "board-plants"
                    : (f == "water" || f == "road")                                       ? "board-water-roads"
                                                                                           : "board-" + f;
        } else {
            sheet = std::string(e.family) + "-" + e.group;
            // The sheet name becomes a file name, so spaces are replaced.
            std::replace(sheet.begin(), sheet.end(), ' ', '-');
        }
        sheets[sheet].push_back(std::move(item));
    }
    // These pictures get a hand-made definition: one 65x65 frame with its origin at 32,32, the
    // middle pixel. writeSheet dereferences the art pointer, so each name in classOnly must be
    // known to findBoardArt.
    for (const std::string& name : BoardArt::classOnly()) {
        Item item{name, "marker", "board", findBoardArt(name), std::nullopt};
        item.definition = AnimationConfig{};
        item.definition->frameWidth = 65;
        item.definition->frameHeight = 65;
        item.definition->offsetX = 32;
        item.definition->offsetY = 32;
        item.definition->frames = 1;
        sheets["board-pieces"].push_back(std::move(item));
    }
    if (!only.empty()) {
        std::vector<Item> picked;
        // Keeps the order the ids were given in, and an id given twice appears twice. An id found
        // on no sheet is skipped without a message.
        for (const std::string& id : only) {
            for (const auto& [name, items] : sheets) {
                for (const Item& item : items) {
                    if (item.id == id) {
                        picked.push_back(item);
                    }
                }
            }
        }
        writeSheet(out + "/focus.png", "focus", picked, zoom);
        return 0;
    }
    for (const auto& [name, items] : sheets) {
        writeSheet(out + "/" + name + ".png", name, items);
    }

    // Memory of every defined sheet, and how long the board's take to convert.
    std::size_t total = 0;
    std::map<std::string, std::size_t> byFamily;
    double boardMs = 0;
    std::vector<std::pair<std::size_t, std::string>> lines;
    for (const auto& [id, d] : definitions) {
        int cells = 0;
        const auto started = std::chrono::steady_clock::now();
        const std::size_t bytes = sheetBytes(d, resolve(id), cells);
        // The time covers the id lookup as well as the conversion, and is added up only for the
        // board family.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        const ArtFamilies::Entry* family = ArtFamilies::find(id);
        // A configured id that belongs to no art family is still counted, under "other".
        const std::string name = family ? std::string(family->family) : "other";
        byFamily[name] += bytes;
        boardMs += name == "board" ? ms : 0;
        total += bytes;
        char line[160];
        // snprintf cuts a line that would overflow the buffer, so long ids cannot write past it.
        std::snprintf(line, sizeof line, "%-34s %-30s %4d cells %4dx%-4d %9.2f MB", id.c_str(), d.assetType.c_str(),
                      cells, d.frameWidth, d.frameHeight, double(bytes) / (1024.0 * 1024.0));
        // The byte count is kept beside the text so the lines can be sorted by size, largest
        // first.
        lines.emplace_back(bytes, line);
    }
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("\nSprite-sheet memory at global scale 1 (cells x frame width x frame height x 4 bytes):\n");
    for (const auto& [bytes, line] : lines) {
        std::printf("  %s\n", line.c_str());
    }
    for (const auto& [name, bytes] : byFamily) {
        std::printf("  %s art: %.2f MB\n", name.c_str(), double(bytes) / (1024.0 * 1024.0));
    }
    std::printf("Total: %.2f MB in %zu definitions\n", double(total) / (1024.0 * 1024.0), definitions.size());
    std::printf("Converting the board's sheets took %.0f ms here (wall clock, this machine).\n", boardMs);

    // SampleBoard asks for each picture by id and frame index and gets back a rendered bitmap. The
    // lambda holds definitions by reference, so it must not be kept after main ends.
    SampleBoard::render(out + "/sample-board.png", [&](const std::string& id, int index) {
        Item item{id, "", "", &resolve(id), std::nullopt};
        if (const auto it = definitions.find(id); it != definitions.end()) {
            item.definition = it->second;
        } else if (item.art->kind() == ArtResource::Kind::Clip) {
            // Pictures made by class are centred on their origin.
            item.definition = AnimationConfig{};
            item.definition->frameWidth = item.definition->frameHeight = 65;
            item.definition->offsetX = item.definition->offsetY = 32;
        }
        ArtFrames::Cell cell = cellOf(item);
        if (item.art->kind() == ArtResource::Kind::Bitmap && item.definition) {
            // An image shows whole.
            const auto image = item.art->makeBitmap();
            // Replaces only the width and height; the offset and scale still come from the
            // definition.
            cell.width = image->width();
            cell.height = image->height();
        }
        return ArtFrames::render(*item.art, index, cell);
    });
    writeMargins(out + "/board-margins.png");
    ActorSheets::write(out);
    CharacterSheets::render(out);
    ScreenSheets::render(out, resolve);
    return 0;
}
