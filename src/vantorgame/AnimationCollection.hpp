#pragma once
// The animation cache: every animation definition of config.xml by id, and the
// start-up conversion of their art into sprite sheets, one time slice per frame.
//
// The first working slice converts one definition; each later slice converts
// definitions until the time spent (on the host's clock) reaches
// cutTimePerFrame, finishing the one that crosses it. The clips are drawn by
// worker processes from the start (SheetWorkers), so that a slice mostly
// takes finished sheets, in order. Definitions and sheets are kept for the
// whole run.
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zozizav {

class IEmbeddedAssets;
class SheetWorkers;

class AnimationCollection {
public:
    AnimationCollection();
    ~AnimationCollection();

    /// Milliseconds of conversion work per slice.
    static int cutTimePerFrame;
    /// Worker processes converting clips: 0, one per core the process may use
    /// (none in a sanitizer build); 1, none (the slices convert on the game's
    /// thread). Set before init.
    static int conversionWorkers;
    /// Display units per design unit: 1, or 0.5 on low-end devices. Set before init.
    static double globalScale;

    /// The cache, created on first use.
    [[nodiscard]] static AnimationCollection& instance();
    /// The cache, or null; never makes one.
    [[nodiscard]] static AnimationCollection* instanceIfAny();
    /// Drops the cache and its sheets; the next instance() makes a fresh one (tests).
    static void resetInstance();

    /// Reads every `animation` element below the `movieclips` elements of the configuration
    /// (a document or its root element), binds each id's art class from `assets`, scales the
    /// lengths by globalScale and queues every definition for conversion. An id that the
    /// registry lacks throws its std::logic_error. `assets` must outlive the conversion.
    void init(const pugi::xml_node& config, const IEmbeddedAssets& assets);
    /// One slice of the conversion; nothing once complete.
    void initUpdate();
    /// 1 when complete, else the share of the queue taken (0 for an empty queue).
    [[nodiscard]] double initPercentComplete() const;
    [[nodiscard]] bool isInitComplete() const { return _isInitComplete; }

    /// The definition of an id, or null.
    [[nodiscard]] std::shared_ptr<AnimationConfig> getDefinition(const std::string& id) const;
    /// Stores or replaces the definition under the id.
    void addDefinition(const std::string& id, std::shared_ptr<AnimationConfig> definition);
    /// Every stored definition, in no defined order.
    [[nodiscard]] std::vector<std::shared_ptr<AnimationConfig>> getAllDefinitions() const;

private:
    void convert(AnimationConfig& definition) const;
    [[nodiscard]] std::shared_ptr<platform::BitmapData> sheetFromRegistry(const AnimationConfig& definition) const;

    std::unordered_map<std::string, std::shared_ptr<AnimationConfig>> _definitions;
    const IEmbeddedAssets* _assets = nullptr;
    std::vector<std::shared_ptr<AnimationConfig>> _definitionsForInit;
    std::size_t _index = 0;
    int _delay = 2;
    bool _firstCutComplete = false;
    bool _isInitComplete = false;
    std::unique_ptr<SheetWorkers> _workers;
    static inline ScopedInstance<AnimationCollection, Scope::Run> _instance;
};

} // namespace zozizav
