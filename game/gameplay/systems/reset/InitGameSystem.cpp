/*
 * Creates the player's leader, the camera and the bots at the scene's start markers. The
 * constructor resolves the player's marker once and checks the bots' markers, while Execute looks
 * the latter up again by tag on every reset.
 */
#include "game/gameplay/systems/reset/InitGameSystem.h"

#include <stdexcept>
#include <string>

#include "game/ecs/CharViewType.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/shell/services/NamesController.h"
#include "platform/engine/Transform.h"

namespace crowd {
namespace {

std::string BotMarkerTag(int bot) {
    return "botPos" + std::to_string(bot);
}

}  // namespace

// RequireMarker reads _markers, so that member has to be declared, and thereby initialised, before
// _playerPos.
InitGameSystem::InitGameSystem(Contexts& contexts, const GroundPositionMarkers& markers,
                               EntityConfigService& configService, const GeneralSettings& generalSettings,
                               NamesController& namesController)
    : ResetStepSystem(contexts.game()),
      _markers(markers),
      _playerPos(RequireMarker("playerPos")),
      _botCount(generalSettings.PlayerCount - 1),
      _configService(configService),
      _contexts(contexts),
      _namesController(namesController) {
    // A PlayerCount of 8 gives 7 bots and asks for botPos0 to botPos6; a count of 1 gives no bots
    // and skips the loop.
    for (int bot = 0; bot < _botCount; ++bot)
        RequireMarker(BotMarkerTag(bot));
}

void InitGameSystem::Execute(const std::vector<GameEntity*>&) {
    _configService.CreatePlayerEntity(_contexts, _playerPos);
    _configService.CreateCameraEntity(_contexts);
    for (int bot = 0; bot < _botCount; ++bot) {
        // The dereference rests on the constructor's check, so the tagged markers must stay in the
        // list for as long as this system runs.
        engine::Transform& marker = *FindMarker(BotMarkerTag(bot));
        const std::string& name = _namesController.GetRandomName();
        GameEntity* entity = _configService.CreateBotEntity(_contexts, marker, name, CharViewType::Regular1);
        // The bot template sets no layer, so it is added here. Seven bots fill layers 14 to 20;
        // the next value, 21, is the pedestrians' layer.
        entity->AddLayer(kFirstBotLayer + bot);
    }
}

engine::Transform* InitGameSystem::FindMarker(std::string_view tag) const {
    for (GroundPositionMarker* marker : _markers) {
        if (marker->PosTag == tag)
            return &marker->transform();
    }
    return nullptr;
}

engine::Transform& InitGameSystem::RequireMarker(std::string_view tag) const {
    engine::Transform* found = FindMarker(tag);
    if (found == nullptr) {
        throw std::invalid_argument("The game scene has no spawn marker tagged \"" + std::string(tag) +
                                    R"(": a match needs "playerPos" and "botPos0" up to one marker per bot)");
    }
    return *found;
}

}  // namespace crowd
