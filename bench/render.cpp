// One frame of a busy play screen at 1024 x 768: a full-screen backdrop, the
// 11 x 10 board of tiles, 250 pieces and figures of 65 x 65 with soft alpha
// edges, 30 rotated, scaled, half-transparent sprites and 10 text fields of
// which 2 change every frame, drawn through the display tree
// (BM_DisplayTreeFrame); and the same drawing done straight with cairo and
// pango, as the floor (BM_DirectCairoFloor). BM_TreeOverFloor runs both in
// turn and reports the ratio of their medians, which stays steady on a busy
// machine. The argument says whether the rotated sprites are smoothed.
// Targets: the display-tree frame at most 4 ms (median, one core) and at most
// 1.3 times the floor. Run it pinned to one core: taskset -c 2 bench_render
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/RedrawRegions.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextField.hpp"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int STAGE_W = 1024, STAGE_H = 768, TILE = 65;
constexpr int BOARD_X = 20, BOARD_Y = 70, TILES_WIDE = 11, TILES_HIGH = 10;
constexpr int SPRITES = 250, SPINNERS = 30;

// --- art, made once and shared by both ways of drawing ---

std::shared_ptr<BitmapData> paint(int w, int h, bool transparent, void (*draw)(cairo_t*, int, int, int), int variant)
{
    // An opaque bitmap starts as solid black and a transparent one as fully clear, so a painter
    // that leaves pixels untouched gives a defined result in either case.
    auto data = std::make_shared<BitmapData>(w, h, transparent, transparent ? 0 : 0xFF000000);
    cairo_t* cr = cairo_create(data->surface());
    draw(cr, w, h, variant);
    // The context goes before flush and markDirty, so no drawing is still open on the surface when
    // the bitmap is handed on.
    cairo_destroy(cr);
    data->flush();
    data->markDirty();
    return data;
}

// Fills the sheet with a vertical gradient, then lays 40 translucent circles near the bottom. The
// multipliers scatter them without a random source, so the picture is the same on each run. With i
// = 11 on the 1024 x 768 stage: x = 1067 % 1024 = 43, y = 728 - 583 % 120 = 625, radius 41.
void drawBackdrop(cairo_t* cr, int w, int h, int)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.6, 0.85);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.3, 0.55, 0.25);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.05, 0.4);
    for (int i = 0; i < 40; ++i) {
        cairo_arc(cr, (i * 97) % w, h - 40 - (i * 53) % 120, 30 + i % 20, 0, 2 * std::numbers::pi);
        // Filling also clears the path, so the next arc starts afresh and is not joined to this
        // one by a line.
        cairo_fill(cr);
    }
}

