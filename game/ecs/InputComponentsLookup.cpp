/*
 * Expands the Input component table into its lookup definitions and record code, in one source
 * file.
 */
#include "game/ecs/InputComponentsLookup.h"
#include "game/ecs/ComponentAccessors.h"

namespace crowd {

CROWD_LOOKUP_DEFINITIONS(InputComponentsLookup, CROWD_INPUT_COMPONENTS)
CROWD_DEFINE_RECORDS(CROWD_INPUT_COMPONENTS)

static_assert(InputComponentsLookup::TotalComponents == 2);

}  // namespace crowd
