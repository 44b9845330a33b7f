/*
 * Runs one level of the pipe game from building to teardown. create() assembles the board, path
 * finder, flow, characters, bar and input in an order where later parts read earlier ones, and
 * update() then steps them and watches for idle time and held wins. A level ends through
 * nextLevel() or endGame(), which take a picture, lock the round and start a tune; when that tune
 * completes, musicComplete() moves on to the summary. Much of the state sits in shared singletons
 * such as SessionInfo and GameSettings, so destroy() has to undo the links made to them.
 */
#include "play/GameState.hpp"

#include "actors/Bird.hpp"
#include "actors/Bomber.hpp"
#include "actors/Cloud.hpp"
#include "analytics/StatsLogger.hpp"
#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/InputHandler.hpp"
#include "board/RandomSelectableTileSelector.hpp"
#include "board/Grid.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "collections/SpeechCollection.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/BearEffect.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/PipelineExplosion.hpp"
#include "effects/WindOnCorn.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "hud/Hud.hpp"
#include "hud/LetterBox.hpp"
#include "platform/controls/InputText.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/system/Trace.hpp"
#include "reactions/Boss.hpp"
#include "reactions/Farmer.hpp"
#include "reactions/ResponseManager.hpp"
#include "reactions/Speakers.hpp"
#include "reactions/SpeechManager.hpp"
#include "reactions/TutorialCursor.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundTrigger.hpp"
#include "states/RoundSummaryState.hpp"
#include "states/WinState.hpp"
#include "states/SummaryScreenModes.hpp"
#include "states/IGameShell.hpp"
#include "states/MenuState.hpp"
#include "ui/FadeAwayText.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "utils/ArrayUtils.hpp"
#include "utils/GeneralUtils.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {

// The gutters reach this far beyond the screen at every scale.
constexpr double GUTTER_WIDTH = 200;

// Screenshots are the design screen's size at every scale.
constexpr int SCREENSHOT_WIDTH = 1024;
// Pictures of the screen use this fixed size, while the pictures taken at a level's end are sized
// from the board instead.
constexpr int SCREENSHOT_HEIGHT = 768;

// One world of music per eight levels of the shipped order.
int worldOfLevel(const std::string& name)
{
    // Each entry holds the first level of a world and the world's number. The list must stay in
    // rising order, because the loop below keeps the last entry that the name reaches.
    static const std::vector<std::pair<std::string, int>> firsts = {{"01", 1}, {"09", 2}, {"17", 3}};
    // Level names are compared as text, which agrees with number order only because both sides
    // have two digits. Other names, such as test levels, give -1 and leave the world music alone.
    if (name.size() != 2 || name < "01" || name > "24") {
        return -1;
    }
    int world = 0;
    // For "10" the entries "01" and "09" are reached but "17" is not, so the result is world 2.
    for (const auto& [first, number] : firsts) {
        if (name >= first) {
            world = number;
        }
    }
    return world;
}

} // namespace

GameState::GameState() = default;

// Destroying a future that came from std::async waits for its task, so a picture still being
// written holds up the destructor even when destroy() has not run.
GameState::~GameState() = default;

// Gives the running level, or null when there is no game root or another kind of state is showing.
// The pointer does not own the state, so it must not be kept across a change of state.
GameState* GameState::current()
{
    VantorGame* root = VantorGame::instanceIfAny();
    if (!root) {
        return nullptr;
    }
    return dynamic_cast<GameState*>(root->getState().get());
}

// ---- building the level -------------------------------------------------------------

void GameState::create()
{
    // The flag stays false when the build fails, and update(), the debug keys and both level
    // endings do nothing without it.
    _built = buildLevel();
}

