#include "app/GameHost.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/MatchPrinter.h"
#include "app/MatchProgress.h"
#include "game/gameplay/scripts/MatchScripts.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CrowdScripts.h"
#include "game/gameplay/views/ViewScripts.h"
#include "game/shell/profile/LocalStorage.h"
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
#include "platform/engine/ui/Button.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenRunner.h"

namespace crowd {
namespace {

// In a run at full speed, what has not happened after this many seconds of game time never will.
constexpr float kWaitTimeoutSeconds = 60.0f;
// A run ends this long after the player left the last end screens.
constexpr float kAfterContinueSeconds = 1.0f;
constexpr const char* kInputMapsFile = "input/InputMaps.json";

engine::EngineSettings MakeEngineSettings(const HostOptions& options) {
    engine::EngineSettings settings;
    settings.assetsFolder = options.assetsFolder;
    settings.clock.realTime = options.realTime;
    settings.paced = options.paced;
    settings.wallClockRate = engine::WallClockRateFromEnvironment();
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
      _scheduler([&clock = _engine.clock()] { return std::int64_t{clock.frameCount()}; }),
      _advertising(_engine.clock(), options.advertisementSeconds),
      _analytics(DataDirectory(options) / "Analytics.jsonl") {
    if (adjust)
        adjust(_settings);
    _gameSceneFile = MainFile(GameSceneConfiguration(_settings));
    if (options.seed)
        engine::Random::instance().Seed(*options.seed);
    CreateDataDirectory(engine::Application::persistentDataPath());
    LocalStorage::StorageImpl(nullptr);  // the preferences of this run's data folder, read when first used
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
    _fullSpeed = !options.realTime && !options.paced;
    _input.OnClick([this](const std::string& path) { Click(path); });

    InstallApplication(_application,
                       Platform{_engine, _input.manager(), _scheduler, _advertising, _analytics}, _settings);
    _application.Build();
    _loadingScene = BuildSceneContainer(_application, loading, {&loading});
    _loadingScene->Start();
    auto bus = _application.Resolve<signals::SignalBus>();
    _matches = std::make_unique<MatchProgress>(*bus);
    // The keys' hints are written before anything shows the frame.
    _engine.AddHook(
        engine::FramePhase::Present, [this] { _input.screenKeys().ShowHints(); }, "the screens' key hints");
    if (out) {
        bus->Declare<PlayerKilledSignal>();  // the game scene declares it again when it comes
        _printer = std::make_unique<MatchPrinter>(Contexts::sharedInstance(), *bus, *out);
        _screens = std::make_unique<engine::ScreenTextView>(
            _engine, [out](std::string_view line) { *out << line << '\n'; });
    }

    _engine.AddHook(
        engine::FramePhase::Input, [this] { _input.Update(_engine.clock().time()); }, "the game's input");
    _engine.AddHook(
        engine::FramePhase::Update,
        [this] {
            _application.Tick();  // the input controller fires the frame's actions before the runner runs
            _loadingScene->Tick();
            if (_gameScene)
                _gameScene->Tick();
            if (_matches->started() != _matchesSeen) {
                _matchesSeen = _matches->started();
                _matchStartTime = _engine.clock().time();
                if (_printer)
                    _printer->BeginMatch(_matchNumber, _matchCount);
            }
            if (_printer && _matches->running())
                _printer->Update(_engine.clock().time() - _matchStartTime);
            if ((_until && _until()) || !_gameSceneError.empty())
                _engine.Quit();
        },
        "the game's containers (the application, the loading scene and the game scene)");
    _engine.AddHook(
        engine::FramePhase::Scheduler, [this] { _scheduler.Step(_engine.clock().deltaTime()); },
        "the game's routines");
    _application.Start();  // the game scene is asked for, once the loading scene's container is there
}

GameHost::~GameHost() {
    _screens.reset();
    _printer.reset();
    _matches.reset();
    _gameScene.reset();
    // The scenes' objects go while the scheduler and the application's objects they may hold still
    // live; then the application's container.
    _engine.scenes().OnSceneLoaded({});
    _engine.scenes().OnSceneUnloading({});
    _engine.scenes().UnloadAll();
    _loadingScene->Dispose();
    _application.Dispose();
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

void GameHost::RunUntil(const std::function<bool()>& done, const char* what) {
    const float giveUpAt = _engine.clock().time() + kWaitTimeoutSeconds;
    const auto timedOut = [this, giveUpAt, what] {
        return what != nullptr && _fullSpeed && _engine.clock().time() > giveUpAt;
    };
    if (!done()) {
        _until = [&] { return done() || timedOut(); };
        _engine.Run();
        _until = {};
    }
    ThrowIfTheGameSceneFailed();
    if (!done() && timedOut())
        throw std::runtime_error(std::string("the run waited a minute in vain for ") + what);
}

// A script's click on a screen button: the first button at the path among the loaded scenes, while
// it shows.
void GameHost::Click(const std::string& path) {
    const engine::SceneManager& scenes = _engine.scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i) {
        const engine::SceneObject* object = scenes.scene(i).Find(path);
        const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr)
            continue;
        if (object->activeInHierarchy())
            button->Click();
        return;
    }
    engine::Console::Error("No button to click at " + path);
}

bool GameHost::StartMatch() {
    const int next = _matches->started() + 1;
    RunUntil([this, next] { return _matches->started() >= next; }, "a match to start");
    return _matches->started() >= next;
}

void GameHost::PlayMatch(int number, std::optional<int> count) {
    _matchNumber = number;
    _matchCount = count;
    if (StartMatch())  // a run stopped before the match began has nothing more to play
        FinishMatch();
}

void GameHost::PlayMatches(std::optional<int> count, const std::function<bool()>& stopped) {
    for (int match = 1; (!count || match <= *count) && !stopped(); ++match)
        PlayMatch(match, count);
    if (!stopped())
        LeaveResults();
}

void GameHost::FinishMatch() {
    const int match = _matches->started();
    RunUntil([this, match] { return _matches->finished() >= match; }, nullptr);
    if (_printer && _matches->finished() >= match)  // a stopped run ends with no ranking of its own
        _printer->PrintRanking(_matches->ranking());
}

void GameHost::LeaveResults() {
    RunUntil([this] { return _matches->left() >= _matches->finished(); }, "the end screens to be left");
    // What the continue sets off (the start menu, an advertisement) still shows.
    const float until = _engine.clock().time() + kAfterContinueSeconds;
    RunUntil([this, until] { return _engine.clock().time() >= until; }, nullptr);
}

const std::vector<PlayerData>& GameHost::ranking() const {
    return _matches->ranking();
}

}  // namespace crowd
