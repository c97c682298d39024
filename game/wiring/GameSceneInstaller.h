#pragma once

#include <vector>

#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

namespace engine {
class FieldReader;
}

namespace crowd {

class CameraView;
class GroundPositionMarker;
class PlayerCharViews;
class RoadPoints;

// The game scene's part of its container (the simulation's is EcsSceneInstaller's): the quests,
// the scene's own objects named by its editor fields (the start markers, the camera's view, the
// player's skins, the road points, made ready once here), the character pool, advertising and
// analytics, the system that keeps the player's leader named after the profile, skin unlocks and
// previews, the entity templates, experience, the converted-people report, the screens' view
// models, the scene's signals, the game cycle and the controller that switches the input maps with
// the game's phases, each followed by the signal handlers it answers with. The referenced objects
// live in the scene, which outlives the container.
class GameSceneInstaller final : public engine::Component, public di::Installer {
public:
    GameSceneInstaller() = default;

    // Editor fields: "_posParkers" (GroundPositionMarker references), "_camView" (CameraView),
    // "_roadPoints" (RoadPoints) and "_playerViews" (PlayerCharViews), all required.
    void ReadFields(const engine::FieldReader& fields);

    // Raises std::logic_error when a referenced object is missing.
    void InstallBindings(di::Container& container) override;

private:
    void CheckReferences() const;
    void BindSceneObjects(di::Container& container);
    static void BindScreens(di::Container& container);
    static void DeclareSceneSignals(di::Container& container);

    std::vector<GroundPositionMarker*> _posParkers;
    CameraView* _camView = nullptr;
    RoadPoints* _roadPoints = nullptr;
    PlayerCharViews* _playerViews = nullptr;
};

}  // namespace crowd
