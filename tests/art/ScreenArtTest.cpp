// The pictures of every screen around the board, checked as the animation
// cache draws them: each id drawn once under the registry's class name and
// defined in the configuration as it is laid out; every sampled frame passing
// the art gates; the pictures fitting the places the screens give them (the
// bar's windows clear, the truck inside its window, the score card's window
// open for the radio picture, buttons as wide as their captions need); and,
// across the whole game, no picture left a stand-in.
#include "ArtProbe.hpp"

#include "art/ArtFamilies.hpp"
#include "art/ArtLibrary.hpp"
#include "art/characters/CharacterArt.hpp"
#include "art/kit/ArtFrames.hpp"
#include "art/screens/CardDrawer.hpp"
#include "art/screens/HudDrawer.hpp"
#include "art/screens/LevelSelectDrawer.hpp"
#include "art/screens/MenuDrawer.hpp"
#include "art/screens/ScreenArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/media/PngCodec.hpp"
#include "gameaudio/RadioClips.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace zozizav {
namespace {

using Image = artprobe::Image;

const ScreenArt::Layout& layoutOf(const std::string& id)
{
    const ScreenArt::Layout* l = ScreenArt::layout(id);
    if (!l) {
        throw std::logic_error("no screen layout " + id);
    }
    return *l;
}

const ArtResource& artOf(const std::string& id)
{
    const ArtResource* art = findScreenArt(id);
    if (!art) {
        throw std::logic_error("the screens draw no " + id);
    }
    return *art;
}

Image frame(const std::string& id, int index)
{
    const ScreenArt::Layout& l = layoutOf(id);
    return ArtFrames::render(artOf(id), index, {l.width, l.height, double(l.offsetX), double(l.offsetY), 1});
}

double lumaAt(const platform::BitmapData& b, int x, int y)
{
    return artprobe::luma(b.getPixel32(x, y));
}

/// The mean of red minus blue over the solid pixels: high for gold, near 0 for grey.
double warmth(const platform::BitmapData& b)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.getPixel32(x, y);
            if (artprobe::alphaOf(p) == 255) {
                sum += double((p >> 16) & 0xFF) - double(p & 0xFF);
                ++n;
            }
        }
    }
    return n ? sum / n : 0;
}

/// The share of a box's pixels (in the picture's pixels) that are fully clear.
double clearShare(const platform::BitmapData& b, double x, double y, double w, double h)
{
    int clear = 0, all = 0;
    for (int py = int(std::ceil(y)); py < int(y + h); ++py) {
        for (int px = int(std::ceil(x)); px < int(x + w); ++px) {
            ++all;
            clear += artprobe::alphaOf(b.getPixel32(px, py)) == 0 ? 1 : 0;
        }
    }
    return all ? double(clear) / all : 0;
}

/// The largest alpha inside a box (in the picture's pixels).
int maxAlphaIn(const platform::BitmapData& b, double x, double y, double w, double h)
{
    int most = 0;
    for (int py = int(std::ceil(y)); py < int(y + h); ++py) {
        for (int px = int(std::ceil(x)); px < int(x + w); ++px) {
            most = std::max(most, artprobe::alphaOf(b.getPixel32(px, py)));
        }
    }
    return most;
}

double darkShare(const platform::BitmapData& b)
{
    int dark = 0, all = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.getPixel32(x, y);
            if (artprobe::alphaOf(p) >= 128) {
                ++all;
                dark += artprobe::luma(p) < 70 ? 1 : 0;
            }
        }
    }
    return all ? double(dark) / all : 0;
}

// --- which ids are the screens' ---

