#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/DrawingOrder.h"

namespace engine {

class Canvas;
class Component;
class SceneObject;
class TextInputField;

// The screens as text, for a machine without a display. At the end of each frame (the present
// phase) it looks at what a player would see: the canvases shown, in drawing order, and the
// labels and input fields shown on them. When a canvas turns on or off, or a label or field
// appears or goes, it writes one line at once; when only a shown text changes, it writes the line
// once that text's last reported change is a second old, so a clock reads at most once a second.
// A line: "[12.5 s] StartScreen: Ann | Best 12 || Clock: 01:15" ("[12.5 s] no screen" when none is
// shown); a focused field shows as "[Ann_]". Texts are written without control characters.
class ScreenTextView {
public:
    using Sink = std::function<void(std::string_view line)>;

    ScreenTextView(Engine& engine, Sink sink);
    ScreenTextView(const ScreenTextView&) = delete;
    ScreenTextView& operator=(const ScreenTextView&) = delete;
    ~ScreenTextView();

private:
    static constexpr double kTextInterval = 1.0;  // seconds between reports of one text's changes

    struct Reported {
        std::string text;
        double at = 0.0;
    };
    struct Shown {
        const Component* part;  // a TextLabel or a TextInputField
        const TextInputField* field;
        Reported* reported;
    };

    void Present();
    // The shown canvases in drawing order, and the labels and fields active and enabled on them.
    void CollectShown();
    void CollectCanvases();
    void CollectParts(const SceneObject& object, bool isCanvasRoot);
    // The parts collected that show something now (a label without text shows nothing).
    void SelectShownParts();
    // The text a part shows, into `_scratch`.
    const std::string& Describe(const Shown& shown);
    void WriteLine(double now);

    Engine& _engine;
    Sink _sink;
    HookId _hook;
    std::uint64_t _changesSeen;  // the count of ShownPartChanges when the parts were collected
    DrawingOrder _order;
    std::vector<const Canvas*> _canvases;  // this engine's shown canvases, in drawing order
    std::vector<const Canvas*> _lastCanvases;
    std::vector<Shown> _collected;
    std::vector<std::size_t> _collectedPerCanvas;
    std::vector<std::size_t> _partsPerCanvas;
    std::vector<Shown> _parts;
    std::vector<const Component*> _lastParts;
    std::unordered_map<const Component*, Reported> _reported;
    std::string _scratch;
    std::string _line;
};

}  // namespace engine
