#pragma once
// A palette of terrain kinds, five swatches to a row; a release over a board
// tile gives the tile the selected kind and changes nothing else on it.
// The three palettes differ only in their kinds.
#include "editor/panels/DragWindow.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class Swatch;

class TerrainPanel : public DragWindow {
public:
    explicit TerrainPanel(std::vector<std::string> kinds);

    [[nodiscard]] const std::vector<std::string>& kinds() const { return _kinds; }
    [[nodiscard]] const std::vector<std::shared_ptr<Swatch>>& swatches() const { return _swatches; }
    [[nodiscard]] const std::shared_ptr<Swatch>& selected() const { return _selected; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;
    void placeSelected(platform::MouseEvent& event) override;

private:
    void selectPiece(platform::MouseEvent& event);

    std::vector<std::string> _kinds;
    std::vector<std::shared_ptr<Swatch>> _swatches;
    std::shared_ptr<Swatch> _selected;
};

} // namespace zozizav
