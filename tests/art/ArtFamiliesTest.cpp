/*
 * Holds the family table against the asset registry and the board's own drawings, so that an id
 * added, dropped or renamed in one place alone fails. Both tests call init() on the shared
 * registry before they read it, so neither relies on the other having run.
 */
#include "art/ArtFamilies.hpp"
#include "art/board/BoardArt.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace zozizav {
namespace {

TEST(ArtFamilies, EveryRegistryIdBelongsToExactlyOneFamilyAndGroup)
{
    ZozizavMovieSpriteAssets::instance().init();
    const auto registry = ZozizavMovieSpriteAssets::instance().ids();
    std::map<std::string, int> claims;
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        ++claims[e.id];
        // The binary search needs the registry's ids in ascending order; unsorted, it could miss
        // an id that is there.
        EXPECT_TRUE(std::binary_search(registry.begin(), registry.end(), std::string(e.id))) << e.id;
        EXPECT_NE(std::find(std::begin(ArtFamilies::FAMILIES), std::end(ArtFamilies::FAMILIES), e.family),
                  std::end(ArtFamilies::FAMILIES))
            << e.id;
        EXPECT_NE(std::string(e.group), "") << e.id;
    }
    for (const std::string& id : registry) {
        // Indexing the map gives 0 for an id that no family claims, so a missing claim fails here
        // just as a double one does.
        EXPECT_EQ(claims[id], 1) << id;
    }
    // Catches a repeat in the registry itself: ids a, a against one entry for a pass both loops,
    // but the sizes are 2 and 1.
    EXPECT_EQ(registry.size(), ArtFamilies::all().size());
}

TEST(ArtFamilies, TheBoardDrawsExactlyTheIdsOfItsFamilyUnderTheRegistrysClassNames)
{
    ZozizavMovieSpriteAssets::instance().init();
    std::set<std::string> boardIds;
    for (const ArtFamilies::Entry& e : ArtFamilies::all()) {
        if (e.family == "board") {
            boardIds.insert(e.id);
        }
    }
    const auto drawn = BoardArt::ids();
    // Comparing sets ignores order and fails on an id missing from either side.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), boardIds);
    for (const std::string& id : boardIds) {
        const ArtResource* art = findBoardArt(id);
        ASSERT_NE(art, nullptr) << id;
        EXPECT_FALSE(art->isPlaceholder()) << id;
        const ArtResource& registered = ZozizavMovieSpriteAssets::instance().getClassByID(id);
        EXPECT_EQ(art->className(), registered.className()) << id;
        EXPECT_EQ(art->kind(), registered.kind()) << id;
    }
    // The pictures the game makes by class, found by class name too.
    for (const char* name : {"startLeft", "startUp", "startRight", "startDown", "endLeft", "endUp", "endRight", "endDown"}) {
        const ArtResource* art = findBoardArt(name);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_FALSE(art->isPlaceholder()) << name;
        EXPECT_EQ(art->className(), name);
    }
    // A name the board does not draw gives null, not a placeholder.
    EXPECT_EQ(findBoardArt("farmerangry01"), nullptr);
    EXPECT_EQ(findBoardArt("noTile"), nullptr);
}

} // namespace
} // namespace zozizav
