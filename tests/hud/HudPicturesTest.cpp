// The HUD, the pause menu, the letterbox and the cursor's frame drawn with the
// game's own art over a shipped level, checked by their pixels. With
// ZZ_HUD_PICTURES naming a folder, the pictures are also written there to be
// looked at.
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"

#include "art/ZozizavMovieSpriteAssets.hpp"
#include "art/board/BoardArt.hpp"
#include "board/DumpTruck.hpp"
#include "hud/Hud.hpp"
#include "hud/LetterBox.hpp"
#include "hud/PauseMenu.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/storage/Folder.hpp"
#include "save/LevelFiles.hpp"
#include "settings/GameSettings.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/SlicedBorder.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

namespace zozizav {
namespace {

namespace fs = std::filesystem;

// Puts two art tables behind the one interface the animation cache is initialised with. When
// findBoardArt returns null the lookup falls through to the movie sprite table, so an id known to
// both resolves to the board's art.
class BoardArtFirst final : public IEmbeddedAssets {
public:
    [[nodiscard]] const ArtResource& getClassByID(const std::string& id) const override
    {
        if (const ArtResource* drawn = findBoardArt(id)) {
            return *drawn;
        }
        return ZozizavMovieSpriteAssets::instance().getClassByID(id);
    }
};

// The mask drops the alpha byte, so a pixel can be compared with 24-bit constants such as
// Hud::CAPTION_COLOUR, and black reads as 0.
std::uint32_t pixel(const platform::BitmapData& image, int x, int y) { return image.getPixel32(x, y) & 0xFFFFFF; }

// Sums the three channels, from 0 for black to 765 for white: 0x336699 gives 51 + 102 + 153 = 306.
int brightness(std::uint32_t rgb) { return int((rgb >> 16) & 0xFF) + int((rgb >> 8) & 0xFF) + int(rgb & 0xFF); }

class HudPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path levelFile = fs::path(ZZ_BUILD_DIR) / "app" / "07.lvl";
        if (!fs::exists(levelFile)) {
            GTEST_SKIP() << "the shipped levels are not built";
        }
        for (int id : {PipeText::TURNPIKE, PipeText::KIMBERLEY, PipeText::HELVETICA, PipeText::HELVETICA_BOLD}) {
            // The face is picked by id - 1, so the four ids must be 1 to 4 in the order of this
            // array.
            const platform::FontFace* faces[] = {&PipeText::TurnpikeFont, &PipeText::KimberleyFont,
                                                 &PipeText::HelveticaFont, &PipeText::HelveticaBoldFont};
            EmbeddedText::addFont(id, *faces[id - 1]);
        }
        pugi::xml_document config;
        ASSERT_TRUE(config.load_file((fs::path(ZZ_SOURCE_DIR) / "app" / "config.xml").c_str()));
        AnimationCollection::resetInstance();
        auto& cache = AnimationCollection::instance();
        cache.init(config, assets);
        // init does not finish the loading by itself; initUpdate is repeated until the cache
        // reports that it is complete.
        while (!cache.isInitComplete()) {
            cache.initUpdate();
        }
        GameSettings::replaceAnimatedBackgroundWithStaticBackground = true;
        auto background = std::make_shared<MovieSprite>();
        background->depth = 0;
        background->setPosition(0, 16);
        background->playAnimation("backgroundStatic");
        board.state->addChild(background);
        LevelSave::registerClassAliases();
        auto level = LevelFiles::readLevelFile(
            platform::Folder(levelFile.parent_path(), platform::Folder::Access::ReadOnly), "07.lvl");
        ASSERT_TRUE(level);
        board.load(*level.value());

        map = std::make_shared<NavigationMap>();
        hud = Hud::instance();
        hud->grid = board.grid;
        board.state->addChild(hud);
        hud->setLevelName("07");
        truck = DumpTruck::instance();
        board.state->addChild(truck);
        map->addEntryPoint(NavigationMap::DOWN, truck);
        hud->mapNavigationOnto(map);
        board.host.step();
    }
    // The flag is static and the cursor test turns it on; left set, it would leak into the tests
    // that follow.
    void TearDown() override { GameSettings::arcadeModeActive = false; }

    // Returns the current picture, and also writes it to the folder when the variable is set. No
    // frame is stepped between the two captures, so file and result show the same moment.
    std::shared_ptr<platform::BitmapData> shot(const std::string& name)
    {
        if (const char* folder = std::getenv("ZZ_HUD_PICTURES")) {
            board.host.capture((fs::path(folder) / name).string());
        }
        return board.host.capture();
    }

