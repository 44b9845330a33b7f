#pragma once
// Contact sheets of the actors, animals and effects: one PNG per family, a row
// per animation with sampled frames drawn as the animation cache draws them,
// plus the memory each sheet takes once converted with frame merging.
#include <string>
#include <vector>

namespace zozizav {

class ActorSheets {
public:
    ActorSheets() = delete;

    /// Writes actors.png, animals.png and effects.png into `outDir` and prints the memory
    /// of their sprite sheets. With `only`, writes actors-focus.png of those ids instead,
    /// every frame at `zoom`.
    static void write(const std::string& outDir, const std::vector<std::string>& only = {}, double zoom = 4);
};

} // namespace zozizav
