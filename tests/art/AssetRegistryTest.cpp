/*
 * Checks the sprite registry, which maps ids to art resources, and the art library those resources
 * come from. The registry is one shared instance: the fixture initialises it before each test, and
 * lookups then go through its interface. errorFor turns a lookup into a string, so hits and misses
 * can both be compared as text. The tests cover which ids share a resource, how a miss is
 * reported, whether names gathered from the game's catalogs resolve, and whether the art a library
 * entry builds has the size or frame count the entry states.
 */
#include "art/ZozizavMovieSpriteAssets.hpp"

#include "art/ArtLibrary.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "gameaudio/RadioClips.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

namespace zozizav {
namespace {

// Returns the exception's text, or "no error" when the lookup succeeds. Only std::logic_error is
// caught, so an exception of another type escapes and fails the calling test.
std::string errorFor(const std::string& id)
{
    try {
        (void)ZozizavMovieSpriteAssets::instance().getClassByID(id);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no error";
}

class AssetRegistry : public ::testing::Test {
protected:
    // The instance outlives a single test, so when the tests share a process this runs again on a
    // registry that is already filled. It relies on a repeated init leaving ids and resources as
    // they were, which the first test checks.
    void SetUp() override { ZozizavMovieSpriteAssets::instance().init(); }
    const IEmbeddedAssets& assets() { return ZozizavMovieSpriteAssets::instance(); }
};

TEST_F(AssetRegistry, BindsEveryIdOnceAndTheTwoBitmapsTwice)
{
    const auto ids = ZozizavMovieSpriteAssets::instance().ids();
    EXPECT_EQ(ids.size(), 281u);
    // Collects addresses, so two ids bound to the same resource count once: 281 ids less the two
    // shared bitmaps give 279.
    std::set<const ArtResource*> resources;
    for (const auto& id : ids) {
        resources.insert(&assets().getClassByID(id));
    }
    EXPECT_EQ(resources.size(), 279u);

    const std::pair<const char*, const char*> twins[] = {
        {"backgroundStatic", "backgroundStaticpng"}, {"CornTerrain", "CornTerrainpng"}};
    for (const auto& [id, own] : twins) {
        const ArtResource& art = assets().getClassByID(id);
        // Compares addresses: both ids must lead to one object, not to two equal ones.
        EXPECT_EQ(&art, &assets().getClassByID(own)) << id;
        EXPECT_EQ(art.kind(), ArtResource::Kind::Bitmap) << id;
        EXPECT_EQ(art.className(), own);
    }

    const std::pair<const char*, const char*> renamed[] = {
        {"BACKGROUND", "mainbackground"}, {"BUSH_3", "bush03"}, {"TREE_4", "tree04"},
        {"WATER_1", "watersquare"}, {"WATER_5", "watersteptopltcorner"}, {"WATER_14", "waterswoopVbotrt"},
        {"WATER_18", "watersolidwithedge"}, {"failedExplosion", "EffectsFailedExplosion"},
        {"levelSelectWonBackground", "LStaupefolder"}, {"scoreX", "RCX"}, {"UIBar", "UItopframe"},
        {"wheatsectionblowing", "cornblowing"}, {"bend0", "bend0"}, {"Cowgrazing", "Cowgrazing"}};
    for (const auto& [id, art] : renamed) {
        EXPECT_EQ(assets().getClassByID(id).className(), art) << id;
    }

    // A second init enters the same rows again.
    const ArtResource* before = &assets().getClassByID("bend0");
    ZozizavMovieSpriteAssets::instance().init();
    // Neither the ids nor the address of a resource may change, because callers hold references
    // obtained before the second init.
    EXPECT_EQ(ZozizavMovieSpriteAssets::instance().ids(), ids);
    EXPECT_EQ(&assets().getClassByID("bend0"), before);
}

TEST_F(AssetRegistry, AMissingIdIsAnErrorNamingIt)
{
    // Lookup is case-sensitive: "BACKGROUND" is an id, as the last check here shows, while these
    // two spellings of it are not.
    EXPECT_EQ(errorFor("background"), "Can not find embedded asset for: background");
    EXPECT_EQ(errorFor("Background"), "Can not find embedded asset for: Background");
    EXPECT_EQ(errorFor("Bend0"), "Can not find embedded asset for: Bend0");
    EXPECT_EQ(errorFor(""), "Can not find embedded asset for: ");
    // Art class names are not ids, nor are the kinds of nothing.
    EXPECT_EQ(errorFor("bush01"), "Can not find embedded asset for: bush01");
    EXPECT_EQ(errorFor("startLeft"), "Can not find embedded asset for: startLeft");
    EXPECT_EQ(errorFor("noTile"), "Can not find embedded asset for: noTile");
    EXPECT_EQ(errorFor("BACKGROUND"), "no error");
}

TEST_F(AssetRegistry, HoldsEveryAnimationTheCatalogsName)
{
    PipeCollection::init();
    FillCollection::init();
    TerrainCollection::init();
    AnimalCollection::init();
    RadioClips::init();
    std::set<std::string> named;
    for (const auto& pipe : PipeCollection::getAllDefinitions()) {
        named.insert({pipe->assetClass, pipe->buildAssetClass, pipe->bluePrintAsset});
    }
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        named.insert(fill->assetClass);
    }
    for (const auto& id : TerrainSets::ALL_TYPES) {
        named.insert(TerrainCollection::getDefinition(id)->assetClassName);
    }
    for (const auto& kind : {AnimalTypes::COW, AnimalTypes::DEER, AnimalTypes::BUNNY, AnimalTypes::SHEEP, AnimalTypes::FISH}) {
        const auto a = AnimalCollection::getDefinition(kind);
        for (const auto& clip : {a->idleAnimation, a->walkingAnimation, a->deadAnimation, a->agitatedOne, a->agitatedTwo}) {
            // An animal may leave a clip name empty. Looking up an empty id is an error, so such
            // names must stay out of the set.
            if (!clip.empty()) {
                named.insert(clip);
            }
        }
    }
    for (const auto& [file, animation] : RadioClips::getAllMappings()) {
        named.insert(animation);
    }
    for (const auto& id : named) {
        EXPECT_EQ(errorFor(id), "no error");
    }
}

TEST_F(AssetRegistry, EveryArtClassIsOfItsKindAndThePlaceholdersAreListed)
{
    for (const char* byClass : {"startLeft", "startUp", "startRight", "startDown", "endLeft", "endUp", "endRight",
                                "endDown", "preloadBar", "startupBackdrop"}) {
        // Asserted before the lookup, because get throws for a name it does not hold.
        ASSERT_TRUE(ArtLibrary::has(byClass)) << byClass;
        EXPECT_EQ(ArtLibrary::get(byClass).kind(), ArtResource::Kind::Clip) << byClass;
    }
    EXPECT_THROW((void)ArtLibrary::get("nothing"), std::logic_error);

    int bitmaps = 0;
    for (const ArtLibrary::Entry& spec : ArtLibrary::entries()) {
        SCOPED_TRACE(spec.className);
        const ArtResource& art = ArtLibrary::get(spec.className);
        // The branch below picks makeBitmap or makeClip by kind, so a mismatch ends the test here.
        ASSERT_EQ(art.kind(), spec.kind);
        if (spec.kind == ArtResource::Kind::Bitmap) {
            ++bitmaps;
            const auto bitmap = art.makeBitmap();
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(bitmap->width(), spec.width);
            EXPECT_EQ(bitmap->height(), spec.height);
            EXPECT_THROW((void)art.makeClip(), std::logic_error);
        } else {
            const auto clip = art.makeClip();
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->totalFrames(), spec.frames);
            // Some clips start or end blank (a fill, a popping bubble); each shows something.
            double widest = 0;
            // Clip frames count from 1, so the last one is totalFrames() itself.
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                widest = std::max(widest, clip->width());
            }
            EXPECT_GT(widest, 0);
            clip->destroy();
        }
    }
    EXPECT_EQ(bitmaps, 2);
    // The 279 distinct resources behind the registry's ids, plus the ten classes listed at the top
    // of this test.
    EXPECT_EQ(ArtLibrary::entries().size(), 279u + 10u);

    // A fill hands the gas on at frame 62 (from 0): its clip needs 63 frames at least.
    FillCollection::init();
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        EXPECT_GE(assets().getClassByID(fill->assetClass).makeClip()->totalFrames(), 63) << fill->type;
    }

    // Placeholders are printed and not counted as failures.
    const auto waiting = ArtLibrary::placeholders();
    std::cout << waiting.size() << " of " << ArtLibrary::entries().size() << " art classes are placeholders:";
    for (const auto& name : waiting) {
        std::cout << ' ' << name;
    }
    std::cout << '\n';
}

} // namespace
} // namespace zozizav
