/*
 * Declares a RunningChild that is built without naming a clip.
 */
#pragma once
#include "actors/RunningChild.hpp"

namespace zozizav {

class RedChild final : public RunningChild {
public:
    RedChild();
};

} // namespace zozizav
