/*
 * Ties the names of the screens' pictures to the functions that draw them, and describes the same
 * pictures for the configuration. The add functions fill one table, built at the first lookup and
 * only read after that. LAYOUTS stands apart from it and holds frame counts, cell sizes and flags,
 * which configBlock writes out as animation elements. The two are joined by nothing but the id, so
 * a picture added, renamed or given another frame count has to be changed in both. Rows marked
 * live are the pictures made as a SceneClip; the others are DrawnClips.
 */
#include "art/screens/ScreenArt.hpp"

#include "art/kit/ArtTable.hpp"
#include "art/kit/DrawnClip.hpp"
#include "art/screens/CardDrawer.hpp"
#include "art/screens/HudDrawer.hpp"
#include "art/screens/LevelSelectDrawer.hpp"
#include "art/screens/MenuDrawer.hpp"
#include "art/screens/RadioScenes.hpp"
#include "art/screens/SceneClip.hpp"
#include "art/screens/TitleDrawer.hpp"

namespace zozizav {

namespace {

/// A registry id drawn by a DrawnClip of `frames` frames under the class `className`.
void addDrawn(ArtTable& lib, const std::string& id, const std::string& className, int frames, DrawnClip::Draw draw)
{
    lib.add(id, DrawnClip::resource(className, frames, std::move(draw)));
}
// For a picture whose class name is the same as its id.
void addDrawn(ArtTable& lib, const std::string& id, int frames, DrawnClip::Draw draw)
{
    addDrawn(lib, id, id, frames, std::move(draw));
}

// No sizes are given here: the cell each picture needs stands in its LAYOUTS row, which has to
// agree with what HudDrawer draws.
void addHud(ArtTable& lib)
{
    addDrawn(lib, "UIBar", "UItopframe", 1, [](Canvas& c, int) { HudDrawer::bar(c); });
    addDrawn(lib, "triangleofcolour", 1, [](Canvas& c, int) { HudDrawer::triangle(c); });
    addDrawn(lib, "pauseUp", "pausebuttonneutral", 1, [](Canvas& c, int) { HudDrawer::pauseButton(c, false); });
    addDrawn(lib, "pauseDown", "pausebuttonpressed", 1, [](Canvas& c, int) { HudDrawer::pauseButton(c, true); });
    using Piece = HudDrawer::CursorPiece;
    // The nine pieces of a stretchable frame: four corners, four sides and the middle. The ids
    // call the sides above and below topMiddle and bottomMiddle, where the drawer has Top and
    // Bottom.
    const std::pair<const char*, Piece> pieces[] = {
        {"topLeft", Piece::TopLeft},       {"topMiddle", Piece::Top},       {"topRight", Piece::TopRight},
        {"middleLeft", Piece::Left},       {"middle", Piece::Middle},       {"middleRight", Piece::Right},
        {"bottomLeft", Piece::BottomLeft}, {"bottomMiddle", Piece::Bottom}, {"bottomRight", Piece::BottomRight},
    };
    for (const auto& [id, piece] : pieces) {
        // The drawing function outlives this loop, so it captures a copy of the piece and not a
        // reference to the loop's variable.
        const Piece p = piece;
        addDrawn(lib, id, 1, [p](Canvas& c, int) { HudDrawer::cursor(c, p); });
    }
    // Clip frames count from 1 and the truck's drawing from 0, hence f - 1: frame 1 draws step 0.
    addDrawn(lib, "dumpTruck", HudDrawer::TRUCK_FRAMES, [](Canvas& c, int f) { HudDrawer::truck(c, f - 1); });
}

// Frames, cell, origin, loops, live. Single pictures never loop.
constexpr ScreenArt::Layout LAYOUTS[] = {
    {"UIBar", 1, 1024, 134, 0, 0, false, false},
    {"triangleofcolour", 1, 12, 17, 0, 0, false, false},
    {"pauseUp", 1, 50, 48, 0, 0, false, false},
    {"pauseDown", 1, 50, 48, 0, 0, false, false},
    {"topLeft", 1, 18, 18, 0, 0, false, false},
    {"topRight", 1, 18, 18, 0, 0, false, false},
    {"bottomLeft", 1, 18, 18, 0, 0, false, false},
    {"bottomRight", 1, 18, 18, 0, 0, false, false},
    {"topMiddle", 1, 8, 6, 0, 0, false, false},
    {"bottomMiddle", 1, 8, 6, 0, 0, false, false},
    {"middleLeft", 1, 6, 8, 0, 0, false, false},
    {"middleRight", 1, 6, 8, 0, 0, false, false},
    {"middle", 1, 16, 16, 0, 0, false, false},
    {"dumpTruck", 8, 180, 90, 0, 0, true, false},
    {"pausepanel", 1, 410, 450, 0, 0, false, false},
    {"pausepanelbuttonbackerneutral", 1, 210, 56, 0, 0, false, false},
    {"pausepanelbuttonbackerpressed", 1, 210, 56, 0, 0, false, false},
    {"mainmenuneutral", 1, 134, 44, 0, 0, false, false},
    {"mainmenupress", 1, 134, 44, 0, 0, false, false},
    {"scoreBackground", 1, 600, 456, 0, 0, false, false},
    {"scoreBackgroundLose", 1, 600, 456, 0, 0, false, false},
    {"scoreStar", 2, 50, 50, 0, 0, false, false},
    {"scoreCheck", 1, 48, 48, 0, 0, false, false},
    {"scoreX", 1, 48, 48, 0, 0, false, false},
    {"levelSelectBackground1", 1, 960, 640, 0, 0, false, false},
    {"levelSelectBackground2", 1, 960, 640, 0, 0, false, false},
    {"levelSelectBackground3", 1, 960, 640, 0, 0, false, false},
    {"levelSelectWonBackground", 1, 196, 128, 0, 0, false, false},
    {"levelSelectLostBackground", 1, 196, 128, 0, 0, false, false},
    {"levelSelectUnplayedBackground", 1, 196, 128, 0, 0, false, false},
    {"levelSelectStar", 2, 26, 26, 0, 0, false, false},
    {"titleAnimation", 120, 1024, 768, 0, 0, true, true},
    {"endWord", 1, 250, 120, 0, 0, false, false},
    {"endAnimation", 120, 600, 300, 0, 0, false, true},
    {"RCanim01genericforest", 48, 300, 200, 0, 0, true, true},
    {"RCanim02deerbolting", 48, 300, 200, 0, 0, true, true},
    {"RCanim03smallprotest", 48, 300, 200, 0, 0, true, true},
    {"RCanim04birdflyingaway", 48, 300, 200, 0, 0, true, true},
    {"RCanim05pipecracking", 48, 300, 200, 0, 0, true, true},
    {"RCanim05vandalvandalizing", 48, 300, 200, 0, 0, true, true},
    {"RCanim07contaminatewater", 48, 300, 200, 0, 0, true, true},
    {"RCanim08largeprotest", 48, 300, 200, 0, 0, true, true},
    {"RCanim09bomberlessexplosion", 48, 300, 200, 0, 0, true, true},
    {"RCanim10lonefarm", 48, 300, 200, 0, 0, true, true},
    {"RCanim11wheatblowing", 48, 300, 200, 0, 0, true, true},
    {"RCanim12failedbomb", 48, 300, 200, 0, 0, true, true},
    {"RCanim13cowdying", 48, 300, 200, 0, 0, true, true},
    {"RCanim14MIBfine", 48, 300, 200, 0, 0, true, true},
    {"RCanim14MIBinjunction", 48, 300, 200, 0, 0, true, true},
    {"RCanim16successfulbomb", 48, 300, 200, 0, 0, true, true},
    {"RCanim17kidsplaying", 48, 300, 200, 0, 0, true, true},
    {"RCanim18oldbarn", 48, 300, 200, 0, 0, true, true},
    {"RCanim20farmscene", 48, 300, 200, 0, 0, true, true},
    {"RCanim20ruralscene", 48, 300, 200, 0, 0, true, true},
    {"RCanim20ruralscenecopy", 48, 300, 200, 0, 0, true, true},
    {"RCanim22rewardforinfo", 48, 300, 200, 0, 0, true, true},
    {"RCanim23birdsoverwater", 48, 300, 200, 0, 0, true, true},
    {"RCanim24singleprotester", 48, 300, 200, 0, 0, true, true},
    {"RCanim25fixpipe", 48, 300, 200, 0, 0, true, true},
    {"RCanim26minorbomb", 48, 300, 200, 0, 0, true, true},
};

void addMenus(ArtTable& lib)
{
    addDrawn(lib, "pausepanel", 1, [](Canvas& c, int) { MenuDrawer::pausePanel(c); });
    addDrawn(lib, "pausepanelbuttonbackerneutral", 1, [](Canvas& c, int) { MenuDrawer::backer(c, false); });
    addDrawn(lib, "pausepanelbuttonbackerpressed", 1, [](Canvas& c, int) { MenuDrawer::backer(c, true); });
    addDrawn(lib, "mainmenuneutral", 1, [](Canvas& c, int) { MenuDrawer::mainButton(c, false); });
    addDrawn(lib, "mainmenupress", 1, [](Canvas& c, int) { MenuDrawer::mainButton(c, true); });
    // Registered under a class name alone, with no id, so neither this nor the startup backdrop
    // has a LAYOUTS row or appears in the configuration block. The bar takes its frame counted
    // from 1, unlike the truck and the stars.
    lib.addClassOnly(DrawnClip::resource("preloadBar", MenuDrawer::BAR_FRAMES,
                                         [](Canvas& c, int f) { MenuDrawer::preloadBar(c, f); }));
    lib.addClassOnly(DrawnClip::resource("startupBackdrop", 1, [](Canvas& c, int) { TitleDrawer::startupBackdrop(c); }));
}

// Most pictures here have a class name that differs from their id, so the two strings must not be
// swapped: the id is what LAYOUTS and the configuration use.
void addCards(ArtTable& lib)
{
    // One drawer makes both cards; the flag is true for this one and false for the losing one.
    addDrawn(lib, "scoreBackground", "RCtaupefolder", 1, [](Canvas& c, int) { CardDrawer::card(c, true); });
    addDrawn(lib, "scoreBackgroundLose", "RCredfolder", 1, [](Canvas& c, int) { CardDrawer::card(c, false); });
    addDrawn(lib, "scoreStar", "RCstar", CardDrawer::STAR_FRAMES, [](Canvas& c, int f) { CardDrawer::star(c, f - 1); });
    addDrawn(lib, "scoreCheck", "RCcheck", 1, [](Canvas& c, int) { CardDrawer::check(c); });
    addDrawn(lib, "scoreX", "RCX", 1, [](Canvas& c, int) { CardDrawer::cross(c); });

    using Region = LevelSelectDrawer::Region;
    // The order sets the numbering: Forest becomes levelSelectBackground1 with class
    // LSlargefolder01, Farmland 2 and Rural 3. Another region needs the loop's bound raised and a
    // LAYOUTS row of its own.
    const Region regions[] = {Region::Forest, Region::Farmland, Region::Rural};
    for (int k = 0; k < 3; ++k) {
        const Region r = regions[k];
        addDrawn(lib, "levelSelectBackground" + std::to_string(k + 1), "LSlargefolder0" + std::to_string(k + 1), 1,
                 [r](Canvas& c, int) { LevelSelectDrawer::page(c, r); });
    }
    using Icon = LevelSelectDrawer::Icon;
    addDrawn(lib, "levelSelectWonBackground", "LStaupefolder", 1,
             [](Canvas& c, int) { LevelSelectDrawer::icon(c, Icon::Won); });
    addDrawn(lib, "levelSelectLostBackground", "LSredfolder", 1,
             [](Canvas& c, int) { LevelSelectDrawer::icon(c, Icon::Lost); });
    // The unplayed level is shown with the drawer's Locked icon.
    addDrawn(lib, "levelSelectUnplayedBackground", "LSunplayed", 1,
             [](Canvas& c, int) { LevelSelectDrawer::icon(c, Icon::Locked); });
    addDrawn(lib, "levelSelectStar", "LSyellowstar", LevelSelectDrawer::STAR_FRAMES,
             [](Canvas& c, int f) { LevelSelectDrawer::star(c, f - 1); });
}

void addTitle(ArtTable& lib)
{
    // titleMoving is called here, once, and the resource keeps what it returns for its clips.
    lib.add("titleAnimation",
            SceneClip::resource(
                "mainTitle01", TitleDrawer::TITLE_FRAMES, TitleDrawer::TITLE_WIDTH, TitleDrawer::TITLE_HEIGHT,
                [](Canvas& c, int) { TitleDrawer::titleStill(c); }, TitleDrawer::titleMoving()));
    addDrawn(lib, "endWord", 1, [](Canvas& c, int) { TitleDrawer::tag(c, 0, 0, 1, 1); });
    // endMoving is handed over uncalled, unlike titleMoving above. It becomes a single part
    // without a cycle, so it is drawn anew on each frame.
    lib.add("endAnimation",
            SceneClip::resource(
                "endtagger", TitleDrawer::END_FRAMES, TitleDrawer::END_WIDTH, TitleDrawer::END_HEIGHT,
                [](Canvas& c, int) { TitleDrawer::endStill(c); }, TitleDrawer::endMoving));
}

// Registers each radio scene with its id doubling as its class name. Frame count and size come
// from the constants in RadioScenes, while LAYOUTS repeats them as 48, 300 and 200, so a change to
// one needs the other. A scene added to RadioScenes is found by lookup at once, but stays out of
// the configuration until it has a row.
void addRadio(ArtTable& lib)
{
    for (const RadioScenes::Scene& scene : RadioScenes::all()) {
        // The still drawing takes no frame number, so a small function drops it. That function
        // captures the bare pointer and does not depend on the loop's reference.
        auto still = scene.still;
        lib.add(scene.id, SceneClip::resource(
                              scene.id, RadioScenes::FRAMES, RadioScenes::WIDTH, RadioScenes::HEIGHT,
                              [still](Canvas& c, int) { still(c); }, scene.moving));
    }
}

ArtTable build()
{
    ArtTable lib;
    addTitle(lib);
    addRadio(lib);
    addCards(lib);
    addHud(lib);
    addMenus(lib);
    return lib;
}

// The table is built on the first call and lives until the program ends. Being local to the
// function, it is initialised once even if several threads ask together, and it does not depend on
// the order in which other files set up their globals.
const ArtTable& library()
{
    static const ArtTable lib = build();
    return lib;
}

} // namespace

// The first call from anywhere pays for building the table. Class-only pictures such as preloadBar
// have no id and are reached by their class name.
const ArtResource* ScreenArt::find(std::string_view idOrClass)
{
    return library().find(idOrClass);
}

std::vector<std::string> ScreenArt::ids()
{
    return library().ids();
}

// The names registered without an id, which ids and layouts do not cover.
std::vector<std::string> ScreenArt::classOnly()
{
    return library().classOnly();
}

// The view points at a constant table, so it stays valid for the whole run.
std::span<const ScreenArt::Layout> ScreenArt::layouts()
{
    return LAYOUTS;
}

// Searches the rows in order and gives null when no id matches. Class names are not looked at, so
// UIBar is found here but its class UItopframe is not.
const ScreenArt::Layout* ScreenArt::layout(std::string_view id)
{
    for (const Layout& l : LAYOUTS) {
        if (id == l.id) {
            return &l;
        }
    }
    return nullptr;
}

// Writes one animation element for each row, in the order of LAYOUTS, between a begin and an end
// marker. It reads nothing from the picture table, so a row whose id was never registered would
// still be written.
std::string ScreenArt::configBlock()
{
    std::string out =
        "    <!-- begin: screens -->\n"
        "    <!-- The large scenes that play one at a time (the title, the radio pictures, the closing cut "
        "scene) are live clips over a picture painted once; everything else becomes a sheet. -->\n";
    for (const Layout& l : LAYOUTS) {
        // The live flag settles two attributes together: a live picture is a MovieClip with
        // optimizeFrames false, any other is converted to a bitmap with optimizeFrames true. Ids
        // go in as they are, without escaping, so they must not hold quotes, ampersands or angle
        // brackets.
        out += "    <animation id=\"" + std::string(l.id) + "\" assetType=\"" +
               (l.live ? "MovieClip" : "Movieclip converted to Bitmap") + "\" frames=\"" + std::to_string(l.frames) +
               "\" frameWidth=\"" + std::to_string(l.width) + "\" frameHeight=\"" + std::to_string(l.height) +
               "\" offsetX=\"" + std::to_string(l.offsetX) + "\" offsetY=\"" + std::to_string(l.offsetY) +
               "\" loops=\"" + (l.loops ? "true" : "false") + "\" optimizeFrames=\"" + (l.live ? "false" : "true") +
               "\" scaleForBitmapConversion=\"1\" />\n";
    }
    out += "    <!-- end: screens -->\n";
    return out;
}

// Leads from an id to the class it was registered under: UIBar gives UItopframe, while endWord,
// added without a separate class name, gives endWord.
std::string ScreenArt::classOf(std::string_view id)
{
    return library().classOf(id);
}

} // namespace zozizav
