#pragma once
// A pen over a Graphics recorder with a transform of its own, so that one
// drawing can be laid down turned, mirrored or moved (a bend drawn once
// serves four pieces). Paths, fills and gradients are mapped through the
// transform; line thickness is not (art transforms keep the scale at 1).
//
// Fills follow the recorder's rules: a fill runs from fill()/linear()/radial()
// to end() or the next fill, each outline is closed, even-odd.
//
// A pen is a small value (the recorder it draws on and a transform); drawing
// through a const pen is allowed, so a turned pen can be passed on as a
// temporary: draw(pen.rotated(90, 32.5, 32.5)).
#include "platform/display/Geometry.hpp"
#include "platform/display/Graphics.hpp"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zozizav {

class Canvas {
public:
    /// One gradient stop: colour, alpha and position from 0 to 1.
    struct Stop {
        std::uint32_t colour;
        double alpha;
        double at;
    };

    explicit Canvas(platform::Graphics& graphics, const platform::Matrix& transform = {});

    [[nodiscard]] platform::Graphics& graphics() const { return *_g; }
    [[nodiscard]] const platform::Matrix& transform() const { return _m; }
    /// A pen whose coordinates pass through `local` first, then through this pen's transform.
    [[nodiscard]] Canvas with(const platform::Matrix& local) const;
    [[nodiscard]] Canvas translated(double x, double y) const;
    /// Turned by `degrees` (clockwise on screen) about (cx, cy).
    [[nodiscard]] Canvas rotated(double degrees, double cx = 0, double cy = 0) const;
    /// Mirrored left to right about the vertical line x = axis.
    [[nodiscard]] Canvas mirroredX(double axis) const;
    [[nodiscard]] Canvas mirroredY(double axis) const;
    [[nodiscard]] Canvas scaled(double sx, double sy, double cx = 0, double cy = 0) const;
    [[nodiscard]] platform::Point map(double x, double y) const;

    // --- styles ---
    void line(double thickness, std::uint32_t colour, double alpha = 1) const;
    void noLine() const;
    void fill(std::uint32_t colour, double alpha = 1) const;
    /// A linear gradient running from `from` to `to` (in this pen's coordinates).
    void linear(std::initializer_list<Stop> stops, platform::Point from, platform::Point to) const;
    void linear(const std::vector<Stop>& stops, platform::Point from, platform::Point to) const;
    /// A radial gradient over the ellipse of radii rx, ry about the centre.
    void radial(std::initializer_list<Stop> stops, platform::Point centre, double rx, double ry) const;
    void radial(const std::vector<Stop>& stops, platform::Point centre, double rx, double ry) const;
    void end() const;

    // --- paths ---
    void moveTo(double x, double y) const;
    void lineTo(double x, double y) const;
    void curveTo(double cx, double cy, double x, double y) const;
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) const;
    /// Continues the path along a circular arc about (cx, cy) from angle a0 to a1 (radians,
    /// clockwise on screen from the x axis), first with a straight line to the arc's start
    /// unless `move`.
    void arc(double cx, double cy, double r, double a0, double a1, bool move = false) const;
    void polygon(const std::vector<platform::Point>& points) const;
    void polyline(const std::vector<platform::Point>& points) const;
    void rect(double x, double y, double w, double h) const;
    void roundRect(double x, double y, double w, double h, double r) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    void circle(double cx, double cy, double r) const { ellipse(cx, cy, r, r); }

private:
    void gradient(platform::GradientType type, const std::vector<Stop>& stops, const platform::Matrix& box) const;

    platform::Graphics* _g;
    platform::Matrix _m;
};

} // namespace zozizav
