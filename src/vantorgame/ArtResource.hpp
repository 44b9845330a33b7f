#pragma once
// An embedded art class: what an asset id resolves to. A clip resource makes a
// fresh platform MovieClip (frames numbered from 1); a bitmap resource makes
// the BitmapData. `isPlaceholder` marks art that still waits for its drawing.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class MovieClip;
class BitmapData;
} // namespace platform

namespace zozizav {

class ArtResource {
public:
    enum class Kind { Clip, Bitmap };
    using ClipFactory = std::function<std::shared_ptr<platform::MovieClip>()>;
    using BitmapFactory = std::function<std::shared_ptr<platform::BitmapData>()>;

    [[nodiscard]] static ArtResource clip(std::string className, ClipFactory make, bool placeholder = false);
    [[nodiscard]] static ArtResource bitmap(std::string className, BitmapFactory make, bool placeholder = false);

    [[nodiscard]] Kind kind() const { return _kind; }
    /// The art class's name (for traces and the contact sheet).
    [[nodiscard]] const std::string& className() const { return _className; }
    [[nodiscard]] bool isPlaceholder() const { return _placeholder; }

    /// A new clip; std::logic_error for a bitmap resource.
    [[nodiscard]] std::shared_ptr<platform::MovieClip> makeClip() const;
    /// A new bitmap; std::logic_error for a clip resource.
    [[nodiscard]] std::shared_ptr<platform::BitmapData> makeBitmap() const;

private:
    ArtResource(Kind kind, std::string className, bool placeholder)
        : _kind(kind), _className(std::move(className)), _placeholder(placeholder)
    {
    }
    Kind _kind;
    std::string _className;
    bool _placeholder;
    ClipFactory _clip;
    BitmapFactory _bitmap;
};

} // namespace zozizav