TEST(ScreenArt, DrawsEachOfItsIdsOnceUnderTheRegistrysClassNameAndReachesTheRegistry)
{
    ZozizavMovieSpriteAssets::instance().init();
    const auto registry = ZozizavMovieSpriteAssets::instance().ids();
    std::set<std::string> laidOut;
    for (const ScreenArt::Layout& l : ScreenArt::layouts()) {
        EXPECT_TRUE(laidOut.insert(l.id).second) << l.id << " laid out twice";
    }
    const auto drawn = ScreenArt::ids();
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), laidOut);
    for (const std::string& id : drawn) {
        ASSERT_TRUE(std::binary_search(registry.begin(), registry.end(), id)) << id << " is no registry id";
        const ArtResource& art = artOf(id);
        EXPECT_FALSE(art.isPlaceholder()) << id;
        EXPECT_EQ(art.className(), ScreenArt::classOf(id)) << id;
        const ArtResource& registered = ZozizavMovieSpriteAssets::instance().getClassByID(id);
        EXPECT_EQ(art.className(), registered.className()) << id;
        EXPECT_EQ(&registered, &art) << id << " does not reach the registry";
        EXPECT_EQ(ArtFrames::frameCount(art), layoutOf(id).frames) << id;
        // Another family's drawer never draws the same id.
        EXPECT_EQ(findCharacterArt(id), nullptr) << id;
        EXPECT_EQ(findBoardArt(id), nullptr) << id;
    }
    // Every screen picture the registry holds is drawn here or by the characters' art.
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        if (e.family == "screens") {
            EXPECT_TRUE(findScreenArt(e.id) || findCharacterArt(e.id)) << e.id;
        }
    }
    // The loading screens' backdrop and the preloader bar are made by class; the bar fills
    // from its first frame to its last.
    auto classes = ScreenArt::classOnly();
    std::sort(classes.begin(), classes.end());
    ASSERT_EQ(classes, (std::vector<std::string>{"preloadBar", "startupBackdrop"}));
    EXPECT_EQ(&ArtLibrary::get("startupBackdrop"), findScreenArt("startupBackdrop"));
    EXPECT_FALSE(ArtLibrary::get("startupBackdrop").isPlaceholder());
    const ArtResource& bar = ArtLibrary::get("preloadBar");
    EXPECT_EQ(&bar, findScreenArt("preloadBar"));
    ASSERT_EQ(ArtFrames::frameCount(bar), MenuDrawer::BAR_FRAMES);
    const ArtFrames::Cell cell{MenuDrawer::BAR_WIDTH, MenuDrawer::BAR_HEIGHT, 0, 0, 1};
    const auto empty = ArtFrames::render(bar, 0, cell), full = ArtFrames::render(bar, MenuDrawer::BAR_FRAMES - 1, cell);
    const int midY = MenuDrawer::BAR_HEIGHT / 2;
    EXPECT_LT(lumaAt(*empty, MenuDrawer::BAR_WIDTH - 40, midY), 60) << "an empty bar shows no gas";
    EXPECT_GT(lumaAt(*full, MenuDrawer::BAR_WIDTH - 40, midY), 100) << "a full bar is full to its end";
    EXPECT_GT(lumaAt(*full, 40, midY), 100);
}

TEST(ScreenArt, TheConfigurationDefinesEveryPictureAsItIsLaidOut)
{
    const auto& defs = artprobe::definitions();
    for (const ScreenArt::Layout& l : ScreenArt::layouts()) {
        const auto it = defs.find(l.id);
        ASSERT_NE(it, defs.end()) << l.id;
        const AnimationConfig& d = it->second;
        EXPECT_EQ(d.frames, l.frames) << l.id;
        EXPECT_EQ(d.frameWidth, l.width) << l.id;
        EXPECT_EQ(d.frameHeight, l.height) << l.id;
        EXPECT_EQ(d.offsetX, l.offsetX) << l.id;
        EXPECT_EQ(d.offsetY, l.offsetY) << l.id;
        EXPECT_EQ(d.loops, l.loops) << l.id;
        EXPECT_EQ(d.scaleForBitmapConversion, 1.0) << l.id;
        EXPECT_EQ(d.assetType, l.live ? AssetTypes::MOVIECLIP : AssetTypes::MOVIECLIP_AS_BITMAP) << l.id;
        EXPECT_EQ(d.optimizeFrames, !l.live) << l.id;
    }
    // The block in the file is the one the layouts make, so the two cannot drift apart.
    std::ifstream file(artprobe::configPath());
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find(ScreenArt::configBlock()), std::string::npos) << "app/config.xml's screens block is stale";
}

TEST(ScreenArt, EveryRadioStoryHasItsLivePicture)
{
    RadioClips::init();
    std::set<std::string> stories;
    for (const auto& [file, animation] : RadioClips::getAllMappings()) {
        stories.insert(animation);
    }
    std::size_t radio = 0;
    for (const ScreenArt::Layout& l : ScreenArt::layouts()) {
        if (std::string(l.id).starts_with("RCanim")) {
            ++radio;
            EXPECT_TRUE(l.live && l.loops) << l.id;
            EXPECT_EQ(l.width, int(CardDrawer::RADIO_WIDTH)) << l.id;
            EXPECT_EQ(l.height, int(CardDrawer::RADIO_HEIGHT)) << l.id;
            // The score card stops a live picture's second child when that child is a clip
            // standing on its last frame: no part of these may be such a clip.
            const auto clip = artOf(l.id).makeClip();
            for (int i = 1; i < clip->numChildren(); ++i) {
                EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildAt(i)), nullptr) << l.id;
            }
            clip->destroy();
        }
    }
    EXPECT_EQ(radio, 26u);
    for (const std::string& story : stories) {
        EXPECT_NE(findScreenArt(story), nullptr) << story;
    }
}

