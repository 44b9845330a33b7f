/*
 * Draws the screen art twice over: as contact sheets of single animations and as mock-ups of whole
 * screens. Context turns an id into its art, cell size and frame count, whichever family it
 * belongs to, and each picture gets its frames from there. writeRows and radioGrid paste those
 * frames straight onto a bitmap, while the mock-ups collect them in a Scene that is drawn when
 * write is called. render has to register the game's fonts before the first mock-up; focus needs
 * none of them.
 */
#include "ScreenSheets.hpp"

#include "art/ArtLibrary.hpp"
#include "art/actors/ActorArt.hpp"
#include "art/characters/CharacterArt.hpp"
#include "art/kit/ArtFrames.hpp"
#include "art/screens/MenuDrawer.hpp"
#include "art/screens/ScreenArt.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/PngCapture.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextField.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationConfig.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

using namespace zozizav;
using platform::Bitmap;
using platform::BitmapData;

namespace ScreenSheets {

namespace {

constexpr int SHEET_WIDTH = 1700;
constexpr int LABEL_WIDTH = 230;

// art, cell and frames each search the sources one after another and stop at the first that knows
// the id. Keep their order in step, or an id known to two sources could be drawn with one's art
// and the other's size.
struct Context {
    // Last resort of art, called when none of the art families nor ArtLibrary has the id.
    Resolve resolve;
    std::map<std::string, AnimationConfig> definitions;