// Builds in dependency order and returns false at the first step that cannot go on, after
// cannotBuild() has asked for the menu. Moving a step means checking what it reads: the budget
// needs the path finder, the boss needs the budget, and input and navigation need the bar.
bool GameState::buildLevel()
{
    Ticker::instance().reset();

    auto session = SessionInfo::instance();
    const auto& order = GameConstants::LEVEL_ORDER;
    // The sign is tested first because the cast would turn a negative index into a huge one. An
    // index equal to the size is possible too, since winning the last level moves the index one
    // past the end.
    if (session->levelIndex < 0 || static_cast<std::size_t>(session->levelIndex) >= order.size()) {
        cannotBuild("level index " + std::to_string(session->levelIndex) + " lies outside the play order of " +
                    std::to_string(order.size()) + " levels");
        return false;
    }
    const std::string levelName = order[static_cast<std::size_t>(session->levelIndex)];
    session->levelName = levelName;
    auto level = LoadedLevels::getLevelByName(levelName);
    if (!level) {
        cannotBuild("no level \"" + levelName + "\" in the level store");
        return false;
    }
    // Last level's live counts (bombers, explosions, groups) must not carry over.
    Scopes::end(Scope::Level);

    const double scale = AnimationCollection::globalScale;
    _background = std::make_shared<MovieSprite>();
    _background->depth = Depths::BACKGROUND_ANIMATED;
    if (GameSettings::replaceAnimatedBackgroundWithStaticBackground) {
        _background->setY(16 * scale);
        _background->playAnimation("backgroundStatic");
    } else {
        _background->setY(60 * scale);
        _background->playAnimation("BACKGROUND");
    }
    addChild(_background);

    auto grid = makeBoard();
    if (!grid->load(*level)) {
        cannotBuild("the board refused level \"" + levelName + "\"");
        return false;
    }
    grid->allowWindEffect = GameSettings::hackWindEffect(levelName, grid->allowWindEffect);

    // The path finder must know the grid before calculateBudget() asks it for a route below.
    PathFinder::instance()->init(*grid);
    FlowController::instance()->init(grid);
    FlowController::instance()->setChain(grid->getChain());
    setMusicTensionSource();

    StatsLogger::instance().log("LevelStart", levelName);

    // calculateBudget() supplies the figure worked out from the board, and setBudgetForLevel() has
    // the last word on it. It is stored before makeReactions(), which copies it into the boss as
    // the maximum.
    session->budget = static_cast<std::int32_t>(GameSettings::setBudgetForLevel(levelName, calculateBudget()));
    // These session values outlive the screen, so each level start has to clear what the level
    // before left in them.
    session->quickCompleteBonus = 0;
    session->leaksThisLevel = 0;
    session->blockInputFromInjunectionUntil = 0;
    session->newLevelWasUnlocked = false;

    makeReactions();
    makeHud();

    auto truck = DumpTruck::instance();
    // The tile width serves for both axes, so the truck stands on tile (DUMP_TILE_I, DUMP_TILE_J)
    // counted from the grid's corner.
    truck->setPosition(grid->x + GameConstants::DUMP_TILE_I * PlatformSettings::TILE_WIDTH,
                       grid->y + GameConstants::DUMP_TILE_J * PlatformSettings::TILE_WIDTH);
    // The truck's return point (its startX and startY) is its own to keep once it has one.
    truck->depth = Depths::DUMP_TRUCK;
    addChild(truck);

    makeInput();
    linkResponsesToBoard();

    // The preview is drawn over the board, so it and its children are closed to the mouse;
    // otherwise it could take the events meant for the tile beneath it.
    _previewPipe = std::make_shared<Pipe>();
    _previewPipe->setMouseEnabled(false);
    _previewPipe->setMouseChildren(false);
    _previewPipe->depth = Depths::PREVIEW_PIPE;
    addChild(_previewPipe);
    if (auto input = InputHandler::instanceIfAny()) {
        input->setPreviewTile(_previewPipe);
    }

    GameSettings::setFlowSpeedForLevel(levelName);
    GameSettings::setCountdownTime(levelName);

    // Two black bars cover the strips from -200 to 0 and from WIDTH to WIDTH + 200, hiding actors
    // that wait or leave beyond the screen's sides.
    _gutterBlackout = std::make_shared<platform::Sprite>();
    _gutterBlackout->setMouseEnabled(false);
    _gutterBlackout->setMouseChildren(false);
    auto& bars = _gutterBlackout->graphics();
    bars.beginFill(0x000000);
    bars.drawRect(-GUTTER_WIDTH, 0, GUTTER_WIDTH, PlatformSettings::HEIGHT);
    bars.drawRect(PlatformSettings::WIDTH, 0, GUTTER_WIDTH, PlatformSettings::HEIGHT);
    bars.endFill();
    // The bars hang on the game and not on this screen, so removing the screen does not take them
    // along; destroy() gets rid of them separately.
    if (game) {
        game->addChild(_gutterBlackout);
    }

    mapNavigation();
    // The lock was set by the end of the previous round. While it stands, neither nextLevel() nor
    // endGame() has any effect.
    GameSettings::gameLockedforEndOfRound = false;
    activateAmbientEffect();

    PipeMusic& music = PipeMusic::instance();
    music.addEventListener(SoundEvent::COMPLETE, this, &GameState::musicComplete);
    // Remembered so that destroy() removes the listener only when the build got far enough to add
    // it.
    _listensForMusic = true;
    playMusicForLevel(levelName);

    SavedData(SavedSettings::SAVE_NAME).setData(SavedSettings::getSaveNameForLevelPlayed(session->levelIndex), true);

    // The stage is remembered weakly: destroy() can still find it to take the key listener off
    // after this screen has left the display list, yet the screen does not keep it alive. Focus
    // goes to the stage so that keys do not stay with a field of an earlier screen.
    if (platform::Stage* stage = this->stage()) {
        stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &GameState::keyboardHandler);
        _keyStage = stage->weak_from_this();
        stage->setFocus(stage->shared_from_this());
    }
    return true;
}

void GameState::cannotBuild(const std::string& why)
{
    platform::trace("LEVEL NOT BUILT: " + why + "; back to the title menu");
    if (game) {
        game->changeState<MenuState>();
    }
}

// Prices a route from start to end: one pipe cost for each tile on the path and a second one for a
// road tile. A path of 12 tiles, 2 of them roads, gives 14 times the pipe cost. Without a grid,
// its end tiles or a route, it falls back on 20 times the cost.
double GameState::calculateBudget() const
{
    const auto grid = getGrid();
    const double cost = GameSettings::pipeCost;
    if (!grid || !grid->startTile || !grid->endTile) {
        return 20 * cost;
    }
    auto finder = PathFinder::instance();
    auto path = finder->pathTo(*grid->startTile, *grid->endTile, TileUtils::isTileSafestForBuilding);
    // The first search keeps to the safest tiles. Only when that finds no way through does a
    // second one accept whatever can be built on, so a detour over safe ground sets the budget
    // even if a shorter risky route exists.
    if (!path) {
        path = finder->pathTo(*grid->startTile, *grid->endTile, TileUtils::isTileBuildable);
    }
    if (!path) {
        return 20 * cost;
    }
    double budget = 0;
    for (const auto& tile : *path) {
        budget += cost;
        const auto& roads = TerrainSets::ROADS;
        if (tile->terrain && std::find(roads.begin(), roads.end(), tile->terrain->type) != roads.end()) {
            budget += cost;
        }
    }
    return budget;
}

void GameState::playMusicForLevel(const std::string& levelName)
{
    PipeMusic& music = PipeMusic::instance();
    // A name outside the shipped levels gives -1 and leaves the world as it was; the ambience
    // plays in either case.
    if (const int world = worldOfLevel(levelName); world > 0) {
        music.setWorldMusic(world);
    }
    music.play(PipeMusic::AMBIENCE);
}

