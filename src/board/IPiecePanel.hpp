#pragma once
// What piece placement asks of the piece panel: the kind picked up, and the
// replacement of that piece once it has been laid or dumped. The panel
// implements it; whoever owns the panel for the level hands it to the input
// handler (InputHandler::setPanel).
#include <string>

namespace zozizav {

class IPiecePanel {
public:
    virtual ~IPiecePanel() = default;

    /// The kind of the selected piece; "noTile" while none is selected or the panel is busy.
    [[nodiscard]] virtual std::string getNextTileType() const = 0;
    /// Takes the selected piece out and deals a new one; nothing without a selection or while busy.
    virtual void replaceSelectedTile() = 0;

protected:
    IPiecePanel() = default;
    IPiecePanel(const IPiecePanel&) = default;
    IPiecePanel& operator=(const IPiecePanel&) = default;
};

} // namespace zozizav