    const ArtResource& art(const std::string& id) const
    {
        if (const ArtResource* drawn = findScreenArt(id)) {
            return *drawn;
        }
        // The farmer, the boss and the actors are drawn by their own families' art.
        if (const ArtResource* drawn = findCharacterArt(id)) {
            return *drawn;
        }
        if (const ArtResource* drawn = findActorArt(id)) {
            return *drawn;
        }
        if (ArtLibrary::has(id)) {
            return ArtLibrary::get(id); // made by class, not through the registry
        }
        return resolve(id);
    }
    // Gives the cell in which the id is rendered. A source that sets just width and height leaves
    // offsets and scale at the Cell defaults; the config definitions are the one source here that
    // sets the scale.
    ArtFrames::Cell cell(const std::string& id) const
    {
        ArtFrames::Cell c;
        if (const auto* l = ScreenArt::layout(id)) {
            c.width = l->width;
            c.height = l->height;
            c.offsetX = l->offsetX;
            c.offsetY = l->offsetY;
            return c;
        }
        // The bar's size comes from MenuDrawer's constants and is used when there is no layout for
        // it.
        if (id == "preloadBar") {
            c.width = MenuDrawer::BAR_WIDTH;
            c.height = MenuDrawer::BAR_HEIGHT;
            return c;
        }
        for (const auto& d : CharacterArt::definitions()) {
            if (d.id == id) {
                c.width = d.width;
                c.height = d.height;
                return c;
            }
        }
        if (const auto* a = ActorArt::clip(id)) {
            c.width = a->width;
            c.height = a->height;
            return c;
        }
        if (const auto it = definitions.find(id); it != definitions.end()) {
            // A definition without a usable size still yields a cell of at least 1x1.
            c.width = std::max(1, it->second.frameWidth);
            c.height = std::max(1, it->second.frameHeight);
            c.offsetX = it->second.offsetX;
            c.offsetY = it->second.offsetY;
            c.scale = it->second.scaleForBitmapConversion;
            return c;
        }
        // Nothing knows the id itself, so its art's class name is matched against the library
        // entries. If that fails as well, the default cell is returned.
        const std::string cls = art(id).className();
        for (const ArtLibrary::Entry& e : ArtLibrary::entries()) {
            if (cls == e.className) {
                c.width = e.width;
                c.height = e.height;
            }
        }
        return c;
    }
    int frames(const std::string& id) const
    {
        if (const auto* l = ScreenArt::layout(id)) {
            return l->frames;
        }
        for (const auto& d : CharacterArt::definitions()) {
            if (d.id == id) {
                return d.frames;
            }
        }
        if (const auto* a = ActorArt::clip(id)) {
            return a->frames;
        }
        // A definition that gives no positive frame count is passed over, and the art is asked
        // instead.
        if (const auto it = definitions.find(id); it != definitions.end() && it->second.frames > 0) {
            return it->second.frames;
        }
        return ArtFrames::frameCount(art(id));
    }
    std::shared_ptr<BitmapData> frame(const std::string& id, int index) const
    {
        // An index past the end gives the last frame: 20 on a 10-frame clip draws frame 9. The
        // inner max keeps the upper bound at 0 or more, as std::clamp requires, even when the
        // count is 0. radioGrid relies on this by asking every picture for the same frame.
        return ArtFrames::render(art(id), std::clamp(index, 0, std::max(0, frames(id) - 1)), cell(id));
    }
};

// Reads the animation definitions that Context falls back on for sizes and frame counts, keyed by
// type.
std::map<std::string, AnimationConfig> readDefinitions()
{
    std::map<std::string, AnimationConfig> out;
    pugi::xml_document doc;
    const std::string path = std::string(ZZ_SOURCE_DIR) + "/app/config.xml";
    // A missing or malformed file gives an empty map and no error; Context then goes on to its
    // next source.
    if (!doc.load_file(path.c_str())) {
        return out;
    }
    for (const auto& section : doc.child("config").children("movieclips")) {
        // The XPath finds animation nodes at any depth below a movieclips section.
        for (const auto& node : section.select_nodes(".//animation")) {
            AnimationConfig d;
            d.loadFromXML(node.node());
            // If a type occurs twice, the later definition replaces the earlier one.
            out[d.type] = d;
        }
    }
    return out;
}

// Builds a text field without drawing it. With a width the field is a fixed box, which centring
// needs; with width 0 it grows to the right from its position.
std::shared_ptr<platform::TextField> label(const std::string& s, double size, std::uint32_t colour, bool bold,
                                           double width = 0, bool centred = false,
                                           int face = platform::Fonts::SYSTEM)
{
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = size;
    format.color = colour;
    // Bold is kept for the system face alone; the game's faces are used as registered, whatever
    // the caller asks for.
    format.bold = bold && face == platform::Fonts::SYSTEM;
    format.font = face;
    // As the game's text sets the poster face.
    format.letterSpacing = face == PipeText::TURNPIKE ? PipeText::condensedSpacing(int(size)) : 0;
    if (centred) {
        format.align = platform::TextAlign::Center;
    }
    field->setDefaultTextFormat(format);
    if (width > 0) {
        field->setWidth(width);
        // Room for about two lines: size 11 gives 26 px. Scene::say enlarges it for wrapped text.
        field->setHeight(size * 2 + 4);
    } else {
        field->setAutoSize(platform::TextFieldAutoSize::Left);
    }
    field->setText(s);
    return field;
}

// Draws a caption straight onto a contact sheet in the system face, so it works before any game
// font is registered.
void text(BitmapData& sheet, const std::string& s, double x, double y, double size, std::uint32_t colour,
          bool bold = false)
{
    auto field = label(s, size, colour, bold);
    const platform::Matrix at = platform::Matrix::translation(x, y);
    sheet.draw(*field, &at);
}

void checker(BitmapData& sheet, double x, double y, double w, double h, double tile)
{
    for (double ty = 0; ty < h; ty += tile) {
        for (double tx = 0; tx < w; tx += tile) {
            const bool odd = (int(tx / tile) + int(ty / tile)) % 2 == 1;
            sheet.fillRect({x + tx, y + ty, std::min(tile, w - tx), std::min(tile, h - ty)},
                           odd ? 0xFF8A8C80 : 0xFFA3A597);
        }
    }
}

// A sheet of rows: each id with its sampled frames, scaled to fit.
void writeRows(const Context& ctx, const std::string& path, const std::string& title,
               const std::vector<std::string>& ids, int samples, double zoom = 0)
{
    // Holds what the first pass worked out, so that the drawing pass uses exactly the scale and
    // height the sheet was sized for.
    struct Row {
        std::string id;
        ArtFrames::Cell cell;
        int frames;
        double scale;
        int height;
    };
    std::vector<Row> rows;
    int height = 50;
    for (const std::string& id : ids) {
        Row row{id, ctx.cell(id), ctx.frames(id), 1, 0};
        const int side = std::max(row.cell.width, row.cell.height);
        // Without a zoom the longer side decides: 24 px is shown at 3, 65 px at 2, 200 px at 1 and
        // anything above 240 px at 0.6.
        row.scale = zoom > 0 ? zoom : side <= 30 ? 3.0 : side <= 90 ? 2.0 : side <= 240 ? 1.0 : 0.6;
        const int shown = std::min(row.frames, samples);
        // The scale at which the shown frames fill the 1460 px beside the labels. Six frames of a
        // 1024 px cell give 1460 / (6 * 1032), about 0.24.
        const double fit = double(SHEET_WIDTH - LABEL_WIDTH - 10) / (shown * (row.cell.width + 8));
        // Fitting can lower the scale but never raise it, and it limits an explicit zoom as well.
        // The limit itself does not go below 0.2.
        row.scale = std::min(row.scale, std::max(0.2, fit));
        row.height = std::max(50, int(row.cell.height * row.scale) + 14);
        height += row.height;
        rows.push_back(row);
    }
    BitmapData sheet(SHEET_WIDTH, height + 10, false, 0xFFE9E4D8);
    text(sheet, title, 12, 10, 20, 0x2A231F, true);
    int y = 50;
    for (const Row& row : rows) {
        const ArtResource& art = ctx.art(row.id);
        sheet.fillRect({0, double(y), double(SHEET_WIDTH), 1}, 0xFFBFB7A6);
        // The name is red when the art is a placeholder and green otherwise.
        text(sheet, row.id, 10, y + 6, 13, art.isPlaceholder() ? 0x9A3B2E : 0x1E3A22, true);
        const auto* l = ScreenArt::layout(row.id);
        std::string info = art.className() + "  " + std::to_string(row.frames) + " fr  " +
                           std::to_string(row.cell.width) + "x" + std::to_string(row.cell.height);
        // The loops and live flags are taken from the screen layouts, so rows of other families
        // show neither.
        if (l) {
            info += std::string(l->loops ? "  loops" : "") + (l->live ? "  live" : "");
        }
        text(sheet, info, 10, y + 24, 10, 0x4A4238);
        const int shown = std::min(row.frames, samples);
        double x = LABEL_WIDTH;
        for (int k = 0; k < shown; ++k) {
            // Spreads the samples over the clip with both ends included: 8 of 20 frames are 0, 3,
            // 5, 8, 11, 14, 16 and 19. One frame is a separate case to avoid dividing by zero.
            const int index = shown == 1 ? 0 : int(std::lround(double(k) * (row.frames - 1) / (shown - 1)));
            const auto image = ctx.frame(row.id, index);
            const double w = row.cell.width * row.scale, h = row.cell.height * row.scale;
            // The squares grow with an enlarged frame but stay at 8 px for a shrunken one, where
            // they would otherwise become too fine to see.
            checker(sheet, x, y + 7, w, h, 8 * std::max(1.0, row.scale));
            auto bitmap = std::make_shared<Bitmap>(image, row.scale < 1);
            const platform::Matrix at{row.scale, 0, 0, row.scale, x, double(y + 7)};
            sheet.draw(*bitmap, &at);
            if (shown > 1) {
                text(sheet, std::to_string(index), x + 2, y + 7, 8, 0xFFFFFF);
            }
            x += w + 8;
        }
        y += row.height;
    }
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

// --- pictures of whole screens ---

class Scene {
public:
    // Keeps a reference to ctx and not a copy, so the context must outlive the scene. The image
    // starts as a plain background; nothing else reaches it until write.
    Scene(const Context& ctx, int w, int h, std::uint32_t background)
        : _ctx(ctx), _image(std::make_shared<BitmapData>(w, h, false, background)),
          _root(std::make_shared<platform::Sprite>())
    {
    }
    /// Frame `index` of `id` with its cell's top-left at (x, y).
    std::shared_ptr<Bitmap> put(const std::string& id, int index, double x, double y, double scale = 1,
                                platform::DisplayObjectContainer* into = nullptr)
    {
        // The new bitmap becomes the last child of its parent and so covers what was put there
        // before: the order of calls is the stacking order. It is returned so that callers can
        // change it further, as the stretched edges in mockPause do.
        auto bitmap = std::make_shared<Bitmap>(_ctx.frame(id, index), true);
        bitmap->setPosition(x, y);
        bitmap->setScale(scale);
        (into ? into : _root.get())->addChild(bitmap);
        return bitmap;
    }
    /// The same with the cell centred on (x, y).
    std::shared_ptr<Bitmap> centred(const std::string& id, int index, double x, double y, double scale = 1)
    {
        const auto c = _ctx.cell(id);
        return put(id, index, x - c.width * scale / 2, y - c.height * scale / 2, scale);
    }
    // The colour has no alpha byte; opacity is the separate last argument. Like put, it lands on
    // top of what is already there.
    void rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1)
    {
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics().beginFill(rgb, alpha);
        shape->graphics().drawRect(x, y, w, h);
        shape->graphics().endFill();
        _root->addChild(shape);
    }
    /// Text in one of the game's faces, the display face unless another is named.
    void say(const std::string& s, double x, double y, double size, std::uint32_t colour, double width = 0,
             bool centred = false, int face = PipeText::TURNPIKE)
    {
        // The bold flag has an effect when face is the system one; label drops it for the others.
        auto field = label(s, size, colour, true, width, centred, face);
        field->setPosition(x, y);
        if (width > 0) {
            field->setMultiline(true);
            field->setWordWrap(true);
            // Replaces the two-line height from label with six times the text size, so that
            // wrapped lines have room.
            field->setHeight(size * 6);
            field->setText(s); // laid out again, wrapped
        }
        _root->addChild(field);
    }
    platform::Sprite& root() { return *_root; }
    // Draws the whole tree into the image in one step, so anything added to the scene afterwards
    // is missing from the file.
    void write(const std::string& path)
    {
        _image->draw(*_root);
        if (platform::writePng(*_image, path)) {
            std::printf("wrote %s\n", path.c_str());
        }
    }

private:
    const Context& _ctx;
    std::shared_ptr<BitmapData> _image;
    std::shared_ptr<platform::Sprite> _root;
};

// Adds the top bar to a scene that already holds its background and board. The piece panel comes
// before UIBar and the truck, pause button and texts after it, because later items cover earlier
// ones.
void hud(Scene& s, const std::string& levelName, const std::string& speech)
{
    // The piece panel lies beneath the bar: its two backdrops and its pieces.
    s.rect(59, 30.5, 284, 75, 0x1F3A4B);
    s.rect(316, 30.5, 268, 75, 0x787944);
    const char* blueprints[] = {"blueprint_horizontal", "blueprint_TopRight", "blueprint_vertReservoir",
                                "blueprint_bottomLeft"};
    // The step is 49.475: a 65 px tile at 0.715 is 46.475 wide, plus a gap of 3.
    const double previewX[] = {62, 111.475, 160.95, 210.425};
    for (int k = 0; k < 4; ++k) {
        s.put(blueprints[k], 0, previewX[k], 35.5, 0.715);
    }
    const char* pieces[] = {"bend2", "horizontal", "vertical", "horizontalResevoir"};
    for (int k = 0; k < 4; ++k) {
        // Full-size pieces stand 66 px apart, one 65 px tile and a 1 px gap.
        s.put(pieces[k], 0, 318 + 66 * k, 35.5);
    }
    s.put("UIBar", 0, 0, 0);
    // The truck in its window, three pieces loaded.
    auto truck = std::make_shared<platform::Sprite>();
    // The sprite itself stays at the origin, so the truck, its load and the mask can all be given
    // in screen coordinates.
    s.root().addChild(truck);
    s.put("dumpTruck", 0, 675, 22.5, 1, truck.get());
    auto bars = std::make_shared<platform::Shape>();
    // Three bars 7.5 px wide at x = 681.5, 689.5 and 697.5, half a pixel apart.
    for (int k = 0; k < 3; ++k) {
        bars->graphics().beginFill(0xBC9241);
        bars->graphics().drawRect(675 + 6.5 + 8 * k, 22.5 + 3, 7.5, 17);
        bars->graphics().endFill();
    }
    // Added to the truck's sprite after the truck, so the load lies over it and is masked together
    // with it.
    truck->addChild(bars);
    auto mask = std::make_shared<platform::Shape>();
    mask->graphics().beginFill(0);
    // The visible window runs from x = 609 to 872 and from y = 9 to 114.
    mask->graphics().drawRect(609, 9, 263, 105);
    mask->graphics().endFill();
    s.root().addChild(mask);
    truck->setMask(mask);
    s.put("pauseUp", 0, 925, 35);
    // The 65 px box is there to centre the level name below the pause button.
    s.say("LEVEL " + levelName, 917, 85, 11, 0x7D7E68, 65, true, PipeText::HELVETICA_BOLD);
    s.put("triangleofcolour", 0, 320, 104);
    s.say(speech, 330, 99, 16, 0xBA7B34);
}

// Builds a play screen from back to front: background, checker, tiles, leak and actors, HUD, then
// the two characters and the speech bubble with its text.
void samplePlay(const Context& ctx, const std::string& path)
{
    Scene s(ctx, 1024, 768, 0xFF000000);
    s.put("backgroundStatic", 0, 0, 16);
    // The board: its checker, then terrain, pieces, fills, effects and actors.
    const double gx = 155, gy = 120, t = 65;
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 11; ++i) {
            s.rect(gx + i * t, gy + j * t, t, t, (i + j) % 2 ? 0x787944 : 0x717240);
        }
    }
    // i is the column and j the row. The array order is the drawing order, which matters where two
    // entries share a tile: at column 0, row 4 the fill comes after the start marker and lies over
    // it.
    struct Tile {
        int i, j;
        const char* id;
        int frame;
    };
    const Tile tiles[] = {
        {0, 0, "TREE_2", 0},
        {1, 0, "TREE_1", 0},
        {0, 1, "BUSH_1", 0},
        {4, 0, "TerrainBarn1", 0},
        {5, 0, "TerrainSilo", 0},
        {9, 1, "TREE_3", 0},
        {10, 1, "TREE_2", 0},
        {8, 7, "TerrainHouse", 0},
        {9, 7, "bungalow", 0},
        {2, 6, "WATER_1", 0},
        {3, 6, "WATER_1", 0},
        {2, 7, "WATER_1", 0},
        {0, 4, "startMarker", 0},
        {0, 4, "horizontalFillRight", 62},
        {1, 4, "horizontalFillRight", 62},
        {2, 4, "bendFillLeftToDown", 62},
        {2, 5, "verticalFillDown", 30},
        {3, 4, "horizontal", 0},
        {6, 3, "pipeBuildBhorizontal", 12},
        {10, 9, "TREE_4", 0},
        {7, 8, "CornTerrain", 0},
        {6, 8, "CornTerrain", 0},
    };
    for (const Tile& tile : tiles) {
        s.put(tile.id, tile.frame, gx + tile.i * t, gy + tile.j * t);
    }
    // Effects and actors use the same grid sums as the tiles: column 2, row 5 is at x = 285, y =
    // 445.
    s.put("gasleaksmallTransparent", 40, gx + 2 * t, gy + 5 * t);
    s.put("hippieprotest", 3, gx + 5 * t, gy + 5 * t);
    s.put("signguy01protest", 5, gx + 6 * t, gy + 5 * t);
    s.put("Cowgrazing", 2, gx + 7 * t, gy + 2 * t);
    s.put("vandalvandalize", 4, gx + 4 * t, gy + 3 * t);
    hud(s, "07", "GAS IN: 12");
    // The farmer and the boss with the farmer's bubble.
    s.put("farmerangry02", 0, 19, 508);
    s.put("repneutral00", 0, 880, 500);
    // The last frame shows the bubble fully formed. The max keeps the index at 0 if the clip
    // reports no frames.
    const int bubble = std::max(0, ctx.frames("SpeechBubble") - 1);
    // The farmer's position plus the bubble's offset from him, the same 115 and -75 that
    // placedSheet in CharacterSheets uses. It comes to (134, 433).
    s.put("SpeechBubble", bubble, 19 + 115, 508 - 75);
    // Starts 55 px right of and 20 px below the bubble's corner and wraps within 130 px.
    s.say("Watch where you lay that pipe, my cows graze there!", 19 + 115 + 55, 508 - 75 + 20, 9, 0x3B0F00, 130, true);
    s.write(path);
}

