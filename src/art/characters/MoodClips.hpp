#pragma once
// The timing of a character's mood clips, shared by the farmer and the boss.
//
// A resting mood loops its pose with life in it: breaths, a blink, the
// mood's fidget. Its beats repeat a few poses over many frames so that the
// animation cache's frame merging keeps each clip to a dozen cells or so.
// A change of mood plays the old mood's "out" clip and then the new mood's
// "in" clip; moods mostly escalate, so an out clip runs from its mood halfway
// to the next one up and an in clip from halfway below to its own mood, and
// the two meet on the same picture. (The angriest mood can only calm down and
// the calmest only be entered from above, so their out and in clips run
// halfway towards the mood next to them.) Both kinds stop on their last frame
// and hold each of their few drawings for two frames.
#include "art/characters/CharacterPose.hpp"
#include "vantorgame/ArtResource.hpp"

#include <string>
#include <vector>

namespace zozizav {

class MoodClips {
public:
    MoodClips() = delete;

    static constexpr int MOODS = 5;

    /// A character as the clips need it: its moods, its fidgets and how it is drawn.
    struct Figure {
        const char* prefix; // "farmer" or "rep"
        int width;
        int height;
        CharacterPose (*mood)(int index); // the mood at rest, no breath, eyes open
        /// `base` with the mood's fidget applied; `gesture` from -1 to 1, 0 changing nothing.
        CharacterPose (*fidget)(int index, const CharacterPose& base, double gesture);
        void (*draw)(Canvas& c, const CharacterPose& pose);
    };

    /// A run of identical frames of a resting mood.
    struct Beat {
        int frames;
        double breath;  // 0 .. 1
        double blink;   // 0 .. 1
        double gesture; // -1 .. 1
    };

    /// "farmerneutral00", "farmerangry01" .. for index 0 .. 4.
    [[nodiscard]] static std::string moodId(const Figure& figure, int index);
    [[nodiscard]] static const std::vector<Beat>& beats(int index);
    [[nodiscard]] static int restFrames(int index);
    [[nodiscard]] static int transitionFrames(bool in);

    /// The clip resources of a mood: the mood itself, then its "in" and "out" clips.
    [[nodiscard]] static std::vector<ArtResource> resources(const Figure& figure, int index);
};

} // namespace zozizav
