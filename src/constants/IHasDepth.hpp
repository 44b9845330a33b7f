#pragma once
// How a display object that is not an animated sprite (MovieSprite, which
// carries its own `depth` field) tells the play screen its layer (see Depths).
// Objects with neither go on top, uncounted.
#include <cstdint>

namespace zozizav {

class IHasDepth {
public:
    virtual ~IHasDepth() = default;
    /// The layer number; 0 to 19 are the play screen's layers, anything else
    /// (an animated sprite never given a layer carries 1000000) means "on top".
    [[nodiscard]] virtual std::int32_t depth() const = 0;
};

} // namespace zozizav