void mockPause(const Context& ctx, const std::string& path)
{
    Scene s(ctx, 1024, 768, 0xFF2B3A2A);
    s.put("backgroundStatic", 0, 0, 16);
    hud(s, "07", "");
    // Half-transparent black over the whole screen. It has to follow the background and HUD it
    // dims and precede the panel, which stays at full brightness.
    s.rect(0, 0, 1024, 768, 0, 0.5);
    const auto panel = ctx.cell("pausepanel");
    // Centres the panel on the 1024x768 screen.
    const double px = 512 - panel.width / 2.0, py = 384 - panel.height / 2.0;
    s.put("pausepanel", 0, px, py);
    const char* captions[] = {"Resume", "Sound Off", "Music Off", "Restart", "Quit"};
    const auto backer = ctx.cell("pausepanelbuttonbackerneutral");
    for (int row = 0; row < 5; ++row) {
        // The rows are 75 px apart, so the five buttons start 55, 130, 205, 280 and 355 px below
        // the panel's top.
        const double bx = px + 100, by = py + 55 + 75 * row;
        // Row 2 is shown pressed, to have both button states in one picture.
        s.put(row == 2 ? "pausepanelbuttonbackerpressed" : "pausepanelbuttonbackerneutral", 0, bx, by);
        s.say(captions[row], bx + 10, by + backer.height / 2.0 - 12.5 + 4, 11,
              row == 1 || row == 2 ? 0xFFFFFF : 0xA97A37, backer.width - 20, true);
    }
    // The focus frame on Resume.
    const double fx = px + 100, fy = py + 55, fw = backer.width, fh = backer.height;
    // One corner's size stands for all four, and further down topMiddle and middleLeft stand for
    // their opposite edges. The pieces have to match in size for the frame to close.
    const auto corner = ctx.cell("topLeft");
    s.put("topLeft", 0, fx, fy);
    s.put("topRight", 0, fx + fw - corner.width, fy);
    s.put("bottomLeft", 0, fx, fy + fh - corner.height);
    s.put("bottomRight", 0, fx + fw - corner.width, fy + fh - corner.height);
    const auto edge = ctx.cell("topMiddle");
    const auto side = ctx.cell("middleLeft");
    // Scaling keeps the bitmap's top-left in place, so x and y are where the stretched edge
    // begins.
    auto stretch = [&](const std::string& id, double x, double y, double sx, double sy) {
        auto b = s.put(id, 0, x, y);
        b->setScaleX(sx);
        b->setScaleY(sy);
    };
    // Fills the gap between the corners: with a 200 px button, 20 px corners and a 10 px edge
    // piece the factor is 160 / 10 = 16. The frame's middle piece is not drawn, which leaves the
    // caption uncovered.
    stretch("topMiddle", fx + corner.width, fy, (fw - 2 * corner.width) / edge.width, 1);
    stretch("bottomMiddle", fx + corner.width, fy + fh - edge.height, (fw - 2 * corner.width) / edge.width, 1);
    stretch("middleLeft", fx, fy + corner.height, 1, (fh - 2 * corner.height) / side.height);
    stretch("middleRight", fx + fw - side.width, fy + corner.height, 1, (fh - 2 * corner.height) / side.height);
    s.write(path);
}