// The variant picks a row of the colour table and shifts the dots, so it must lie in 0 to 3; art()
// passes just those.
void drawTile(cairo_t* cr, int w, int h, int variant)
{
    const double greens[4][3] = {{0.45, 0.62, 0.3}, {0.5, 0.66, 0.32}, {0.62, 0.55, 0.35}, {0.4, 0.58, 0.36}};
    cairo_set_source_rgb(cr, greens[variant][0], greens[variant][1], greens[variant][2]);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1);
    // The half-pixel inset puts a line of width 1 exactly over the outermost row and column of
    // pixels. Drawn from 0 it would straddle the edge, and half of it would be lost.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // Wrapping with the tile's size keeps the centres on the tile, though a dot near an edge
        // may be cut off. For i = 3 and variant 2 on a 65-pixel tile: x = 83 % 65 = 18, y = 115 %
        // 65 = 50.
        cairo_arc(cr, (i * 23 + variant * 7) % w, (i * 31 + variant * 11) % h, 3, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

void drawPiece(cairo_t* cr, int w, int h, int variant)
{
    // A soft-edged body with an outline: partly transparent everywhere but its middle.
    cairo_pattern_t* body = cairo_pattern_create_radial(w / 2.0, h / 2.0, 4, w / 2.0, h / 2.0, w / 2.0);
    // Colour moves steadily with the variant: 0 gives (0.3, 0.5, 0.7) and 5 gives (0.8, 0.25,
    // 0.2), so the six variants that art() makes stay within 0 to 1.
    double r = 0.3 + 0.1 * variant, g = 0.5 - 0.05 * variant, b = 0.7 - 0.1 * variant;
    cairo_pattern_add_color_stop_rgba(body, 0, r, g, b, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.8, r * 0.7, g * 0.7, b * 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(body, 1, 0, 0, 0, 0);
    cairo_set_source(cr, body);
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.9);
    cairo_set_line_width(cr, 3);
    // The rectangle runs the full height of the picture, so the outer half of its top and bottom
    // strokes falls off the bitmap and 1.5 of their 3 pixels remain.
    cairo_rectangle(cr, w * 0.3, 0, w * 0.4, h);
    cairo_stroke(cr);
}

// The bitmaps are shared by pointer: many display objects and the direct drawing use the same
// pixels, so nothing may paint on them after art() has made them.
struct Art {
    std::shared_ptr<BitmapData> backdrop;
    std::vector<std::shared_ptr<BitmapData>> tiles;
    std::vector<std::shared_ptr<BitmapData>> pieces;
};

const Art& art()
{
    // A local static is built once, on the first call; later calls return the same object, so
    // references to it stay good until the program ends.
    static const Art made = [] {
        Art a;
        a.backdrop = paint(STAGE_W, STAGE_H, false, drawBackdrop, 0);
        // The counts here must cover the image numbers that layout() hands out: % 4 for tiles and
        // % 6 for pieces and spinners. The scenes index these vectors without a range check.
        for (int v = 0; v < 4; ++v) {
            a.tiles.push_back(paint(TILE, TILE, false, drawTile, v));
        }
        for (int v = 0; v < 6; ++v) {
            a.pieces.push_back(paint(TILE, TILE, true, drawPiece, v));
        }
        return a;
    }();
    return made;
}

// --- where everything goes, the same for both ---

struct Placed {
    // Top left corner in stage pixels. The image number indexes the tiles or the pieces, depending
    // on which list of the layout holds the entry.
    double x, y;
    int image;
};

// Unlike Placed, x and y give the picture's centre, about which it is turned and scaled. The
// rotation is in degrees.
struct Spinner {
    double x, y, rotation, scale;
    int image;
};

// A font above 0 is an id from registerFaces; the floor draws other values in a sans-serif
// fallback. The colour is 0xRRGGBB. The two strings must show the same text, or the two pictures
// differ for a reason that has nothing to do with drawing.
struct Caption {
    double x, y, width;
    int font;
    double size;
    std::uint32_t color;
    const char* html;    // the tree's markup
    const char* markup;  // the same in pango markup, for the floor
};

struct Layout {
    std::vector<Placed> tiles, sprites;
    std::vector<Spinner> spinners;
    std::vector<Caption> captions;
};

const Layout& layout()
{
    static const Layout made = [] {
        Layout l;
        for (int j = 0; j < TILES_HIGH; ++j) {
            for (int i = 0; i < TILES_WIDE; ++i) {
                // The last tile, i = 10 and j = 9, lands at 20 + 650 = 670 and 70 + 585 = 655 with
                // image 97 % 4 = 1. The board thus ends at 735 x 720, inside the stage.
                l.tiles.push_back({double(BOARD_X + i * TILE), double(BOARD_Y + j * TILE), (i * 7 + j * 3) % 4});
            }
        }
        // A fixed seed gives the same places on each run, so timings from different runs compare
        // the same picture. The arithmetic is unsigned and wraps at 32 bits, which is defined
        // behaviour.
        std::uint32_t seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short cycles, so the lowest eight are
            // dropped before the remainder is taken. The result lies in 0 to range - 1, and range
            // must be above 0.
            return int((seed >> 8) % std::uint32_t(range));
        };
        for (int k = 0; k < SPRITES; ++k) {
            // Values inside braces are evaluated from left to right, so x is drawn before y and
            // the sequence does not depend on the compiler. The range ends at 958 for x and 702
            // for y, which keeps the whole piece on the stage.
            l.sprites.push_back({double(next(STAGE_W - TILE)), double(next(STAGE_H - TILE)), k % 6});
        }
        for (int k = 0; k < SPINNERS; ++k) {
            // The margin of 60 holds the largest turned sprite: half the diagonal of 65 x 65 is
            // about 46, and at the top scale of 1.3 about 59.8. Rotations run from 7 to 355
            // degrees in steps of 12, so none is a multiple of 90 and no spinner falls back to an
            // upright copy.
            l.spinners.push_back({double(60 + next(STAGE_W - 120)), double(60 + next(STAGE_H - 120)), k * 12.0 + 7,
                                  0.7 + (k % 5) * 0.15, k % 6});
        }
        // Order matters for the first two entries: TreeScene keeps the first two fields as score
        // and timer, and CairoScene::frame rewrites captions 0 and 1. A new caption belongs after
        // them.
        l.captions = {
            {20, 8, 200, 1, 22, 0xFFFFFF, "Score: 0", "Score: 0"},
            {240, 8, 160, 1, 22, 0xFFFF00, "00:00.00", "00:00.00"},
            {420, 8, 200, 4, 16, 0xFFFFFF, "Money: <font color='#66FF66'>$12,500</font>",
             "Money: <span foreground='#66FF66'>$12,500</span>"},
            {640, 8, 180, 4, 16, 0xFFFFFF, "Level 7", "Level 7"},
            {840, 8, 170, 3, 14, 0xDDDDDD, "Forest region", "Forest region"},
            {760, 80, 240, 1, 18, 0xFFFFFF,
             "<font color='#FF3333'>Protesters</font> ahead!<br>Route around the farm",
             "<span foreground='#FF3333'>Protesters</span> ahead!\nRoute around the farm"},
            {760, 150, 240, 2, 16, 0xFFCC00, "Arcade mode: press fire", "Arcade mode: press fire"},
            {760, 200, 240, 3, 12, 0xFFFFFF, "Next piece: straight", "Next piece: straight"},
            {760, 230, 240, 3, 12, 0xFFFFFF, "Gas flows in 12 s", "Gas flows in 12 s"},
            {760, 700, 240, -1, 10, 0xCCCCCC, "v1.0.0", "v1.0.0"},
        };
        return l;
    }();
    return made;
}

