#pragma once
// The boss: the gas company's man on site, in a navy suit and a green tie,
// a yellow hard hat over slicked hair, a clipboard always in hand. He stands
// in the bottom right corner of the play screen facing the board on his
// left, his head in the upper left of his 144 x 268 frame so that the same
// clips serve as his portrait. Moods: a toothy salesman's grin, taking
// notes; worried over the figures; tugging his collar, sweating; pointing
// and shouting with the clipboard up; both arms up, steam and sweat flying.
#include "art/characters/MoodClips.hpp"

namespace zozizav {

class BossDrawer {
public:
    BossDrawer() = delete;

    static constexpr int WIDTH = 144;
    static constexpr int HEIGHT = 268;
    /// Where his face lies in the frame (the centre of the head).
    static constexpr double HEAD_X = 62;
    static constexpr double HEAD_Y = 74;

    [[nodiscard]] static CharacterPose mood(int index);
    [[nodiscard]] static CharacterPose fidget(int index, const CharacterPose& base, double gesture);
    static void draw(Canvas& c, const CharacterPose& pose);
    [[nodiscard]] static const MoodClips::Figure& figure();
};

} // namespace zozizav
