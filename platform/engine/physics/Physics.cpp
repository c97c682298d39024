#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/contracts/Contract.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/ActiveColliders.h"
#include "platform/engine/physics/BroadphaseGrid.h"
#include "platform/engine/physics/BurstRoom.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/SortedDiff.h"

namespace engine {

namespace {

struct Contact {
    std::uint64_t firstActivation;
    std::uint64_t secondActivation;
    Collider* first;
    Collider* second;

    bool Involves(const Collider& collider) const { return first == &collider || second == &collider; }
    friend bool operator<(const Contact& a, const Contact& b) {
        return std::tie(a.firstActivation, a.secondActivation) <
               std::tie(b.firstActivation, b.secondActivation);
    }
};

struct ContactState {
    // The layer matrix of the last step, and for each layer the layers it meets, one bit each.
    LayerMatrix layers;
    BroadphaseGrid::LayerMasks meets{};
    ActiveColliders active;
    std::uint64_t lastActivation = 0;
    std::size_t roomFor = 0;  // the colliders the lists have room for
    // Scratch of one step, kept for its capacity.
    BroadphaseGrid grid;
    std::vector<BroadphaseCircle> circles;
    std::vector<CirclePair> pairs;
    std::vector<Contact> found;
    // The contacts as of the last step, and its changes while they are being reported.
    std::vector<Contact> contacts;
    std::vector<Contact> ended;
    std::vector<Contact> began;

    ContactState() { meets.fill(~std::uint32_t{0}); }

    static constexpr std::size_t kContactsPerCollider = 16;

    // Makes room for the lists of a step over `colliders` and a few contacts each, once the
    // colliders reach a number they never had, so that a burst of contacts in play allocates
    // nothing (only more than that grows a list).
    void MakeRoom(std::size_t colliders) {
        if (colliders <= roomFor) {
            return;
        }
        roomFor = colliders;
        circles.reserve(colliders);
        grid.Reserve(colliders, colliders * kContactsPerCollider);
        for (std::vector<Contact>* list : {&found, &contacts, &ended, &began}) {
            list->reserve(colliders * kContactsPerCollider);
        }
        pairs.reserve(colliders * kContactsPerCollider);
    }

    // Crowds piled on one another make more contacts than the room of the lists; once they part,
    // the lists give back what they grew by.
    void GiveBackBurst() {
        const std::size_t room = roomFor * kContactsPerCollider;
        for (std::vector<Contact>* list : {&found, &contacts, &ended, &began}) {
            engine::GiveBackBurst(*list, room);
        }
        engine::GiveBackBurst(pairs, room);
        grid.GiveBackBurst(room);
    }

    void UseLayers(const LayerMatrix& value) {
        if (value == layers) {
            return;
        }
        layers = value;
        for (int a = 0; a < LayerMatrix::kLayerCount; ++a) {
            std::uint32_t mask = 0;
            for (int b = 0; b < LayerMatrix::kLayerCount; ++b) {
                mask |= layers.Meet(a, b) ? std::uint32_t{1} << b : 0;
            }
            meets[static_cast<std::size_t>(a)] = mask;
        }
    }
};

// Never destroyed, so that colliders outliving static destruction still find it.
ContactState& State() {
    static auto* const state = new ContactState;
    return *state;
}

// How far ahead of the collider it reads the step asks for the memory of a collider's object.
constexpr std::size_t kLookAhead = 16;

// Asks for the memory the step reads of an object: its transform, whose first line mostly holds
// the layer as well (asking for the object's first line too cost more than it saved).
void Prepare(const SceneObject& object) {
    __builtin_prefetch(&object.transform());
    __builtin_prefetch(reinterpret_cast<const char*>(&object.transform() + 1) - 1);
}

void Report(std::vector<Contact>& changes, bool began) {
    // By index, and checking each entry: a destroyed collider clears its entries while we report.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].first == nullptr) {
            continue;
        }
        changes[i].first->sceneObject().TellContact(*changes[i].second, began);
        if (changes[i].first != nullptr) {
            changes[i].second->sceneObject().TellContact(*changes[i].first, began);
        }
    }
}

}  // namespace

void Physics::Install(Engine& engine) {
    engine.componentTypes().Register<Collider>("Collider", [](Collider& collider, const FieldReader& fields) {
        collider.radius(fields.ReadFloat("radius", collider.radius()));
    });
    engine.AddHook(
        FramePhase::Contacts, [&scenes = engine.scenes()] { Step(scenes.layerMatrix()); },
        "the trigger-contact step");
}

