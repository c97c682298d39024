#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

// The tuning values of the game, one record per reader, filled from the settings asset
// (SettingsLoader.h). Every record starts with zero, false and empty values: the program gives
// none of them a default of its own.
namespace crowd {

struct GeneralSettings {
    float MatchTimeSeconds = 0.0f;
    int PlayerCount = 0;  // crowds per match, the player's included
    // Seconds after a crowd lost a follower during which it loses no other one and its leader
    // cannot be killed.
    float InfectTimeInterval = 0.0f;
    engine::Color PlayerNameColor{0.0f, 0.0f, 0.0f, 0.0f};  // the player's row on the results screen
};

struct CrowdSettings {
    float PeopleInfectRadius = 0.0f;
    float PlayerSpeed = 0.0f;       // run speed of leaders and followers
    float NearFollowRadius = 0.0f;  // a follower closer to its leader stops
    float FarFollowRadius = 0.0f;   // a stopped follower further from its leader moves again
    float TeleportDistance = 0.0f;  // a follower this far behind that hardly moves is put next to its leader
};

struct SpawnerSettings {
    int MaxCount = 0;      // pedestrians aimed for by the end of a match
    int InitialCount = 0;  // pedestrians created at each match reset
};

struct ColorSettings {
    std::vector<engine::Color> Colors;  // element 0: the colour of the player's leader
};

struct PoolSettings {
    std::string ObjectName;  // the character object template
    int ObjectCount = 0;     // character objects made each time a scene load completes
};

struct Quotes {
    std::vector<std::string> Lines;  // the loading screen shows one of them
};

struct OtherSettings {
    std::string BundleId;  // the application's store identifier
    std::string AdsGameId;
    bool AdsTestMode = false;
    std::string GameOverPlacemendId;    // the interstitial after a match
    std::string RendPlayerPlacemendId;  // the rewarded video that doubles experience
};

struct XpSettings {
    std::vector<int> Xp;  // points that complete level n at index n - 1; its length is the highest level
};

struct MapSettings {
    float Radius = 0.0f;  // world distance shown up to the rim of the minimap
};

// One minimap marker style.
struct MapMarker {
    std::string Name;
    std::string Sprite;  // image asset
    float Size = 0.0f;   // width and height of the image on the map
};

struct MapMarkers {
    std::vector<MapMarker> Markers;

    // The first style named `name` (exact match); nullptr when none is.
    const MapMarker* GetWithName(std::string_view name) const {
        for (const MapMarker& marker : Markers) {
            if (marker.Name == name)
                return &marker;
        }
        return nullptr;
    }
};

// One engine scene file of a scene configuration.
struct SceneFile {
    std::string SceneFileName;
    bool IsMain = false;  // the first file so marked becomes the active scene after loading
};

// A named scene configuration: its files in load order.
struct SceneData {
    std::string SceneName;
    std::vector<SceneFile> SceneFiles;
};

// Everything the settings asset holds, under the asset's own field names.
struct SettingsAsset {
    crowd::Quotes Quotes;
    std::vector<crowd::SceneData> SceneData;
    std::string InputManagerTemplate;  // an object template resource; nothing binds or reads it
    crowd::MapMarkers Markers;
    crowd::MapSettings MapSettings;
    PoolSettings CharPool;
    crowd::SpawnerSettings SpawnerSettings;
    crowd::ColorSettings ColorSettings;
    crowd::CrowdSettings CrowdSettings;
    crowd::GeneralSettings GeneralSettings;
    crowd::OtherSettings OtherSettings;
    crowd::XpSettings XpSettings;
};

}  // namespace crowd
