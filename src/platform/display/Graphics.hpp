#pragma once
// The vector drawing of a Shape or Sprite: a recorder of display-list drawing
// commands, kept as paths in the owner's local coordinates and drawn by cairo
// at every render.
//
// As display lists do: a fill runs from beginFill (or beginGradientFill) to
// endFill or the next begin; each of its outlines is closed by a straight line
// back to where it started (stroked with the line style in force); the fill is
// drawn before the lines drawn during it; fills use the even-odd rule, so a
// shape drawn inside another in the same fill makes a hole. A line style of
// thickness 0 is a hairline of one pixel whatever the scale; lineStyle() with
// no thickness stops drawing lines. Curves are converted to cubic pieces.
#include "platform/display/Geometry.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace platform {

struct RenderContext;

enum class GradientType { Linear, Radial };

class Graphics {
public:
    Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Drops everything drawn and resets the line and fill styles and the pen.
    void clear();
    /// Lines drawn from now on: `thickness` in local units (0: a hairline; NaN,
    /// the default: no line), 0xRRGGBB colour, alpha 0..1.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1);
    /// Starts a solid fill (ending the one in progress).
    void beginFill(std::uint32_t color, double alpha = 1);
    /// Starts a gradient fill. `colors` (0xRRGGBB), `alphas` (0..1) and `ratios`
    /// (0..255, ascending) pair up by index; extra entries of the longer lists are
    /// ignored. The gradient runs across the box from -819.2 to 819.2 (linear: along
    /// x; radial: the circle of that radius) mapped by `matrix` (see gradientBox).
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = {});
    /// The gradient matrix that spreads a gradient over a width x height box at
    /// (tx, ty), turned by `rotation` radians.
    [[nodiscard]] static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0,
                                            double ty = 0);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// Quadratic curve through the control point (cx, cy) to (x, y).
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double width, double height);
    /// Corners are quarter ellipses of ellipseWidth x ellipseHeight (NaN height: as the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    /// The ellipse inside the box (x, y, width, height).
    void drawEllipse(double x, double y, double width, double height);

    /// Nothing has been drawn since the last clear().
    [[nodiscard]] bool empty() const;
    /// Bounds of everything drawn, lines widened by half their thickness.
    [[nodiscard]] Rectangle bounds() const;
    /// Whether a local point lies inside a fill (any alpha, 0 included) or on a line.
    [[nodiscard]] bool hitTest(Point local) const;
    /// Draws through the context's cairo (already set to local coordinates),
    /// colours through its colour transform.
    void render(const RenderContext& context) const;
    /// Adds the outline of the only fill to cairo's path and returns true, when
    /// the drawing is exactly one fill and no lines (so that it can clip as a mask).
    bool appendSoleFillPath(cairo_t* cr) const;
    /// Changes whenever the drawing changes.
    [[nodiscard]] std::uint64_t version() const { return _version; }

    struct Segment {
        enum class Op : std::uint8_t { Move, Line, Cubic, Close };
        Op op;
        Point p[3]; // Line/Move: p[0]; Cubic: two controls then the end
    };
    struct GradientStop {
        double offset; // 0..1
        std::uint32_t color;
        double alpha;
    };
    struct Fill {
        enum class Kind : std::uint8_t { Solid, Linear, Radial };
        Kind kind = Kind::Solid;
        std::uint32_t color = 0;
        double alpha = 1;
        std::vector<GradientStop> stops;
        Matrix matrix;
    };
    struct Line {
        double thickness = std::numeric_limits<double>::quiet_NaN();
        std::uint32_t color = 0;
        double alpha = 1;
        [[nodiscard]] bool active() const { return !std::isnan(thickness); }
    };

private:
    struct PatternRelease {
        void operator()(cairo_pattern_t* p) const;
    };
    struct Item {
        bool isFill;
        Fill fill;
        Line line;
        std::vector<Segment> path;
        mutable std::unique_ptr<cairo_pattern_t, PatternRelease> pattern; // gradient, made on first use
        mutable std::vector<std::vector<Point>> flat; // polylines for hit tests, once finished
        mutable bool flattened = false;
    };

    void changed() { ++_version; _boundsValid = false; }
    void ensureContour(); // a Move at the pen when a new contour begins
    void closeContour(bool explicitClose);
    void finishFill();
    void finishStroke();
    void addSegment(const Segment& s);
    void closedShape(const std::vector<Segment>& segments);
    static void appendPath(cairo_t* cr, const std::vector<Segment>& path);
    template <class Fn> void forEachItem(Fn&& fn) const;

    std::vector<std::unique_ptr<Item>> _items;
    // The fill in progress, and the lines drawn during it (drawn after it).
    bool _filling = false;
    std::unique_ptr<Item> _fill;
    std::vector<std::unique_ptr<Item>> _fillLines;
    // The line in progress.
    Line _line;
    std::unique_ptr<Item> _stroke;
    Point _pen;
    Point _contourStart;
    bool _contourOpen = false; // a segment was drawn since the last move
    std::uint64_t _version = 0;
    mutable Rectangle _bounds;
    mutable bool _boundsValid = true;
};

} // namespace platform