// Draws the end-of-level card for a win or a loss; won selects the pictures, faces, stars and
// buttons. All parts of the card are placed from its corner (cx, cy).
void mockScoreCard(const Context& ctx, const std::string& path, bool won)
{
    Scene s(ctx, 1024, 768, 0xFF3A4A3A);
    s.put("backgroundStatic", 0, 0, 16);
    const double cx = 225, cy = 153;
    // The radio picture goes in before the card, so the card's art lies over it.
    s.put(won ? "RCanim10lonefarm" : "RCanim09bomberlessexplosion", 10, cx + 18, cy + 228);
    s.put(won ? "scoreBackground" : "scoreBackgroundLose", 0, cx, cy);
    s.say("LEVEL", cx + 15, cy + 53, 16, 0, 90);
    s.say("07", cx + 105, cy + 18, 48, 0);
    s.put("scoreCardBoss", 0, cx + 31, cy + 102);
    // The faces sit 3 px right of the farmer's window and, for the boss, 2 px left of and 8 px
    // above his, the same offsets as in CharacterSheets::portraitSheet. Here they are drawn
    // without the window mask.
    s.put(won ? "farmerneutral00" : "farmerangry04", 0, cx + 34, cy + 102, 0.6);
    s.put("scoreCardBoss", 0, cx + 304, cy + 102);
    s.put(won ? "repangry02" : "repangry04", 0, cx + 302, cy + 94, 0.6);
    const auto star = ctx.cell("scoreStar");
    // The last frame of the star is the lit one and frame 0 the unlit one.
    const int lit = ctx.frames("scoreStar") - 1;
    for (int k = 0; k < 3; ++k) {
        // A win lights all three stars on the left and two on the right; a loss lights none.
        s.put("scoreStar", won && k < 3 ? lit : 0, cx + 106 + 62 * k, cy + 171);
        s.put("scoreStar", won && k < 2 ? lit : 0, cx + 374 + 62 * k, cy + 171);
    }
    (void)star;
    const char* buttons[] = {"Restart", "Continue", "Level Select"};
    const int n = won ? 3 : 2;
    const auto backer = ctx.cell("pausepanelbuttonbackerneutral");
    // The buttons are centred as a group: three of 200 px with 12 px gaps take 624, so the first
    // starts at 512 - 312 = 200.
    const double gap = 12, total = n * backer.width + (n - 1) * gap;
    for (int k = 0; k < n; ++k) {
        const double bx = 512 - total / 2 + k * (backer.width + gap), by = 700;
        s.put("pausepanelbuttonbackerneutral", 0, bx, by);
        // A loss has two buttons, Restart and Level Select, so its second one skips over Continue.
        s.say(won || k == 0 ? buttons[k] : buttons[2], bx + 10, by + backer.height / 2.0 - 8.5, 11, 0xFFFFFF,
              backer.width - 20, true);
    }
    s.write(path);
}