    // Members are built from the top down and destroyed in reverse: the assets and the temporary
    // folders are there before the board and outlast it.
    BoardArtFirst assets;
    shellkit::TempFolders folders;
    boardkit::Board board;
    std::shared_ptr<NavigationMap> map;
    std::shared_ptr<Hud> hud;
    std::shared_ptr<DumpTruck> truck;
};

TEST_F(HudPictures, TheBarCarriesTheLevelAndTheGasCountdown)
{
    // Two values in turn show that a new line replaces the old one instead of being drawn over it.
    for (int seconds : {27, 26}) {
        hud->sayHtml("Gas in: <font color=\"#FFFFFF\">" + std::to_string(seconds) + "</font>");
        board.host.step();
        auto image = shot("hud-gas-" + std::to_string(seconds) + ".png");
        EXPECT_EQ(hud->speechText()->text(), "GAS IN: " + std::to_string(seconds));
        // The caption's and the line's letters are drawn in their colours.
        int captionInk = 0, speechInk = 0;
        // Each match adds 1. Only pixels of exactly the text colour count, not edges blended with
        // the bar, so more than five of the 65 x 15 = 975 pixels is enough.
        for (int y = 85; y < 100; ++y) {
            for (int x = 917; x < 982; ++x) {
                captionInk += pixel(*image, x, y) == Hud::CAPTION_COLOUR;
            }
        }
        for (int y = 99; y < 120; ++y) {
            for (int x = 330; x < 500; ++x) {
                speechInk += pixel(*image, x, y) == Hud::SPEECH_COLOUR;
            }
        }
        EXPECT_GT(captionInk, 5);
        EXPECT_GT(speechInk, 5);
    }
}

TEST_F(HudPictures, ThePauseMenuDimsTheScreenBehindItsPanel)
{
    // Taken before the pause as the reference for both checks. A corner brightness of 300 must
    // fall below 300 * 0.6 + 3 = 183, which leaves some room above an exact half of 150.
    auto before = board.host.capture();
    hud->pause();
    board.host.step(16);
    auto image = shot("pause-menu.png");
    // The corner of the play screen shows at half its brightness.
    EXPECT_LT(brightness(pixel(*image, 20, 700)), brightness(pixel(*before, 20, 700)) * 0.6 + 3);
    EXPECT_NE(pixel(*image, 512, 384), pixel(*before, 512, 384));
}

TEST_F(HudPictures, TheLetterboxClosesOverTheLevel)
{
    board.host.stage().addChild(LetterBox::instance());
    // The bars need twelve frames to close: six give a picture half way, and the eight after it go
    // two past the end.
    board.host.step(6);
    shot("letterbox-closing.png");
    board.host.step(8);
    auto image = shot("letterbox-closed.png");
    // Closed, the bars cover y 0 to 60 and 708 to 768, so rows 30 and 740 are black while row 400
    // still shows the level.
    EXPECT_EQ(pixel(*image, 500, 30), 0u);
    EXPECT_EQ(pixel(*image, 500, 740), 0u);
    EXPECT_NE(pixel(*image, 500, 400), 0u);
}

TEST_F(HudPictures, TheCursorFramesTheFocusAfterZ)
{
    GameSettings::arcadeModeActive = true;
    auto cursor = JoystickCursor::instance();
    cursor->useNavigationMap(map);
    // As the play state's Z key adds it: at the middle of the screen.
    cursor->setPosition(512, 384);
    board.host.stage().addChild(cursor);
    auto tile = board.tilePtr(5, 3);
    // Links the tile to the truck, which is already in the map, before the focus is moved to it.
    map->connectVertically(truck, tile);
    cursor->setFocus(tile);
    board.host.step();
    auto image = shot("cursor-frame.png");
    const platform::Point corner = tile->localToGlobal({0, 0});
    // The cursor points at the middle of the cell: 32.5 is half of 65.
    EXPECT_DOUBLE_EQ(cursor->cursorX(), corner.x + 32.5);
    // The frame's corners are drawn at the tile's corners, not half a screen off.
    const auto bounds = cursor->frame()->getBounds(nullptr);
    EXPECT_NEAR(bounds.x, corner.x, 0.5);
    EXPECT_NEAR(bounds.y, corner.y, 0.5);
    // Only the frame's visibility changes between the two captures, so a difference three pixels
    // inside the corner comes from the frame itself.
    cursor->frame()->setVisible(false);
    auto bare = board.host.capture();
    EXPECT_NE(pixel(*image, int(corner.x) + 3, int(corner.y) + 3), pixel(*bare, int(corner.x) + 3, int(corner.y) + 3));
    cursor->destroy();
}

} // namespace
} // namespace zozizav
