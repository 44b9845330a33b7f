/*
 * Builds, on first use, one shared registry of drawn clips with a matching list of definitions,
 * and answers every lookup from it. The mood clips of the farmer and then the boss go in first,
 * the props and portrait windows after them, all through one helper that writes both lists so that
 * they stay in step. The order of the definitions is also the order of the lines in the
 * configuration block. Nothing changes the registry after the build, so the pointers and
 * references handed out stay good until static objects are destroyed at exit.
 */
#include "art/characters/CharacterArt.hpp"

#include "art/characters/BossDrawer.hpp"
#include "art/characters/CharacterProps.hpp"
#include "art/characters/FarmerDrawer.hpp"
#include "art/kit/ArtTable.hpp"
#include "art/kit/DrawnClip.hpp"

namespace zozizav {

namespace {

using Props = CharacterProps;

struct Library {
    ArtTable table;
    std::vector<CharacterArt::Definition> definitions;

    /// Each id is drawn by the class of the same name.
    void add(ArtResource art, int frames, int width, int height, bool loops)
    {
        definitions.push_back({art.className(), frames, width, height, loops});
        // The id is copied before the art is moved from: with className() and the move in one
        // call, the order of the two would not be fixed.
        const std::string id = art.className();
        table.add(id, std::move(art));
    }
};

Library build()
{
    Library lib;
    for (const MoodClips::Figure* figure : {&FarmerDrawer::figure(), &BossDrawer::figure()}) {
        for (int mood = 0; mood < MoodClips::MOODS; ++mood) {
            // The clips are taken by position: the resting clip, then the two transitions whose
            // lengths are transitionFrames(true) and transitionFrames(false). Only the resting
            // clip loops.
            std::vector<ArtResource> clips = MoodClips::resources(*figure, mood);
            lib.add(std::move(clips[0]), MoodClips::restFrames(mood), figure->width, figure->height, true);
            lib.add(std::move(clips[1]), MoodClips::transitionFrames(true), figure->width, figure->height, false);
            lib.add(std::move(clips[2]), MoodClips::transitionFrames(false), figure->width, figure->height, false);
        }
    }
    auto still = [](const char* id, DrawnClip::Draw draw) { return DrawnClip::resource(id, 1, std::move(draw)); };
    lib.add(still("angergauge", [](Canvas& c, int) { Props::gauge(c); }), 1, Props::GAUGE_WIDTH, Props::GAUGE_HEIGHT,
            false);
    lib.add(still("gaugeneedle", [](Canvas& c, int) { Props::needle(c); }), 1, Props::NEEDLE_WIDTH,
            Props::NEEDLE_HEIGHT, false);
    // The frame count goes in twice, to the clip and to its definition, and the two must agree;
    // the stills do the same with 1.
    lib.add(DrawnClip::resource("SpeechBubble", Props::BUBBLE_FRAMES, [](Canvas& c, int f) { Props::bubble(c, f); }),
            Props::BUBBLE_FRAMES, Props::BUBBLE_WIDTH, Props::BUBBLE_HEIGHT, false);
    lib.add(DrawnClip::resource("SpeechBubblePop", Props::POP_FRAMES, [](Canvas& c, int f) { Props::bubblePop(c, f); }),
            Props::POP_FRAMES, Props::BUBBLE_WIDTH, Props::BUBBLE_HEIGHT, false);
    lib.add(still("cashBundle", [](Canvas& c, int) { Props::cashBundle(c); }), 1, Props::BUNDLE_WIDTH,
            Props::BUNDLE_HEIGHT, false);
    const struct {
        const char* id;
        int width;
        int height;
        bool field;
    } windows[] = {
        {"scoreCardBoss", Props::CARD_WINDOW_WIDTH, Props::CARD_WINDOW_HEIGHT, false},
        {"scoreCardFarmer", Props::CARD_WINDOW_WIDTH, Props::CARD_WINDOW_HEIGHT, true},
        {"levelSelectBossIcon", Props::ICON_WINDOW_WIDTH, Props::ICON_WINDOW_HEIGHT, false},
        {"levelSelectFarmerIcon", Props::ICON_WINDOW_WIDTH, Props::ICON_WINDOW_HEIGHT, true},
    };
    for (const auto& w : windows) {
        const double width = w.width, height = w.height;
        const bool field = w.field;
        // The size and the flag are captured by value because the drawing runs after build() has
        // returned and its table of windows is gone.
        lib.add(still(w.id, [width, height, field](Canvas& c, int) { Props::portrait(c, width, height, field); }), 1,
                w.width, w.height, false);
    }
    return lib;
}

const Library& library()
{
    // A local static is built once, even if several threads ask for it first at the same moment.
    static const Library lib = build();
    return lib;
}

} // namespace

const ArtResource* CharacterArt::find(std::string_view id)
{
    return library().table.find(id);
}

std::vector<std::string> CharacterArt::ids()
{
    return library().table.ids();
}

const std::vector<CharacterArt::Definition>& CharacterArt::definitions()
{
    return library().definitions;
}

std::string CharacterArt::configBlock()
{
    std::string out = "    <!-- begin: characters -->\n";
    for (const Definition& d : definitions()) {
        // The id is written into the attribute unescaped, so it must hold no quotes, ampersands or
        // angle brackets.
        out += "    <animation id=\"" + d.id +
               "\" assetType=\"Movieclip converted to Bitmap\" convertToBitmap=\"true\" frames=\"" +
               std::to_string(d.frames) + "\" frameWidth=\"" + std::to_string(d.width) + "\" frameHeight=\"" +
               std::to_string(d.height) + "\" offsetX=\"0\" offsetY=\"0\" loops=\"" + (d.loops ? "true" : "false") +
               "\" optimizeFrames=\"true\" scaleForBitmapConversion=\"1\"/>\n";
    }
    out += "    <!-- end: characters -->\n";
    return out;
}

} // namespace zozizav
