#pragma once
// Something that can be torn down: it releases what it holds (subscriptions,
// images, references) and leaves its display parent. Calling destroy twice is
// harmless.

namespace zozizav {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

} // namespace zozizav