// ---- one step of play -----------------------------------------------------------------

void GameState::update()
{
    BasicState::update();
    // Checked after the base update, since a step of the children may destroy this screen or pause
    // the game, and the parts below must not run then.
    if (isDestroyed() || !_built || (game && game->isPaused())) {
        return;
    }
    // The board and the characters move before the flow, and the bar and speech follow. A held win
    // is tried last, once this step has had its chance to finish the last explosion.
    updateBoard();
    updateReactions();
    updateFlow();
    updateHud();
    updateSpeech();
    startFlowWhenComplete();
    levelStartSpeechUpdate();
    idleUpdate();
    takeHeldWin();
}

void GameState::updateBoard()
{
    if (auto grid = getGrid()) {
        grid->update();
    }
}

void GameState::updateReactions()
{
    if (auto farmer = Farmer::instanceIfAny()) {
        farmer->update();
    }
    if (auto boss = Boss::instanceIfAny()) {
        boss->update();
    }
}

void GameState::updateFlow()
{
    if (auto flow = FlowController::instanceIfAny()) {
        flow->update();
    }
}

void GameState::updateHud()
{
    // A second step of the bar and its piece panel in the frame.
    if (auto hud = Hud::instanceIfAny()) {
        hud->update();
    }
}

void GameState::updateSpeech() { SpeechManager::instance()->update(); }

void GameState::startFlowWhenComplete()
{
    auto flow = FlowController::instanceIfAny();
    // This asks again on every step, so startFlow() is called repeatedly for as long as the chain
    // stays complete.
    if (flow && flow->isChainComplete()) {
        flow->startFlow();
    }
}

void GameState::levelStartSpeechUpdate()
{
    // Counts down to a single moment and then rests at -1. A delay of 3 speaks on the third step:
    // 3 becomes 2, then 1, then 0, and the next step takes it to -1, where this test stops it.
    if (_speechOnLoadDelay <= -1) {
        return;
    }
    --_speechOnLoadDelay;
    if (_speechOnLoadDelay != 0) {
        return;
    }
    const auto grid = getGrid();
    const std::string levelName = SessionInfo::instance()->levelName;
    // A line set for this level goes to the boss ahead of the usual opening line and does not
    // replace it.
    if (const std::string line = GameSettings::hackSpeechForLevelStart(levelName); !line.empty()) {
        say(Speaker::Boss, line);
    }
    // The board's own name picks the opening line, and the session's level name stands in only
    // when there is no grid.
    sayOpeningLine(grid ? grid->name : levelName);
}

// The definition's target decides who speaks. A name without a definition, or with a target other
// than these two, stays silent.
void GameState::sayOpeningLine(const std::string& name)
{
    auto line = SpeechCollection::getDefinition(name);
    if (!line) {
        return;
    }
    if (line->target == "boss") {
        say(Speaker::Boss, name);
    } else if (line->target == "farmer") {
        say(Speaker::Farmer, name);
    }
}

void GameState::idleUpdate()
{
    const std::int64_t now = Ticker::instance().elapsed();
    // The input handler moves the time of the last press on; without one, this screen's own.
    const auto input = InputHandler::instanceIfAny();
    // A reference, so that the write below lands in whichever clock was read.
    std::int64_t& last = input ? input->lastActionAt : lastActionAt;
    if (now < last + IDLE_DELAY) {
        return;
    }
    // The time is set ahead of now, so without a press the next effect waits three delays instead
    // of one. With a delay D and an effect at time T, last becomes T + 2D and the test passes
    // again at T + 3D.
    last = now + 2 * static_cast<std::int64_t>(IDLE_DELAY);
    activateAmbientEffect();
}

void GameState::takeHeldWin()
{
    // nextLevel() clears the held flag once the threats are gone, so a held win is taken once.
    if (_winHeld && !pipelineThreatLives()) {
        nextLevel();
    }
}

// While a bomber or a pipeline explosion is still about, a win is put off. Both are live counts
// that the build resets by ending the level scope.
bool GameState::pipelineThreatLives() const { return Bomber::instances > 0 || PipelineExplosion::instances > 0; }

std::int32_t GameState::farmerThreat() const
{
    const auto farmer = Farmer::instanceIfAny();
    // With no farmer the threat counts as 0, which calculateFarmerScore() turns into the full 3.
    return farmer ? farmer->threat() : 0;
}

// ---- build steps of parts to come -----------------------------------------------------

void GameState::makeReactions()
{
    // Both characters are singletons that are placed anew for each level. The boss reads the
    // budget here, so buildLevel() must have stored it already.
    auto farmer = Farmer::instance();
    farmer->setPosition(PlatformSettings::FARMER_X, PlatformSettings::FARMER_Y);
    addChild(farmer);
    auto boss = Boss::instance();
    boss->setPosition(PlatformSettings::BOSS_X, PlatformSettings::BOSS_Y);
    addChild(boss);
    boss->maxBudget = SessionInfo::instance()->budget;

    // In arcade mode a tutorial bubble takes the cursor while it stands, so that Enter
    // pops it: without this the game would stay paused behind the bubble for good.
    auto tutorial = TutorialCursor::instance();
    // Neither callback captures this screen, so the tutorial can hold them beyond its life. They
    // look the cursor up at the time of the call, because arcade mode can be switched during a
    // level.
    tutorial->focusOn = [](const std::shared_ptr<platform::DisplayObject>& target, int disableFrames) {
        auto cursor = JoystickCursor::instanceIfAny();
        if (!GameSettings::arcadeModeActive || !cursor) {
            return;
        }
        cursor->setFocus(target);
        // The focus mark is hidden while the bubble has the focus, and the callback below shows it
        // again.
        cursor->setShowFocus(false);
        cursor->disableFor(disableFrames);
    };
    tutorial->release = [] {
        auto cursor = JoystickCursor::instanceIfAny();
        if (!GameSettings::arcadeModeActive || !cursor) {
            return;
        }
        cursor->setFocus(nullptr);
        cursor->setShowFocus(true);
    };
}

