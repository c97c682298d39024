#pragma once

// The Game context's component catalogue, the one place where its slots are defined: one row per
// slot, in slot order. The slots follow the ascending order of the components' namespace-qualified
// class names compared without regard to letter case, which puts PreviousPositionable (75) before
// PreviousPosition (76).
//
// A row names the slot, the component (its record is <Name>Component, GameComponents.h), the stem of
// its accessors and, for data components, the record's fields in declaration order. Expand the table
// with three macros, one per kind of row:
//   FLAG(slot, Name, name)               a record without fields
//   DATA(slot, Name, name, fields...)    a record with public fields
//   LISTENERS(slot, Name, name)          a record whose one field `value` lists an event's listeners
// GameComponentsLookup.cpp checks that the rows number the slots 0 to 95 without a gap.
#define CROWD_GAME_COMPONENTS(FLAG, DATA, LISTENERS)                                                   \
    DATA(0, Aggressive, aggressive, Radius)                                                            \
    DATA(1, AnimalSettings, animalSettings, WalkSpeed, RunSpeed, MinWalkDistance, MaxWalkDistance,     \
         MinIdleTime, MaxIdleTime, RotationSpeed, FleePathReccalculationInterval, FleeLerpLookAtSpeed, \
         ChasePathRecalculationInterval, ChaseLerpLookAtSpeed, AttackDistance, Attack)                 \
    LISTENERS(2, ArrowRotationListener, arrowRotationListener)                                         \
    FLAG(3, NavMeshWarp, navMeshWarp)                                                                  \
    FLAG(4, UpdateBotViews, updateBotViews)                                                            \
    DATA(5, ChangePlayerView, changePlayerView, ViewId)                                                \
    FLAG(6, CharView, charView)                                                                        \
    DATA(7, Animator, animator, Value)                                                                 \
    DATA(8, CharViewConfig, charViewConfig, ViewItems)                                                 \
    DATA(9, Transform, transform, Value)                                                               \
    DATA(10, ObjectView, objectView, SceneObject)                                                      \
    DATA(11, ViewType, viewType, Value)                                                                \
    DATA(12, Chicken, chicken, Radius)                                                                 \
    LISTENERS(13, DestroyedListener, destroyedListener)                                                \
    DATA(14, AvoidancePriority, avoidancePriority, Value)                                              \
    FLAG(15, Bot, bot)                                                                                 \
    FLAG(16, TargetReached, targetReached)                                                             \
    DATA(17, NavMeshAgentRadius, navMeshAgentRadius, Value)                                            \
    DATA(18, NavMeshAgentSpeed, navMeshAgentSpeed, Value)                                              \
    DATA(19, NavMeshAgent, navMeshAgent, Value)                                                        \
    DATA(20, WalkTarget, walkTarget, Destination)                                                      \
    FLAG(21, Camera, camera)                                                                           \
    DATA(22, CameraOffset, cameraOffset, Distance, Height)                                             \
    FLAG(23, Destroyed, destroyed)                                                                     \
    DATA(24, AnimSpeedMultiplier, animSpeedMultiplier, Value)                                          \
    DATA(25, Color, color, Color)                                                                      \
    DATA(26, Material, material, Value)                                                                \
    DATA(27, Collider, collider, Value)                                                                \
    FLAG(28, CrowdLeader, crowdLeader)                                                                 \
    FLAG(29, Follower, follower)                                                                       \
    DATA(30, FollowersCounter, followersCounter, Value)                                                \
    DATA(31, LeaderFollower, leaderFollower, Leader)                                                   \
    DATA(32, LeaderId, leaderId, Id)                                                                   \
    DATA(33, NewLeader, newLeader, Leader)                                                             \
    FLAG(34, Killed, killed)                                                                           \
    DATA(35, LastInfectTime, lastInfectTime, Value)                                                    \
    DATA(36, TouchedBy, touchedBy, Entity)                                                             \
    FLAG(37, GameOver, gameOver)                                                                       \
    DATA(38, GameTimer, gameTimer, TimeLeft)                                                           \
    DATA(39, Layer, layer, Layer)                                                                      \
    DATA(40, Name, name, Name)                                                                         \
    FLAG(41, People, people)                                                                           \
    FLAG(42, Player, player)                                                                           \
    DATA(43, InitialDestination, initialDestination, Value)                                            \
    FLAG(44, ResetGame, resetGame)                                                                     \
    DATA(45, SpawnTimer, spawnTimer, TimePassed)                                                       \
    FLAG(46, StartGame, startGame)                                                                     \
    DATA(47, ArrowRotation, arrowRotation, Value)                                                      \
    DATA(48, MapMarker, mapMarker, SpriteName)                                                         \
    DATA(49, MapMarkerPosition, mapMarkerPosition, Value)                                              \
    FLAG(50, MapTarget, mapTarget)                                                                     \
    FLAG(51, PermanentlyVisibleMapMarker, permanentlyVisibleMapMarker)                                 \
    FLAG(52, Visible, visible)                                                                         \
    DATA(53, Position, position, Value)                                                                \
    DATA(54, Rotation, rotation, Value)                                                                \
    FLAG(55, Running, running)                                                                         \
    DATA(56, TargetPosition, targetPosition, Value)                                                    \
    DATA(57, TargetRotation, targetRotation, Value)                                                    \
    FLAG(58, InitPosition, initPosition)                                                               \
    FLAG(59, Moving, moving)                                                                           \
    DATA(60, LookAtPosition, lookAtPosition, Value)                                                    \
    DATA(61, Direction, direction, Value)                                                              \
    DATA(62, LastDeltaMove, lastDeltaMove, Val1, Val2, Val3, SquareMagnitude)                          \
    FLAG(63, Move, move)                                                                               \
    DATA(64, Speed, speed, Value)                                                                      \
    FLAG(65, ApplyRotation, applyRotation)                                                             \
    DATA(66, LerpRotation, lerpRotation, Speed)                                                        \
    DATA(67, LerpRotationProgress, lerpRotationProgress, Value)                                        \
    DATA(68, LookAt, lookAt, TargetRotation)                                                           \
    FLAG(69, ForceLookAt, forceLookAt)                                                                 \
    DATA(70, LerpLookAt, lerpLookAt, Speed)                                                            \
    DATA(71, LerpLookAtProgress, lerpLookAtProgress, Value)                                            \
    DATA(72, RotateWithSpeed, rotateWithSpeed, Speed)                                                  \
    DATA(73, SurfaceNormal, surfaceNormal, Value)                                                      \
    FLAG(74, SyncPositionWithTransform, syncPositionWithTransform)                                     \
    FLAG(75, PreviousPositionable, previousPositionable)                                               \
    DATA(76, PreviousPosition, previousPosition, Value)                                                \
    FLAG(77, SyncRotationWithTransform, syncRotationWithTransform)                                     \
    DATA(78, Scale, scale, Value)                                                                      \
    DATA(79, Asset, asset, Name)                                                                       \
    DATA(80, Resource, resource, Name)                                                                 \
    DATA(81, ResourceView, resourceView, Name)                                                         \
    DATA(82, View, view, Value)                                                                        \
    LISTENERS(83, FollowersCounterListener, followersCounterListener)                                  \
    LISTENERS(84, GameOverListener, gameOverListener)                                                  \
    LISTENERS(85, GameTimerListener, gameTimerListener)                                                \
    LISTENERS(86, MapMarkerListener, mapMarkerListener)                                                \
    LISTENERS(87, MapMarkerPositionListener, mapMarkerPositionListener)                                \
    LISTENERS(88, MapMarkerRemovedListener, mapMarkerRemovedListener)                                  \
    FLAG(89, NotPositionable, notPositionable)                                                         \
    DATA(90, PlayerCombatSettings, playerCombatSettings, AttackDistance, AttackAngle, SenseDistance)   \
    DATA(91, Renderer, renderer, Value)                                                                \
    LISTENERS(92, ResetGameListener, resetGameListener)                                                \
    DATA(93, Rigidbody, rigidbody, Value)                                                              \
    LISTENERS(94, VisibleListener, visibleListener)                                                    \
    LISTENERS(95, VisibleRemovedListener, visibleRemovedListener)
