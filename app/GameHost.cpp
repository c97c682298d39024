#include "app/GameHost.h"

#include <stdexcept>
#include <vector>

#include "app/MatchPrinter.h"
#include "app/MenuStandIn.h"
#include "game/gameplay/scripts/MatchScripts.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CrowdScripts.h"
#include "game/gameplay/views/ViewScripts.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/ReadonlyPlayerData.h"
#include "game/shell/scenes/SceneNameConstants.h"
#include "game/shell/settings/SettingsLoader.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "game/wiring/SceneContainers.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenRunner.h"

namespace crowd {
namespace {

constexpr const char* kDefaultPlayerName = "Player";
// A match that has not started after this many seconds never will (the game scene did not come).
constexpr float kStartTimeoutSeconds = 60.0f;
constexpr const char* kInputMapsFile = "input/InputMaps.json";

engine::EngineSettings MakeEngineSettings(const HostOptions& options) {
    engine::EngineSettings settings;
    settings.assetsFolder = options.assetsFolder;
    settings.clock.realTime = options.realTime;
    settings.paced = options.paced;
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

// The data directory the run keeps its files in: the one asked for, or the engine's default.
std::filesystem::path DataDirectory(const HostOptions& options) {
    if (!options.dataDirectory.empty())
        engine::Application::persistentDataPath(options.dataDirectory);
    return engine::Application::persistentDataPath();
}

// The game's scene configuration; the settings must have it, with a main file.
const SceneData& GameSceneConfiguration(const SettingsAsset& settings) {
    for (const SceneData& configuration : settings.SceneData) {
        if (configuration.SceneName != SceneNameConstants::GameSceneName)
            continue;
        for (const SceneFile& file : configuration.SceneFiles)
            if (file.IsMain)
                return configuration;
    }
    throw std::runtime_error(std::string("the settings name no scene configuration \"") +
                             SceneNameConstants::GameSceneName + "\" with a main file");
}

std::string MainFile(const SceneData& configuration) {
    for (const SceneFile& file : configuration.SceneFiles)
        if (file.IsMain)
            return file.SceneFileName;
    return {};
}

}  // namespace

GameHost::GameHost(const HostOptions& options, std::ostream* out,
                   const std::function<void(SettingsAsset&)>& adjust)
    : _engine(MakeEngineSettings(options)),
      _settings(LoadSettings(options.assetsFolder / "settings.json")),
      _input(options.assetsFolder / kInputMapsFile, options.input),
      _advertising(_engine.clock(), options.advertisementSeconds),
      _analytics(DataDirectory(options) / "Analytics.jsonl") {
    if (adjust)
        adjust(_settings);
    _gameSceneFile = MainFile(GameSceneConfiguration(_settings));
    if (options.seed)
        engine::Random::instance().Seed(*options.seed);
    CreateDataDirectory(engine::Application::persistentDataPath());
    binding::RegisterBindingComponents(_engine.componentTypes());
    tween::RegisterTweenComponents(_engine.componentTypes());
    tween::TweenRunner::Install(_engine);
    RegisterScreenBindings(_engine.componentTypes());
    RegisterViewScripts(_engine.componentTypes());
    RegisterCrowdScripts(_engine.componentTypes());
    RegisterMatchScripts(_engine.componentTypes());
    RegisterCameraScripts(_engine.componentTypes());
    RegisterSceneScripts(_engine.componentTypes());
    RegisterSceneInstallers(_engine.componentTypes());
    engine::Scene& loading =
        _engine.scenes().LoadScene(SceneNameConstants::LoadingSceneName);  // for the whole run
    _engine.scenes().OnSceneLoaded([this](engine::Scene& scene) { OnSceneLoaded(scene); });
    _engine.scenes().OnSceneUnloading([this](engine::Scene& scene) { OnSceneUnloading(scene); });

    InstallApplication(_application,
                       Platform{_engine, _input.manager(), _scheduler, _advertising, _analytics}, _settings);
    _application.Build();
    _loadingScene = BuildSceneContainer(_application, loading, {&loading});
    _loadingScene->Start();
    EnsurePlayerName();
    auto bus = _application.Resolve<signals::SignalBus>();
    _menu = std::make_unique<MenuStandIn>(*bus, _scheduler);
    if (out) {
        bus->Declare<PlayerKilledSignal>();  // the game scene declares it again when it comes
        _printer = std::make_unique<MatchPrinter>(Contexts::sharedInstance(), *bus, *out);
        _screens = std::make_unique<engine::ScreenTextView>(
            _engine, [out](std::string_view line) { *out << line << '\n'; });
    }

    _engine.AddHook(engine::FramePhase::Input, [this] {
        const float now = _engine.clock().time();
        _input.Update(_firstMatchStart ? now - *_firstMatchStart : 0.0);
    });
    _engine.AddHook(engine::FramePhase::Update, [this] {
        _application.Tick();  // the input controller fires the frame's actions before the runner runs
        _loadingScene->Tick();
        if (_gameScene)
            _gameScene->Tick();
        if (_printer && _matchUnderWay)
            _printer->Update(_engine.clock().time() - _matchStartTime);
        if (_menu->matchOver() || !_gameSceneError.empty())
            _engine.Quit();
    });
    _engine.AddHook(engine::FramePhase::Scheduler, [this] { _scheduler.Step(_engine.clock().deltaTime()); });
    _application.Start();  // the game scene is asked for, once the loading scene's container is there
}

GameHost::~GameHost() {
    _screens.reset();
    _printer.reset();
    _menu.reset();
    _gameScene.reset();
    // The scenes' objects go while the scheduler and the application's objects they may hold still
    // live; then the application's container.
    _engine.scenes().OnSceneLoaded({});
    _engine.scenes().OnSceneUnloading({});
    _engine.scenes().UnloadAll();
    _loadingScene->Dispose();
    _application.Dispose();
}

// The shell asks a new player for a name before the first match; a headless run has nobody to ask.
void GameHost::EnsurePlayerName() {
    auto profile = _application.Resolve<PlayerStateController>();
    if (profile->PlayerState()->Name().empty())
        profile->OnPlayerCreated({kDefaultPlayerName});
}

// The game scene's container is built while the scene change is still under way, so that its
// objects hear the change complete.
void GameHost::OnSceneLoaded(engine::Scene& scene) {
    if (scene.name() != _gameSceneFile || _gameScene)
        return;
    try {
        std::vector<const engine::Scene*> files;  // the configuration's files, the screens' before the city
        for (const SceneFile& file : GameSceneConfiguration(_settings).SceneFiles)
            if (const engine::Scene* loaded = _engine.scenes().GetSceneByName(file.SceneFileName))
                files.push_back(loaded);
        auto container = BuildSceneContainer(_application, scene, files);
        container->Start();
        _gameScene = std::move(container);
        _gameSceneObjects = &scene;
    } catch (const std::exception& error) {
        _gameSceneError = error.what();
        throw;
    }
}

void GameHost::OnSceneUnloading(engine::Scene& scene) {
    if (&scene != _gameSceneObjects)
        return;
    _gameScene.reset();
    _gameSceneObjects = nullptr;
}

void GameHost::ThrowIfTheGameSceneFailed() const {
    if (!_gameSceneError.empty())
        throw std::runtime_error("the game scene cannot be set up: " + _gameSceneError);
}

bool GameHost::MatchRunning() {
    return Contexts::sharedInstance().game().isStartGame() && !_menu->matchOver();
}

void GameHost::StartMatch() {
    _matchUnderWay = false;
    if (_matchPlayed)
        _menu->Continue();
    const float giveUpAt = _engine.clock().time() + kStartTimeoutSeconds;
    while (!MatchRunning()) {
        ThrowIfTheGameSceneFailed();
        if (_engine.clock().time() > giveUpAt)
            throw std::runtime_error("no match started: the game scene did not load (see the errors above)");
        _engine.RunFrame();
    }
    _matchPlayed = true;
    _matchUnderWay = true;
    _matchStartTime = _engine.clock().time();
    if (!_firstMatchStart)
        _firstMatchStart = _matchStartTime;
}

void GameHost::PlayMatch(int number, int count) {
    if (_printer)
        _printer->BeginMatch(number, count);
    StartMatch();
    _engine.Run();
    ThrowIfTheGameSceneFailed();
    if (_printer)
        _printer->PrintRanking(_menu->ranking());
}

const std::vector<PlayerData>& GameHost::ranking() const {
    return _menu->ranking();
}

}  // namespace crowd
