#pragma once
// The screens' part of the contact sheets: a sheet per group of the screens'
// pictures (sampled frames of every animation), pictures of the screens put
// together as the game lays them out (the play screen with the HUD, the
// farmer and the boss, a board with effects and actors; the pause menu; the
// score card; level select; the title menu) and one frame of every radio
// picture at full size.
#include "vantorgame/ArtResource.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ScreenSheets {

using Resolve = std::function<const zozizav::ArtResource&(const std::string& id)>;

/// Writes the sheets into `outDir`; `resolve` finds the art of ids the screens do not draw.
void render(const std::string& outDir, const Resolve& resolve);
/// A close-up of the listed ids at `zoom`, written to `path`.
void focus(const std::string& path, const std::vector<std::string>& ids, double zoom, const Resolve& resolve);

} // namespace ScreenSheets
