#pragma once
// The terrain palette of the editor's "Basic & Water Tiles" button and the debug key F2.
#include "editor/panels/TerrainPanel.hpp"
#include "vantorgame/Scopes.hpp"

namespace zozizav {

class BasicTerrainPanel : public TerrainPanel {
public:
    BasicTerrainPanel();

    /// The palette, made on first use (with no selection).
    [[nodiscard]] static std::shared_ptr<BasicTerrainPanel> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<BasicTerrainPanel> instanceIfAny() { return _instance.ifAny(); }

    void destroy() override;

private:
    static inline ScopedInstance<BasicTerrainPanel, Scope::Run> _instance;
};

} // namespace zozizav
