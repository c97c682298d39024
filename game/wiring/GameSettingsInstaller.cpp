/*
 * Offers the records of one settings asset to the container, each as an existing instance that is
 * looked up by its type. Nothing is made or changed here.
 */
#include "game/wiring/GameSettingsInstaller.h"

#include <vector>

#include "game/shell/settings/Settings.h"
#include "platform/di/Container.h"

namespace crowd {

void GameSettingsInstaller::InstallBindings(di::Container& container) {
    // The whole vector is the bound type, so a consumer asks for the list and not for a single
    // SceneData.
    container.Bind<std::vector<SceneData>>().FromInstance(_settings.SceneData);
    container.Bind<MapMarkers>().FromInstance(_settings.Markers);
    container.Bind<MapSettings>().FromInstance(_settings.MapSettings);
    container.Bind<SpawnerSettings>().FromInstance(_settings.SpawnerSettings);
    container.Bind<ColorSettings>().FromInstance(_settings.ColorSettings);
    container.Bind<CrowdSettings>().FromInstance(_settings.CrowdSettings);
    container.Bind<GeneralSettings>().FromInstance(_settings.GeneralSettings);
    container.Bind<OtherSettings>().FromInstance(_settings.OtherSettings);
    container.Bind<Quotes>().FromInstance(_settings.Quotes);
    container.Bind<XpSettings>().FromInstance(_settings.XpSettings);
    // The id is part of this key, so a request must name it too.
    container.Bind<PoolSettings>("charPool").FromInstance(_settings.CharPool);
}

}  // namespace crowd
