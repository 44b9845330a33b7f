#pragma once
// The farmer: a weathered countryman in a straw hat, a checked shirt with
// braces, patched jeans and boots, standing in the bottom left corner of the
// play screen and facing the board on his right. His head sits in the upper
// left of his 136 x 260 frame so that the same clips serve as his portrait.
// Moods: easy with a straw in his mouth and his thumbs in his braces; arms
// crossed; hands on hips, teeth set; shaking a fist and shouting; both fists
// up, hopping, steam rising and his hat jumping.
#include "art/characters/MoodClips.hpp"

namespace zozizav {

class FarmerDrawer {
public:
    FarmerDrawer() = delete;

    static constexpr int WIDTH = 136;
    static constexpr int HEIGHT = 260;
    /// Where his face lies in the frame (the centre of the head).
    static constexpr double HEAD_X = 57;
    static constexpr double HEAD_Y = 63;

    [[nodiscard]] static CharacterPose mood(int index);
    [[nodiscard]] static CharacterPose fidget(int index, const CharacterPose& base, double gesture);
    static void draw(Canvas& c, const CharacterPose& pose);
    [[nodiscard]] static const MoodClips::Figure& figure();
};

} // namespace zozizav
