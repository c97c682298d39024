/*
 * Expands the Game component table into the lookup's definitions and the out-of-line record code,
 * then checks the table's size and some slots at compile time.
 */
#include "game/ecs/GameComponentsLookup.h"
#include "game/ecs/ListenerAccessors.h"

namespace crowd {

CROWD_LOOKUP_DEFINITIONS(GameComponentsLookup, CROWD_GAME_COMPONENTS)
CROWD_DEFINE_RECORDS(CROWD_GAME_COMPONENTS)

namespace {

// Each counted row becomes +1 after the leading 0, so the sums are constants.
#define CROWD_ONE(...) +1
#define CROWD_NONE(...)
constexpr int kFlags = 0 CROWD_GAME_COMPONENTS(CROWD_ONE, CROWD_NONE, CROWD_NONE, CROWD_NONE);
// RECORD rows count as data: 53 DATA and 4 RECORD rows give 57.
constexpr int kData = 0 CROWD_GAME_COMPONENTS(CROWD_NONE, CROWD_ONE, CROWD_ONE, CROWD_NONE);
constexpr int kListenerLists = 0 CROWD_GAME_COMPONENTS(CROWD_NONE, CROWD_NONE, CROWD_NONE, CROWD_ONE);
#undef CROWD_ONE
#undef CROWD_NONE

static_assert(GameComponentsLookup::TotalComponents == 96);
static_assert(kFlags == 28 && kData == 57 && kListenerLists == 11);
// Slots that the case-insensitive order decides (a case-sensitive one would swap 75 and 76).
static_assert(GameComponentsLookup::PreviousPositionable == 75 &&
              GameComponentsLookup::PreviousPosition == 76);
static_assert(GameComponentsLookup::Chicken == 12 && GameComponentsLookup::DestroyedListener == 13);

}  // namespace
}  // namespace crowd
