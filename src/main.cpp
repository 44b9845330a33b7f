// Zozizav: until the game's shell exists, the runtime's own scene driven by the
// game's root, as one of two screen states that switch on the N key; with
// --headless-capture FILE the first state is rendered once to a PNG without a window.
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/host/DemoScene.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/host/WindowHost.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/ui/EmbeddedText.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

namespace {

std::shared_ptr<zozizav::EmbeddedText> caption(const std::string& text, double y, int size)
{
    auto field = std::make_shared<zozizav::EmbeddedText>();
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setSize(size);
    field->setText(text);
    field->setPosition(40, y);
    return field;
}

class SceneState : public zozizav::BasicState {
protected:
    void create() override
    {
        addChild(std::make_shared<platform::DemoScene>());
        addChild(caption("N: the next screen state", 720, 16));
    }
};

/// A second screen: the pause-aware clock, redrawn on every tick.
class ClockState : public zozizav::BasicState {
public:
    void update() override
    {
        zozizav::BasicState::update();
        auto ms = zozizav::Ticker::instance().elapsed();
        _clock->setText("Ticker: " + std::to_string(ms / 1000) + "." + std::to_string(ms / 100 % 10) +
                        " s of unpaused play");
    }

protected:
    void create() override
    {
        graphics().beginFill(0x2A3A24);
        graphics().drawRect(0, 0, 1024, 768);
        graphics().endFill();
        addChild(caption("A second screen state", 40, 28));
        addChild(caption("N: back to the runtime scene", 720, 16));
        _clock = caption("", 300, 40);
        addChild(_clock);
        zozizav::Ticker::instance().reset();
    }

private:
    std::shared_ptr<zozizav::EmbeddedText> _clock;
};

class DemoGame : public zozizav::VantorGame {
protected:
    void create() override
    {
        stage()->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &DemoGame::keyDown);
        changeState<SceneState>();
    }

private:
    void keyDown(platform::KeyboardEvent& event)
    {
        if (event.keyCode != platform::Keyboard::letter('N') || event.repeat) {
            return;
        }
        if (std::dynamic_pointer_cast<SceneState>(getState())) {
            changeState<ClockState>();
        } else {
            changeState<SceneState>();
        }
    }
};

int usage()
{
    std::cerr << "usage: zozizav [--headless-capture FILE.png]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string capture;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless-capture" && i + 1 < argc) {
            capture = argv[++i];
        } else {
            return usage();
        }
    }
    try {
        if (!capture.empty()) {
            platform::HeadlessHost host;
            auto game = std::make_shared<DemoGame>();
            host.stage().addChild(game);
            host.step(2); // the first state is built on the first frame
            bool written = host.capture(capture);
            game->destroy();
            return written ? 0 : 1;
        }
        platform::WindowHost host("Zozizav");
        auto game = std::make_shared<DemoGame>();
        host.stage().addChild(game);
        host.run();
        game->destroy();
        return 0;
    } catch (const platform::WindowHostError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    } catch (const std::logic_error& e) {
        std::cerr << "zozizav: programming error: " << e.what() << '\n';
        return 3;
    }
}
