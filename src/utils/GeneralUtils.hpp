#pragma once
// Display teardown, colour tint and file names.
#include <cstdint>
#include <string>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace zozizav {

class GeneralUtils {
public:
    GeneralUtils() = delete;

    /// Tears a container down: every child is destroyed (a child that stays in the container
    /// after its destroy is traced and removed; one whose destroy or removal throws is traced
    /// and passed over, so it stays), then the container leaves its parent. The container's
    /// own destroy is not called and its own drawing stays. Nothing for null.
    static void smartDestroy(platform::DisplayObjectContainer* in_clip);

    /// Colour multipliers 1 - amount; red, green and blue offsets of `colour` (0xRRGGBB)
    /// times amount, rounded half up. Alpha is left alone.
    static void setTint(platform::DisplayObject& object, std::uint32_t colour, double amount);
    /// The neutral colour transform.
    static void removeTint(platform::DisplayObject& object);

    /// The text after the last "/"; without one, after the last backslash; else all of it.
    [[nodiscard]] static std::string getFileFromURL(const std::string& url);

    /// "[object ClassName]", the way traces name an object.
    [[nodiscard]] static std::string describe(const platform::DisplayObject& object);
};

} // namespace zozizav