void GameState::makeHud()
{
    auto hud = Hud::instance();
    hud->grid = getGrid();
    addChild(hud);
    hud->setLevelName(SessionInfo::instance()->levelName);
}

void GameState::makeInput()
{
    // The stage, grid and panel are handed over before init(). The panel comes from the bar, so
    // makeHud() has to run first.
    auto input = InputHandler::instance();
    input->setStage(stage());
    input->setGrid(getGrid());
    if (auto hud = Hud::instanceIfAny()) {
        input->setPanel(hud->panel());
    }
    input->init();
    // Idle time counts from the start of the level and not from the last press in an earlier one.
    input->lastActionAt = Ticker::instance().elapsed();
}

void GameState::linkResponsesToBoard() { ResponseManager::instance()->grid = getGrid(); }

// Builds the joystick's map of the board, the bar and the truck, and gives it to the cursor. It
// runs at level start and again when a cursor is made during play, since that new cursor has no
// map of its own.
void GameState::mapNavigation()
{
    const auto grid = getGrid();
    auto hud = Hud::instanceIfAny();
    if (!grid || !hud) {
        return;
    }
    auto map = std::make_shared<NavigationMap>();
    const auto entry = hud->entryPoint();
    // From any of the four directions a cursor without a place enters the map at the bar's entry
    // point.
    for (std::uint32_t direction : {NavigationMap::UP, NavigationMap::LEFT, NavigationMap::RIGHT, NavigationMap::DOWN}) {
        map->addEntryPoint(direction, entry);
    }
    map->setFocus(entry);
    // Each tile is linked only to its right and lower neighbours, which covers every pair once. At
    // the right and bottom edges the neighbour is null and no link is made.
    for (int i = 0; i < grid->tileWidth; ++i) {
        for (int j = 0; j < grid->tileHeight; ++j) {
            const auto tile = grid->getTileByIndex(i, j);
            if (auto right = grid->getTileByIndex(i + 1, j)) {
                map->connectHorizontally(tile, right);
            }
            if (auto below = grid->getTileByIndex(i, j + 1)) {
                map->connectVertically(tile, below);
            }
        }
    }
    // Up from the top row leads into the bar; nothing wraps round the board.
    for (int i = 0; i < std::min(10, grid->tileWidth); ++i) {
        map->setPath(NavigationMap::UP, grid->getTileByIndex(i, 0), entry);
    }
    hud->mapNavigationOnto(map);
    // Down from the bar and down from the truck both lead to the sixth tile of the top row.
    const auto below = grid->getTileByIndex(5, 0);
    hud->setExitPoint(below, NavigationMap::DOWN);
    if (auto truck = DumpTruck::instanceIfAny()) {
        map->setPath(NavigationMap::DOWN, truck, below);
    }
    JoystickCursor::instance()->useNavigationMap(map);
}

// Repeated entries act as weights. With clouds, wind and a bear all allowed the list holds 2
// nothings, 3 birds, 2 clouds, 2 winds and 1 bear, so a bird has 3 chances in 10. The first five
// entries are unconditional, so the list is never empty.
std::vector<GameState::AmbientPick> GameState::ambientPicks() const
{
    using P = AmbientPick;
    std::vector<P> picks = {P::Nothing, P::Nothing, P::Bird, P::Bird, P::Bird};
    if (GameSettings::allowCloudEffect) {
        picks.insert(picks.end(), 2, P::Cloud);
    }
    if (const auto grid = getGrid(); grid && grid->allowWindEffect) {
        picks.insert(picks.end(), 2, P::Wind);
    }
    // The bear is left out while one is alive and until the level clock has passed 3000.
    if (Ticker::instance().elapsed() > 3000 && !BearEffect::instance) {
        picks.push_back(P::Bear);
    }
    return picks;
}

void GameState::activateAmbientEffect()
{
    const auto picks = ambientPicks();
    // The roll is used directly as an index, so it relies on random(n) staying below n.
    switch (picks[static_cast<std::size_t>(MathUtils::random(static_cast<int>(picks.size())))]) {
    case AmbientPick::Nothing:
        break;
    case AmbientPick::Bird:
        createBird();
        break;
    case AmbientPick::Cloud:
        createCloud();
        break;
    case AmbientPick::Wind:
        blowWindThroughCorn();
        break;
    case AmbientPick::Bear:
        createBear();
        break;
    }
}

// Sends a bird across the board from one side to the other, with separate random heights for start
// and end so that the path slants.
void GameState::createBird()
{
    const auto grid = getGrid();
    if (DebugSettings::blockAmbientEffects || !grid) {
        return;
    }
    // The 100 beyond each side is not scaled.
    const double leftX = grid->x - 100;
    const double rightX = grid->x + GameConstants::GRID_TILES_WIDE * PlatformSettings::TILE_WIDTH + 100;
    const double scale = AnimationCollection::globalScale;
    // The scale applies to offset and roll together: a roll of 200 gives 250 at scale 1 and 125 at
    // scale 0.5.
    const double y1 = scale * (50 + MathUtils::random(600));
    const double y2 = scale * (50 + MathUtils::random(600));
    const bool fromLeft = MathUtils::fiftyFifty();
    const platform::Point from{fromLeft ? leftX : rightX, y1};
    const platform::Point to{fromLeft ? rightX : leftX, y2};
    auto bird = std::make_shared<Bird>();
    bird->setPosition(from.x, from.y);
    bird->setPath({from, to});
    addChild(bird);
}

