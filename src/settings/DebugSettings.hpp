#pragma once
// The debug switches, all off in the shipped game. While allowDebugCommands
// is off the play state's debug keys do nothing and the pause menu offers no
// debug panel.
namespace zozizav {

class DebugSettings {
public:
    DebugSettings() = delete;

    static inline bool allowDebugCommands = false;
    /// While on, the piece generator shows the tiles it planned pieces for (the P key).
    static inline bool showPieceSelectionPaths = false;
    static inline bool showPieceSelectionPathsDetailed = false;
    /// While on, the play state makes no bird, cloud, bear or wind.
    static inline bool blockAmbientEffects = false;
    static inline bool quickCompleteWinScreenAnimation = false;
};

} // namespace zozizav
