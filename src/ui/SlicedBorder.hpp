#pragma once
// A frame of eight pieces that keeps its corners at their size and stretches
// its edges to any width and height; an optional centre piece is kept and
// sized with it, but never added to the display. Give all eight pieces before
// the first size; setting width or height lays the frame out at once and never
// scales the frame itself. A size at most the two corners' shows the corners
// alone.
#include "platform/display/Sprite.hpp"

#include <memory>
#include <optional>

namespace zozizav {

class SlicedBorder : public platform::Sprite {
public:
    using Piece = std::shared_ptr<platform::DisplayObject>;

    void useTopLeft(Piece piece) { _topLeft = adopt(std::move(piece)); }
    void useTop(Piece piece) { _top = adopt(std::move(piece)); }
    void useTopRight(Piece piece) { _topRight = adopt(std::move(piece)); }
    void useLeft(Piece piece) { _left = adopt(std::move(piece)); }
    void useRight(Piece piece) { _right = adopt(std::move(piece)); }
    void useBottomLeft(Piece piece) { _bottomLeft = adopt(std::move(piece)); }
    void useBottom(Piece piece) { _bottom = adopt(std::move(piece)); }
    void useBottomRight(Piece piece) { _bottomRight = adopt(std::move(piece)); }
    void useFill(Piece piece) { _fill = std::move(piece); }

    /// The wanted size, laid out at once.
    void setWidth(double w) override;
    void setHeight(double h) override;
    /// Lays the frame out for the wanted size; a side that did not change is left alone.
    void updateDimensions();

    [[nodiscard]] std::optional<double> wantedWidth() const { return _wantedWidth; }
    [[nodiscard]] std::optional<double> wantedHeight() const { return _wantedHeight; }

    void destroy() override;

private:
    Piece adopt(Piece piece);

    Piece _topLeft, _top, _topRight, _left, _right, _bottomLeft, _bottom, _bottomRight, _fill;
    std::optional<double> _wantedWidth, _wantedHeight;
    std::optional<double> _laidOutWidth, _laidOutHeight;
};

} // namespace zozizav