void registerFaces()
{
    // The static's initialiser runs once, so several benchmarks in one process can call this
    // freely. The ids 1 to 4 must keep the order of byId in CairoScene, which looks a face up by
    // id - 1.
    static const bool done = [] {
        Fonts::registerFont(1, faces::condensedDisplay);
        Fonts::registerFont(2, faces::playful);
        Fonts::registerFont(3, faces::sans);
        Fonts::registerFont(4, faces::sansBold);
        return true;
    }();
    (void)done;
}

// Frame 41 gives 1025. The value returns to 0 at frame 4000, so the text stays at five digits or
// fewer however long the benchmark runs.
std::string scoreText(long frame) { return "Score: " + std::to_string(frame * 25 % 100000); }

// A clock in hundredths at 30 frames a second: another text every frame.
std::string timerText(long frame)
{
    // Whole-number division gives 3, 6, 10 for frames 1, 2, 3, so neighbouring frames differ by 3
    // or 4 hundredths. Frame 2000 gives 6666, shown as 01:06.66.
    long hundredths = frame * 100 / 30;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld.%02ld", hundredths / 6000 % 100, hundredths / 100 % 60,
                  hundredths % 100);
    return buffer;
}

// --- the display tree ---

struct TreeScene {
    // The order of addChild below is the stacking order: backdrop, board, actors, then captions.
    // CairoScene::frame draws in the same order, and a change in one needs the same change in the
    // other.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(STAGE_W, STAGE_H);
    std::shared_ptr<TextField> score, timer;

    explicit TreeScene(bool smoothing)
    {
        registerFaces();
        const Art& a = art();
        const Layout& l = layout();
        stage->addChild(std::make_shared<Bitmap>(a.backdrop));
        auto board = std::make_shared<Sprite>();
        stage->addChild(board);
        for (const Placed& p : l.tiles) {
            auto tile = std::make_shared<Bitmap>(a.tiles[std::size_t(p.image)]);
            tile->setPosition(p.x, p.y);
            board->addChild(tile);
        }
        auto actors = std::make_shared<Sprite>();
        stage->addChild(actors);
        for (const Placed& p : l.sprites) {
            // As the game's animated sprites are: a container showing its frame bitmap.
            auto sprite = std::make_shared<Sprite>();
            sprite->addChild(std::make_shared<Bitmap>(a.pieces[std::size_t(p.image)]));
            sprite->setPosition(p.x, p.y);
            actors->addChild(sprite);
        }
        for (const Spinner& s : l.spinners) {
            auto sprite = std::make_shared<Sprite>();
            auto frame = std::make_shared<Bitmap>(a.pieces[std::size_t(s.image)], smoothing);
            // Shifting the picture by half its size puts its middle on the container's origin, so
            // the rotation and scale set on the container turn it about its centre. The floor uses
            // the same offset.
            frame->setPosition(-TILE / 2.0, -TILE / 2.0);
            sprite->addChild(frame);
            sprite->setPosition(s.x, s.y);
            sprite->setRotation(s.rotation);
            sprite->setScale(s.scale);
            sprite->setAlpha(0.5);
            actors->addChild(sprite);
        }
        auto hud = std::make_shared<Sprite>();
        stage->addChild(hud);
        for (const Caption& c : l.captions) {
            auto field = std::make_shared<TextField>();
            TextFormat format;
            format.font = c.font;
            format.size = c.size;
            format.color = c.color;
            format.bold = c.font == Fonts::SYSTEM;
            field->setDefaultTextFormat(format);
            field->setMultiline(true);
            field->setWidth(c.width);
            // The floor clips each caption to the same height of 60; the two numbers must stay
            // equal for the pictures to match.
            field->setHeight(60);
            field->setMouseEnabled(false);
            field->setHtmlText(c.html);
            field->setPosition(c.x, c.y);
            hud->addChild(field);
            // The first field made becomes the score and the second the timer, following the order
            // of the captions; later fields leave these pointers alone.
            if (!score) {
                score = field;
            } else if (!timer) {
                timer = field;
            }
        }
    }

