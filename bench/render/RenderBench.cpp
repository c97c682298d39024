// One drawn frame, offscreen: the scene with every character in view, and the screens over it.
#define CROWD_COUNT_ALLOCATIONS
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/ImageTarget.h"
#include "platform/render/InterfaceRenderer.h"
#include "platform/render/SceneRenderer.h"

namespace {

constexpr int kScreens = 7;  // start, skins, name form, loading, in-match, results, killed
// Shared by the name tags, which index it with i < 8, and by the text lines of a screen, which use
// the first six.
const std::array<std::string, 8> kNames = {"Player", "Ann",   "Bilal", "Dmitri",
                                           "Mateo",  "Sofia", "Yuki",  "Zoe"};

// The city at its camera's farthest pull-back, every character inside the picture.
class BenchScene {
public:
    // Builds everything once, so that the benchmark times drawing alone. The screens are optional,
    // which lets the scene be measured without them.
    explicit BenchScene(int characters, bool screens) : scene(engine.scenes().CreateScene("Bench")) {
        engine::SceneObject& camera = scene.CreateObject("Camera");
        // Looks straight down from 40 units up. Half of the 80 degree angle reaches 40 * tan(40°),
        // about 33.6 units, from the centre, just past the 33 units that the characters spread
        // along z.
        camera.transform().SetPositionAndRotation({0.0f, 40.0f, 0.0f}, engine::Euler(90.0f, 0.0f, 0.0f));
        camera.AddComponent<engine::Camera>().fieldOfView(80.0f);
        engine::SceneObject& streets = scene.CreateObject("Streets");
        // The 180 unit square reaches 90 from the centre. The outermost blocks are centred at 68
        // and reach 80, so streets also run round the outside; between blocks 34 - 24 = 10 units
        // stay free.
        streets.AddComponent<engine::NavigationArea>().size({180.0f, 0.0f, 180.0f});
        streets.AddComponent<engine::Renderer>().sharedMaterial(&Colour({0.32f, 0.33f, 0.36f, 1.0f}));
        for (int x = -2; x <= 2; ++x) {
            for (int z = -2; z <= 2; ++z) {
                engine::SceneObject& block = scene.CreateObject("Block");
                block.transform().position({x * 34.0f, 0.0f, z * 34.0f});
                block.AddComponent<engine::NavigationObstacle>().size({24.0f, 12.0f, 24.0f});
                block.AddComponent<engine::Renderer>().sharedMaterial(&Colour({0.78f, 0.74f, 0.68f, 1.0f}));
            }
        }
        // A fixed start value gives each run the same crowd. The unsigned product wraps round by
        // definition, so the sequence is the same everywhere.
        std::uint32_t random = 12345;
        auto next = [&random](float range) {
            random = random * 1664525u + 1013904223u;
            // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1;
            // shifted and scaled, a range of 38 gives -19 up to just under 19.
            return (static_cast<float>(random >> 8) / 16777216.0f - 0.5f) * range;
        };
        // Nine shared materials, from (0, 0.5, 1) to (0.8, 0.5, 0.2). The count must match the `%
        // 9` that picks one for each character.
        for (int i = 0; i < 9; ++i)
            _crowdColours.push_back(&Colour({0.1f * i, 0.5f, 1.0f - 0.1f * i, 1.0f}));
        for (int i = 0; i < characters; ++i) {
            engine::SceneObject& character = scene.CreateObject("Character");
            // Values in braces are evaluated left to right, so x is always drawn before z and the
            // layout stays repeatable.
            character.transform().position({next(38.0f), 0.0f, next(66.0f)});
            character.transform().localScale(i < 8 ? 2.5f : 1.0f);
            // The renderer sits on a child, which takes its place and size from the character
            // above it.
            engine::SceneObject& body = scene.CreateObject("Body", &character);
            body.AddComponent<engine::Renderer>().sharedMaterial(
                _crowdColours[static_cast<std::size_t>(i) % 9]);
            // Only the first eight, the enlarged ones, get a name tag, with the same 2.5 as their
            // scale; the last field is true for the first of them alone.
            if (i < 8)
                names.push_back(
                    {character.transform().position(), 2.5f, kNames[static_cast<std::size_t>(i)], i == 0});
        }
        if (screens) {
            for (int i = 0; i < kScreens; ++i)
                AddScreen(i);
        }
    }