void GameState::createCloud()
{
    // Only one cloud drifts at a time; a pick made while one exists does nothing.
    if (DebugSettings::blockAmbientEffects || !GameSettings::allowCloudEffect || Cloud::instance) {
        return;
    }
    const auto definition = AnimationCollection::instance().getDefinition(Cloud::ANIMATION);
    if (!definition) {
        return;
    }
    // Starting and ending a whole frame width beyond the screen keeps the cloud from popping into
    // or out of view.
    const double w = definition->frameWidth;
    const double leftX = -w;
    const double rightX = PlatformSettings::WIDTH + w;
    // Height and side are drawn separately, so the cloud can cross along four paths: falling or
    // rising, from the left or from the right.
    const bool highFirst = MathUtils::fiftyFifty();
    const double first = highFirst ? 50 : 600;
    const double last = highFirst ? 600 : 50;
    const bool fromRight = MathUtils::fiftyFifty();
    const platform::Point from{fromRight ? rightX : leftX, first};
    const platform::Point to{fromRight ? leftX : rightX, last};
    auto cloud = std::make_shared<Cloud>();
    cloud->setPosition(from.x, from.y);
    cloud->setPath({from, to});
    addChild(cloud);
}

void GameState::createBear()
{
    const auto grid = getGrid();
    if (DebugSettings::blockAmbientEffects || !grid) {
        return;
    }
    const int lastI = GameConstants::GRID_TILES_WIDE - 1;
    const int lastJ = GameConstants::GRID_TILES_HIGH - 1;
    std::vector<std::shared_ptr<Tile>> corners = {grid->getTileByIndex(0, 0), grid->getTileByIndex(lastI, 0),
                                                  grid->getTileByIndex(0, lastJ),
                                                  grid->getTileByIndex(lastI, lastJ)};
    // The corners are tried in random order and the first one that can be built on gets the bear.
    // If all four are taken or missing, no bear comes.
    for (const auto& corner : ArrayUtils::randomize(corners)) {
        if (!corner || !corner->canBuildOnTile()) {
            continue;
        }
        corner->addEffect(EffectFactory::createFromType(EffectTypes::BEAR));
        return;
    }
}

// Puts a wind effect on each corn tile that does not already have one, delayed by its distance
// from the top left tile, so that the gust seems to sweep over the board.
void GameState::blowWindThroughCorn()
{
    const auto grid = getGrid();
    if (DebugSettings::blockAmbientEffects || !grid) {
        return;
    }
    const auto origin = grid->getTileByIndex(0, 0);
    if (!origin) {
        return;
    }
    for (int i = 0; i < GameConstants::GRID_TILES_WIDE; ++i) {
        for (int j = 0; j < GameConstants::GRID_TILES_HIGH; ++j) {
            const auto tile = grid->getTileByIndex(i, j);
            if (!tile || !tile->terrain || tile->terrain->type != TerrainTypes::CORN ||
                tile->hasEffect(EffectTypes::WIND_ON_CORN)) {
                continue;
            }
            auto wind = std::dynamic_pointer_cast<WindOnCorn>(EffectFactory::createFromType(EffectTypes::WIND_ON_CORN));
            if (!wind) {
                // If the factory yields no wind effect for one tile it is not asked again for the
                // others.
                return;
            }
            // The cast drops the fraction after multiplying: a distance of 2.57 gives a delay of
            // 25.
            wind->delay = static_cast<int>(10 * TileUtils::getTileDistance(*origin, *tile));
            tile->addEffect(wind);
        }
    }
}

void GameState::setMusicTensionSource() { PipeMusic::instance().setTensionSource(FlowController::instance()); }

// Hands the music an empty source so that it stops following this level's flow. It does not create
// the music player just to clear it.
void GameState::clearMusicTensionSource()
{
    if (PipeMusic* music = PipeMusic::instanceIfAny()) {
        music->setTensionSource({});
    }
}

void GameState::showCharacters(bool visible)
{
    if (auto farmer = Farmer::instanceIfAny()) {
        farmer->setVisible(visible);
    }
    if (auto boss = Boss::instanceIfAny()) {
        boss->setVisible(visible);
    }
}

void GameState::showLetterBox()
{
    if (platform::Stage* stage = this->stage()) {
        // The letter box goes on the stage and so does not leave with this screen; destroy()
        // removes it through destroyLetterBox().
        stage->addChild(LetterBox::instance());
    }
}

void GameState::destroyLetterBox()
{
    if (auto box = LetterBox::instanceIfAny()) {
        box->destroy();
    }
}

void GameState::clearNavigation()
{
    if (auto cursor = JoystickCursor::instanceIfAny()) {
        // The map refers to this level's tiles, so the cursor, which can outlast the screen, must
        // let go of it.
        cursor->useNavigationMap(nullptr);
    }
}

// ---- the debug tools -------------------------------------------------------------------

void GameState::keyboardHandler(platform::KeyboardEvent& event)
{
    if (!DebugSettings::allowDebugCommands || isDestroyed() || !_built) {
        return;
    }
    using platform::Keyboard;
    const unsigned key = event.keyCode;
    // The editor's keys cannot be typed, so they work while a text field has the focus.
    if (key >= Keyboard::F1 && key <= Keyboard::F1 + 5) {
        // F1 to F6 end here whatever the editor makes of them and never reach the switch below.
        editorKeys(event);
        return;
    }
    // Typing a level's name into a text field must not jump levels or take pictures.
    if (platform::Stage* stage = this->stage()) {
        if (dynamic_cast<platform::InputText*>(stage->focus().get())) {
            return;
        }
    }
    // F9 blows up the pipeline. Page Down or = wins, with Shift choosing to hear the tune out, and
    // Page Up or - goes back a level.
    switch (key) {
    case Keyboard::letter('B'): createBear(); break;
    case Keyboard::F1 + 8: explodePipeline(); break;
    case Keyboard::PAGE_DOWN:
    case Keyboard::EQUAL: forceWin(event.shiftKey); break;
    case Keyboard::PAGE_UP:
    case Keyboard::MINUS: previousLevel(); break;
    case Keyboard::DELETE: screenCapture(); break;
    case Keyboard::INSERT: replaceAllTiles(); break;
    case Keyboard::Z: switchArcadeMode(); break;
    case Keyboard::SPACE:
        // Space only opens the menu and never closes it, so a second press while paused does
        // nothing here.
        if (game && !game->isPaused()) {
            openPauseMenu();
        }
        break;
    default: break;
    }
}

