/*
 * Keeps a growing list of character views with a cursor: entries before the cursor are handed out,
 * the rest are free. A completed scene change or an exhausted list adds copies at the end, a
 * request moves the cursor forward, and a reset takes it back to the start. The pool listens to
 * scene changes from construction to destruction.
 */
#include "game/gameplay/views/CharPool.h"

#include <stdexcept>
#include <string>

#include "game/gameplay/views/CharView.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/DataError.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// Turns a missing template into an exception, so the constructor can go on to read the template
// without a null check.
const engine::ObjectTemplate& LoadTemplate(engine::Resources& resources, const std::string& name) {
    const engine::ObjectTemplate* found = resources.LoadTemplate(name);
    if (found == nullptr)
        throw std::invalid_argument("The character pool has no object template named '" + name + "'");
    return *found;
}

}  // namespace

CharPool::CharPool(const PoolSettings& settings, signals::SignalBus& signalBus, engine::Resources& resources,
                   engine::SceneManager& scenes)
    : _signalBus(signalBus),
      _scenes(scenes),
      _template(&LoadTemplate(resources, settings.ObjectName)),
      _shouldDeactivate(_template->active()),
      _defaultObjectCount(settings.ObjectCount) {
    _objects.reserve(2 * static_cast<std::size_t>(settings.ObjectCount));
    _signalBus.Subscribe(this, &CharPool::OnSceneChange);
}

CharPool::~CharPool() {
    _signalBus.Unsubscribe(this, &CharPool::OnSceneChange);
}

void CharPool::OnSceneChange(const SceneChangeSignal& signal) {
    // A false state marks the completed change; copies need the active scene, so none are made on
    // the other signal.
    if (!signal.State())
        AddObjects(_defaultObjectCount);
}

void CharPool::AddObjects(int count) {
    // Only logs; the list still grows. With an `ObjectCount` of 50, room for 100 is reserved, so
    // the message comes when an addition would take the list past that room. Growth moves the
    // pointers, not the views, so references already handed out stay valid.
    if (_objects.size() + static_cast<std::size_t>(count) > _objects.capacity()) {
        Log.InfoF("More characters are in use than the pool settings plan for: growing past {0} copies",
                  {_objects.capacity()});
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& copy = CreateObject();
        auto* view = copy.GetComponent<CharView>();
        // Stops a null from entering the list, whose entries are dereferenced unchecked.
        if (view == nullptr)
            throw engine::DataError(_template->file(), copy.name(), "",
                                    "the character object has no CharView");
        _objects.push_back(view);
    }
}

engine::SceneObject& CharPool::CreateObject() {
    engine::Scene* scene = _scenes.activeScene();
    if (scene == nullptr)
        throw std::logic_error("The character pool needs an active scene to make characters in");
    engine::SceneObject& copy = scene->Instantiate(*_template);
    // Copies of an active template are switched off here, while those of an inactive one are left
    // as instantiated.
    if (_shouldDeactivate)
        copy.SetActive(false);
    return copy;
}

CharView& CharPool::GetObject() {
    // With 50 copies all handed out, the next request makes three more and returns the one at
    // index 50, leaving two free.
    if (_cursor == count())
        AddObjects(ObjectsToAdd);
    return *_objects[static_cast<std::size_t>(_cursor++)];
}

// Entries from the cursor on have not been handed out since the last reset, so only those before
// it are hidden.
void CharPool::ResetPool() {
    for (int i = 0; i < _cursor; ++i)
        _objects[static_cast<std::size_t>(i)]->sceneObject().SetActive(false);
    _cursor = 0;
}

}  // namespace crowd