    // Call this before rendering a frame. The texts depend on the frame number alone, so the floor
    // shows the same ones when given the same number.
    void update(long frame)
    {
        score->setText(scoreText(frame));
        timer->setText(timerText(frame));
    }
};

// --- the floor: the same drawing straight with cairo and pango ---

struct CairoScene {
    // Members are initialised in the order they are declared, so the map must stay above the
    // context made from it. This object holds one reference to each and gives it back in the
    // destructor.
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    std::vector<PangoLayout*> captions;
    cairo_filter_t spinnerFilter;

    explicit CairoScene(bool smoothing) : spinnerFilter(smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST)
    {
        // Turning hinting off keeps glyph shapes and advances from being fitted to the pixel grid,
        // and grey antialiasing avoids coloured edges. The options are set on the context before
        // the layouts are made from it.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        const FontFace byId[] = {faces::condensedDisplay, faces::playful, faces::sans, faces::sansBold};
        for (const Caption& c : layout().captions) {
            PangoLayout* text = pango_layout_new(context);
            PangoFontDescription* d = pango_font_description_new();
            const FontFace face = c.font > 0 ? byId[c.font - 1] : FontFace{"sans-serif", true, false};
            pango_font_description_set_family(d, face.family.c_str());
            pango_font_description_set_weight(d, face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_stretch(d, face.condensed ? PANGO_STRETCH_CONDENSED : PANGO_STRETCH_NORMAL);
            // An absolute size is in device units rather than points, so screen resolution does
            // not scale it. Pango counts in 1/1024 of a unit: size 22 becomes 22528.
            pango_font_description_set_absolute_size(d, c.size * PANGO_SCALE);
            pango_layout_set_font_description(text, d);
            pango_font_description_free(d);
            // The markup is parsed once, here, and its spans become attributes of the layout. No
            // wrap width is set, so lines break just at the newline in the text, and a long line
            // is cut by the clip in frame().
            pango_layout_set_markup(text, c.markup, -1);
            captions.push_back(text);
        }
    }
    ~CairoScene()
    {
        for (PangoLayout* text : captions) {
            g_object_unref(text);
        }
        g_object_unref(context);
        g_object_unref(fontMap);
    }
    // The layouts, context and map are raw pointers with one reference each, so a copy would
    // release them twice.
    CairoScene(const CairoScene&) = delete;
    CairoScene& operator=(const CairoScene&) = delete;

    // Opaque art replaces what is below: the same pixels as blending it, for less work.
    static void blit(cairo_t* cr, const BitmapData& image, double x, double y)
    {
        cairo_set_operator(cr, image.transparent() ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, image.surface(), x, y);
        // The filter belongs to the pattern that the line above has just created, so it has to be
        // set again after each change of source. The positions are whole pixels, so nearest
        // sampling copies the pixels exactly.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, x, y, image.width(), image.height());
        cairo_fill(cr);
        // The spinners and captions drawn later with this context rely on normal blending, so the
        // operator is put back.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }

    // Redraws the whole picture. The opaque backdrop covers the full stage, so the target needs no
    // clearing between frames.
    void frame(BitmapData& target, long frame)
    {
        const Art& a = art();
        const Layout& l = layout();
        std::string changing[2] = {scoreText(frame), timerText(frame)};
        // Pango keeps its own copy of the text, so the local strings may go out of scope. Layouts
        // that are not given new text can keep their computed lines from frame to frame, and just
        // these two need shaping again.
        pango_layout_set_text(captions[0], changing[0].data(), int(changing[0].size()));
        pango_layout_set_text(captions[1], changing[1].data(), int(changing[1].size()));

        cairo_t* cr = cairo_create(target.surface());
        blit(cr, *a.backdrop, 0, 0);
        for (const Placed& p : l.tiles) {
            blit(cr, *a.tiles[std::size_t(p.image)], p.x, p.y);
        }
        for (const Placed& p : l.sprites) {
            blit(cr, *a.pieces[std::size_t(p.image)], p.x, p.y);
        }
        for (const Spinner& s : l.spinners) {
            // Painted unclipped, bounded by the image's own edges: far cheaper than a rotated clip.
            cairo_save(cr);
            // The call nearest the drawing acts on the picture first: it is scaled, then turned,
            // then moved to its place. In another order the offset to x and y would itself be
            // turned or scaled. At scale 0.7 the corner at -32.5 lands at -22.75 before the turn.
            cairo_translate(cr, s.x, s.y);
            cairo_rotate(cr, s.rotation * std::numbers::pi / 180);
            cairo_scale(cr, s.scale, s.scale);
            cairo_set_source_surface(cr, a.pieces[std::size_t(s.image)]->surface(), -TILE / 2.0, -TILE / 2.0);
            cairo_pattern_set_filter(cairo_get_source(cr), spinnerFilter);
            cairo_paint_with_alpha(cr, 0.5);
            cairo_restore(cr);
        }
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const Caption& c = l.captions[i];
            // A clip can only be narrowed, and restore is what undoes it. Without the pair, the
            // second caption, from x = 240, would be cut by the first one's clip, which ends at
            // 220, and vanish.
            cairo_save(cr);
            cairo_rectangle(cr, c.x, c.y, c.width, 60);
            cairo_clip(cr);
            // Splits 0xRRGGBB into shares of 1: 0xFFCC00 becomes 1, 0.8, 0. Text inside a coloured
            // span keeps the span's own colour.
            cairo_set_source_rgb(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                                 (c.color & 0xFF) / 255.0);
            cairo_move_to(cr, c.x + TextField::GUTTER, c.y + TextField::GUTTER);
            pango_cairo_show_layout(cr, captions[i]);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        target.flush();
        target.markDirty();
    }
};

// Share of pixels on which the two ways of drawing differ visibly (text
// rasterised a little differently is expected; whole sprites missing are not).
double differingShare(const BitmapData& a, const BitmapData& b)
{
    // A pixel counts once, however many of its four channels differ; a difference of exactly 24
    // still passes. The second bitmap must be at least as large as the first, whose size must not
    // be zero because it is the divisor.
    long differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                // The channels are made signed before subtracting; as unsigned values, 10 - 20
                // would wrap to a huge number.
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 24) {
                    ++differ;
                    break;
                }
            }
        }
    }
    return double(differ) / (double(a.width()) * a.height());
}

