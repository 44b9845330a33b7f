#pragma once
// The people of the board, each a look of the figure drawer and a set of
// poses over frames: the eight protesters (walk and protest), the agent, the
// saboteur who serves as vandal and bomber, and the two playing children.
// Frames count from 0; each clip draws into its own cell from (0, 0), its
// figure standing where the game anchors that clip (see PeopleClips.cpp).
#include "art/kit/Canvas.hpp"

namespace zozizav {

class PeopleClips {
public:
    PeopleClips() = delete;

    enum class Protester { Hippie, SignGuy, OldHippie, RedHippie, RiotGrrl, Orvak, Ulmen, Bolvin };

    static constexpr int WALK_FRAMES = 12;
    static constexpr int PROTEST_FRAMES = 16;
    static constexpr int AGENT_IDLE_FRAMES = 24;
    static constexpr int BOMBING_FRAMES = 12;
    static constexpr int FAILING_FRAMES = 24;
    static constexpr int VANDALIZE_FRAMES = 30;
    static constexpr int KID_FRAMES = 24;

    static void protesterWalk(Canvas& c, Protester who, int frame);
    static void protest(Canvas& c, Protester who, int frame);
    static void agentIdle(Canvas& c, int frame);
    static void agentWalk(Canvas& c, int frame);
    /// The saboteur walking in or off (the vandal's and the bombers' walk).
    static void saboteurWalk(Canvas& c, int frame);
    /// Crouched over the bomb, which stands to his left, working on it.
    static void bombing(Canvas& c, int frame);
    /// Watching his bomb fizzle: he jumps up, clutches his head, stamps and shrugs.
    static void failing(Canvas& c, int frame);
    /// Trudging off after the fizzle.
    static void failedWalk(Canvas& c, int frame);
    /// Spraying the tile to his upper left.
    static void vandalize(Canvas& c, int frame);
    /// A child playing catch with the other across the pair's two tiles; the ball is the
    /// kidsball clip, which keeps time with these.
    static void kid(Canvas& c, bool red, int frame);
    /// The ball flying between the two children, in its own cell to the right of the blue
    /// child's.
    static void kidsBall(Canvas& c, int frame);
};

} // namespace zozizav
