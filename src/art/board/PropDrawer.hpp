#pragma once
// The single objects of farmland and rural tiles: the mailbox on its post,
// the round hay bales, the tractor and the tree with its tyre swing.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class PropDrawer {
public:
    PropDrawer() = delete;

    static void mailbox(Canvas& c);
    static void hayBales(Canvas& c);
    static void tractor(Canvas& c);
    static void treeSwing(Canvas& c);
};

} // namespace zozizav