// page counts from 0 and indexes the three-entry tables directly, so it must be 0, 1 or 2. The
// background ids count from 1.
void mockLevelSelect(const Context& ctx, const std::string& path, int page)
{
    Scene s(ctx, 1024, 768, 0xFF26302A);
    s.put("levelSelectBackground" + std::to_string(page + 1), 0, 41, 64);
    const char* regions[] = {"REGION ONE: ", "REGION TWO: ", "REGION THREE: "};
    const char* names[] = {"FOREST", "FARMLAND", "RURAL"};
    const char* mottos[] = {"Disrespect the forest, expect some protest!",
                            "Leave farmers room to work or there'll be trouble...",
                            "If you build near houses, expect some\nserious repercussions."};
    // Made with label and not with say, because its measured width decides where the region's name
    // begins on the same line.
    auto header = label(regions[page], 20, 0x000000, true, 0, false, PipeText::TURNPIKE);
    header->setPosition(67, 145);
    s.root().addChild(header);
    s.say(names[page], 67 + header->boxWidth() - 4, 145, 20, 0xA1B25D);
    s.say(mottos[page], 67, 171, 10, 0xFFFFFF, 450, false, PipeText::HELVETICA);
    for (int i = 0; i < 8; ++i) {
        // Two rows of four: i = 5 is the second box of the lower row, at x = 300, y = 470.
        const double x = 70 + 230 * (i % 4), y = 320 + 150 * (i / 4);
        // Fixed sample states: boxes 0 to 3 are won, 4 is lost, 5 is open but not yet played, and
        // 6 and 7 are locked. The unplayed one shares the won background and differs by its
        // neutral faces and empty stars.
        const bool locked = i >= 6, lost = i == 4, fresh = i == 5;
        s.put(locked ? "levelSelectUnplayedBackground"
              : lost ? "levelSelectLostBackground"
                     : "levelSelectWonBackground",
              0, x, y);
        if (!locked) {
            s.put("levelSelectBossIcon", 0, x + 13.1, y + 37.55);
            s.put(lost ? "farmerangry04" : fresh ? "farmerneutral00" : "farmerangry02", 0, x + 13.1, y + 37.55, 0.4);
            s.put("levelSelectBossIcon", 0, x + 103.8, y + 38.55);
            // The boss's face is 4 px higher than his window, as in
            // CharacterSheets::portraitSheet; the farmer's lines up with his.
            s.put(lost ? "repangry04" : "repneutral00", 0, x + 103.8, y + 34.55, 0.4);
            // Varies the left stars over the won boxes: 1, 2, 3 and 1.
            const int score = lost || fresh ? 0 : 1 + i % 3;
            for (int k = 0; k < 3; ++k) {
                // Here frame 0 is the earned star and frame 1 the empty one, the other way round
                // from scoreStar.
                s.put("levelSelectStar", k < score ? 0 : 1, x + 12.9 + 28.25 * k, y + 96.55);
                // On the right the won boxes show 3 stars for even i and 2 for odd i.
                s.put("levelSelectStar", k < 3 - i % 2 && !lost && !fresh ? 0 : 1, x + 103.9 + 28.25 * k, y + 96.55);
            }
        }
        char name[16];
        // Levels are numbered through all pages, eight to a page: the first box of page 1 is 09
        // and the last of page 2 is 24.
        std::snprintf(name, sizeof name, "%02d", page * 8 + i + 1);
        s.say(name, x + 3, y + 2, 22, locked ? 0x868570 : lost ? 0xFFFFFF : 0x000000);
    }
    const auto backer = ctx.cell("pausepanelbuttonbackerneutral");
    // The two buttons stand either side of the screen's middle, 4 px from it each.
    const double bx = 512 - backer.width - 4;
    s.put("pausepanelbuttonbackerneutral", 0, bx, 708);
    s.say("Previous", bx + 10, 708 + backer.height / 2.0 - 8.5, 11, 0xFFFFFF, backer.width - 20, true);
    s.put("pausepanelbuttonbackerneutral", 0, 512 + 4, 708);
    s.say("Next", 516 + 10, 708 + backer.height / 2.0 - 8.5, 11, 0xFFFFFF, backer.width - 20, true);
    s.write(path);
}

