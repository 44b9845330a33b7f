#pragma once
// What the music reads of a running level to set its tension in the regions:
// how much of the chain the gas has reached. The play state provides it.
namespace zozizav {

class IPipelineTensionSource {
public:
    virtual ~IPipelineTensionSource() = default;

    /// Tiles of the board's current chain, the start tile included.
    [[nodiscard]] virtual int getChainLength() const = 0;
    /// Tiles of that chain whose pipe is filling or full.
    [[nodiscard]] virtual int getNumberOfFilledTiles() const = 0;
    /// Whether the chain runs complete and sound through the end tile.
    [[nodiscard]] virtual bool isChainComplete() const = 0;
    /// Whether the level's gas countdown has started.
    [[nodiscard]] virtual bool isCountDownStarted() const = 0;
};

} // namespace zozizav
