/*
 * Joins a kind and an optional picture into one pressable item and shows selection by dimming the
 * picture alone. A swatch knows only its own flag; the owning palette must deselect the previous
 * one.
 */
#include "editor/panels/Swatch.hpp"

#include "platform/display/Shape.hpp"
#include "settings/PlatformSettings.hpp"

namespace zozizav {

Swatch::Swatch(std::string kind, std::shared_ptr<platform::DisplayObject> picture)
    : _kind(std::move(kind)), _picture(std::move(picture))
{
    if (_picture) {
        addChild(_picture);
    }
    // The picture takes no press of its own: the swatch does, over its whole square.
    setMouseChildren(false);
    auto& g = graphics();
    // Zero alpha keeps the square unseen while still giving the swatch its full area, even with a
    // null picture.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, PlatformSettings::TILE_WIDTH, PlatformSettings::TILE_WIDTH);
    g.endFill();
}

void Swatch::setSelected(bool on)
{
    _selected = on;
    if (_picture) {
        _picture->setAlpha(on ? 0.5 : 1);
    }
}

std::shared_ptr<platform::DisplayObject> Swatch::square(std::uint32_t colour)
{
    auto shape = std::make_shared<platform::Shape>();
    auto& g = shape->graphics();
    g.beginFill(colour);
    g.drawRect(0, 0, PlatformSettings::TILE_WIDTH, PlatformSettings::TILE_WIDTH);
    g.endFill();
    return shape;
}

} // namespace zozizav