void Physics::Step(const LayerMatrix& layers) {
    ContactState& state = State();
    state.UseLayers(layers);
    const std::span<const ActiveColliders::Row> rows = state.active.Rows();
    state.MakeRoom(rows.size());
    state.circles.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + kLookAhead < rows.size()) {
            Prepare(*rows[i + kLookAhead].object);
        }
        const SceneObject& object = *rows[i].object;
        CROWD_ASSERT(object.layer() >= 0 && object.layer() < LayerMatrix::kLayerCount,
                     "an object's layer is one of the layer matrix, which the grids are made for");
        const Transform& transform = object.transform();
        const Vector3 position = transform.position();
        state.circles.push_back({{position.x, position.z},
                                 Collider::WorldRadius(rows[i].radius, transform),
                                 static_cast<std::uint32_t>(object.layer())});
    }
    state.grid.FindPairs(state.circles, state.meets, state.pairs);

    // Row order is activation order, so the contacts come out sorted.
    state.found.clear();
    for (const CirclePair& pair : state.pairs) {
        const ActiveColliders::Row& first = rows[pair.first];
        const ActiveColliders::Row& second = rows[pair.second];
        state.found.push_back({first.activation, second.activation, first.collider, second.collider});
    }
    DiffSorted(state.contacts, state.found, state.ended, state.began);
    std::swap(state.contacts, state.found);
    for (const Contact& contact : state.ended) {
        --contact.first->_contactCount;
        --contact.second->_contactCount;
    }
    for (const Contact& contact : state.began) {
        ++contact.first->_contactCount;
        ++contact.second->_contactCount;
    }
    Report(state.ended, false);
    Report(state.began, true);
    state.ended.clear();
    state.began.clear();
    state.GiveBackBurst();
}

std::optional<RayHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask layers) {
    const Vector3 unit = Normalize(direction);
    if (unit.y == 0.0f) {
        return std::nullopt;
    }
    std::optional<RayHit> nearest;
    for (const ActiveColliders::Row& row : State().active.Rows()) {
        if ((layers >> row.object->layer() & 1u) == 0) {
            continue;
        }
        const Transform& transform = row.object->transform();
        const Vector3 centre = transform.position();
        // Where the ray crosses the height of the collider's disc.
        const float distance = (centre.y - origin.y) / unit.y;
        if (!(distance >= 0.0f && distance <= maxDistance) || (nearest && distance >= nearest->distance)) {
            continue;
        }
        const Vector3 point = origin + unit * distance;
        const float radius = Collider::WorldRadius(row.radius, transform);
        const float dx = point.x - centre.x;
        const float dz = point.z - centre.z;
        if (dx * dx + dz * dz <= radius * radius) {
            nearest = RayHit{point, distance, row.collider};
        }
    }
    return nearest;
}

void Physics::Activate(Collider& collider) {
    ContactState& state = State();
    state.active.Add(collider, collider._slot, collider.sceneObject(), collider._radius,
                     ++state.lastActivation);
}

void Physics::Deactivate(Collider& collider) {
    State().active.Remove(collider._slot);
}

void Physics::RadiusChanged(const Collider& collider) {
    State().active.Radius(collider._slot, collider._radius);
}

void Physics::Forget(Collider& collider, bool tellOthers) {
    Deactivate(collider);
    ContactState& state = State();
    // Destroyed while a step reports (the lists are empty otherwise): its reports still to come
    // are dropped.
    for (std::vector<Contact>* changes : {&state.ended, &state.began}) {
        for (Contact& change : *changes) {
            if (change.Involves(collider)) {
                change.first = change.second = nullptr;
            }
        }
    }
    if (collider._contactCount == 0) {
        return;
    }
    std::vector<Collider*> others;
    std::erase_if(state.contacts, [&](const Contact& contact) {
        if (!contact.Involves(collider)) {
            return false;
        }
        Collider* other = contact.first == &collider ? contact.second : contact.first;
        --other->_contactCount;
        others.push_back(other);
        return true;
    });
    collider._contactCount = 0;
    if (!tellOthers) {
        return;
    }
    for (Collider* other : others) {
        SceneObject& object = other->sceneObject();
        if (object.scene() != nullptr && object.scene()->isLoaded() && !object.isDestroyPending()) {
            object.TellContact(collider, false);
        }
    }
}

}  // namespace engine
