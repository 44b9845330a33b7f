#pragma once
// One item of a palette: a picture with a clear square over it that takes the
// pointer press. `kind` is the terrain, piece, start or end kind it stands for.
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Swatch : public platform::Sprite {
public:
    /// A square one tile side wide over `picture` (which may be null).
    Swatch(std::string kind, std::shared_ptr<platform::DisplayObject> picture);

    [[nodiscard]] const std::string& kind() const { return _kind; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& picture() const { return _picture; }
    /// Selected swatches show their picture at half opacity.
    void setSelected(bool on);
    [[nodiscard]] bool isSelected() const { return _selected; }

    /// A plain square one tile side wide of that colour.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> square(std::uint32_t colour);

private:
    std::string _kind;
    std::shared_ptr<platform::DisplayObject> _picture;
    bool _selected = false;
};

} // namespace zozizav
