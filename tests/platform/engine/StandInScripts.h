#pragma once

#include <stdexcept>
#include <vector>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"

// Stand-ins for the game's scene scripts: types registered by name with a reader of their
// editor fields, as the game registers its own.
namespace engine::test_support {

struct StandInItem {
    int type = 0;
    std::vector<SceneObject*> objects;
    Material* material = nullptr;
};

class StandInView : public Component {
public:
    float speed = 0.0f;
    Renderer* renderer = nullptr;
    SceneObject* target = nullptr;
    std::vector<StandInItem> items;

    static void Read(StandInView& view, const FieldReader& fields) {
        view.speed = fields.ReadFloat("_speed");
        view.renderer = fields.ReadComponent<Renderer>("_renderer");
        view.target = fields.ReadObject("_target");
        for (const FieldReader& item : fields.ReadRecords("_items")) {
            view.items.push_back(
                {item.ReadInt("Type"), item.ReadObjects("Objects"), item.ReadMaterial("Material")});
        }
    }
};

class StandInSpawner : public Component {
public:
    const ObjectTemplate* spawned = nullptr;
};

// A script whose reader makes a check of its own.
class StandInChecked : public Component {};

inline void RegisterStandIns(ComponentTypes& types) {
    types.Register<StandInChecked>("StandInChecked", [](StandInChecked&, const FieldReader& fields) {
        if (fields.ReadInt("count") < 1)
            throw std::invalid_argument("count must be at least 1");
    });
    types.Register<StandInView>("StandInView", &StandInView::Read);
    types.Register<StandInSpawner>("StandInSpawner", [](StandInSpawner& spawner, const FieldReader& fields) {
        spawner.spawned = fields.ReadTemplate("_template");
    });
}

}  // namespace engine::test_support
