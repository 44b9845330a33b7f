#pragma once
// The terrain palette of the editor's "Tree, Bush & Roads" button and the debug key F3.
#include "editor/panels/TerrainPanel.hpp"
#include "vantorgame/Scopes.hpp"

namespace zozizav {

class TreeBushRoadTerrainPanel : public TerrainPanel {
public:
    TreeBushRoadTerrainPanel();

    /// The palette, made on first use (with no selection).
    [[nodiscard]] static std::shared_ptr<TreeBushRoadTerrainPanel> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<TreeBushRoadTerrainPanel> instanceIfAny() { return _instance.ifAny(); }

    void destroy() override;

private:
    static inline ScopedInstance<TreeBushRoadTerrainPanel, Scope::Run> _instance;
};

} // namespace zozizav
