#pragma once

// The Game context's component catalogue, the one place where its slots are defined: one row per
// slot, in slot order. The slots follow the ascending order of the components' namespace-qualified
// class names compared without regard to letter case, which puts PreviousPositionable (75) before
// PreviousPosition (76).
//
// A row names the slot, the component (its record is <Name>Component), the stem of its accessors
// and its fields. Expand the table with four macros, one per kind of row:
//   FLAG(slot, Name, name)                 a record without fields
//   DATA(slot, Name, name, Type, Field)    a record with one public field
//   RECORD(slot, Name, name, Fields...)    a record with several public fields, written out in
//                                          GameComponents.h; the row names them in declaration order
//   LISTENERS(slot, Name, name)            the list of an event's listeners
// GameComponents.h makes every record but those with several fields from its row.
// GameComponentsLookup.cpp checks that the rows number the slots 0 to 95 without a gap and that
// each RECORD row names every field of its record.
//
// What some of the components hold:
//   CharViewConfig     the skin variants of a pooled character; refers to the list of the scene
//                      script that holds them, which lives as long as the character's scene object
//   ObjectView         the scene object bound to the entity
//   FollowersCounter   the number of followers of a leader
//   LeaderFollower     the leader of the entity's crowd (a leader refers to itself); entity
//                      references in records are plain references, never ownership
//   LeaderId           the distinct number of a leader; the key of the "LeaderId" index
//   NewLeader          the leader that a touched pedestrian is to join
//   LastInfectTime     seconds since start at which the leader's crowd last lost a member to
//                      another crowd
//   TouchedBy          the crowd member that this character touches
//   GameTimer          the remaining match time in seconds
//   SpawnTimer         seconds since the match started, for spawning pedestrians
//   StartGame          present while a match runs; unique in the Game context
//   ArrowRotation      unique in the Game context
//   RotateWithSpeed    spin in degrees per second about each axis
//   PreviousPosition   the position at the previous movement step
#define CROWD_GAME_COMPONENTS(FLAG, DATA, RECORD, LISTENERS)                                             \
    DATA(0, Aggressive, aggressive, float, Radius)                                                       \
    RECORD(1, AnimalSettings, animalSettings, WalkSpeed, RunSpeed, MinWalkDistance, MaxWalkDistance,     \
           MinIdleTime, MaxIdleTime, RotationSpeed, FleePathReccalculationInterval, FleeLerpLookAtSpeed, \
           ChasePathRecalculationInterval, ChaseLerpLookAtSpeed, AttackDistance, Attack)                 \
    LISTENERS(2, ArrowRotationListener, arrowRotationListener)                                           \
    FLAG(3, NavMeshWarp, navMeshWarp)                                                                    \
    FLAG(4, UpdateBotViews, updateBotViews)                                                              \
    DATA(5, ChangePlayerView, changePlayerView, std::string, ViewId)                                     \
    FLAG(6, CharView, charView)                                                                          \
    DATA(7, Animator, animator, engine::Animator*, Value)                                                \
    DATA(8, CharViewConfig, charViewConfig, std::span<const ViewConfItem>, ViewItems)                    \
    DATA(9, Transform, transform, engine::Transform*, Value)                                             \
    DATA(10, ObjectView, objectView, engine::SceneObject*, SceneObject)                                  \
    DATA(11, ViewType, viewType, CharViewType, Value)                                                    \
    DATA(12, Chicken, chicken, float, Radius)                                                            \
    LISTENERS(13, DestroyedListener, destroyedListener)                                                  \
    DATA(14, AvoidancePriority, avoidancePriority, int, Value)                                           \
    FLAG(15, Bot, bot)                                                                                   \
    FLAG(16, TargetReached, targetReached)                                                               \
    DATA(17, NavMeshAgentRadius, navMeshAgentRadius, float, Value)                                       \
    DATA(18, NavMeshAgentSpeed, navMeshAgentSpeed, float, Value)                                         \
    DATA(19, NavMeshAgent, navMeshAgent, engine::NavigationAgent*, Value)                                \
    DATA(20, WalkTarget, walkTarget, engine::Vector3, Destination)                                       \
    FLAG(21, Camera, camera)                                                                             \
    RECORD(22, CameraOffset, cameraOffset, Distance, Height)                                             \
    FLAG(23, Destroyed, destroyed)                                                                       \
    DATA(24, AnimSpeedMultiplier, animSpeedMultiplier, float, Value)                                     \
    DATA(25, Color, color, engine::Color, Color)                                                         \
    DATA(26, Material, material, engine::Material*, Value)                                               \
    DATA(27, Collider, collider, engine::Collider*, Value)                                               \
    FLAG(28, CrowdLeader, crowdLeader)                                                                   \
    FLAG(29, Follower, follower)                                                                         \
    DATA(30, FollowersCounter, followersCounter, int, Value)                                             \
    DATA(31, LeaderFollower, leaderFollower, GameEntity*, Leader)                                        \
    DATA(32, LeaderId, leaderId, int, Id)                                                                \
    DATA(33, NewLeader, newLeader, GameEntity*, Leader)                                                  \
    FLAG(34, Killed, killed)                                                                             \
    DATA(35, LastInfectTime, lastInfectTime, float, Value)                                               \
    DATA(36, TouchedBy, touchedBy, GameEntity*, Entity)                                                  \
    FLAG(37, GameOver, gameOver)                                                                         \
    DATA(38, GameTimer, gameTimer, float, TimeLeft)                                                      \
    DATA(39, Layer, layer, int, Layer)                                                                   \
    DATA(40, Name, name, std::string, Name)                                                              \
    FLAG(41, People, people)                                                                             \
    FLAG(42, Player, player)                                                                             \
    DATA(43, InitialDestination, initialDestination, engine::Vector3, Value)                             \
    FLAG(44, ResetGame, resetGame)                                                                       \
    DATA(45, SpawnTimer, spawnTimer, float, TimePassed)                                                  \
    FLAG(46, StartGame, startGame)                                                                       \
    DATA(47, ArrowRotation, arrowRotation, engine::Quaternion, Value)                                    \
    DATA(48, MapMarker, mapMarker, std::string, SpriteName)                                              \
    DATA(49, MapMarkerPosition, mapMarkerPosition, engine::Vector3, Value)                               \
    FLAG(50, MapTarget, mapTarget)                                                                       \
    FLAG(51, PermanentlyVisibleMapMarker, permanentlyVisibleMapMarker)                                   \
    FLAG(52, Visible, visible)                                                                           \
    DATA(53, Position, position, engine::Vector3, Value)                                                 \
    DATA(54, Rotation, rotation, engine::Quaternion, Value)                                              \
    FLAG(55, Running, running)                                                                           \
    DATA(56, TargetPosition, targetPosition, engine::Vector3, Value)                                     \
    DATA(57, TargetRotation, targetRotation, engine::Quaternion, Value)                                  \
    FLAG(58, InitPosition, initPosition)                                                                 \
    FLAG(59, Moving, moving)                                                                             \
    DATA(60, LookAtPosition, lookAtPosition, engine::Vector3, Value)                                     \
    DATA(61, Direction, direction, engine::Vector3, Value)                                               \
    RECORD(62, LastDeltaMove, lastDeltaMove, Val1, Val2, Val3, SquareMagnitude)                          \
    FLAG(63, Move, move)                                                                                 \
    DATA(64, Speed, speed, float, Value)                                                                 \
    FLAG(65, ApplyRotation, applyRotation)                                                               \
    DATA(66, LerpRotation, lerpRotation, float, Speed)                                                   \
    DATA(67, LerpRotationProgress, lerpRotationProgress, float, Value)                                   \
    DATA(68, LookAt, lookAt, engine::Quaternion, TargetRotation)                                         \
    FLAG(69, ForceLookAt, forceLookAt)                                                                   \
    DATA(70, LerpLookAt, lerpLookAt, float, Speed)                                                       \
    DATA(71, LerpLookAtProgress, lerpLookAtProgress, float, Value)                                       \
    DATA(72, RotateWithSpeed, rotateWithSpeed, engine::Vector3, Speed)                                   \
    DATA(73, SurfaceNormal, surfaceNormal, engine::Vector3, Value)                                       \
    FLAG(74, SyncPositionWithTransform, syncPositionWithTransform)                                       \
    FLAG(75, PreviousPositionable, previousPositionable)                                                 \
    DATA(76, PreviousPosition, previousPosition, engine::Vector3, Value)                                 \
    FLAG(77, SyncRotationWithTransform, syncRotationWithTransform)                                       \
    DATA(78, Scale, scale, float, Value)                                                                 \
    DATA(79, Asset, asset, std::string, Name)                                                            \
    DATA(80, Resource, resource, std::string, Name)                                                      \
    DATA(81, ResourceView, resourceView, std::string, Name)                                              \
    DATA(82, View, view, IView*, Value)                                                                  \
    LISTENERS(83, FollowersCounterListener, followersCounterListener)                                    \
    LISTENERS(84, GameOverListener, gameOverListener)                                                    \
    LISTENERS(85, GameTimerListener, gameTimerListener)                                                  \
    LISTENERS(86, MapMarkerListener, mapMarkerListener)                                                  \
    LISTENERS(87, MapMarkerPositionListener, mapMarkerPositionListener)                                  \
    LISTENERS(88, MapMarkerRemovedListener, mapMarkerRemovedListener)                                    \
    FLAG(89, NotPositionable, notPositionable)                                                           \
    RECORD(90, PlayerCombatSettings, playerCombatSettings, AttackDistance, AttackAngle, SenseDistance)   \
    DATA(91, Renderer, renderer, engine::Renderer*, Value)                                               \
    LISTENERS(92, ResetGameListener, resetGameListener)                                                  \
    DATA(93, Rigidbody, rigidbody, engine::Rigidbody*, Value)                                            \
    LISTENERS(94, VisibleListener, visibleListener)                                                      \
    LISTENERS(95, VisibleRemovedListener, visibleRemovedListener)
