// The art library hands out each art family's drawing wherever one exists and a
// placeholder only where none does, and the asset registry reaches the same
// drawing by id that the art family draws for that id.
#include "art/ArtLibrary.hpp"
#include "art/actors/ActorArt.hpp"
#include "art/board/BoardArt.hpp"
#include "art/characters/CharacterArt.hpp"
#include "art/screens/ScreenArt.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zozizav {
namespace {

struct Lookup {
    const char* name;
    // Returns null when the family has no drawing for the name.
    const ArtResource* (*find)(std::string_view);
};
// A new art family has to be added here, or its drawings are left out of the checks below.
const Lookup LOOKUPS[] = {
    {"board", &findBoardArt}, {"characters", &findCharacterArt}, {"actors", &findActorArt}, {"screens", &findScreenArt}};

TEST(ShellArt, EveryClassIsItsDrawingOrAPlaceholderOfItsKind)
{
    for (const ArtLibrary::Entry& spec : ArtLibrary::placeholderSpecs()) {
        SCOPED_TRACE(spec.className);
        // All four families are asked even after a hit, so that a class drawn twice is found and
        // two of the names can be shown.
        std::vector<const char*> drawnBy;
        const ArtResource* drawing = nullptr;
        for (const Lookup& lookup : LOOKUPS) {
            if (const ArtResource* art = lookup.find(spec.className)) {
                drawnBy.push_back(lookup.name);
                drawing = art;
            }
        }
        // The message is built only on failure, with at least two names present, so front() and
        // back() are not called on an empty list.
        ASSERT_LE(drawnBy.size(), 1u) << "drawn by " << drawnBy.front() << " and " << drawnBy.back();
        const ArtResource& held = ArtLibrary::get(spec.className);
        if (drawing) {
            // Addresses are compared: the library has to hand out the family's own object, not an
            // equal copy.
            EXPECT_EQ(&held, drawing);
        }
        // The registry, the configuration and the game treat the class as this kind.
        EXPECT_EQ(held.kind(), spec.kind);
        // With the check above, this also catches a family that returns a placeholder as its
        // drawing.
        if (held.isPlaceholder()) {
            EXPECT_EQ(drawing, nullptr);
        }
    }
}

TEST(ShellArt, TheRegistryReachesTheDrawingOfEachIdThatIsDrawn)
{
    ZozizavMovieSpriteAssets& registry = ZozizavMovieSpriteAssets::instance();
    registry.init();
    // Counts hits, since the loop would pass without checking a thing if no id matched a drawing.
    int drawnIds = 0;
    for (const std::string& id : registry.ids()) {
        for (const Lookup& lookup : LOOKUPS) {
            if (const ArtResource* art = lookup.find(id)) {
                ++drawnIds;
                EXPECT_EQ(&registry.getClassByID(id), art) << id << " is drawn by " << lookup.name;
            }
        }
    }
    EXPECT_GT(drawnIds, 0);
}

TEST(ShellArt, EntriesDescribeWhatTheLibraryHolds)
{
    const auto entries = ArtLibrary::entries();
    ASSERT_EQ(entries.size(), ArtLibrary::placeholderSpecs().size());
    for (const ArtLibrary::Entry& entry : entries) {
        SCOPED_TRACE(entry.className);
        const ArtResource& art = ArtLibrary::get(entry.className);
        EXPECT_EQ(entry.kind, art.kind());
        // Clips are compared by frame count and other kinds by width, each on a newly made
        // instance, so an entry that no longer fits its drawing shows up.
        if (art.kind() == ArtResource::Kind::Clip) {
            const auto clip = art.makeClip();
            EXPECT_EQ(entry.frames, clip->totalFrames());
            clip->destroy();
        } else {
            EXPECT_EQ(entry.width, art.makeBitmap()->width());
        }
    }
}

} // namespace
} // namespace zozizav
