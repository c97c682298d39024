/*
 * Owns a scene's root objects and controls when they wake and when they are freed. Objects enter
 * through Add; those added before loading ends join with a null scene, and FinishLoading joins
 * them again with this one. Destruction is deferred: QueueDestroy only records a pointer, and
 * DestroyPending later works through both queues. DestroyNow does the freeing of objects for it
 * and for Unload.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/ObjectTemplate.h"

namespace engine {
namespace {

// Climbs the parent links from object, so top counts as part of its own subtree.
bool IsInSubtree(const SceneObject* object, const SceneObject& top) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &top)
            return true;
    }
    return false;
}

std::uint64_t NextSceneNumber() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)), _sequence(NextSceneNumber()) {}

Scene::~Scene() = default;

SceneObject& Scene::Add(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent != nullptr) {
        if (parent->scene() != this)
            throw std::invalid_argument("The parent is not an object of this scene");
        return parent->AddChild(std::move(object));
    }
    if (!object || object->parent() != nullptr || object->scene() != nullptr) {
        throw std::invalid_argument("Only an object built on its own can join a scene");
    }
    // The reference is taken before the move empties the pointer. The object is listed in _roots
    // before it joins, so code run by its waking components can already find it.
    SceneObject& added = *object;
    _roots.push_back(std::move(object));
    added.JoinScene(_loaded ? this : nullptr);
    return added;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return Add(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    return Add(objectTemplate.Build(), parent);
}

SceneObject* Scene::Find(std::string_view path) const {
    return SceneObject::FindIn(_roots, path);
}

void Scene::FinishLoading() {
    // Set before the loop so that objects added by waking components join this scene at once.
    _loaded = true;
    // Indexed, with the size read again each turn, because a waking component may add a root and
    // reallocate the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < _roots.size(); ++i)
        _roots[i]->JoinScene(this);
}

void Scene::QueueDestroy(SceneObject& object) {
    _destroyQueue.push_back(&object);
}

void Scene::QueueDestroy(Component& component) {
    _componentDestroyQueue.push_back(&component);
}

void Scene::DestroyPending() {
    // Life-cycle calls may queue more; the queues never hold an object or component already freed.
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        if (!_componentDestroyQueue.empty()) {
            // The component leaves the queue before it is destroyed, so no pointer to it remains
            // there. Going back to the loop's start handles whatever its calls queued, components
            // ahead of objects.
            Component& component = *_componentDestroyQueue.front();
            _componentDestroyQueue.erase(_componentDestroyQueue.begin());
            component.sceneObject().DestroyComponent(component);
            continue;
        }
        SceneObject* top = _destroyQueue.front();
        // Finds the topmost pending ancestor, so that a whole subtree goes in one pass. With A/B/C
        // where C is first in the queue and A is pending too, top moves from C to A even if B is
        // not pending.
        for (SceneObject* above = top->parent(); above != nullptr; above = above->parent()) {
            if (above->isDestroyPending())
                top = above;
        }
        DestroyNow(*top);
    }
}

void Scene::DestroyNow(SceneObject& top) {
    // The calls run while the subtree is still attached and allocated. The queues are filtered
    // afterwards, to catch what those calls added, but before the freeing, because IsInSubtree
    // follows the parent links of queued objects.
    top.RunDestroyCalls();
    std::erase_if(_destroyQueue, [&top](SceneObject* queued) { return IsInSubtree(queued, top); });
    std::erase_if(_componentDestroyQueue,
                  [&top](Component* queued) { return IsInSubtree(&queued->sceneObject(), top); });
    if (SceneObject* parent = top.parent()) {
        parent->DetachChild(top);  // the returned owner frees it here
        return;
    }
    // Searched only now, since the destroy calls may have changed _roots. Without a parent, top
    // must be a root of this scene: erase needs a valid iterator.
    const auto owned =
        std::find_if(_roots.begin(), _roots.end(),
                     [&top](const std::unique_ptr<SceneObject>& root) { return root.get() == &top; });
    _roots.erase(owned);
}

void Scene::Unload() {
    // Cleared first, so an object added by a destroy call joins with a null scene. The loop takes
    // the last root afresh each turn until none is left, which covers such late additions.
    _loaded = false;
    while (!_roots.empty())
        DestroyNow(*_roots.back());
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
}

}  // namespace engine
