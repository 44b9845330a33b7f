/*
 * Renders the farmer and the boss from the character art into four PNGs and totals the memory of
 * their mood clips. Frames come through frameOf, which sizes the cell from the matching
 * CharacterArt definition. Single frames are pasted straight onto a sheet, while gauges, placed
 * characters and masked portraits are first built as small trees of sprites and then drawn in one
 * go. distinctFrames supplies both the counts printed beside the moods and the final total.
 */
#include "CharacterSheets.hpp"

#include "art/characters/CharacterArt.hpp"
#include "art/characters/CharacterProps.hpp"
#include "art/characters/MoodClips.hpp"
#include "art/kit/ArtFrames.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/PngCapture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zozizav {

namespace {

using Frame = std::shared_ptr<platform::BitmapData>;

constexpr std::uint32_t PAPER = 0xFFE9E4D8;
// The same two greens as the checker in SampleBoard, there written out as literals.
constexpr std::uint32_t GROUND_A = 0xFF787944;
constexpr std::uint32_t GROUND_B = 0xFF717240;

// Throws on an unknown id, so a misspelt or missing clip stops the run instead of leaving a gap in
// a sheet. The result refers into the definitions list and is not a copy.
const CharacterArt::Definition& definitionOf(const std::string& id)
{
    for (const auto& d : CharacterArt::definitions()) {
        if (d.id == id) {
            return d;
        }
    }
    throw std::logic_error("No character art named: " + id);
}

// Renders the frame afresh on each call; nothing is cached here. The definition is looked up
// first, so an id outside the list throws before the art pointer is dereferenced.
Frame frameOf(const std::string& id, int index)
{
    const auto& d = definitionOf(id);
    ArtFrames::Cell cell;
    cell.width = d.width;
    cell.height = d.height;
    return ArtFrames::render(*findCharacterArt(id), index, cell);
}

void label(platform::BitmapData& sheet, const std::string& s, double x, double y, double size, bool bold = false)
{
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = size;
    format.color = 0x2A231F;
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setText(s);
    const platform::Matrix at = platform::Matrix::translation(x, y);
    sheet.draw(*field, &at);
}

// The default tile is half of a 65 px board tile. A cell 100 px wide gets three full tiles and a
// last strip of 2.5 px.
void ground(platform::BitmapData& sheet, double x, double y, double w, double h, double tile = 32.5)
{
    for (double ty = 0; ty < h; ty += tile) {
        for (double tx = 0; tx < w; tx += tile) {
            const bool odd = (int(tx / tile) + int(ty / tile)) % 2 == 1;
            sheet.fillRect({x + tx, y + ty, std::min(tile, w - tx), std::min(tile, h - ty)}, odd ? GROUND_A : GROUND_B);
        }
    }
}

void paste(platform::BitmapData& sheet, const Frame& frame, double x, double y, double scale = 1)
{
    auto bitmap = std::make_shared<platform::Bitmap>(frame, scale != 1);
    const platform::Matrix at{scale, 0, 0, scale, x, y};
    sheet.draw(*bitmap, &at);
}

// Makes a bitmap that belongs to no parent yet; the caller has to add it to a sprite before it
// shows. Use paste to draw directly onto a sheet instead.
std::shared_ptr<platform::Bitmap> bitmapAt(const Frame& frame, double x, double y, double scale = 1)
{
    auto b = std::make_shared<platform::Bitmap>(frame, scale != 1);
    b->setPosition(x, y);
    b->setScale(scale);
    return b;
}

// A row of frames of one clip: `samples` spread over it, the last frame always among them.
double sampledRow(platform::BitmapData& sheet, const std::string& id, int samples, double x, double y)
{
    // Returns the x just after the last cell and its 4 px gap, so that callers can chain rows from
    // left to right.
    const auto& d = definitionOf(id);
    samples = std::min(samples, d.frames);
    for (int k = 0; k < samples; ++k) {
        // Seven samples of a 30-frame clip give 0, 5, 10, 15, 19, 24 and 29. With one sample the
        // divisor would be zero, hence the separate case.
        const int index = samples == 1 ? 0 : int(std::lround(double(k) * (d.frames - 1) / (samples - 1)));
        ground(sheet, x, y, d.width, d.height);
        paste(sheet, frameOf(id, index), x, y);
        label(sheet, std::to_string(index), x + 2, y + 1, 8);
        x += d.width + 4;
    }
    return x;
}

// Distinct frames of a clip, as the animation cache's merging keeps them.
int distinctFrames(const std::string& id)
{
    const auto& d = definitionOf(id);
    std::vector<Frame> kept;
    for (int f = 0; f < d.frames; ++f) {
        Frame frame = frameOf(id, f);
        // Compares with every frame kept so far, not just the previous one: a clip running A, B,
        // A, C counts as 3. The work therefore grows with frames times distinct frames.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const Frame& k) { return k->equals(*frame); });
        if (!seen) {
            kept.push_back(frame);
        }
    }
    return int(kept.size());
}

void moodSheet(const std::string& path)
{
    const char* prefixes[] = {"farmer", "rep"};
    const int rowHeight = 278, labelWidth = 150;
    // The 10 is the number of mood rows, two characters times MoodClips::MOODS, and has to follow
    // that constant or the rows and props no longer fit. The last 260 px hold the props.
    const int width = 2130, height = 60 + 10 * rowHeight + 260;
    platform::BitmapData sheet(width, height, false, PAPER);
    label(sheet, "The farmer and the boss: every mood at rest (sampled), then its in and out clips", 12, 10, 20, true);
    double y = 50;
    for (const char* prefix : prefixes) {
        for (int mood = 0; mood < MoodClips::MOODS; ++mood) {
            char id[32];
            // Mood 0 is the neutral clip and the others are angry ones, as in farmerneutral00 and
            // farmerangry03. The in and out clips add a suffix to that id.
            std::snprintf(id, sizeof id, "%s%s%02d", prefix, mood == 0 ? "neutral" : "angry", mood);
            const std::string rest = id;
            sheet.fillRect({0, y - 4, double(width), 1}, 0xFFBFB7A6);
            label(sheet, rest, 10, y + 4, 13, true);
            label(sheet,
                  std::to_string(definitionOf(rest).frames) + " frames, " + std::to_string(distinctFrames(rest)) +
                      " distinct",
                  10, y + 24, 10);
            label(sheet, "in: " + std::to_string(distinctFrames(rest + "in")) + " distinct", 10, y + 40, 10);
            label(sheet, "out: " + std::to_string(distinctFrames(rest + "out")) + " distinct", 10, y + 56, 10);
            // Each call continues from the x the previous one returned, with 14 px more between
            // the resting, in and out groups.
            double x = sampledRow(sheet, rest, 7, labelWidth, y);
            label(sheet, "in", x + 2, y + 250, 10, true);
            x = sampledRow(sheet, rest + "in", 3, x + 14, y);
            label(sheet, "out", x + 2, y + 250, 10, true);
            sampledRow(sheet, rest + "out", 3, x + 14, y);
            y += rowHeight;
        }
    }
    // The props as the game assembles them.
    sheet.fillRect({0, y - 4, double(width), 1}, 0xFFBFB7A6);
    label(sheet, "Gauge with its needle at threat 0, 2 and 5; bubble forming and popping; the cash pile", 10, y + 2, 13,
          true);
    y += 26;
    double x = 10;
    using Props = CharacterProps;
    // The needle moves 18 degrees per threat step from -45: threat 2 gives -45 + 36 = -9 and
    // threat 5 gives 45.
    for (const double degrees : {-45.0, -9.0, 45.0}) {
        ground(sheet, x, y, Props::GAUGE_WIDTH + 20, Props::GAUGE_HEIGHT + 20);
        auto holder = std::make_shared<platform::Sprite>();
        holder->addChild(bitmapAt(frameOf("angergauge", 0), 10, 10));
        // A sprite turns about its own origin, so the pivot sprite sits on the gauge's pivot point
        // and the needle is shifted back by its own. Rotating the needle bitmap itself would swing
        // it about its top-left corner.
        auto pivot = std::make_shared<platform::Sprite>();
        pivot->setPosition(10 + Props::GAUGE_PIVOT_X, 10 + Props::GAUGE_PIVOT_Y);
        pivot->setRotation(degrees);
        pivot->addChild(bitmapAt(frameOf("gaugeneedle", 0), -Props::NEEDLE_PIVOT_X, -Props::NEEDLE_PIVOT_Y));
        // Added after the gauge so that the needle lies on top.
        holder->addChild(pivot);
        const platform::Matrix at = platform::Matrix::translation(x, y);
        sheet.draw(*holder, &at);
        x += Props::GAUGE_WIDTH + 28;
    }
    x = sampledRow(sheet, "SpeechBubble", 5, x + 10, y);
    x = sampledRow(sheet, "SpeechBubblePop", 5, x + 10, y);
    // Nine bundles: rows of four, each row one bundle higher and overlapping the last by 2.
    ground(sheet, x + 10, y, 140, 110);
    double bx = 5, by = 0;
    // Bundles 0 to 3 form the bottom row, 4 to 7 the next and 8 starts the third. Going from the
    // bottom up makes each row cover the top 2 px of the one below. placedSheet repeats this
    // layout and should be changed along with it.
    for (int i = 0; i < 9; ++i) {
        paste(sheet, frameOf("cashBundle", 0), x + 15 + bx, y + 80 + by);
        if ((i + 1) % 4 == 0) {
            bx = 5;
            by -= Props::BUNDLE_HEIGHT - 2;
        } else {
            bx += Props::BUNDLE_WIDTH + 1;
        }
    }
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

// The bottom of the play screen with both characters where the game stands them, the gauge and
// needle over the farmer, both bubbles formed and the boss's cash pile.
void placedSheet(const std::string& path, int farmerMood, int bossMood, int bundles, double needle)
{
    using Props = CharacterProps;
    // The picture shows the 1024x768 screen from y = 320 down, 448 px high. Everything under stage
    // is placed in full-screen coordinates and moved up once at the end.
    const double top = 320;
    platform::BitmapData sheet(1024, int(768 - top), false, 0xFF8E9A52);
    // The checker starts at 120 - 320 = -200, above the picture, so that its tiles line up with a
    // board whose top is at 120. The width 715 is 11 tiles of 65.
    ground(sheet, 155, 120 - top + 0, 715, 768 - 120, 65);
    auto stage = std::make_shared<platform::Sprite>();
    auto farmer = std::make_shared<platform::Sprite>();
    farmer->setPosition(19, 508);
    char id[32];
    std::snprintf(id, sizeof id, "farmer%s%02d", farmerMood == 0 ? "neutral" : "angry", farmerMood);
    farmer->addChild(bitmapAt(frameOf(id, 0), 0, 0));
    // Children are placed relative to the farmer, so the gauge's top is at 508 - 170 = 338 on the
    // screen and at 18 in this picture.
    farmer->addChild(bitmapAt(frameOf("angergauge", 0), 15, -170));
    auto pivot = std::make_shared<platform::Sprite>();
    pivot->setPosition(15 + Props::GAUGE_PIVOT_X, -170 + Props::GAUGE_PIVOT_Y);
    pivot->setRotation(needle);
    pivot->addChild(bitmapAt(frameOf("gaugeneedle", 0), -Props::NEEDLE_PIVOT_X, -Props::NEEDLE_PIVOT_Y));
    farmer->addChild(pivot);
    // The last frame of the forming clip is the finished bubble; the boss uses the same image
    // mirrored.
    const Frame bubble = frameOf("SpeechBubble", Props::BUBBLE_FRAMES - 1);
    farmer->addChild(bitmapAt(bubble, 115, -75));
    stage->addChild(farmer);

    auto boss = std::make_shared<platform::Sprite>();
    boss->setPosition(880, 500);
    std::snprintf(id, sizeof id, "rep%s%02d", bossMood == 0 ? "neutral" : "angry", bossMood);
    boss->addChild(bitmapAt(frameOf(id, 0), 0, 0));
    auto mirrored = bitmapAt(bubble, 10, -75);
    // A negative scale flips the bitmap about its own left edge, so the bubble reaches leftwards
    // from x = 880 + 10 = 890.
    mirrored->setScaleX(-1);
    boss->addChild(mirrored);
    double bx = 5, by = 0;
    for (int i = 0; i < bundles; ++i) {
        boss->addChild(bitmapAt(frameOf("cashBundle", 0), 2 + bx, -110 + by));
        if ((i + 1) % 4 == 0) {
            bx = 5;
            by -= Props::BUNDLE_HEIGHT - 2;
        } else {
            bx += Props::BUNDLE_WIDTH + 1;
        }
    }
    stage->addChild(boss);
    // Turns full-screen coordinates into those of the cropped sheet.
    const platform::Matrix at = platform::Matrix::translation(0, -top);
    sheet.draw(*stage, &at);
    // Drawn on the sheet and not in the stage, so it has to subtract top itself. Eleven bundles
    // read as $1100K.
    label(sheet, "$" + std::to_string(bundles * 100) + "K", 905, 410 - top, 15, true);
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

// A face in its window the way the score card and the level select put it together: the
// backing, the face scaled and offset from it, the same picture again as the face's mask.
void portrait(platform::BitmapData& sheet, const std::string& window, const std::string& face, double faceX,
              double faceY, double scale, double x, double y)
{
    // The holder gives backing, mask and face one coordinate system: faceX and faceY move the face
    // while the mask stays exactly on the window.
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(bitmapAt(frameOf(window, 0), 0, 0));
    auto faceBitmap = bitmapAt(frameOf(face, 0), faceX, faceY, scale);
    auto mask = bitmapAt(frameOf(window, 0), 0, 0);
    holder->addChild(mask);
    holder->addChild(faceBitmap);
    // The mask is a second bitmap of the window because the first one serves as the visible
    // backing.
    faceBitmap->setMask(mask);
    const platform::Matrix at = platform::Matrix::translation(x, y);
    sheet.draw(*holder, &at);
}

void portraitSheet(const std::string& path)
{
    using Props = CharacterProps;
    const int width = 1240, height = 860;
    platform::BitmapData sheet(width, height, false, PAPER);
    label(sheet, "Portraits: every mood at 0.6 behind \"scoreCardBoss\" and at 0.4 behind \"levelSelectBossIcon\"", 12,
          10, 20, true);
    const char* prefixes[] = {"farmer", "rep"};
    double y = 50;
    for (int who = 0; who < 2; ++who) {
        // Offsets of the face from its window, as the score card and the level select place them.
        const double cardX = who == 0 ? 3 : -2, cardY = who == 0 ? 0 : -8;
        const double iconX = 0, iconY = who == 0 ? 0 : -4;
        label(sheet, who == 0 ? "farmer" : "boss", 12, y, 14, true);
        for (int mood = 0; mood < MoodClips::MOODS; ++mood) {
            char id[32];
            std::snprintf(id, sizeof id, "%s%s%02d", prefixes[who], mood == 0 ? "neutral" : "angry", mood);
            // Columns are 220 px apart with panels 200 px wide, so the fifth mood's panel runs
            // from 984 to 1184 on the 1240 px sheet.
            const double x = 110 + mood * 220;
            sheet.fillRect({x - 6, y - 4, 200, 3 * 90.0 + 20}, 0xFFD8D0BF);
            label(sheet, id, x, y, 10);
            // Score card scale, at 1 and enlarged to see the detail.
            portrait(sheet, "scoreCardBoss", id, cardX, cardY, 0.6, x, y + 18);
            // The portrait is composed at its real size in a transparent bitmap and that result is
            // enlarged. Scaling the face up directly would hide what shrinking to 0.6 does to its
            // pixels.
            auto big = std::make_shared<platform::BitmapData>(Props::CARD_WINDOW_WIDTH, Props::CARD_WINDOW_HEIGHT + 8,
                                                              true, 0);
            portrait(*big, "scoreCardBoss", id, cardX, cardY, 0.6, 0, 0);
            paste(sheet, big, x + 80, y + 18, 1.5);
            portrait(sheet, "levelSelectBossIcon", id, iconX, iconY, 0.4, x, y + 120);
            auto icon = std::make_shared<platform::BitmapData>(Props::ICON_WINDOW_WIDTH, Props::ICON_WINDOW_HEIGHT + 4,
                                                               true, 0);
            portrait(*icon, "levelSelectBossIcon", id, iconX, iconY, 0.4, 0, 0);
            paste(sheet, icon, x + 80, y + 130, 2);
        }
        y += 300;
    }
    // The unused farmer windows and both bare windows.
    label(sheet, "Windows: scoreCardBoss, scoreCardFarmer, levelSelectBossIcon, levelSelectFarmerIcon", 12, y, 14,
          true);
    double x = 12;
    for (const char* window : {"scoreCardBoss", "scoreCardFarmer", "levelSelectBossIcon", "levelSelectFarmerIcon"}) {
        paste(sheet, frameOf(window, 0), x, y + 24, 2);
        // The windows differ in width, so each step uses the doubled width of the one just drawn
        // plus 20 px.
        x += definitionOf(window).width * 2 + 20;
    }
    if (platform::writePng(sheet, path)) {
        std::printf("wrote %s\n", path.c_str());
    }
}

} // namespace

// The sheets are written one after the other, so an id that definitionOf rejects also stops those
// that follow and the memory line. The needle angles match threat 0 for the calm picture and
// threat 5 for the furious one.
void CharacterSheets::render(const std::string& folder)
{
    moodSheet(folder + "/characters-moods.png");
    portraitSheet(folder + "/characters-portraits.png");
    placedSheet(folder + "/characters-placed-calm.png", 0, 0, 11, -45);
    placedSheet(folder + "/characters-placed-furious.png", 4, 3, 2, 45);
    // What the 30 mood clips' sheets take after merging, at global scale 1.
    std::size_t total = 0;
    int cells = 0;
    for (const auto& d : CharacterArt::definitions()) {
        // A prefix test that keeps the resting, in and out clips of both characters and skips the
        // props and windows.
        if (d.id.rfind("farmer", 0) != 0 && d.id.rfind("rep", 0) != 0) {
            continue;
        }
        const int n = distinctFrames(d.id);
        cells += n;
        // Four bytes a pixel, widened first so that the product is not formed in int.
        total += std::size_t(n) * std::size_t(d.width) * std::size_t(d.height) * 4;
    }
    // The two units differ in their divisor: 10000000 bytes print as 10.00 MB and 9.54 MiB.
    std::printf("Farmer and boss mood clips: %d cells, %.2f MB (%.2f MiB) after frame merging\n", cells,
                double(total) / 1e6, double(total) / (1024.0 * 1024.0));
}

} // namespace zozizav
