/*
 * Passes a cell's click to its callback, if one is set.
 */
#include "game/ui/screens/SkinItemContext.h"

namespace crowd {

void SkinItemContext::OnClicked() {
    if (OnSelected)
        OnSelected();
}

}  // namespace crowd
