#pragma once

#include "platform/engine/Component.h"

namespace engine {

// The root of one screen of the user interface. A canvas shows, with everything below it, while it
// is active and enabled; canvases are drawn over the scene in ascending `sortingOrder`, the order of
// their scenes and objects breaking ties.
class Canvas : public Component {
public:
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    bool isShown() const { return isActiveAndEnabled(); }

private:
    int _sortingOrder = 0;
};

}  // namespace engine
