// Renders a level file onto the board as the play screen draws it (the
// background, the checkerboard, terrain, pieces, the start and end markers,
// animals and the placed effects) and writes the screen to a PNG, so that a
// level can be looked at without playing it.
//
// Usage: level-view LEVEL.lvl OUT.png
//
// The level may lie anywhere. The trace lines of reading and loading it are
// printed on standard output afterwards: whatever the board skipped says so
// there. The animation definitions come from config.xml of the application
// folder, or of the source tree when that folder has none.
// Exit status: 0 when the picture is written, 1 when the level cannot be
// loaded or the picture cannot be written, 2 for wrong arguments.
#include "art/board/BoardArt.hpp"
#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/ViewScreen.hpp"
#include "board/Grid.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/Depths.hpp"
#include "effects/EffectCollection.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/Folder.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameSettings.hpp"
#include "save/LevelFiles.hpp"
#include "settings/SessionInfo.hpp"
#include "shell/AppSession.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "board/GameData.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Scopes.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zozizav;

namespace {

namespace fs = std::filesystem;

class Root : public VantorGame {
protected:
    void create() override {}
};

// The board's drawn art where there is some, the registry's art for the rest.
class BoardArtFirst final : public IEmbeddedAssets {
public:
    [[nodiscard]] const ArtResource& getClassByID(const std::string& id) const override
    {
        if (const ArtResource* drawn = findBoardArt(id)) {
            return *drawn;
        }
        return ZozizavMovieSpriteAssets::instance().getClassByID(id);
    }
};

fs::path configPath()
{
    const platform::Folder app = platform::Folders::application();
    if (app.contains("config.xml")) {
        return app.path() / "config.xml";
    }
    return fs::path(ZZ_SOURCE_DIR) / "app" / "config.xml";
}

// What start-up fills before a level can be shown, besides the animation cache.
void prepareGame()
{
    GameData::init();
    // As the shipped build draws the play screen.
    GameSettings::replaceAnimatedBackgroundWithStaticBackground = true;
}

// A play screen on a headless stage showing the level, torn down with it.
class PlayScreen {
public:
    explicit PlayScreen(const LevelSave& level)
    {
        _root = std::make_shared<Root>();
        _host.stage().addChild(_root);
        {
            platform::TraceCapture stateSwitch; // its progress lines say nothing about the level
            _root->changeState<ViewScreen>();
            _host.step(1);
        }
        _screen = dynamic_cast<ViewScreen*>(IPlayScreen::current());
        if (!_screen) {
            throw std::logic_error("level-view: the play screen did not start");
        }
        addBackground();
        const auto grid = _screen->makeBoard();
        _loaded = grid->load(level);
        if (_loaded) {
            FlowController::instance()->init(grid);
            FlowController::instance()->setChain(grid->getChain());
        }
    }
    ~PlayScreen()
    {
        platform::TraceCapture teardown;
        _root->getState()->destroy();
        _root->destroy();
        Scopes::end(Scope::Run);
    }
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    /// False when the board refused the level.
    [[nodiscard]] bool loaded() const { return _loaded; }
    /// One tick: every sprite takes its first frame.
    void tick() { _host.step(1); }
    [[nodiscard]] bool capture(const std::string& png) const { return _host.capture(png); }

    /// Every animation id that a sprite on the screen plays, sprites inside sprites included.
    void collectAnimations(std::set<std::string>& ids) const { collect(*_screen, ids); }

private:
    void addBackground()
    {
        auto background = std::make_shared<MovieSprite>();
        background->depth = Depths::BACKGROUND_ANIMATED;
        const bool still = GameSettings::replaceAnimatedBackgroundWithStaticBackground;
        background->setPosition(0, (still ? 16 : 60) * AnimationCollection::globalScale);
        background->playAnimation(still ? "backgroundStatic" : "BACKGROUND");
        _screen->addChild(background);
    }
    static void collect(const platform::DisplayObjectContainer& container, std::set<std::string>& ids)
    {
        for (const auto& child : container.childList()) {
            if (const auto* sprite = dynamic_cast<const MovieSprite*>(child.get())) {
                // A tile's own look ("WATER_3~2~15") is drawn from its kind's definition.
                const std::string id = sprite->animation();
                ids.insert(id);
                ids.insert(id.substr(0, id.find('~')));
            }
            if (const auto* nested = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) {
                collect(*nested, ids);
            }
        }
    }