// --- the art gates ---

enum class Look {
    Object, // shaped, smooth, inked
    Scene,  // a picture filling its frame (the title, the radio pictures): colour, ink, motion
    Strip,  // a stretched edge of the cursor's frame, or its glow: uniform along its length
};

struct Case {
    std::string id;
    Look look;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const ScreenArt::Layout& l : ScreenArt::layouts()) {
        const std::string id = l.id;
        Look look = Look::Object;
        if (id == "titleAnimation" || id.starts_with("RCanim")) {
            look = Look::Scene;
        } else if (id == "topMiddle" || id == "bottomMiddle" || id == "middleLeft" || id == "middleRight" ||
                   id == "middle") {
            look = Look::Strip;
        }
        out.push_back({id, look});
    }
    return out;
}

class ScreenPicture : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenPicture, LooksDrawn)
{
    const Case& c = GetParam();
    const ScreenArt::Layout& l = layoutOf(c.id);
    const int samples = std::min(l.frames, 6);
    Image previous;
    for (int k = 0; k < samples; ++k) {
        const int index = samples == 1 ? 0 : int(std::lround(double(k) * (l.frames - 1) / (samples - 1)));
        const Image image = frame(c.id, index);
        SCOPED_TRACE("frame " + std::to_string(index));
        if (c.look != Look::Strip) {
            EXPECT_GE(artprobe::distinctColours(*image), 6u) << "flat colour";
        }
        if (c.look == Look::Object) {
            EXPECT_GE(artprobe::emptyShareOfBounds(*image), 0.04) << "its silhouette is a box";
            EXPECT_GE(artprobe::smoothRimShare(*image), 0.5) << "hard, unsmoothed edges";
            EXPECT_GE(artprobe::inkedRimShare(*image), 0.6) << "no dark outline round most of it";
        } else if (c.look == Look::Scene) {
            // A picture that fills its frame still draws its things with ink.
            EXPECT_GE(darkShare(*image), 0.004) << "nothing in it is outlined";
        }
        if (previous) {
            EXPECT_GT(artprobe::differing(*previous, *image), 4u) << "repeats the frame before";
        }
        previous = image;
    }
}

INSTANTIATE_TEST_SUITE_P(Art, ScreenPicture, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.id; });

// --- the pictures in their places ---

TEST(ScreenArt, TheBarLeavesItsWindowsClearAndCoversTheRest)
{
    const Image bar = frame("UIBar", 0);
    ASSERT_EQ(bar->width(), 1024);
    // The piece panel lies beneath the bar: its pieces, 65 tall from y 35.5, show through,
    // the four of the preview row (0.715 of a tile) from x 62, the four others from x 318.
    EXPECT_EQ(maxAlphaIn(*bar, 62, 35.5, 210.425 + 0.715 * 65 - 62, 65), 0) << "the preview row is covered";
    EXPECT_EQ(maxAlphaIn(*bar, 318, 35.5, 66 * 3 + 65, 65), 0) << "the selectable row is covered";
    for (const HudDrawer::Window& w : {HudDrawer::PREVIEW_WINDOW, HudDrawer::SELECTABLE_WINDOW}) {
        EXPECT_LE(w.y, 35.5);
        EXPECT_GE(w.y + w.h, 35.5 + 65);
        // The panel's backdrops (59..343 and 316..584, from 30.5 to 105.5) fill every window.
        EXPECT_GE(w.x, 59);
        EXPECT_LE(w.x + w.w, 584);
        EXPECT_GE(w.y, 30.5);
        EXPECT_LE(w.y + w.h, 105.5);
    }
    // Elsewhere the bar is solid: the truck's bay, the pause socket, the caption's plate and
    // the strip of the countdown line, which must be light (plate) or dark (strip) for the
    // caption's grey and the line's ochre to read.
    for (const HudDrawer::Window& w :
         {HudDrawer::TRUCK_BAY, HudDrawer::PAUSE_SOCKET, HudDrawer::CAPTION_PLATE, HudDrawer::SPEECH_STRIP}) {
        EXPECT_EQ(artprobe::alphaOf(bar->getPixel32(int(w.x + w.w / 2), int(w.y + w.h / 2))), 255);
    }
    const auto& plate = HudDrawer::CAPTION_PLATE;
    EXPECT_GT(lumaAt(*bar, int(plate.x + plate.w / 2), int(plate.y + plate.h / 2)), 190);
    const auto& strip = HudDrawer::SPEECH_STRIP;
    EXPECT_LT(lumaAt(*bar, int(strip.x + strip.w / 2), int(strip.y + strip.h / 2)), 60);
    // The caption (917..982, from 85) stands on its plate, the countdown line (330, 99) and the
    // colour triangle (320, 104) on their strip, the pause button (925, 35) in its socket.
    EXPECT_LE(plate.x, 917);
    EXPECT_GE(plate.x + plate.w, 982);
    EXPECT_LE(strip.x, 320);
    EXPECT_LE(strip.y, 104);
    const auto& socket = HudDrawer::PAUSE_SOCKET;
    EXPECT_LE(socket.x, 925);
    EXPECT_GE(socket.x + socket.w, 925 + HudDrawer::PAUSE_WIDTH);
    EXPECT_GE(socket.y + socket.h, 35 + HudDrawer::PAUSE_HEIGHT - 4);
}