// Wins the level through the normal path, saving progress as a real win does. With throughTheTune
// set it stops there and lets the end of the tune bring the summary; otherwise it cuts the tunes
// and changes state at once.
void GameState::forceWin(bool throughTheTune)
{
    auto session = SessionInfo::instance();
    session->newLevelWasUnlocked = true;
    nextLevel();
    if (throughTheTune || !game) {
        return;
    }
    PipeMusic& music = PipeMusic::instance();
    music.stop(PipeMusic::WIN);
    music.stop(PipeMusic::LOSE);
    // nextLevel() has moved the index on, so after the last level it equals the number of levels
    // and there is none left to build.
    if (static_cast<std::size_t>(session->levelIndex) == GameConstants::LEVEL_ORDER.size()) {
        showEndOfGame();
    } else {
        game->changeState<GameState>();
    }
}

void GameState::previousLevel()
{
    auto session = SessionInfo::instance();
    if (session->levelIndex <= 0 || !game) {
        return;
    }
    // The new GameState reads the index from the session when it builds, so it must be lowered
    // before the change of state.
    --session->levelIndex;
    game->changeState<GameState>();
}

void GameState::screenCapture()
{
    IGameShell* shell = IGameShell::current();
    if (!shell) {
        return;
    }
    // An opaque picture on black. Only this screen and its children are drawn, so the letter box
    // on the stage and the gutter bars on the game are not in it.
    platform::BitmapData picture(SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT, false, 0xFF000000);
    picture.draw(*this);
    picture.flush();
    shell->saveBitmapData(picture, ".png");
}

void GameState::switchArcadeMode()
{
    GameSettings::arcadeModeActive = !GameSettings::arcadeModeActive;
    auto notice = std::make_shared<FadeAwayText>(PipeText::KIMBERLEY);
    notice->setAlign(platform::TextAlign::Center);
    notice->setText(GameSettings::arcadeModeActive ? "JOYSTICK MODE" : "MOUSE MODE");
    showJoystickCursor(GameSettings::arcadeModeActive);
    if (platform::Stage* stage = this->stage()) {
        // The width depends on the text, so the notice is centred only after its text has been
        // set.
        notice->setPosition(PlatformSettings::HALF_WIDTH - notice->width() / 2, 25);
        stage->addChild(notice);
    }
}

void GameState::editorKeys(platform::KeyboardEvent& event)
{
    if (!DebugSettings::allowDebugCommands) {
        return;
    }
    if (event.keyCode == platform::Keyboard::F1) {
        showEditor();
        return;
    }
    // The window hooks are optional. An empty hook, or one that returns nothing for the key,
    // leaves the screen unchanged.
    if (editorWindows.palette) {
        if (auto palette = editorWindows.palette(event.keyCode)) {
            addChild(std::move(palette));
        }
    }
}

void GameState::showEditor()
{
    if (!editorWindows.editor) {
        return;
    }
    const auto window = editorWindows.editor();
    if (!window) {
        return;
    }
    // Works as a switch: the window's present visibility decides, and the game is paused exactly
    // while the window shows.
    const bool show = !window->visible();
    window->setVisible(show);
    if (game) {
        game->setPaused(show);
    }
    if (platform::Stage* stage = this->stage()) {
        stage->addChild(window);
    }
}

void GameState::replaceAllTiles()
{
    if (auto hud = Hud::instanceIfAny()) {
        hud->replaceAllTiles();
    }
}

void GameState::openPauseMenu()
{
    if (auto hud = Hud::instanceIfAny()) {
        hud->pause();
    }
}

void GameState::showJoystickCursor(bool show)
{
    if (!show) {
        if (auto cursor = JoystickCursor::instanceIfAny()) {
            // Turning the mode off destroys the cursor, so turning it on again makes a fresh one
            // that has to be placed and mapped.
            cursor->destroy();
        }
        return;
    }
    if (platform::Stage* stage = this->stage()) {
        auto cursor = JoystickCursor::instance();
        cursor->setPosition(PlatformSettings::HALF_WIDTH, PlatformSettings::HALF_HEIGHT);
        stage->addChild(cursor);
        mapNavigation();
    }
}

void GameState::showEndOfGame()
{
    if (game) {
        game->changeState<WinState>();
    }
}

// ---- calls up from the board ----------------------------------------------------------

// The reactions and the speech queue are wired here as they are built; until then
// the board's calls up are heard and traced, never lost silently.
void GameState::pipeBuilt(Tile& tile) { ResponseManager::instance()->pipeBuilt(tile); }

void GameState::incrementFarmerThreat(Tile* tile) { ResponseManager::instance()->incrementFarmerThreat(tile); }

void GameState::explodePipeline() { ResponseManager::instance()->explodePipeline(); }

void GameState::say(Speaker speaker, const std::string& id, const std::string& searchFor,
                    const std::string& replaceWith)
{
    std::vector<std::string> search;
    std::vector<std::string> replace;
    // An empty search text means the line is spoken as it stands. Otherwise the two lists are
    // filled together, so that each search text has its replacement at the same position.
    if (!searchFor.empty()) {
        search.push_back(searchFor);
        replace.push_back(replaceWith);
    }
    SpeechManager::instance()->sayById(id, Speakers::of(speaker), std::move(search), std::move(replace));
}

