#pragma once
// The palette of pieces: a row of the panel's eight pieces, the eraser, a row
// of start kinds and a row of end kinds. A piece or the eraser is laid on the
// tile under a release (no build, no fill, its effects gone) and the chain is
// walked again; a start or end button moves the board's start or end there
// and sets its kind. At most one item is selected.
#include "editor/panels/DragWindow.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <vector>

namespace zozizav {

class EndTileButton;
class StartTileButton;
class Swatch;

class PipePallete : public DragWindow {
public:
    /// The eraser's colour.
    static constexpr std::uint32_t ERASER_COLOUR = 0x00CC00;

    PipePallete() = default;

    [[nodiscard]] static std::shared_ptr<PipePallete> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<PipePallete> instanceIfAny() { return _instance.ifAny(); }

    /// Every piece swatch, the eraser last.
    [[nodiscard]] const std::vector<std::shared_ptr<Swatch>>& pipes() const { return _pipes; }
    [[nodiscard]] const std::vector<std::shared_ptr<StartTileButton>>& starts() const { return _starts; }
    [[nodiscard]] const std::vector<std::shared_ptr<EndTileButton>>& ends() const { return _ends; }
    [[nodiscard]] const std::shared_ptr<Swatch>& selectedPipe() const { return _selectedPipe; }
    [[nodiscard]] const std::shared_ptr<StartTileButton>& selectedStart() const { return _selectedStart; }
    [[nodiscard]] const std::shared_ptr<EndTileButton>& selectedEnd() const { return _selectedEnd; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;
    void placeSelected(platform::MouseEvent& event) override;

private:
    void clearPipeSelection();
    void selectPipe(platform::MouseEvent& event);
    void selectStart(platform::MouseEvent& event);
    void selectEnd(platform::MouseEvent& event);
    void placeSelectedPipe(Grid& board, Tile& tile);
    void placeStartTile(Grid& board, const std::shared_ptr<Tile>& tile);
    void placeEndTile(Grid& board, const std::shared_ptr<Tile>& tile);

    static inline ScopedInstance<PipePallete, Scope::Run> _instance;

    std::shared_ptr<Swatch> _selectedPipe;
    std::shared_ptr<StartTileButton> _selectedStart;
    std::shared_ptr<EndTileButton> _selectedEnd;
    std::vector<std::shared_ptr<Swatch>> _pipes;
    std::vector<std::shared_ptr<StartTileButton>> _starts;
    std::vector<std::shared_ptr<EndTileButton>> _ends;
};

} // namespace zozizav
