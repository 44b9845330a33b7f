#pragma once
// What the widget tests share: a headless host with a root game on its stage
// (the widgets are shown inside it, as a screen would show them), the
// display face registered as the shell registers it, and a fresh animation
// cache at a chosen global scale.
#include "platform/host/HeadlessHost.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

class TestGame : public zozizav::VantorGame {
protected:
    void create() override {}
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zozizav::AnimationCollection::resetInstance();
        zozizav::EmbeddedText::addFont(zozizav::PipeText::TURNPIKE, zozizav::PipeText::TurnpikeFont);
        game = std::make_shared<TestGame>();
        host.stage().addChild(game);
    }
    void TearDown() override
    {
        game->destroy();
        zozizav::AnimationCollection::resetInstance();
        zozizav::AnimationCollection::globalScale = 1;
    }

    platform::HeadlessHost host;
    std::shared_ptr<TestGame> game;
};

} // namespace uitest