// frame picks the moment of the title animation behind the buttons; Context::frame limits it to
// the clip's range.
void mockTitle(const Context& ctx, const std::string& path, int frame)
{
    Scene s(ctx, 1024, 768, 0xFF000000);
    s.put("titleAnimation", frame, 0, 0);
    const char* captions[] = {"New Game", "Level Select", "Credits"};
    const auto button = ctx.cell("mainmenuneutral");
    // The buttons start at x = 480, 620 and 760, and the middle one is drawn pressed with its
    // caption in another colour.
    for (int k = 0; k < 3; ++k) {
        const double x = 480 + 140 * k, y = 490;
        s.put(k == 1 ? "mainmenupress" : "mainmenuneutral", 0, x, y);
        // The caption box is 125 px wide, so taking off 62.5 centres it on the button.
        s.say(captions[k], x + button.width / 2.0 - 62.5, y + button.height / 2.0 - 9.5, 10,
              k == 1 ? 0xBA7B34 : 0xFFFFFF, 125, true);
    }
    s.say("v1.0.0", 0, 0, 12, 0xFFFFFF, 0, false, platform::Fonts::SYSTEM);
    s.write(path);
}

// Declared ahead because radioGrid calls it before its definition.
std::vector<std::string> idsOf(const std::vector<std::string>& families);

