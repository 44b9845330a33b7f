#include "art/board/BackgroundDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/DrawnClip.hpp"
#include "art/kit/Rng.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;
// The board's plot in the static picture's coordinates (the screen's, 16 higher).
constexpr double PLOT_X0 = 155, PLOT_X1 = 870, PLOT_Y0 = 120 - BackgroundDrawer::STATIC_Y, PLOT_Y1 = 770 - 16;
constexpr double FRAME = 8;

bool inGutter(double x)
{
    return x < PLOT_X0 - FRAME - 4 || x > PLOT_X1 + FRAME + 4;
}

void flower(Canvas& c, double x, double y, double r, std::uint32_t petal)
{
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * PI / 5 - PI / 2;
        c.fill(petal);
        c.circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8);
        c.end();
    }
    c.fill(0xF2B630);
    c.circle(x, y, r * 0.6);
    c.end();
}

void stone(Canvas& c, double x, double y, double r)
{
    BoardKit::softShadow(c, x + 2, y + r * 0.6, r * 1.3, r * 0.5, 0.35);
    c.line(1.3, Palette::INK);
    c.radial({{0xD7D3C8, 1, 0}, {0xA29C8E, 1, 0.55}, {0x6E685C, 1, 1}}, {x - r * 0.4, y - r * 0.5}, r * 1.6, r * 1.3);
    c.moveTo(x - r, y + r * 0.4);
    c.cubicTo(x - r * 1.05, y - r * 0.5, x - r * 0.3, y - r * 0.9, x + r * 0.2, y - r * 0.8);
    c.cubicTo(x + r * 0.9, y - r * 0.7, x + r * 1.1, y, x + r, y + r * 0.45);
    c.end();
    c.noLine();
}

void fence(Canvas& c, double x, double y0, double y1)
{
    // Solid rails: dark wood with a lit edge, not two lines that read as a tube.
    for (const double dy : {10.0, 26.0}) {
        c.line(4.6, Palette::INK);
        c.moveTo(x - 6, y0 + dy);
        c.lineTo(x - 6, y1 + dy);
        c.line(3, Palette::BARK);
        c.moveTo(x - 6, y0 + dy);
        c.lineTo(x - 6, y1 + dy);
        c.line(0.9, Palette::BARK_LIGHT, 0.9);
        c.moveTo(x - 6.8, y0 + dy);
        c.lineTo(x - 6.8, y1 + dy);
    }
    c.noLine();
    for (double y = y0; y <= y1; y += 58) {
        BoardKit::softShadow(c, x + 3, y + 36, 7, 3, 0.35);
        c.line(1.3, Palette::INK);
        c.linear({{Palette::BARK, 1, 0}, {Palette::BARK_DARK, 1, 0.7}, {Palette::BARK_DARK, 1, 1}}, {x - 4, 0},
                 {x + 4, 0});
        c.polygon({{x - 3.5, y + 36}, {x - 3.5, y + 2}, {x, y - 1}, {x + 3.5, y + 2}, {x + 3.5, y + 36}});
        c.end();
        c.noLine();
        c.line(1, Palette::BARK_LIGHT, 0.8);
        c.moveTo(x - 2.2, y + 3);
        c.lineTo(x - 2.2, y + 34);
        c.noLine();
    }
}

