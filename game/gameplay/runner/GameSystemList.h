#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/GameCleanupSystems.h"
#include "game/ecs/GameEventSystems.h"
#include "game/gameplay/movement/AddPreviousPositionSystem.h"
#include "game/gameplay/movement/ApplyAvoidancePrioritySystem.h"
#include "game/gameplay/movement/ApplyInputSystem.h"
#include "game/gameplay/movement/ApplyNavMeshAgentRadiusSystem.h"
#include "game/gameplay/movement/ApplyPositionAndRotationToTransformSystem.h"
#include "game/gameplay/movement/ApplyRotationToTransformSystem.h"
#include "game/gameplay/movement/CheckTargetReachedSystem.h"
#include "game/gameplay/movement/InitPositionSystem.h"
#include "game/gameplay/movement/InputEmitSystem.h"
#include "game/gameplay/movement/LookAtFeature.h"
#include "game/gameplay/movement/MoveSystem.h"
#include "game/gameplay/movement/NavMeshAgentSpeedSystem.h"
#include "game/gameplay/movement/NavMeshWarpFeature.h"
#include "game/gameplay/movement/RotateWithSpeedSystem.h"
#include "game/gameplay/movement/SetInitialWalkTargetSystem.h"
#include "game/gameplay/movement/SetNextTargetSystem.h"
#include "game/gameplay/movement/StartWalkSystem.h"
#include "game/gameplay/movement/SyncPositionWithTransformSystem.h"
#include "game/gameplay/movement/TargetReachedRemoveSystem.h"
#include "game/gameplay/movement/TargetRotationFeature.h"
#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "game/gameplay/systems/camera/CameraFollowSystem.h"
#include "game/gameplay/systems/camera/ConfigCameraSystem.h"
#include "game/gameplay/systems/camera/MoveCameraWithFollowersSystem.h"
#include "game/gameplay/systems/crowd/ScaleSystem.h"
#include "game/gameplay/systems/crowd/ScaleWithFollowersSystem.h"
#include "game/gameplay/systems/crowd/SetLeaderIdSystem.h"
#include "game/gameplay/systems/crowd/SetNewLeaderSystem.h"
#include "game/gameplay/systems/crowd/TouchedBySystem.h"
#include "game/gameplay/systems/crowd/UpdateBotViewsSystem.h"
#include "game/gameplay/systems/crowd/UpdateCrowdLookAtSystem.h"
#include "game/gameplay/systems/crowd/UpdatePeopleLeaderSystem.h"
#include "game/gameplay/systems/match/CollectFinalScoreSystem.h"
#include "game/gameplay/systems/match/CreateGameTimerSystem.h"
#include "game/gameplay/systems/match/DestroyGameOverComponentSystem.h"
#include "game/gameplay/systems/match/DestroyTimerSystem.h"
#include "game/gameplay/systems/match/GameTimerSystem.h"
#include "game/gameplay/systems/match/StartBotsSystem.h"
#include "game/gameplay/systems/match/StopMovingSystem.h"
#include "game/gameplay/systems/reset/ResetGameFeature.h"
#include "game/gameplay/systems/spawn/CreateSpawnTimerOnGameStartSystem.h"
#include "game/gameplay/systems/spawn/DestroySpawnTimerOnGameOverSystem.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/systems/spawn/SpawnTimerSystem.h"
#include "game/gameplay/views/AddCharViewSystem.h"
#include "game/gameplay/views/AddResourceViewSystem.h"
#include "game/gameplay/views/AnimSpeedMultiplierSystem.h"
#include "game/gameplay/views/CameraView.h"
#include "game/gameplay/views/ChangeColorSystem.h"
#include "game/gameplay/views/ChangePlayerViewSystem.h"
#include "game/gameplay/views/ChangeViewSystem.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/LayerSystem.h"
#include "game/shell/input/IInputService.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/services/IRandomService.h"
#include "game/shell/services/ITimeService.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/settings/Settings.h"
#include "platform/signals/SignalBus.h"

