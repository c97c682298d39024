#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/GameCleanupSystems.h"
#include "game/ecs/GameEventSystems.h"
#include "game/gameplay/systems/GroundPositionMarker.h"
#include "game/gameplay/systems/ResetGameFeature.h"
#include "game/gameplay/views/AddCharViewSystem.h"
#include "game/gameplay/views/AddResourceViewSystem.h"
#include "game/gameplay/views/AnimSpeedMultiplierSystem.h"
#include "game/gameplay/views/ChangeColorSystem.h"
#include "game/gameplay/views/ChangePlayerViewSystem.h"
#include "game/gameplay/views/ChangeViewSystem.h"
#include "game/gameplay/views/LayerSystem.h"
#include "game/shell/wiring/Settings.h"

// The members of the simulation's system list, one row per member in list order: the class, then
// the types its constructor takes, each passed as the object the container resolves for it. The
// order is binding: what a member changes is seen by the members below it in the same pass and by
// those above it in the next one. This one table gives the container bindings, the runner's
// properties and the order of its list; members that do not exist yet are kept at their places as
// comments.
#define CROWD_GAME_SYSTEMS(X)                                                                            \
    /*  1 CreateGameTimerSystem */                                                                       \
    /*  2 GameTimerSystem */                                                                             \
    /*  3 StopMovingSystem */                                                                            \
    /*  4 DestroySpawnTimerOnGameOverSystem */                                                           \
    /*  5 DestroyTimerSystem */                                                                          \
    /*  6 CollectFinalScoreSystem */                                                                     \
    /*  7 ConfigCameraSystem */                                                                          \
    /*  8 CameraFollowSystem */                                                                          \
    /*  9 */ X(LayerSystem, Contexts)                                                                    \
    /* 10 SpawnTimerSystem */                                                                            \
    /* 11 ScaleWithFollowersSystem */                                                                    \
    /* 12 MoveCameraWithFollowersSystem */                                                               \
    /* 13 */ X(ChangeColorSystem, Contexts)                                                              \
    /* 14 NavMeshAgentSpeedSystem */                                                                     \
    /* 15 StartBotsSystem */                                                                             \
    /* 16 CreateSpawnTimerOnGameStartSystem */                                                           \
    /* 17 */ X(ChangeViewSystem, Contexts)                                                               \
    /* 18 UpdateBotViewsSystem */                                                                        \
    /* 19 UpdatePeopleLeaderSystem */                                                                    \
    /* 20 TouchedBySystem */                                                                             \
    /* 21 SetNewLeaderSystem */                                                                          \
    /* 22 UpdateCrowdLookAtSystem */                                                                     \
    /* 23 SetLeaderIdSystem */                                                                           \
    /* 24 */ X(AnimSpeedMultiplierSystem, Contexts)                                                      \
    /* 25 ScaleSystem */                                                                                 \
    /* 26 */ X(ChangePlayerViewSystem, Contexts)                                                         \
    /* 27 InputEmitSystem */                                                                             \
    /* 28 */ X(AddCharViewSystem, Contexts, CharPool)                                                    \
    /* 29 */ X(AddResourceViewSystem, Contexts, PlayerCharViews)                                         \
    /* 30 ApplyInputSystem */                                                                            \
    /* 31 AddPreviousPositionSystem */                                                                   \
    /* 32 ApplyAvoidancePrioritySystem */                                                                \
    /* 33 ApplyNavMeshAgentRadiusSystem */                                                               \
    /* 34 NavMeshWarpFeature */                                                                          \
    /* 35 SetInitialWalkTargetSystem */                                                                  \
    /* 36 SetNextTargetSystem */                                                                         \
    /* 37 CheckTargetReachedSystem */                                                                    \
    /* 38 StartWalkSystem */                                                                             \
    /* 39 MoveSystem */                                                                                  \
    /* 40 LookAtFeature */                                                                               \
    /* 41 TargetRotationFeature */                                                                       \
    /* 42 RotateWithSpeedSystem */                                                                       \
    /* 43 ApplyPositionAndRotationToTransformSystem */                                                   \
    /* 44 ApplyRotationToTransformSystem */                                                              \
    /* 45 SyncPositionWithTransformSystem */                                                             \
    /* 46 InitPositionSystem */                                                                          \
    /* 47 */ X(ResetGameFeature, Contexts, CharPool, SpawnerSettings, RoadPoints, GroundPositionMarkers, \
               EntityConfigService, GeneralSettings, NamesController, PlayerCharViews)                   \
    /* 48 */ X(GameEventSystems, Contexts)                                                               \
    /* 49 */ X(GameCleanupSystems, Contexts)                                                             \
    /* 50 DestroyGameOverComponentSystem */                                                              \
    /* 51 TargetReachedRemoveSystem */