    platform::HeadlessHost _host;
    std::shared_ptr<Root> _root;
    ViewScreen* _screen = nullptr;
    bool _loaded = false;
};

// A fresh animation cache from the configuration. With `only`, it keeps just
// those ids and converts their sheets; without, it keeps every definition
// unconverted, which is enough to learn what the sprites ask for (they play
// their clips live meanwhile).
void fillAnimationCache(const pugi::xml_document& config, const IEmbeddedAssets& assets,
                        const std::set<std::string>* only)
{
    AnimationCollection::resetInstance();
    pugi::xml_document kept;
    kept.reset(config);
    if (only) {
        for (pugi::xml_node movieclips : kept.document_element().children("movieclips")) {
            for (pugi::xml_node node : platform::Xml::descendants(movieclips, "animation")) {
                if (!only->contains(node.attribute("id").value())) {
                    node.parent().remove_child(node);
                }
            }
        }
    }
    auto& cache = AnimationCollection::instance();
    cache.init(kept, assets);
    while (only && !cache.isInitComplete()) {
        cache.initUpdate();
    }
}

enum class Outcome { Written, Refused, NotWritten };

// Converting every sheet of the configuration takes seconds, mostly for the
// farmer and the boss, who are not on the board. So a first showing with the
// definitions alone finds the animations the screen plays; the second, with
// those converted, is the one drawn. Both trace the same loading problems:
// the lines of the first are kept, and of the second only what is new.
Outcome render(const LevelSave& level, const std::string& out, std::vector<std::string>& report)
{
    pugi::xml_document config;
    const fs::path path = configPath();
    if (!config.load_file(path.c_str())) {
        platform::trace("level-view: no configuration at " + path.string() + ", so no animations");
    }
    BoardArtFirst assets;
    std::set<std::string> shown;
    std::vector<std::string> firstLines;
    bool loaded = false;
    {
        platform::TraceCapture first;
        fillAnimationCache(config, assets, nullptr);
        PlayScreen screen(level);
        loaded = screen.loaded();
        if (loaded) {
            screen.collectAnimations(shown);
            screen.tick();
            screen.collectAnimations(shown);
        }
        firstLines = first.lines();
    }
    report.insert(report.end(), firstLines.begin(), firstLines.end());
    if (!loaded) {
        return Outcome::Refused;
    }

    platform::TraceCapture second;
    fillAnimationCache(config, assets, &shown);
    Outcome outcome = Outcome::Refused;
    {
        PlayScreen screen(level);
        if (screen.loaded()) {
            screen.tick();
            outcome = screen.capture(out) ? Outcome::Written : Outcome::NotWritten;
        }
    }
    for (const std::string& line : second.lines()) {
        const auto repeat = std::find(firstLines.begin(), firstLines.end(), line);
        if (repeat != firstLines.end()) {
            firstLines.erase(repeat);
        } else {
            report.push_back(line);
        }
    }
    return outcome;
}

void print(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

constexpr const char* USAGE = "usage: level-view LEVEL.lvl OUT.png\n"
                              "Draws the level file onto the board as the play screen shows it and writes\n"
                              "the screen to OUT.png; prints what reading and loading it traced.\n";

int main(int argc, char** argv)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "level-view: unknown argument %s\n%s", arg.c_str(), USAGE);
            return 2;
        }
        files.push_back(arg);
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "level-view: a level file and a picture file, not %zu argument(s)\n%s", files.size(),
                     USAGE);
        return 2;
    }
    platform::Folders::configure(AppSession::folderNames());
    const fs::path in = files[0];
    const std::string out = files[1];
    platform::TraceCapture traces;
    std::vector<std::string> report;
    auto printReport = [&] {
        print(traces.lines());
        print(report);
    };
    try {
        LevelSave::registerClassAliases();
        const platform::Folder folder(in.has_parent_path() ? in.parent_path() : fs::path("."),
                                      platform::Folder::Access::ReadOnly);
        auto level = LevelFiles::readLevelFile(folder, in.filename().string());
        if (!level) {
            printReport();
            std::fprintf(stderr, "level-view: cannot load %s: %s\n", in.string().c_str(), level.error().c_str());
            return 1;
        }
        prepareGame();
        const Outcome outcome = render(*level.value(), out, report);
        printReport();
        if (outcome == Outcome::Refused) {
            std::fprintf(stderr, "level-view: cannot load %s: the board refuses it\n", in.string().c_str());
            return 1;
        }
        if (outcome == Outcome::NotWritten) {
            std::fprintf(stderr, "level-view: cannot write %s\n", out.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
        return 0;
    } catch (const std::logic_error& error) {
        printReport();
        std::fprintf(stderr, "level-view: %s\n", error.what());
        return 1;
    }
}