void meadow(Canvas& c)
{
    Rng rng("meadow");
    c.noLine();
    // Warm greens, kin to the board's olive checker, so that the two do not clash.
    c.linear({{0x9AA653, 1, 0}, {0x818F43, 1, 0.45}, {0x626F33, 1, 1}}, {0, 80}, {0, 752});
    c.rect(0, 0, 1024, 752);
    c.end();
    // Mown stripes, faint.
    for (int k = -8; k < 24; ++k) {
        const double x = k * 70.0;
        c.fill(k % 2 ? 0xFFFFFF : 0x000000, 0.035);
        c.polygon({{x, 0}, {x + 70, 0}, {x + 70 - 400, 752}, {x - 400, 752}});
        c.end();
    }
    // Soft patches of lighter and darker grass.
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(0, 1024);
        const double y = rng.range(90, 752), r = rng.range(25, 60);
        if (!inGutter(x)) {
            x = x < 512 ? rng.range(0, 140) : rng.range(885, 1024);
        }
        const std::uint32_t tone = i % 2 ? Palette::GRASS_LIGHT : Palette::GRASS_DARK;
        c.radial({{tone, 0.28, 0}, {tone, 0, 1}}, {x, y}, r, r * 0.65);
        c.ellipse(x, y, r, r * 0.65);
        c.end();
    }
    // Calm, slightly darker ground where the farmer and the boss stand.
    BoardKit::softShadow(c, 78, 700, 82, 60, 0.16);
    BoardKit::softShadow(c, 948, 700, 82, 60, 0.16);

    // The plot: a soft shadow, the soil, and a timber frame with iron corners.
    c.line(18, Palette::SHADOW, 0.18);
    c.rect(PLOT_X0 - FRAME + 4, PLOT_Y0 - FRAME + 6, PLOT_X1 - PLOT_X0 + 2 * FRAME, PLOT_Y1 - PLOT_Y0 + 2 * FRAME);
    c.line(9, Palette::SHADOW, 0.2);
    c.rect(PLOT_X0 - FRAME + 3, PLOT_Y0 - FRAME + 4, PLOT_X1 - PLOT_X0 + 2 * FRAME, PLOT_Y1 - PLOT_Y0 + 2 * FRAME);
    c.noLine();
    c.fill(0x717240);
    c.rect(PLOT_X0, PLOT_Y0, PLOT_X1 - PLOT_X0, PLOT_Y1 - PLOT_Y0);
    c.end();
    const double fx0 = PLOT_X0 - FRAME, fy0 = PLOT_Y0 - FRAME, fx1 = PLOT_X1 + FRAME, fy1 = PLOT_Y1 + FRAME;
    c.line(1.6, Palette::INK);
    c.linear({{0xB98A5A, 1, 0}, {0x8C6239, 1, 0.5}, {0x5E3E22, 1, 1}}, {fx0, fy0}, {fx0 + 40, fy0 + 40});
    c.rect(fx0, fy0, fx1 - fx0, fy1 - fy0);
    c.rect(PLOT_X0, PLOT_Y0, PLOT_X1 - PLOT_X0, PLOT_Y1 - PLOT_Y0);
    c.end();
    c.line(0.8, 0x4A2E18, 0.55);
    for (double x = fx0 + 20; x < fx1 - 20; x += rng.range(30, 70)) {
        c.moveTo(x, fy0 + 2.5);
        c.lineTo(x + rng.range(12, 30), fy0 + 2.5 + rng.range(-1, 1));
        c.moveTo(x + 10, fy1 - 3);
        c.lineTo(x + rng.range(20, 40), fy1 - 3 + rng.range(-1, 1));
    }
    for (double y = fy0 + 20; y < fy1 - 20; y += rng.range(30, 70)) {
        c.moveTo(fx0 + 2.5, y);
        c.lineTo(fx0 + 2.5 + rng.range(-1, 1), y + rng.range(12, 30));
        c.moveTo(fx1 - 3, y + 8);
        c.lineTo(fx1 - 3 + rng.range(-1, 1), y + rng.range(20, 40));
    }
    c.line(1, 0xE2B989, 0.6);
    c.moveTo(fx0 + 1.5, fy1 - 1.5);
    c.lineTo(fx0 + 1.5, fy0 + 1.5);
    c.lineTo(fx1 - 1.5, fy0 + 1.5);
    c.noLine();
    for (const Point corner : {Point{fx0, fy0}, Point{fx1 - 14, fy0}, Point{fx0, fy1 - 14}, Point{fx1 - 14, fy1 - 14}}) {
        c.line(1.2, Palette::INK);
        c.linear({{0x9AA3AA, 1, 0}, {0x5B636A, 1, 1}}, corner, {corner.x + 14, corner.y + 14});
        c.rect(corner.x, corner.y, 14, 14);
        c.end();
        c.noLine();
        c.fill(0x2B2F33);
        c.circle(corner.x + 4, corner.y + 4, 1.3);
        c.circle(corner.x + 10, corner.y + 10, 1.3);
        c.end();
    }

    // Fences down the outer edges, trees and bushes at the top of each side, stones lower down.
    fence(c, 16, 230, 460);
    fence(c, 1010, 230, 460);
    Canvas left = c.translated(-4, 86).scaled(1.7, 1.7);
    PlantDrawer::tree(left, 1);
    Canvas right = c.translated(912, 80).scaled(1.75, 1.75);
    PlantDrawer::tree(right, 3);
    Canvas b1 = c.translated(70, 190);
    PlantDrawer::bush(b1, 3);
    Canvas b2 = c.translated(872, 205);
    PlantDrawer::bush(b2, 2);
    Canvas b3 = c.translated(40, 380);
    PlantDrawer::bush(b3, 1);
    Canvas b4 = c.translated(930, 370);
    PlantDrawer::bush(b4, 6);
    stone(c, 112, 470, 9);
    stone(c, 126, 479, 6);
    stone(c, 905, 478, 8);

    // Grass tufts and wildflowers all over the meadow.
    for (int i = 0; i < 900; ++i) {
        const double x = rng.range(0, 1024), y = rng.range(92, 752);
        if (!inGutter(x) && y > PLOT_Y0 - FRAME - 4) {
            continue;
        }
        BoardKit::tuft(c, x, y, rng.range(4, 8), Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);
    }
    const std::uint32_t petals[] = {0xFFFFFF, 0xF7D75A, 0xC59BE8, 0xF59AC3};
    for (int cluster = 0; cluster < 18; ++cluster) {
        double x = rng.range(0, 1024);
        if (!inGutter(x)) {
            x = x < 512 ? rng.range(8, 138) : rng.range(890, 1016);
        }
        const double y = rng.range(150, 740);
        const std::uint32_t petal = petals[cluster % 4];
        for (int k = 0; k < 5; ++k) {
            flower(c, x + rng.range(-12, 12), y + rng.range(-8, 8), rng.range(1.3, 2), petal);
        }
    }
    // The HUD bar casts a shadow over the top of the meadow.
    c.linear({{0x000000, 0.45, 0}, {0x000000, 0, 1}}, {0, 86}, {0, 118});
    c.rect(0, 0, 1024, 118);
    c.end();
}