void GameState::stopSaying(const std::string& id)
{
    // Looks for an existing queue only: with none there is nothing to stop, and none should be
    // made for that.
    if (auto queue = SpeechManager::instanceIfAny()) {
        queue->stop(id);
    }
}

bool GameState::isSaying(const std::string& id) const
{
    const auto queue = SpeechManager::instanceIfAny();
    return queue && queue->isSaying(id);
}

void GameState::clearHudLine()
{
    if (auto hud = Hud::instanceIfAny()) {
        hud->removeSpeechBubble();
    }
}

void GameState::clearSelected()
{
    if (auto hud = Hud::instanceIfAny()) {
        hud->clearSelected();
    }
}

// ---- the level's end ------------------------------------------------------------------

std::int32_t GameState::calculateBossScore()
{
    const auto session = SessionInfo::instance();
    // Added in 64 bits so that two large values cannot overflow. A budget of -50 with a bonus of
    // 100 leaves 50 and scores 3; a total from 0 down to -199 scores 2, and -200 or less scores 1.
    const std::int64_t money = std::int64_t(session->budget) + session->quickCompleteBonus;
    if (money > 0) {
        return 3;
    }
    return money > -200 ? 2 : 1;
}

// Maps a threat of 1 or less to 3 points, 2 or 3 to 2 points, and 4 or more to 1 point.
std::int32_t GameState::calculateFarmerScore(std::int32_t threat)
{
    if (threat <= 1) {
        return 3;
    }
    return threat <= 3 ? 2 : 1;
}

// Ends the level as a win. While a bomber or explosion lives it only notes the win, and
// takeHeldWin() calls again later; a loss in the meantime sets the lock, and the held win then
// comes to nothing.
void GameState::nextLevel()
{
    if (pipelineThreatLives()) {
        _winHeld = true;
        return;
    }
    _winHeld = false;
    if (GameSettings::gameLockedforEndOfRound || !_built) {
        return;
    }
    if (_previewPipe) {
        // The preview pipe is emptied before the picture is taken, so that it does not appear on
        // the finished board.
        _previewPipe->setType(PipeTypes::NONE);
    }
    StatsLogger::instance().log("Won", std::to_string(Ticker::instance().elapsed()));
    // The picture is filed under the session's level index, so it must be taken before that index
    // moves on below.
    saveLevelEndScreenCapture();

    auto session = SessionInfo::instance();
    session->bossScore = calculateBossScore();
    session->farmerScore = calculateFarmerScore(farmerThreat());
    if (auto truck = DumpTruck::instanceIfAny()) {
        session->dumpTruckWasEnabledOnPreviousLevel = truck->enabled();
    }
    session->summaryScreenMode = SummaryScreenModes::ROUND_SUMMARY;
    SavedData saved(SavedSettings::SAVE_NAME);
    // The pass is saved under the index of the level just won, which is why this stands before the
    // increment.
    saved.setData(SavedSettings::getSaveNameForLevelPass(session->levelIndex), true);
    ++session->levelIndex;
    // Winning index 4 with 4 as the highest unlocked level raises that to 5 and marks a new level.
    // Replaying index 2 gives 3, which changes nothing.
    if (session->levelIndex > GameSettings::highestUnlockedLevel) {
        saved.setData(SavedSettings::HIGHEST_UNLOCKED_LEVEL, static_cast<int>(session->levelIndex));
        GameSettings::highestUnlockedLevel = session->levelIndex;
        session->newLevelWasUnlocked = true;
    }
    playEndTune(PipeMusic::WIN);
    // From here on a second win, or a loss while the tune plays, is ignored.
    GameSettings::gameLockedforEndOfRound = true;
    showLetterBox();
}

// Ends the level as a loss. Unlike a win it does not wait for bombers or explosions, and it leaves
// the level index alone, so the session still points at the lost level.
void GameState::endGame()
{
    if (GameSettings::gameLockedforEndOfRound || !_built) {
        return;
    }
    if (_previewPipe) {
        _previewPipe->setType(PipeTypes::NONE);
    }
    StatsLogger::instance().log("Lost", std::to_string(Ticker::instance().elapsed()));
    saveLevelEndScreenCapture();
    SessionInfo::instance()->summaryScreenMode = SummaryScreenModes::GAME_OVER;
    playEndTune(PipeMusic::LOSE);
    GameSettings::gameLockedforEndOfRound = true;
    showLetterBox();
}

void GameState::endGameFromExplosion(Tile& tile)
{
    if (auto grid = getGrid()) {
        // This is a copy, so cutting it below leaves the board's own chain whole.
        auto chain = grid->getChain();
        const auto bombed =
            std::find_if(chain.begin(), chain.end(), [&tile](const auto& link) { return link.get() == &tile; });
        // Only the part up to and including the bombed tile explodes. If the tile is not in the
        // chain, the whole chain does.
        if (bombed != chain.end()) {
            chain.erase(bombed + 1, chain.end());
        }
        const auto count = static_cast<std::int32_t>(chain.size());
        for (std::int32_t p = 0; p < count; ++p) {
            // The delay shrinks towards the bombed end, so the blast starts there and runs back
            // along the pipe. With four tiles the delays are 3, 2, 1 and 0 times
            // DELAY_FOR_EXPLOSIONS.
            auto explosion = makePipelineExplosion(GameConstants::DELAY_FOR_EXPLOSIONS * (count - p - 1));
            if (!explosion) {
                break; // no explosion to show yet; the loss still comes
            }
            chain[static_cast<std::size_t>(p)]->addEffect(explosion);
        }
    }
    endGame();
}

