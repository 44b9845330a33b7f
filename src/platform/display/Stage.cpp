#include "platform/display/Stage.hpp"

namespace platform {

Stage::Stage(int width, int height) : _width(width), _height(height)
{
    markAsStage();
}

} // namespace platform
