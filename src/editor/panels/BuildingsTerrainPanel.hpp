#pragma once
// The terrain palette of the editor's "Buildings & Misc" button and the debug key F4.
#include "editor/panels/TerrainPanel.hpp"
#include "vantorgame/Scopes.hpp"

namespace zozizav {

class BuildingsTerrainPanel : public TerrainPanel {
public:
    BuildingsTerrainPanel();

    /// The palette, made on first use (with no selection).
    [[nodiscard]] static std::shared_ptr<BuildingsTerrainPanel> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<BuildingsTerrainPanel> instanceIfAny() { return _instance.ifAny(); }

    void destroy() override;

private:
    static inline ScopedInstance<BuildingsTerrainPanel, Scope::Run> _instance;
};

} // namespace zozizav
