/*
 * Declares a RunningChild that is built without naming a clip.
 */
#pragma once
#include "actors/RunningChild.hpp"

namespace zozizav {

class BlueChild final : public RunningChild {
public:
    BlueChild();
};

} // namespace zozizav
