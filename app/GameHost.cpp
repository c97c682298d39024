#include "app/GameHost.h"

#include <stdexcept>

#include "app/MatchPrinter.h"
#include "app/MatchShell.h"
#include "game/gameplay/scripts/MatchScripts.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CrowdScripts.h"
#include "game/gameplay/views/ViewScripts.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/ReadonlyPlayerData.h"
#include "game/shell/settings/SettingsLoader.h"
#include "game/shell/signals/Signals.h"
#include "game/wiring/ApplicationInstaller.h"
#include "game/wiring/GameSceneInstaller.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Random.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr const char* kGameSceneName = "GameScene";
constexpr const char* kDefaultPlayerName = "Player";
constexpr const char* kInputMapsFile = "input/InputMaps.json";

engine::EngineSettings MakeEngineSettings(const HostOptions& options) {
    engine::EngineSettings settings;
    settings.assetsFolder = options.assetsFolder;
    settings.clock.realTime = options.realTime;
    return settings;
}

// The player's files go here; when the folder cannot be made the game still plays, and every save
// reports its failure.
void CreateDataDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        engine::Console::Error("Cannot create the data directory " + folder.string() + ": " +
                               error.message());
}

}  // namespace

GameHost::GameHost(const HostOptions& options, std::ostream* out,
                   const std::function<void(SettingsAsset&)>& adjust)
    : _engine(MakeEngineSettings(options)),
      _settings(LoadSettings(options.assetsFolder / "settings.json")),
      _input(options.assetsFolder / kInputMapsFile, options.input) {
    if (adjust)
        adjust(_settings);
    if (options.seed)
        engine::Random::instance().Seed(*options.seed);
    if (!options.dataDirectory.empty())
        engine::Application::persistentDataPath(options.dataDirectory);
    CreateDataDirectory(engine::Application::persistentDataPath());
    RegisterViewScripts(_engine.componentTypes());
    RegisterCrowdScripts(_engine.componentTypes());
    RegisterMatchScripts(_engine.componentTypes());
    RegisterCameraScripts(_engine.componentTypes());
    RegisterSceneScripts(_engine.componentTypes());

    ApplicationInstaller applicationBindings(_settings, _engine, _input.manager());
    _application.Install(applicationBindings);
    _application.Build();
    _application.Start();
    EnsurePlayerName();

    auto bus = _application.Resolve<signals::SignalBus>();
    LoadGameScene();
    _shell = std::make_unique<MatchShell>(Contexts::sharedInstance(), *bus, *_gameScene->Resolve<MatchEnd>());
    if (out)
        _printer = std::make_unique<MatchPrinter>(Contexts::sharedInstance(), *bus, *out);
    _engine.AddHook(engine::FramePhase::Input, [this] { _input.Update(_engine.clock().time()); });
    _engine.AddHook(engine::FramePhase::Scheduler,
                    [this, scheduler = _application.Resolve<routines::Scheduler>()] {
                        scheduler->Step(_engine.clock().deltaTime());
                    });
    _engine.AddHook(engine::FramePhase::Update, [this] {
        _application.Tick();  // the input controller fires the frame's actions before the runner runs
        _gameScene->Tick();
        if (_printer)
            _printer->Update(_engine.clock().time() - _matchStartTime);
        if (_shell->matchOver())
            _engine.Quit();
    });
}

GameHost::~GameHost() {
    _printer.reset();
    _shell.reset();
    _gameScene.reset();
    _application.Dispose();
}

// The shell asks a new player for a name before the first match; a headless run has nobody to ask.
void GameHost::EnsurePlayerName() {
    auto profile = _application.Resolve<PlayerStateController>();
    if (profile->PlayerState()->Name().empty())
        profile->OnPlayerCreated({kDefaultPlayerName});
}

void GameHost::LoadGameScene() {
    const SceneData* sceneData = nullptr;
    for (const SceneData& candidate : _settings.SceneData) {
        if (candidate.SceneName == kGameSceneName)
            sceneData = &candidate;
    }
    if (!sceneData)
        throw std::runtime_error(std::string("the settings name no scene configuration \"") + kGameSceneName +
                                 "\"");

    FireSceneChange(true);
    engine::Scene* main = nullptr;
    for (const SceneFile& file : sceneData->SceneFiles) {
        engine::Scene& scene = _engine.scenes().LoadScene(file.SceneFileName);
        if (file.IsMain && !main)
            main = &scene;
    }
    _engine.scenes().SetActiveScene(main);
    _gameScene = std::make_unique<di::Container>(_application);
    GameSceneInstaller sceneBindings(*main, _engine);
    _gameScene->Install(sceneBindings);
    _gameScene->Build();
    _gameScene->Start();
    FireSceneChange(false);
}

void GameHost::FireSceneChange(bool state) {
    SceneChangeSignal signal;
    signal.State(state);
    signal.Name(kGameSceneName);
    _application.Resolve<signals::SignalBus>()->Fire(signal);
}

void GameHost::StartMatch() {
    _shell->RequestReset();
    _engine.RunFrame();
    _shell->StartMatch();
    _matchStartTime = _engine.clock().time();
}

void GameHost::PlayMatch(int number, int count) {
    if (_printer)
        _printer->BeginMatch(number, count);
    StartMatch();
    _engine.Run();
    if (_printer)
        _printer->PrintRanking(_shell->ranking());
}

const std::vector<PlayerData>& GameHost::ranking() const {
    return _shell->ranking();
}

}  // namespace crowd
