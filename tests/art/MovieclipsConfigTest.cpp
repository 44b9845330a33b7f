// The `movieclips` section of the shipped configuration: a complete
// definition for every picture of the board, the animations the cache screen
// always converts, and every definition converting into a sheet of the size
// its definition gives.
#include "ArtProbe.hpp"

#include "art/ArtFamilies.hpp"
#include "art/board/BoardArt.hpp"
#include "platform/system/Clock.hpp"
#include "platform/system/Services.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/AssetTypes.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zozizav {
namespace {

// The registry with the board's drawn art in front of its stand-ins.
class DrawnFirst final : public IEmbeddedAssets {
public:
    // Asks the board's drawn art first and turns to the registry when that gives null. An id
    // unknown to both ends in the registry's exception, so the registry has to be initialised
    // before use.
    const ArtResource& getClassByID(const std::string& id) const override
    {
        if (const ArtResource* drawn = findBoardArt(id)) {
            return *drawn;
        }
        return ZozizavMovieSpriteAssets::instance().getClassByID(id);
    }
};

// Parses the file on the first call and hands out the same document afterwards. The expectation
// runs on every call, so a failed load is reported in each test that uses the document, not just
// in the first.
pugi::xml_document& config()
{
    static pugi::xml_document doc;
    static const bool loaded = bool(doc.load_file(artprobe::configPath()));
    EXPECT_TRUE(loaded);
    return doc;
}

TEST(MovieclipsConfig, EveryBoardPictureHasACompleteDefinition)
{
    std::map<std::string, int> seen;
    for (const auto& node : config().select_nodes("/config/movieclips//animation")) {
        const pugi::xml_node a = node.node();
        const std::string id = a.attribute("id").value();
        // A new key starts at 0, so the map ends up holding how often each id is defined.
        ++seen[id];
        for (const char* attribute : {"frames", "frameWidth", "frameHeight", "offsetX", "offsetY", "loops",
                                      "scaleForBitmapConversion"}) {
            // In pugixml empty() on an attribute means that it is absent; one that is present with
            // an empty value passes this check.
            EXPECT_FALSE(a.attribute(attribute).empty()) << id << " lacks " << attribute;
        }
    }
    for (const auto& [id, count] : seen) {
        EXPECT_EQ(count, 1) << id << " defined twice";
    }
    // These two names stand for the lack of a tile or terrain, so they must have no animation.
    EXPECT_FALSE(seen.contains("noTile"));
    EXPECT_FALSE(seen.contains("NoTerrain"));
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        // The two images' own names are only ever looked up as an image to show.
        if (e.family != "board" || std::string(e.id) == "backgroundStaticpng" || std::string(e.id) == "CornTerrainpng") {
            continue;
        }
        // Ends the test when the id is missing, since at() on the next line would throw.
        ASSERT_TRUE(seen.contains(e.id)) << e.id;
        const AnimationConfig& d = artprobe::definitions().at(e.id);
        const ArtResource& art = artprobe::art(e.id);
        if (art.kind() == ArtResource::Kind::Bitmap) {
            EXPECT_EQ(d.assetType, AssetTypes::EXTERNAL_IMAGE) << e.id;
            // Follows the definition's class name back to the art and compares addresses, so it
            // must name the very resource that the id stands for.
            EXPECT_EQ(findBoardArt(d.assetClassName), &art) << e.id;
        } else {
            EXPECT_EQ(d.frames, ArtFrames::frameCount(art)) << e.id;
            // Only the animated backdrop plays live; everything else becomes a sheet.
            EXPECT_EQ(d.assetType, std::string(e.id) == "BACKGROUND" ? AssetTypes::MOVIECLIP
                                                                     : AssetTypes::MOVIECLIP_AS_BITMAP)
                << e.id;
        }
        const std::string group = e.group;
        if (group == "fill") {
            // The last frame's index, counted from 0, must reach 62, which takes 63 frames or
            // more.
            EXPECT_GE(d.frames - 1, 62) << e.id;
        }
        if (group == "build") {
            EXPECT_EQ(d.frames, 31) << e.id;
        }
        if (group == "fill" || group == "build" || group == "crack" || group == "cracking") {
            EXPECT_FALSE(d.loops) << e.id;
        }
    }
}