// The members of the simulation's system list, one row per member in list order: the class, then
// the types its constructor takes, each passed as the object the container resolves for it. The
// order is binding: what a member changes is seen by the members below it in the same pass and by
// those above it in the next one. This one table gives the container bindings, the runner's
// properties and the order of its list.
#define CROWD_GAME_SYSTEMS(X)                                                                              \
    /*  1 */ X(CreateGameTimerSystem, Contexts, GeneralSettings)                                           \
    /*  2 */ X(GameTimerSystem, Contexts, ITimeService, signals::SignalBus, MatchEnd)                      \
    /*  3 */ X(StopMovingSystem, Contexts)                                                                 \
    /*  4 */ X(DestroySpawnTimerOnGameOverSystem, Contexts)                                                \
    /*  5 */ X(DestroyTimerSystem, Contexts)                                                               \
    /*  6 */ X(CollectFinalScoreSystem, Contexts, GeneralSettings, signals::SignalBus)                     \
    /*  7 */ X(ConfigCameraSystem, Contexts, CameraView)                                                   \
    /*  8 */ X(CameraFollowSystem, Contexts, ITimeService)                                                 \
    /*  9 */ X(LayerSystem, Contexts)                                                                      \
    /* 10 */ X(SpawnTimerSystem, Contexts, ITimeService, EntityConfigService, RoadPoints, SpawnerSettings, \
               GeneralSettings)                                                                            \
    /* 11 */ X(ScaleWithFollowersSystem, Contexts)                                                         \
    /* 12 */ X(MoveCameraWithFollowersSystem, Contexts)                                                    \
    /* 13 */ X(ChangeColorSystem, Contexts)                                                                \
    /* 14 */ X(NavMeshAgentSpeedSystem, Contexts)                                                          \
    /* 15 */ X(StartBotsSystem, Contexts, IRandomService)                                                  \
    /* 16 */ X(CreateSpawnTimerOnGameStartSystem, Contexts)                                                \
    /* 17 */ X(ChangeViewSystem, Contexts)                                                                 \
    /* 18 */ X(UpdateBotViewsSystem, Contexts, IRandomService)                                             \
    /* 19 */ X(UpdatePeopleLeaderSystem, Contexts)                                                         \
    /* 20 */ X(TouchedBySystem, Contexts, ITimeService, GeneralSettings, signals::SignalBus)               \
    /* 21 */ X(SetNewLeaderSystem, Contexts, CrowdSettings)                                                \
    /* 22 */ X(UpdateCrowdLookAtSystem, Contexts, CrowdSettings, ITimeService)                             \
    /* 23 */ X(SetLeaderIdSystem, Contexts)                                                                \
    /* 24 */ X(AnimSpeedMultiplierSystem, Contexts)                                                        \
    /* 25 */ X(ScaleSystem, Contexts)                                                                      \
    /* 26 */ X(ChangePlayerViewSystem, Contexts)                                                           \
    /* 27 */ X(InputEmitSystem, Contexts, IInputService)                                                   \
    /* 28 */ X(AddCharViewSystem, Contexts, CharPool)                                                      \
    /* 29 */ X(AddResourceViewSystem, Contexts, PlayerCharViews)                                           \
    /* 30 */ X(ApplyInputSystem, Contexts, CrowdSettings)                                                  \
    /* 31 */ X(AddPreviousPositionSystem, Contexts)                                                        \
    /* 32 */ X(ApplyAvoidancePrioritySystem, Contexts)                                                     \
    /* 33 */ X(ApplyNavMeshAgentRadiusSystem, Contexts)                                                    \
    /* 34 */ X(NavMeshWarpFeature, Contexts)                                                               \
    /* 35 */ X(SetInitialWalkTargetSystem, Contexts)                                                       \
    /* 36 */ X(SetNextTargetSystem, Contexts, RoadPoints, IRandomService)                                  \
    /* 37 */ X(CheckTargetReachedSystem, Contexts)                                                         \
    /* 38 */ X(StartWalkSystem, Contexts)                                                                  \
    /* 39 */ X(MoveSystem, Contexts, ITimeService)                                                         \
    /* 40 */ X(LookAtFeature, Contexts, ITimeService)                                                      \
    /* 41 */ X(TargetRotationFeature, Contexts, ITimeService)                                              \
    /* 42 */ X(RotateWithSpeedSystem, Contexts, ITimeService)                                              \
    /* 43 */ X(ApplyPositionAndRotationToTransformSystem, Contexts)                                        \
    /* 44 */ X(ApplyRotationToTransformSystem, Contexts)                                                   \
    /* 45 */ X(SyncPositionWithTransformSystem, Contexts)                                                  \
    /* 46 */ X(InitPositionSystem, Contexts)                                                               \
    /* 47 */ X(ResetGameFeature, Contexts, CharPool, SpawnerSettings, RoadPoints, GroundPositionMarkers,   \
               EntityConfigService, GeneralSettings, NamesController, PlayerCharViews)                     \
    /* 48 */ X(GameEventSystems, Contexts)                                                                 \
    /* 49 */ X(GameCleanupSystems, Contexts)                                                               \
    /* 50 */ X(DestroyGameOverComponentSystem, Contexts)                                                   \
    /* 51 */ X(TargetReachedRemoveSystem, Contexts)

// The systems of the game that no list runs, so nothing builds them in the running game; each is
// built and tested on its own. Their components therefore stay as others leave them: `NavMeshWarp`
// is never cleared (every newly bound agent is warped), and nothing reads `Collider`, `Moving`,
// `TargetPosition`, `ForceLookAt`, `SyncRotationWithTransform` or `Resource`.
//   movement: RemoveWarpComponentSystem, IsMovingSystem, ApplyTargetPositionSystem,
//             SetPreviousPositionSystem, SyncRotationWithTransformSystem, ForceLookAtSystem,
//             RemoveForceLookAtSystem, InputDebugSystem
//   views:    EnableTriggersOnStartSystem, DisableColliderSystem
//   spawn:    SpawnResourceSystem
// `ConfigurePeopleSystem` is no system at all, and `UpdatePlayersNameSystem` is a handler of a
// profile event that the game scene's container makes on its own.