// The animated backdrop: the shared picture, and live butterflies and flowers over it.
class MeadowClip final : public platform::MovieClip {
public:
    MeadowClip() : platform::MovieClip(BackgroundDrawer::ANIMATED_FRAMES)
    {
        auto picture = std::make_shared<platform::Bitmap>(BackgroundDrawer::staticPicture());
        picture->setY(BackgroundDrawer::STATIC_Y - BackgroundDrawer::ANIMATED_Y);
        addChild(picture);
        _life = std::make_shared<platform::Shape>();
        addChild(_life);
        redrawFrame();
    }

protected:
    void drawFrame(int frame) override
    {
        auto& g = _life->graphics();
        g.clear();
        Canvas c(g, platform::Matrix::translation(0, BackgroundDrawer::STATIC_Y - BackgroundDrawer::ANIMATED_Y));
        const double t = (frame - 1) / double(BackgroundDrawer::ANIMATED_FRAMES);
        // Flowers nodding in the breeze.
        const Point stems[] = {{40, 300}, {120, 560}, {905, 310}, {990, 560}, {60, 620}, {960, 640}};
        for (int i = 0; i < 6; ++i) {
            const double sway = 3.5 * std::sin(2 * PI * t + i * 1.7);
            const Point base = stems[i];
            c.line(2.6, Palette::INK);
            c.moveTo(base.x, base.y);
            c.curveTo(base.x + sway * 0.3, base.y - 12, base.x + sway, base.y - 22);
            c.line(1.3, Palette::LEAF);
            c.moveTo(base.x, base.y);
            c.curveTo(base.x + sway * 0.3, base.y - 12, base.x + sway, base.y - 22);
            c.noLine();
            flower(c, base.x + sway, base.y - 23, 2.6, i % 2 ? 0xF59AC3 : 0xFFFFFF);
        }
        // Two butterflies on looping flights through the side meadows.
        for (int b = 0; b < 2; ++b) {
            const double a = 2 * PI * t + b * PI;
            const double x = (b ? 950 : 75) + 40 * std::sin(a) * (b ? -1 : 1);
            const double y = (b ? 330 : 420) + 25 * std::sin(2 * a);
            const double flap = std::abs(std::cos(2 * PI * t * 6 + b));
            const std::uint32_t wing = b ? 0xF2A93B : 0x8FB8F0;
            for (const double side : {-1.0, 1.0}) {
                c.line(1, Palette::INK);
                c.fill(wing);
                c.ellipse(x + side * 3.5 * flap, y - 2, 3.8 * flap + 0.6, 3.2);
                c.ellipse(x + side * 2.6 * flap, y + 2.5, 2.6 * flap + 0.5, 2.2);
                c.end();
            }
            c.fill(Palette::INK);
            c.ellipse(x, y, 0.9, 3.4);
            c.end();
            c.noLine();
        }
    }

private:
    std::shared_ptr<platform::Shape> _life;
};

} // namespace

std::shared_ptr<platform::BitmapData> BackgroundDrawer::staticPicture()
{
    static std::shared_ptr<platform::BitmapData> picture;
    if (!picture || picture->isDisposed()) {
        picture = DrawnClip::paint(WIDTH, HEIGHT, [](Canvas& c, int) { meadow(c); });
    }
    return picture;
}

ArtResource BackgroundDrawer::staticResource()
{
    return ArtResource::bitmap("backgroundStaticpng", [] { return staticPicture(); });
}

ArtResource BackgroundDrawer::animatedResource()
{
    return ArtResource::clip("mainbackground", [] { return std::make_shared<MeadowClip>(); });
}

} // namespace zozizav