TEST(ScreenArt, TheTruckStaysInsideItsWindowWithTheGaugeSlotsDark)
{
    // Parked at (675, 22.5), seen through (609, 9) .. (872, 114).
    const ScreenArt::Layout& l = layoutOf("dumpTruck");
    EXPECT_LE(675 + l.width, 872);
    EXPECT_LE(22.5 + l.height, 114);
    for (int f = 0; f < l.frames; ++f) {
        const Image truck = frame("dumpTruck", f);
        // The game draws its seven load bars (0xBC9241) at (6.5 + 8k, 3), 7.5 x 17, over these.
        for (int k = 0; k < 7; ++k) {
            EXPECT_LT(lumaAt(*truck, int(6.5 + 8 * k + 3.5), 11), 70) << "slot " << k << " frame " << f;
        }
    }
}

TEST(ScreenArt, TheScoreCardOpensItsWindowForTheRadioPicture)
{
    for (const char* id : {"scoreBackground", "scoreBackgroundLose"}) {
        const Image card = frame(id, 0);
        // Open but for the tip of the clip that holds the photo.
        EXPECT_GE(clearShare(*card, CardDrawer::RADIO_X + 1, CardDrawer::RADIO_Y + 1, CardDrawer::RADIO_WIDTH - 2,
                             CardDrawer::RADIO_HEIGHT - 2),
                  0.98)
            << id;
        // Where the card's texts go ("LEVEL" at (15, 53), the name at (105, 18)) it is solid.
        EXPECT_EQ(artprobe::alphaOf(card->getPixel32(40, 60)), 255) << id;
        EXPECT_EQ(artprobe::alphaOf(card->getPixel32(140, 50)), 255) << id;
    }
    // Both cards are the same folder in another colour.
    EXPECT_GT(warmth(*frame("scoreBackgroundLose", 0)), warmth(*frame("scoreBackground", 0)));
}

TEST(ScreenArt, StarsLightOnTheFrameTheGameShowsForAnEarnedStar)
{
    // The card's star: unlit first, lit last. Level select's: earned first, not earned second.
    const int last = layoutOf("scoreStar").frames - 1;
    EXPECT_GT(warmth(*frame("scoreStar", last)), warmth(*frame("scoreStar", 0)) + 40);
    EXPECT_GT(warmth(*frame("levelSelectStar", 0)), warmth(*frame("levelSelectStar", 1)) + 40);
    // The card spaces its stars 62 apart; level select 28.25.
    EXPECT_LE(layoutOf("scoreStar").width, 62);
    EXPECT_LE(layoutOf("levelSelectStar").width, 28);
}

