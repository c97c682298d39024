#include "platform/engine/ui/ScreenTextView.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"

namespace engine {
namespace {

void AppendPrintable(std::string& line, std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            line.push_back(c);
    }
}

}  // namespace

ScreenTextView::ScreenTextView(Engine& engine, Sink sink)
    : _engine(engine),
      _sink(std::move(sink)),
      _hook(engine.AddHook(FramePhase::Present, [this] { Present(); })) {}

ScreenTextView::~ScreenTextView() {
    _engine.RemoveHook(_hook);
}

void ScreenTextView::CollectCanvases() {
    _found.clear();
    const SceneManager& scenes = _engine.scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
        scenes.scene(i).FindComponents(_found);
    std::erase_if(_found, [](const Canvas* canvas) { return !canvas->isShown(); });
    std::stable_sort(_found.begin(), _found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    _canvases.assign(_found.begin(), _found.end());
}

// The labels and fields shown at and below `object`, depth first; a canvas below is listed on its own.
void ScreenTextView::CollectParts(const SceneObject& object, bool isCanvasRoot) {
    if (!object.activeInHierarchy() || (!isCanvasRoot && object.GetComponent<Canvas>() != nullptr))
        return;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& part = object.component(i);
        if (!part.isActiveAndEnabled())
            continue;
        if (const auto* label = dynamic_cast<const TextLabel*>(&part)) {
            if (!label->text().empty())
                _parts.push_back({label, nullptr});
        } else if (const auto* field = dynamic_cast<const TextInputField*>(&part)) {
            _parts.push_back({field, field});
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CollectParts(object.child(i), false);
}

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
    CollectCanvases();
    _parts.clear();
    _partsPerCanvas.clear();
    for (const Canvas* canvas : _canvases) {
        CollectParts(canvas->sceneObject(), true);
        _partsPerCanvas.push_back(_parts.size());
    }

    bool changed = _canvases != _lastCanvases || _parts.size() != _lastParts.size();
    for (std::size_t i = 0; i < _parts.size() && !changed; ++i)
        changed = _parts[i].part != _lastParts[i];
    bool due = changed;
    for (const Shown& shown : _parts) {
        Reported& reported = _reported[shown.part];
        reported.seen = true;
        if (reported.text != Describe(shown) && now - reported.at >= kTextInterval - 1e-9)
            due = true;
    }
    if (due) {
        for (const Shown& shown : _parts) {
            Reported& reported = _reported[shown.part];
            if (reported.text != Describe(shown)) {
                reported.text = _scratch;
                reported.at = now;
            }
        }
        WriteLine(now);
    }
    for (auto entry = _reported.begin(); entry != _reported.end();) {  // forget parts no longer shown
        if (entry->second.seen) {
            entry->second.seen = false;
            ++entry;
        } else {
            entry = _reported.erase(entry);
        }
    }
    _lastCanvases = _canvases;
    _lastParts.clear();
    for (const Shown& shown : _parts)
        _lastParts.push_back(shown.part);
}

void ScreenTextView::WriteLine(double now) {
    char time[32];
    std::snprintf(time, sizeof time, "[%.1f s] ", now);
    _line = time;
    if (_canvases.empty())
        _line += "no screen";
    std::size_t part = 0;
    for (std::size_t c = 0; c < _canvases.size(); ++c) {
        if (c > 0)
            _line += " || ";
        AppendPrintable(_line, _canvases[c]->sceneObject().name());
        _line += ":";
        for (const char* separator = " "; part < _partsPerCanvas[c]; ++part, separator = " | ") {
            _line += separator;
            _line += _reported[_parts[part].part].text;
        }
    }
    _sink(_line);
}

}  // namespace engine
