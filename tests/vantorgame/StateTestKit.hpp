#pragma once
// A root, states and animated sprites that write what happens to them into
// one log, for the tests of the root game, the states and the clock.
#include "platform/host/HeadlessHost.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/VantorGame.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace statekit {

using Log = std::vector<std::string>;

class TestRoot : public zozizav::VantorGame {
public:
    int creates = 0;

protected:
    void create() override { ++creates; }
};

/// Logs "<name> create", "<name> update" and "<name> destroy"; `onUpdate` runs after the base update.
class LoggingState : public zozizav::BasicState {
public:
    LoggingState(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    std::function<void()> onCreate;
    std::function<void()> onUpdate;
    bool gameSetInCreate = false;

    [[nodiscard]] std::string stateName() const override { return _name; }
    void update() override
    {
        zozizav::BasicState::update();
        if (isDestroyed()) {
            return;
        }
        _log.push_back(_name + " update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void destroy() override
    {
        if (!isDestroyed()) {
            _log.push_back(_name + " destroy");
        }
        zozizav::BasicState::destroy();
    }

protected:
    void create() override
    {
        gameSetInCreate = game != nullptr;
        _log.push_back(_name + " create");
        if (onCreate) {
            onCreate();
        }
    }

private:
    std::string _name;
    Log& _log;
};

/// Logs "<name> update" and "<name> render"; `onUpdate` runs inside its update.
class LoggingSprite : public zozizav::MovieSprite {
public:
    LoggingSprite(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    std::function<void()> onUpdate;

    void update() override
    {
        zozizav::MovieSprite::update();
        _log.push_back(_name + " update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void render() override
    {
        zozizav::MovieSprite::render();
        _log.push_back(_name + " render");
    }

private:
    std::string _name;
    Log& _log;
};

/// A headless host with a TestRoot on its stage.
struct Game {
    platform::HeadlessHost host;
    std::shared_ptr<TestRoot> root = std::make_shared<TestRoot>();
    Log log;

    Game() { host.stage().addChild(root); }
    ~Game() { root->destroy(); }

    /// A maker of LoggingStates called `name`; `made` (if given) receives each one made.
    zozizav::VantorGame::StateClass state(const std::string& name,
                                          std::function<void(LoggingState&)> made = nullptr)
    {
        return [this, name, made] {
            auto s = std::make_shared<LoggingState>(name, log);
            if (made) {
                made(*s);
            }
            return s;
        };
    }
    /// The log since the last call.
    Log take()
    {
        Log taken;
        taken.swap(log);
        return taken;
    }
};

} // namespace statekit