// Returns null when the factory gives no pipeline explosion, and the caller must check for it.
std::shared_ptr<EffectBase> GameState::makePipelineExplosion(std::int32_t delay)
{
    auto explosion = std::dynamic_pointer_cast<PipelineExplosion>(
        EffectFactory::createFromType(EffectTypes::PIPELINE_EXPLOSION));
    if (explosion) {
        explosion->delay = delay;
    }
    return explosion;
}

void GameState::playEndTune(const char* tune)
{
    PipeMusic& music = PipeMusic::instance();
    _olderTunes.clear();
    // The same tune may still be sounding from before, so those instances are noted first.
    // Otherwise the end of an old one could be taken for the end of this one.
    for (const auto& sound : music.activeSounds()) {
        if (sound->trigger && sound->trigger->name == tune) {
            _olderTunes.push_back(sound);
        }
    }
    // The fade comes before the new tune starts, so that it applies to what was already playing.
    music.fadeOutMusic();
    music.play(tune);
    _endTune = tune;
    _endTuneInstance.reset();
    // Whatever carries the tune's name and was not noted above is the instance just started. If
    // none is found, the weak pointer stays empty and musicComplete() falls back on the name.
    for (const auto& sound : music.activeSounds()) {
        const bool older = std::any_of(_olderTunes.begin(), _olderTunes.end(),
                                       [&sound](const auto& old) { return old.lock() == sound; });
        if (!older && sound->trigger && sound->trigger->name == tune) {
            _endTuneInstance = sound;
        }
    }
}

void GameState::musicComplete(SoundEvent& event)
{
    // An empty _endTune means that no round is ending, so the completion of any other music during
    // play is ignored.
    if (_endTune.empty() || isDestroyed() || !event.activeSound) {
        return;
    }
    const auto ended = event.activeSound;
    if (auto ours = _endTuneInstance.lock()) {
        // While the started instance is alive, only that very sound counts, even if another one
        // has the same name.
        if (ended != ours) {
            return;
        }
    } else {
        // A refused tune completes through a stand-in: anything but a tune that ran before.
        const bool older = std::any_of(_olderTunes.begin(), _olderTunes.end(),
                                       [&ended](const auto& old) { return old.lock() == ended; });
        if (older || !ended->trigger || ended->trigger->name != _endTune) {
            return;
        }
    }
    // Cleared before the change of state, so that a further completion cannot trigger a second
    // one.
    _endTune.clear();
    if (!game) {
        return;
    }
    // Wins and losses both lead here; the summary mode stored in the session tells them apart.
    game->changeState<RoundSummaryState>();
}

void GameState::saveLevelEndScreenCapture()
{
    const auto grid = getGrid();
    IGameShell* shell = IGameShell::current();
    if (!grid || !shell) {
        return;
    }
    // The farmer and the boss are hidden just for the drawing, so that the picture shows the board
    // without them.
    showCharacters(false);
    const int width = static_cast<int>(GameConstants::GRID_TILES_WIDE * PlatformSettings::TILE_WIDTH);
    const int height = static_cast<int>(GameConstants::GRID_TILES_HIGH * PlatformSettings::TILE_WIDTH);
    auto picture = std::make_shared<platform::BitmapData>(width, height, true, 0xFFFFFFFF);
    platform::Matrix shift;
    // Moves the board's top left corner to the picture's origin: a grid at x 100 is drawn shifted
    // by -100. The clip then cuts away everything beyond the tiles.
    shift.tx = -grid->x;
    shift.ty = -grid->y;
    const platform::Rectangle clip{0, 0, double(width), double(height)};
    picture->draw(*this, &shift, &clip);
    picture->flush();
    showCharacters(true);

    // The PNG encoding takes longer than a frame; one picture at a time, so that a
    // later ending of the same level is written after the earlier one.
    finishBoardPicture();
    // The index is read here and copied into the task, since nextLevel() raises it right after
    // this returns. The shared pointer keeps the bitmap alive until the writer has finished with
    // it.
    const std::int32_t index = SessionInfo::instance()->levelIndex;
    _pictureWriter = std::async(std::launch::async, [shell, picture, index] { shell->saveWinScreen(*picture, index); });
}

void GameState::finishBoardPicture()
{
    if (_pictureWriter.valid()) {
        // Waits for the writer, and an exception thrown there comes out here. The future is no
        // longer valid afterwards, so calling this again does nothing.
        _pictureWriter.get();
    }
}

// ---- tearing down ---------------------------------------------------------------------

void GameState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds a reference to this screen until the function ends, because the teardown may drop the
    // last other one while members are still in use.
    auto keep = weak_from_this().lock();
    // By owner, on or off the stage: a destroyed state must not keep hearing keys.
    if (auto stage = _keyStage.lock()) {
        stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &GameState::keyboardHandler);
    }
    _keyStage.reset();
    // The letter box and the music's link to the flow live outside this screen, so they are dealt
    // with here, before the base class takes the board down.
    destroyLetterBox();
    clearMusicTensionSource();

    BoardScreen::destroy();

    if (PipeMusic* music = PipeMusic::instanceIfAny()) {
        music->stopMusic();
        // The music player outlives the screen, and a listener left on it would call into a
        // destroyed object.
        if (_listensForMusic) {
            music->removeEventListener(SoundEvent::COMPLETE, this, &GameState::musicComplete);
        }
    }
    _listensForMusic = false;
    if (_gutterBlackout) {
        // Needed because the bars belong to the game's display list, where letting go of the
        // pointer alone would leave them showing.
        GeneralUtils::smartDestroy(_gutterBlackout.get());
    }
    _gutterBlackout.reset();
    _background.reset();
    _previewPipe.reset();
    clearNavigation();
    // The shell, which writes the picture, outlives every screen.
    finishBoardPicture();
}

} // namespace zozizav
