/*
 * Writes the shown canvases, labels and fields as a line of text from a hook in the present phase.
 * Parts are collected again only when the count of ShownPartChanges has moved, but their texts are
 * read every frame, since a new text is not counted there. The collected parts are narrowed to
 * those that show something, and these make the line. `_reported` keeps the text and time last
 * written for each part, which decides when a changed text is due.
 */
#include "platform/engine/ui/ScreenTextView.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ShownPartChanges.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"

namespace engine {
namespace {

void AppendPrintable(std::string& line, std::string_view text) {
    for (char c : text) {
        // Without the unsigned cast, the UTF-8 bytes above 0x7f would be negative where char is
        // signed, and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            line.push_back(c);
    }
}

}  // namespace

ScreenTextView::ScreenTextView(Engine& engine, Sink sink)
    : _engine(engine),
      _sink(std::move(sink)),
      _hook(engine.AddHook(
          FramePhase::Present, [this] { Present(); }, "the text view of the screens")),
      _changesSeen(ShownPartChanges::count()) {
    CollectShown();
}

ScreenTextView::~ScreenTextView() {
    // The hook holds `this`, so it must go before the object does.
    _engine.RemoveHook(_hook);
}

void ScreenTextView::CollectShown() {
    CollectCanvases();
    _collected.clear();
    _collectedPerCanvas.clear();
    for (const Canvas* canvas : _canvases) {
        CollectParts(canvas->sceneObject(), true);
        // A running end, not a count: canvases with 2 and 3 parts give 2 and 5.
        _collectedPerCanvas.push_back(_collected.size());
    }
    // What is no longer shown is forgotten; a part shown again later is reported as new.
    std::erase_if(_reported, [this](const auto& entry) {
        return std::none_of(_collected.begin(), _collected.end(),
                            [&entry](const Shown& shown) { return shown.part == entry.first; });
    });
    // Runs after the erasing, so the pointers lead to entries that stay until the next collection.
    for (Shown& shown : _collected)
        shown.reported = &_reported[shown.part];  // elements of the map keep their place
}

void ScreenTextView::CollectCanvases() {
    _order.Refresh();
    _canvases.clear();
    // The drawing order covers the whole process, so canvases in scenes of other engines are left
    // out here.
    const SceneManager& scenes = _engine.scenes();
    for (const Canvas* canvas : _order.canvases()) {
        const Scene* scene = canvas->sceneObject().scene();
        for (std::size_t i = 0; i < scenes.sceneCount(); ++i) {
            if (&scenes.scene(i) == scene)
                _canvases.push_back(canvas);  // one of this engine's
        }
    }
}

// The labels and fields active and enabled at and below `object`, depth first; a canvas below is
// listed on its own.
void ScreenTextView::CollectParts(const SceneObject& object, bool isCanvasRoot) {
    if (!object.activeInHierarchy() || (!isCanvasRoot && object.GetComponent<Canvas>() != nullptr))
        return;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& part = object.component(i);
        if (!part.isActiveAndEnabled())
            continue;
        if (const auto* label = dynamic_cast<const TextLabel*>(&part)) {
            _collected.push_back({label, nullptr, nullptr});
        } else if (const auto* field = dynamic_cast<const TextInputField*>(&part)) {
            _collected.push_back({field, field, nullptr});
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CollectParts(object.child(i), false);
}

void ScreenTextView::SelectShownParts() {
    _parts.clear();
    _partsPerCanvas.clear();
    std::size_t part = 0;
    for (const std::size_t canvasEnd : _collectedPerCanvas) {
        for (; part < canvasEnd; ++part) {
            const Shown& shown = _collected[part];
            // An empty label is left out, but an empty field stays, as it shows at least its
            // brackets.
            if (shown.field == nullptr && static_cast<const TextLabel*>(shown.part)->text().empty()) {
                shown.reported->text.clear();  // not shown now: reported as new when it shows again
                shown.reported->at = 0.0;
                continue;
            }
            _parts.push_back(shown);
        }
        _partsPerCanvas.push_back(_parts.size());
    }
}

// The result is `_scratch` itself, so the next call overwrites it.
const std::string& ScreenTextView::Describe(const Shown& shown) {
    _scratch.clear();
    if (shown.field == nullptr) {
        AppendPrintable(_scratch, static_cast<const TextLabel*>(shown.part)->text());
        return _scratch;
    }
    _scratch += "[";
    AppendPrintable(_scratch, shown.field->text());
    _scratch += shown.field->isFocused() ? "_]" : "]";
    return _scratch;
}

void ScreenTextView::Present() {
    const double now = _engine.clock().time();
    if (_changesSeen != ShownPartChanges::count()) {
        _changesSeen = ShownPartChanges::count();
        CollectShown();
    }
    SelectShownParts();

    bool changed = _canvases != _lastCanvases || _parts.size() != _lastParts.size();
    for (std::size_t i = 0; i < _parts.size() && !changed; ++i)
        changed = _parts[i].part != _lastParts[i];
    bool due = changed;
    for (const Shown& shown : _parts) {
        // A text reported at 12.0 and changed at 12.4 is due at 13.0. The tolerance lets through a
        // difference that rounding leaves just under a second.
        if (shown.reported->text != Describe(shown) && now - shown.reported->at >= kTextInterval - 1e-9)
            due = true;
    }
    if (due) {
        // Once a line is due, it carries the newest of every text, even one changed under a second
        // ago, and the wait of each changed text starts anew.
        for (const Shown& shown : _parts) {
            Reported& reported = *shown.reported;
            if (reported.text != Describe(shown)) {
                // `_scratch` still holds what Describe built for the comparison.
                reported.text = _scratch;
                reported.at = now;
            }
        }
        WriteLine(now);
    }
    _lastCanvases = _canvases;
    _lastParts.clear();
    for (const Shown& shown : _parts)
        _lastParts.push_back(shown.part);
}

void ScreenTextView::WriteLine(double now) {
    std::array<char, 32> time{};
    std::snprintf(time.data(), time.size(), "[%.1f s] ", now);
    _line = time.data();
    if (_canvases.empty())
        _line += "no screen";
    std::size_t part = 0;
    for (std::size_t c = 0; c < _canvases.size(); ++c) {
        if (c > 0)
            _line += " || ";
        AppendPrintable(_line, _canvases[c]->sceneObject().name());
        _line += ":";
        // `part` is not reset between canvases, as the ends count through the whole list.
        for (const char* separator = " "; part < _partsPerCanvas[c]; ++part, separator = " | ") {
            _line += separator;
            _line += _parts[part].reported->text;
        }
    }
    // The sink gets a view of `_line`, which the next line overwrites, so a sink that keeps the
    // text must copy it.
    _sink(_line);
}

}  // namespace engine
