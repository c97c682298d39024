#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/ShownPartChanges.h"

namespace engine {

class TextLabel;

// Marks the label of a screen that shows which keys work the screen: its text is written for it
// (ScreenKeys), from the input maps, the controls of its canvas and the focus. It needs a
// TextLabel on its object.
class KeyHints : public Component {
public:
    TextLabel& label() const { return *_label; }
    void label(TextLabel& value) { _label = &value; }

    void OnEnable() override { ShownPartChanges::Note(); }
    void OnDisable() override { ShownPartChanges::Note(); }

private:
    TextLabel* _label = nullptr;
};

}  // namespace engine