    // Must stay declared before `scene`: members are initialised in this order, and the scene is
    // created through the engine.
    engine::Engine engine;
    engine::Scene& scene;
    std::vector<render::NameTag> names;

private:
    // Makes a new material on each call and keeps it for the life of the bench. Each is allocated
    // on its own, so the references handed out stay valid when the vector grows. The shader must
    // exist, as the result of Find is dereferenced at once.
    engine::Material& Colour(const engine::Color& color) {
        _materials.push_back(std::make_unique<engine::Material>("Bench", *engine::Shader::Find("Diffuse")));
        _materials.back()->color(color);
        return *_materials.back();
    }

    // Places a child relative to its parent and returns it, so that the caller can attach the
    // component that gives the part its content.
    engine::SceneObject& Part(engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size) {
        engine::SceneObject& part = scene.CreateObject("Part", &parent);
        part.transform().localPosition({at.x, at.y, 0.0f});
        part.AddComponent<engine::RectTransform>().size(size);
        return part;
    }

    // A screen the size of the game's: a backdrop, a title, six lines of text, a field, two buttons.
    void AddScreen(int index) {
        engine::SceneObject& root = scene.CreateObject("Screen");
        // Each screen gets its own order, 0 to 6, so their stacking is defined although they cover
        // the same area.
        root.AddComponent<engine::Canvas>().sortingOrder(index);
        // Twice the 540 x 960 picture in both directions, so the proportions match.
        root.AddComponent<engine::RectTransform>().size({1080.0f, 1920.0f});
        root.AddComponent<engine::CanvasGroup>().alpha(0.9f);
        Part(root, {0.0f, 600.0f}, {900.0f, 500.0f}).AddComponent<engine::Image>().sprite({"Panel"});
        auto& title = Part(root, {0.0f, 780.0f}, {800.0f, 120.0f}).AddComponent<engine::TextLabel>();
        title.text("Screen " + std::to_string(index));
        // The lines step down by 70 from 660 to 310; at 60 high they leave a gap of 10.
        for (int line = 0; line < 6; ++line) {
            auto& label =
                Part(root, {0.0f, 660.0f - line * 70.0f}, {800.0f, 60.0f}).AddComponent<engine::TextLabel>();
            label.text(kNames[static_cast<std::size_t>(line)] + "  " + std::to_string(line * 17));
        }
        Part(root, {0.0f, -300.0f}, {700.0f, 100.0f}).AddComponent<engine::TextInputField>().text("Player");
        for (int button = 0; button < 2; ++button) {
            // Centres at -250 and 250 with a width of 400 leave 100 units between the two buttons.
            engine::SceneObject& part = Part(root, {-250.0f + button * 500.0f, -700.0f}, {400.0f, 140.0f});
            part.AddComponent<engine::Button>().action("StartGame");
            // The caption is a component of the button's own object, not a further child.
            part.AddComponent<engine::TextLabel>().text(button == 0 ? "Play" : "Skins");
        }
    }

    std::vector<std::unique_ptr<engine::Material>> _materials;
    std::vector<engine::Material*> _crowdColours;
};

void BM_DrawnFrame(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)), state.range(1) != 0);
    render::FontLibrary fonts;
    // The target is built on the image and the fonts, so both are declared before it and outlive
    // it.
    render::Image image(540, 960);
    render::ImageTarget target(image, fonts);
    render::SceneRenderer scene;
    render::InterfaceRenderer interface;
    auto frame = [&] {
        // The scene goes first, because the screens are drawn over it into the same image.
        scene.Draw(target, bench.names);
        interface.Draw(target);
    };
    frame();  // warm: glyphs rasterised, lists grown
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        frame();
        // Marks the pixels as used, so the compiler cannot drop the drawing as work without a
        // result.
        benchmark::DoNotOptimize(image.data());
    }
    // Already divided by the iterations here, so the counter is a plain one without an averaging
    // flag.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
// The two runs with 2000 characters differ only in the screens, so their difference is the cost of
// the interface; the others show how the scene's cost grows with the crowd.
BENCHMARK(BM_DrawnFrame)
    ->ArgNames({"characters", "screens"})
    ->Args({500, 0})
    ->Args({2000, 0})
    ->Args({10000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
