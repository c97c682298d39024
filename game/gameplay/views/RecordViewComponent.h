#pragma once

#include "game/ecs/GameComponentsLookup.h"
#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

// An authoring script that holds a whole record with several fields (its editor fields are the
// record's fields, named as in its row) and adds a copy of it to the entity.
template <class TRecord>
class RecordViewComponent : public SelfRemovingViewComponent {
public:
    using Record = TRecord;

    accessors::Tied<TRecord> Settings;

protected:
    void Put(GameEntity& entity) final {
        constexpr int slot = GameComponentSlot<TRecord>::value;
        entity.AddComponent(slot, accessors::Copied<TRecord>(entity, slot, Settings));
    }
};

}  // namespace crowd
