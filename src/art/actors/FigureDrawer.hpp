#pragma once
// The one drawer of people: protesters, bombers, the vandal, the agent and the
// children are this figure with their own look (skin, hair, hat, clothes,
// props) in their own poses. A figure is seen from the front, so that its walk
// reads the same whichever way the game moves it; it stands on its anchor, the
// point on the ground between its feet, about 36 units tall at scale 1.
#include "art/kit/Canvas.hpp"

#include <cstdint>

namespace zozizav {

class FigureDrawer {
public:
    FigureDrawer() = delete;

    using Point = platform::Point;

    enum class Hair { Short, Long, Pigtails, Bun, Bald, Curly, Spiky };
    enum class Hat { None, Beanie, Cap, Fedora, Hood, Headband };
    enum class Top { Plain, TieDye, Stripes, Plaid, Suit, Hoodie, Poncho, Suspenders, Parka, Raincoat };
    enum class Eyes { Plain, Round, Shades };
    enum class Mouth { Smile, Flat, Open, Shout, Frown, Grin };
    enum class Prop { None, Sign, Flower, Megaphone, Guitar, Pot, Spoon, Briefcase, SprayCan, Drumstick };
    /// The pictures painted on protest signs (no lettering: the board is read at a glance).
    enum class Symbol { NoPipe, Peace, Tree, Drop, Fist };

    struct Look {
        std::uint32_t skin = 0xF2C7A0;
        std::uint32_t hair = 0x6B4526;
        Hair hairStyle = Hair::Short;
        Hat hat = Hat::None;
        std::uint32_t hatColour = 0x2E2220;
        Top top = Top::Plain;
        std::uint32_t shirt = 0xC9392F;
        std::uint32_t accent = 0xF1C232;
        bool shortSleeves = false;
        std::uint32_t legs = 0x4E6E9E;
        bool skirt = false;
        std::uint32_t shoes = 0x3A2C24;
        bool beard = false;
        Eyes eyes = Eyes::Plain;
        bool bandana = false;
        Symbol symbol = Symbol::NoPipe;
        /// Overall size, the head's size against the body, and the body's width.
        double scale = 1;
        double headScale = 1;
        double girth = 1;
    };

    /// Where the limbs are. Feet are on the ground relative to the anchor (y below 0 is
    /// lifted); hands relative to their own shoulder. Angles in degrees, clockwise.
    struct Pose {
        double bob = 0;      // the body raised (units)
        double sway = 0;     // the hips moved sideways
        double lean = 0;     // the upper body turned about the hips
        double hipDrop = 0;  // a crouch: the hips lowered
        double shrug = 0;    // the shoulders raised
        Point footL{-3, 0};
        Point footR{3, 0};
        Point handL{-1.6, 10.5};
        Point handR{1.6, 10.5};
        double headTilt = 0;
        double headDrop = 0; // the head sunk towards the chest
        double look = 0;     // -1 looks left, 1 right
        double brows = 0;    // 1 worried, -1 cross
        Mouth mouth = Mouth::Smile;
        bool blink = false;
        Prop propL = Prop::None;
        Prop propR = Prop::None;
        double propLAngle = 0; // the prop's direction, from straight up
        double propRAngle = 0;
        double shadow = 1;     // the ground shadow's strength
    };

    /// Draws the figure standing on (x, y).
    static void draw(Canvas& c, double x, double y, const Look& look, const Pose& pose);

    /// A walking pose at `t` (0..1 over one stride of both feet), `vigour` 1 for a brisk walk.
    [[nodiscard]] static Pose walk(double t, double vigour = 1);
    /// A picture for a protest sign, `w` x `h` about (cx, cy), in a pen turned with the sign.
    static void symbol(Canvas& c, Symbol symbol, double cx, double cy, double w, double h);
};

} // namespace zozizav
