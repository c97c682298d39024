#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// The root of one screen of the user interface. A canvas shows, with everything below it, while it
// is active and enabled; canvases are drawn over the scene in ascending `sortingOrder`, the order of
// their scenes and objects breaking ties.
class Canvas : public Component {
public:
    Canvas() = default;
    ~Canvas() override;

    // Every shown canvas of the process, in the order it was shown: what a frame draws.
    static ActiveList<Canvas>& shown();

    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    bool isShown() const { return isActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    ActiveListSlot _slot;
};

}  // namespace engine