// Every radio picture at full size, one frame of each, four to a row.
void radioGrid(const Context& ctx, const std::string& path, int frame)
{
    const auto ids = idsOf({"RCanim"});
    const int cols = 4, cw = 300, ch = 200, gap = 10, label = 18;
    // Rounds up, so a last row that is not full still gets its space: 10 pictures need (10 + 3) /
    // 4 = 3 rows.
    const int rows = int(ids.size() + cols - 1) / cols;
    BitmapData sheet(cols * (cw + gap) + gap, rows * (ch + gap + label) + gap + 40, false, 0xFFE9E4D8);
    text(sheet, "Radio pictures, frame " + std::to_string(frame), 12, 10, 18, 0x2A231F, true);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // i % cols is the column and i / cols, a whole-number division, the row: picture 5 goes to
        // x = 320, y = 268. Each cell has a fixed 300x200 px, so a larger picture would run into
        // its neighbours.
        const double x = gap + double(i % cols) * (cw + gap), y = 40 + double(i / cols) * (ch + gap + label);
        text(sheet, ids[i], x, y, 11, 0x1E3A22, true);
        auto bitmap = std::make_shared<Bitmap>(ctx.frame(ids[i], frame));
        // The picture starts 18 px below its name.
        const platform::Matrix at = platform::Matrix::translation(x, y + label);
        sheet.draw(*bitmap, &at);
    }
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