// The game's animated sprites show unsmoothed frame bitmaps (argument 0);
// smoothing the rotated ones (1) costs more.
void BM_DisplayTreeFrame(benchmark::State& state)
{
    bool smoothing = state.range(0) != 0;
    TreeScene scene(smoothing);
    Renderer renderer;
    auto target = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    long frame = 0;
    for (auto _ : state) {
        // Changing the texts is part of the timed work, as it is in the floor's frame().
        scene.update(++frame);
        renderer.renderFrame(*scene.stage, *target);
        benchmark::DoNotOptimize(target->pixels());
    }

    // Both ways must draw the same picture, or the comparison means nothing.
    CairoScene floor(smoothing);
    auto direct = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    // Uses the number of the last timed frame without raising it, so score and timer read the same
    // in both bitmaps. This runs after the loop and is not timed.
    floor.frame(*direct, frame);
    state.counters["differing_share"] = differingShare(*target, *direct);
    // The count runs on across frames, so the difference over one further, untimed frame is what a
    // single frame costs in layouts.
    long before = TextField::layoutBuilds();
    scene.update(++frame);
    renderer.renderFrame(*scene.stage, *target);
    state.counters["layouts_per_frame"] = double(TextField::layoutBuilds() - before);
}

void BM_DirectCairoFloor(benchmark::State& state)
{
    // No TreeScene is made here to register the faces, so it is done directly, before the
    // CairoScene is built as in the other benchmarks.
    registerFaces();
    CairoScene scene(state.range(0) != 0);
    auto target = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    long frame = 0;
    for (auto _ : state) {
        scene.frame(*target, ++frame);
        benchmark::DoNotOptimize(target->pixels());
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // For an even count this takes the upper of the two middle values: 1, 2, 3, 4 gives 3. The
    // vector is a copy, so sorting leaves the caller's samples in order. No samples give 0.
    return v.empty() ? 0 : v[v.size() / 2];
}

// Both ways in turn, frame by frame, so that a machine whose speed drifts
// (other work, clock changes) slows both alike: the ratio of the medians.
void BM_TreeOverFloor(benchmark::State& state)
{
    bool smoothing = state.range(0) != 0;
    // The tree comes first because its constructor registers the faces.
    TreeScene tree(smoothing);
    CairoScene floor(smoothing);
    Renderer renderer;
    auto a = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    auto b = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    std::vector<double> treeMs, floorMs;
    long frame = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        ++frame;
        auto t0 = Clock::now();
        tree.update(frame);
        renderer.renderFrame(*tree.stage, *a);
        auto t1 = Clock::now();
        floor.frame(*b, frame);
        auto t2 = Clock::now();
        // Placed after the last clock reading, so keeping the pixels alive for the optimiser adds
        // to neither time.
        benchmark::DoNotOptimize(a->pixels());
        benchmark::DoNotOptimize(b->pixels());
        treeMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        floorMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    double t = median(treeMs), f = median(floorMs);
    state.counters["tree_ms"] = t;
    state.counters["floor_ms"] = f;
    // A tree median of 3.9 ms over a floor of 3.0 ms gives 1.3, the limit set at the top. The test
    // avoids dividing by zero.
    state.counters["ratio"] = f > 0 ? t / f : 0;
}

} // namespace