TEST(MovieclipsConfig, DefinesEveryAnimationTheCacheScreenForcesIntoSheets)
{
    const char* forced[] = {
        "Effectsbigexplosion", "birdflapping", "sheepwhitestanding", "deer_grazing", "TerrainBarn1", "TerrainBarn2",
        "TerrainHouse", "TerrainSilo", "TREE_1", "TREE_2", "TREE_3", "TREE_4", "BUSH_1", "BUSH_2", "BUSH_3", "BUSH_4",
        "BUSH_5", "BUSH_6", "bend0", "bend1", "bend2", "bend3", "bendFillDownToLeft", "bendFillDownToRight",
        "bendFillLeftToDown", "bendFillLeftToUp", "bendFillRightToDown", "bendFillRightToUp", "bendFillUpToLeft",
        "bendFillUpToRight", "horizontal", "horizontalFillLeft", "horizontalFillRight", "Horizontalreservoirfillleft",
        "Horizontalreservoirfillright", "horizontalResevoir", "verticalFillDown", "verticalFillUp",
        "VerticalReservoirFillDown", "VerticalReservoirFillUp", "verticalResevoir", "orvakprotest", "ulmenprotest",
        "riotgrrlprotest", "hippieprotest", "bolvinprotest", "oldhippieprotest", "redhippieprotest",
        "signguy01protest", "orvakwalk", "ulmenwalk", "riotgrrlwalk", "hippie_walk", "bolvinwalk", "oldhippiewalk",
        "redhippiewalk", "signguy01walk", "vandalwalk", "vandalvandalize", "BomberFailing", "BomberBombing",
        "BomberFailedWalk", "farmerangry01", "farmerangry01in", "farmerangry01out", "farmerangry02",
        "farmerangry02in", "farmerangry02out", "farmerangry03", "farmerangry03in", "farmerangry03out",
        "farmerangry04", "farmerangry04in", "farmerangry04out", "farmerneutral00", "farmerneutral00in",
        "farmerneutral00out", "repangry01", "repangry01in", "repangry01out", "repangry02", "repangry02in",
        "repangry02out", "repangry03", "repangry03in", "repangry03out", "repangry04", "repangry04in",
        "repangry04out", "repneutral00", "repneutral00in", "repneutral00out"};
    // The set drops repeats, so the count of 92 catches an entry that is lost from the list or
    // written twice.
    std::set<std::string> distinct(std::begin(forced), std::end(forced));
    EXPECT_EQ(distinct.size(), 92u);
    for (const std::string& id : distinct) {
        EXPECT_TRUE(artprobe::definitions().contains(id)) << id;
    }
}

TEST(MovieclipsConfig, TheCacheConvertsEveryDefinitionIntoSheetsOfItsSize)
{
    // DrawnFirst falls back on the registry, which must therefore be filled before the cache
    // starts asking for art.
    ZozizavMovieSpriteAssets::instance().init();
    auto clock = std::make_shared<platform::ManualClock>();
    // Installs the services for the length of this test with just a clock. Nothing here advances
    // that clock between slices.
    platform::ServicesScope scope({clock, nullptr, nullptr});
    // The cache is one shared instance, so whatever earlier use left in it is dropped before init.
    AnimationCollection::resetInstance();
    const DrawnFirst assets;
    AnimationCollection& cache = AnimationCollection::instance();
    cache.init(config(), assets);
    // Conversion proceeds over several calls. The limit of ten turns a conversion that does not
    // finish into a failed assertion instead of an endless loop.
    for (int slice = 0; slice < 10 && !cache.isInitComplete(); ++slice) {
        cache.initUpdate();
    }
    ASSERT_TRUE(cache.isInitComplete());
    for (const auto& d : cache.getAllDefinitions()) {
        // A clip that plays live has no sheet, so the size checks below do not apply to it.
        if (d->assetType == AssetTypes::MOVIECLIP) {
            EXPECT_EQ(d->spriteSheet, nullptr) << d->type;
            continue;
        }
        ASSERT_NE(d->spriteSheet, nullptr) << d->type;
        EXPECT_EQ(d->spriteSheet->height(), d->frameHeight) << d->type;
        // The sheet must hold a whole number of cells. Their number is not compared with frames,
        // because merged frames share a cell.
        EXPECT_EQ(d->spriteSheet->width() % d->frameWidth, 0) << d->type;
        if (d->frameOrder) {
            // The order has one entry per animation frame even when cells are shared: 31 frames
            // drawn from 12 cells still need 31 entries.
            EXPECT_EQ(int(d->frameOrder->size()), d->frames) << d->type;
        }
    }
    // Clears the shared instance while the local assets and services still exist, so that later
    // tests do not meet these definitions.
    AnimationCollection::resetInstance();
}

} // namespace
} // namespace zozizav
