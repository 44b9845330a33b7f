#pragma once
// A headless stage for the control tests: a host, a control on it at a known
// place, and a log of the change events it sent.
#include "platform/host/HeadlessHost.hpp"

#include <memory>

namespace controls_test {

template <class C> struct OnStage {
    platform::HeadlessHost host;
    std::shared_ptr<C> control;
    int changes = 0;

    template <class... A> explicit OnStage(double x, double y, A&&... args)
        : control(std::make_shared<C>(std::forward<A>(args)...))
    {
        control->setPosition(x, y);
        host.stage().addChild(control);
        control->addEventListener(platform::Event::CHANGE, [this](platform::Event&) { ++changes; });
    }
    void click(double x, double y)
    {
        host.click(x, y);
        host.step();
    }
};

} // namespace controls_test