// What finding the changes costs beside drawing: the busy scene's frames
// through the redraw regions (the host's way) against whole frames, measured
// in the same run; and the scene standing still, where nothing is drawn.
void BM_RedrawRegionsOverWholeFrames(benchmark::State& state)
{
    TreeScene scene(false);
    Renderer renderer;
    auto whole = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    // Must be kept from frame to frame: just the changed regions are painted, and the rest of the
    // picture is what earlier frames left there.
    auto partial = std::make_shared<BitmapData>(STAGE_W, STAGE_H, false, 0xFF000000);
    RedrawRegions regions(STAGE_W, STAGE_H);
    using Clock = std::chrono::steady_clock;
    double wholeMs = 0, regionsMs = 0, stillMs = 0;
    long frame = 0, frames = 0;
    for (auto _ : state) {
        // Done before the first clock reading, so setting the texts is charged to neither way of
        // drawing.
        scene.update(++frame);
        auto t0 = Clock::now();
        renderer.renderFrame(*scene.stage, *whole);
        auto t1 = Clock::now();
        // Finding the regions sits inside the timed span on purpose, as that search is the cost
        // being measured. The same RedrawRegions object serves each frame, so it can compare the
        // scene with what it saw before.
        renderer.renderRegions(*scene.stage, *partial, regions.update(*scene.stage));
        auto t2 = Clock::now();
        renderer.renderRegions(*scene.stage, *partial, regions.update(*scene.stage)); // nothing changed
        auto t3 = Clock::now();
        wholeMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        regionsMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        stillMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        ++frames;
    }
    // These are means over the frames, not medians as in BM_TreeOverFloor, so one slow frame
    // shifts them.
    state.counters["whole_ms"] = wholeMs / double(frames);
    state.counters["regions_ms"] = regionsMs / double(frames);
    state.counters["still_ms"] = stillMs / double(frames);
    state.counters["ratio"] = regionsMs / wholeMs;
    // Compared once, after the last frame. A change that the regions missed leaves old pixels in
    // the partial bitmap, and they show here unless a later frame painted over them.
    state.counters["same_picture"] = whole->equals(*partial) ? 1 : 0;
}

// The argument is read as the smoothing switch. Nine repetitions are reported as aggregates, among
// them the median that the target refers to.
BENCHMARK(BM_DisplayTreeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectCairoFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
// At 7 ms for a pair of frames, three seconds give some 430 samples for each median.
BENCHMARK(BM_TreeOverFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_RedrawRegionsOverWholeFrames)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