// Returns the layout ids that begin with one of the given prefixes, in the order of the layout
// table and not of the prefixes.
std::vector<std::string> idsOf(const std::vector<std::string>& families)
{
    std::vector<std::string> out;
    for (const ScreenArt::Layout& l : ScreenArt::layouts()) {
        const std::string id = l.id;
        for (const std::string& f : families) {
            if (id.rfind(f, 0) == 0) {
                out.push_back(id);
                // Stops at the first matching prefix, so an id that fits two of them is listed
                // once.
                break;
            }
        }
    }
    return out;
}

} // namespace

// Writes the complete set of sheets and screens into outDir. The one context is shared by all of
// them and, being local here, outlives every Scene that refers to it.
void render(const std::string& outDir, const Resolve& resolve)
{
    // The mock-ups set their text in the game's own faces.
    platform::Fonts::registerFont(PipeText::TURNPIKE, PipeText::TurnpikeFont);
    platform::Fonts::registerFont(PipeText::KIMBERLEY, PipeText::KimberleyFont);
    platform::Fonts::registerFont(PipeText::HELVETICA, PipeText::HelveticaFont);
    platform::Fonts::registerFont(PipeText::HELVETICA_BOLD, PipeText::HelveticaBoldFont);
    Context ctx{resolve, readDefinitions()};
    writeRows(ctx, outDir + "/screens-hud.png", "HUD, cursor frame, dump truck",
              {"UIBar", "triangleofcolour", "pauseUp", "pauseDown", "topLeft", "topMiddle", "topRight", "middleLeft",
               "middle", "middleRight", "bottomLeft", "bottomMiddle", "bottomRight", "dumpTruck"},
              8);
    writeRows(ctx, outDir + "/screens-menus.png", "Pause menu, title buttons, preloader",
              {"pausepanel", "pausepanelbuttonbackerneutral", "pausepanelbuttonbackerpressed", "mainmenuneutral",
               "mainmenupress", "preloadBar"},
              8);
    writeRows(ctx, outDir + "/screens-cards.png", "Score card and level select",
              {"scoreBackground", "scoreBackgroundLose", "scoreStar", "scoreCheck", "scoreX", "levelSelectBackground1",
               "levelSelectBackground2", "levelSelectBackground3", "levelSelectWonBackground",
               "levelSelectLostBackground", "levelSelectUnplayedBackground", "levelSelectStar"},
              4);
    writeRows(ctx, outDir + "/screens-title.png", "Title and the end", {"titleAnimation", "endWord", "endAnimation"},
              6);
    writeRows(ctx, outDir + "/screens-radio.png", "Radio pictures", idsOf({"RCanim"}), 6);
    // Pictures with fewer than 21 frames show their last one.
    radioGrid(ctx, outDir + "/screens-radio-full.png", 20);
    samplePlay(ctx, outDir + "/sample-play.png");
    mockPause(ctx, outDir + "/screen-pause.png");
    mockScoreCard(ctx, outDir + "/screen-scorecard-won.png", true);
    mockScoreCard(ctx, outDir + "/screen-scorecard-lost.png", false);
    for (int page = 0; page < 3; ++page) {
        mockLevelSelect(ctx, outDir + "/screen-levelselect-" + std::to_string(page + 1) + ".png", page);
    }
    mockTitle(ctx, outDir + "/screen-title.png", 0);
}

// Writes one contact sheet of the given ids with up to 8 frames each. A zoom of 0 or less leaves
// the scale to writeRows, and a larger one is still reduced when the row would be too wide.
void focus(const std::string& path, const std::vector<std::string>& ids, double zoom, const Resolve& resolve)
{
    Context ctx{resolve, readDefinitions()};
    writeRows(ctx, path, "focus", ids, 8, zoom);
}

} // namespace ScreenSheets
