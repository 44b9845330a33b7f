#pragma once
// The game's data as every program needs it before a board can be built: the
// class aliases that type level files, the asset registry, and the catalogs in
// their order (start, end, terrain, pipe, fill, animal, effect), with the effect
// kinds that level files keep. The shell, the tools, the benchmarks and the tests
// all start from here. A second call fills the same rows again.
namespace zozizav {

class GameData {
public:
    GameData() = delete;
    static void init();
};

} // namespace zozizav
