/*
 * Marks the object as a stage when built, and returns the weakly held focus only while it remains
 * here.
 */
#include "platform/display/Stage.hpp"

namespace platform {

Stage::Stage(int width, int height) : _width(width), _height(height)
{
    markAsStage();
}

std::shared_ptr<DisplayObject> Stage::focus() const
{
    auto object = _focus.lock();
    if (!object || object->isDestroyed() || object->stage() != this) {
        return nullptr;
    }
    return object;
}

} // namespace platform
