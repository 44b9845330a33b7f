/*
 * Checks how a played sound's URL leads to the name of its radio animation. A URL is cut down to a
 * bare file name, its %20 turned into spaces, and that name is looked up in a mapping reached
 * through static calls. Both tests fill the mapping with init() before they look anything up, so
 * neither depends on the other having run.
 */
#include "gameaudio/RadioClips.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zozizav {
namespace {

TEST(RadioClipsTest, AnimationForThePlayedUrl)
{
    RadioClips::init();
    const std::pair<const char*, const char*> cases[] = {
        {"sounds/radio/Size of Industry.mp3", "RCanim20ruralscene"},
        {"Size of Industry.mp3", "RCanim20ruralscene"},
        {"elsewhere/deeper/Size%20of%20Industry.mp3", "RCanim20ruralscene"},
        {"sounds\\radio\\Fines%20Issued.mp3", "RCanim14MIBfine"},
        {"C:\\radio/Export to Asia.mp3", "RCanim20ruralscenecopy"}, // the last "/" wins over any "\"
        {"sounds/Industry%20Response%20to%20Environmentalists%202", "RCanim03smallprotest"},
        {"sounds/Industry Response to Environmentalists 2.mp3", "RCanim03smallprotest"},
        {"sounds/Environmental Concerns (Minor).mp3", "RCanim03smallprotest"},
        {"sounds/Environmental Concerns (major).mp3", "RCanim08largeprotest"},
        {"sounds/Late Stage Story of Bomber.mp3", "RCanim26minorbomb"},
        {"Arrest in Bombing.mp3", "RCanim01genericforest"},
    };
    for (const auto& [url, animation] : cases) {
        EXPECT_EQ(RadioClips::getAnimationForUrl(url), animation) << url;
    }
    // Lookup is by exact name, so a miss gives nullopt, not an empty animation name. "%2520"
    // contains no "%20" and stays as it is, while a trailing "/" leaves no name after the cut.
    const char* const unknown[] = {
        "sounds/size of industry.mp3",            // letter case counts
        "sounds/Environmental Concerns (major)",  // the ending counts
        "sounds/Environmental Concerns (Major).mp3",
        "sounds/Size%2520of%2520Industry.mp3",    // only %20 is undone
        "sounds/Size of Industry.mp3/",
        "",
    };
    for (const char* url : unknown) {
        EXPECT_EQ(RadioClips::getAnimationForUrl(url), std::nullopt) << url;
    }
    // A held name in its %20 form is not itself held.
    EXPECT_EQ(RadioClips::getAnimationForClip("Size%20of%20Industry.mp3"), std::nullopt);
    // With a "/" present only that one cuts: "b\c%20d.mp3" is left, and its backslash survives.
    EXPECT_EQ(RadioClips::clipNameFromUrl("a/b\\c%20d.mp3"), "b\\c d.mp3");
}

TEST(RadioClipsTest, FortyEightNamesTwentyTwoAnimationsLastAddWins)
{
    RadioClips::init();
    const auto& all = RadioClips::getAllMappings();
    EXPECT_EQ(all.size(), 48u);
    // Several files share an animation, so the set counts distinct values.
    std::set<std::string> animations;
    for (const auto& [file, animation] : all) {
        animations.insert(animation);
    }
    EXPECT_EQ(animations.size(), 22u);

    RadioClips::addClipToAnimationMapping("Protests.mp3", "RCanim08largeprotest");
    EXPECT_EQ(RadioClips::getAnimationForClip("Protests.mp3"), "RCanim08largeprotest");
    // Filling again puts the built-in animation back over the one just added.
    RadioClips::init();
    EXPECT_EQ(RadioClips::getAnimationForClip("Protests.mp3"), "RCanim03smallprotest");
    EXPECT_EQ(all.size(), 48u);
}

} // namespace
} // namespace zozizav
