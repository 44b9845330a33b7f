/*
 * Takes display containers apart, tints display objects and cuts file names out of paths. Teardown
 * works from the front of the child list, one child at a time, until only children that threw are
 * left, and names objects in its traces by their class.
 */
#include "utils/GeneralUtils.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/system/Trace.hpp"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace zozizav {

std::string GeneralUtils::describe(const platform::DisplayObject& object)
{
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // A failed demangling falls back to the raw name. Cutting after the last "::" turns
    // zozizav::PopInWindow into PopInWindow.
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    if (auto colons = name.rfind("::"); colons != std::string::npos) {
        name = name.substr(colons + 2);
    }
    return "[object " + name + "]";
}

void GeneralUtils::smartDestroy(platform::DisplayObjectContainer* in_clip)
{
    if (!in_clip) {
        return;
    }
    // The parent may hold the last reference; keep the container alive to the end.
    auto keep = in_clip->weak_from_this().lock();
    // Children that threw and stayed fill the places before this index. The count is read afresh
    // each round: when a child leaves, the next one slides into the same index, so only a child
    // that stays moves it on.
    int passedOver = 0;
    while (in_clip->numChildren() > passedOver) {
        // Holding the child keeps it valid for the parent check and the trace after it has left
        // the container.
        std::shared_ptr<platform::DisplayObject> child = in_clip->getChildAt(passedOver);
        try {
            // Every display object offers destroy(); game classes override it.
            child->destroy();
            if (child->parent() == in_clip) {
                platform::trace(describe(*child) + " didn't remove itself from its parent on destroy()");
                in_clip->removeChild(child.get());
            }
        } catch (const std::exception& error) {
            platform::trace("Failed to destroy object. " + describe(*child) + " " + error.what());
            if (child->parent() == in_clip) {
                ++passedOver;
            }
        }
    }
    if (auto* parent = in_clip->parent()) {
        parent->removeChild(in_clip);
    }
}

void GeneralUtils::setTint(platform::DisplayObject& object, std::uint32_t colour, double amount)
{
    // Colour 0xFF8000 at amount 0.5 gives multipliers of 0.5 and offsets 128, 64 and 0.
    auto offset = [amount](std::uint32_t channel) { return std::floor(double(channel) * amount + 0.5); };
    platform::ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
    t.redOffset = offset((colour >> 16) & 0xFF);
    t.greenOffset = offset((colour >> 8) & 0xFF);
    t.blueOffset = offset(colour & 0xFF);
    object.setColorTransform(t);
}

// Replaces the whole transform, so a colour change that did not come from setTint goes too.
void GeneralUtils::removeTint(platform::DisplayObject& object) { object.setColorTransform({}); }

std::string GeneralUtils::getFileFromURL(const std::string& url)
{
    auto slash = url.rfind('/');
    if (slash == std::string::npos) {
        // Backslashes count only when there is no slash at all: "a/b\c" gives "b\c".
        slash = url.rfind('\\');
    }
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

} // namespace zozizav