TEST(ScreenArt, ButtonsAndPanelsFitTheirLayouts)
{
    // A captioned button's caption is its width less 20: room for "Level Select" and "Sound Off".
    for (const char* id : {"pausepanelbuttonbackerneutral", "pausepanelbuttonbackerpressed"}) {
        const ScreenArt::Layout& l = layoutOf(id);
        EXPECT_GE(l.width - 20, 150) << id;
        // Rows of the pause panel stand 75 apart; level select's row starts 60 above the bottom.
        EXPECT_LE(l.height, 60) << id;
    }
    const ScreenArt::Layout& backer = layoutOf("pausepanelbuttonbackerneutral");
    const ScreenArt::Layout& panel = layoutOf("pausepanel");
    EXPECT_EQ(panel.width, 200 + backer.width) << "buttons at x 100 stand in the middle";
    EXPECT_LE(55 + 75 * 4 + backer.height, panel.height - 12);
    EXPECT_LE(panel.height, 768);
    // The three title buttons stand 140 apart and carry a 125 x 19 caption.
    for (const char* id : {"mainmenuneutral", "mainmenupress"}) {
        const ScreenArt::Layout& l = layoutOf(id);
        EXPECT_LE(l.width, 140) << id;
        EXPECT_GE(l.width, 125) << id;
        EXPECT_GE(l.height, 19) << id;
    }
    // The caption sits on the body, which is dark enough for white (rest) and ochre (pressed).
    for (const char* id :
         {"mainmenuneutral", "mainmenupress", "pausepanelbuttonbackerneutral", "pausepanelbuttonbackerpressed"}) {
        const ScreenArt::Layout& l = layoutOf(id);
        EXPECT_LT(lumaAt(*frame(id, 0), l.width / 2, l.height / 2), 110) << id;
    }
    // Level select's page and icons fit the screen from (41, 64) and the icon grid.
    const ScreenArt::Layout& page = layoutOf("levelSelectBackground1");
    EXPECT_LE(41 + page.width, 1024);
    EXPECT_LE(64 + page.height, 768 - 60) << "the page buttons' row stays clear";
    const ScreenArt::Layout& icon = layoutOf("levelSelectWonBackground");
    EXPECT_LE(icon.width, 230);
    EXPECT_LE(icon.height, 150);
    EXPECT_GE(icon.width, LevelSelectDrawer::ICON_WIDTH - 6);
}

TEST(ScreenArt, CursorEdgesStretchWithoutChangingTheirLook)
{
    // Edges are scaled along their length, so every column (top, bottom) or row (sides) is alike.
    for (const char* id : {"topMiddle", "bottomMiddle"}) {
        const Image edge = frame(id, 0);
        for (int x = 1; x < edge->width(); ++x) {
            for (int y = 0; y < edge->height(); ++y) {
                EXPECT_EQ(edge->getPixel32(x, y), edge->getPixel32(0, y)) << id << " at " << x << "," << y;
            }
        }
    }
    for (const char* id : {"middleLeft", "middleRight"}) {
        const Image edge = frame(id, 0);
        for (int y = 1; y < edge->height(); ++y) {
            for (int x = 0; x < edge->width(); ++x) {
                EXPECT_EQ(edge->getPixel32(x, y), edge->getPixel32(x, 0)) << id << " at " << x << "," << y;
            }
        }
    }
    // The corners are solid where the edges meet them, so the frame has no gaps.
    const Image corner = frame("topLeft", 0);
    EXPECT_GE(artprobe::alphaOf(corner->getPixel32(HudDrawer::CURSOR_CORNER - 1, 2)), 200);
    EXPECT_GE(artprobe::alphaOf(corner->getPixel32(2, HudDrawer::CURSOR_CORNER - 1)), 200);
}

TEST(ScreenArt, TheSplashIsThePicturesOwnAndFitsTheScreen)
{
    std::ifstream file(std::string(ZZ_SOURCE_DIR) + "/app/Default-Landscape.png", std::ios::binary);
    ASSERT_TRUE(file) << "app/Default-Landscape.png is missing: run make-splash";
    const platform::Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto decoded = platform::PngCodec::decode(bytes);
    ASSERT_TRUE(decoded) << decoded.error();
    const auto& image = *decoded.value();
    EXPECT_LE(image.width(), 1024);
    EXPECT_LE(image.height(), 768);
    // Shown centred on a white screen: white at its corners, a picture in its middle.
    for (const auto& [x, y] : {std::pair{0, 0}, {image.width() - 1, 0}, {0, image.height() - 1}}) {
        EXPECT_EQ(image.getPixel32(x, y), 0xFFFFFFFFu);
    }
    EXPECT_GE(artprobe::distinctColours(image), 40u);
}

// --- the whole game ---

TEST(GameArt, NoResourceOfTheGameIsLeftAStandIn)
{
    // Every registry id and every art class reaches its drawing: the lookups of the four art
    // families are wired in front of the stand-ins.
    ZozizavMovieSpriteAssets::instance().init();
    std::vector<std::string> left;
    for (const std::string& id : ZozizavMovieSpriteAssets::instance().ids()) {
        if (ZozizavMovieSpriteAssets::instance().getClassByID(id).isPlaceholder()) {
            left.push_back("id " + id);
        }
    }
    for (const std::string& name : ArtLibrary::placeholders()) {
        left.push_back("class " + name);
    }
    std::string list;
    for (const std::string& s : left) {
        list += " " + s;
    }
    EXPECT_TRUE(left.empty()) << left.size() << " stand-ins left:" << list;
}

} // namespace
} // namespace zozizav
