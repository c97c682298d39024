#pragma once

#include <vector>

#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "game/shell/settings/Settings.h"

namespace engine {
class ObjectTemplate;
class Resources;
class SceneManager;
class SceneObject;
}  // namespace engine

namespace signals {
class SignalBus;
}

namespace crowd {

class CharView;
class SceneChangeSignal;

// The character objects of bots and pedestrians: copies of one template, made in the active scene
// when a scene change completes and whenever a request finds every copy handed out, handed out in
// order and rewound at each match reset. Copies are never destroyed; their scene owns them.
class CharPool {
public:
    // Copies made when a request finds every copy handed out.
    static constexpr int ObjectsToAdd = 3;

    // Raises std::invalid_argument when the resources hold no template named `ObjectName`.
    CharPool(const PoolSettings& settings, signals::SignalBus& signalBus, engine::Resources& resources,
             engine::SceneManager& scenes);
    CharPool(const CharPool&) = delete;
    CharPool& operator=(const CharPool&) = delete;
    ~CharPool();

    void OnSceneChange(const SceneChangeSignal& signal);
    void AddObjects(int count);
    // A fresh copy in the active scene, inactive when the template is active.
    engine::SceneObject& CreateObject();
    // The next copy, inactive: the caller activates it.
    CharView& GetObject();
    // Hides every copy handed out since the last reset and hands them out again from the first.
    void ResetPool();

    // Copies made so far.
    int count() const { return static_cast<int>(_objects.size()); }

private:
    inline static ILog& Log = LogManager::GetLogger("CharPool");

    signals::SignalBus& _signalBus;
    engine::SceneManager& _scenes;
    const engine::ObjectTemplate* _template;
    bool _shouldDeactivate;
    int _defaultObjectCount;
    // Room for 2 x ObjectCount copies is made at once; a match that needs more grows it.
    std::vector<CharView*> _objects;
    int _cursor = 0;
};

}  // namespace crowd
