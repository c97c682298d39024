#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "app/ViewOptions.h"
#include "platform/input/KeysText.h"

namespace crowd {
namespace {

// Played without a window when no other input is asked for: the player's crowd takes a tour of the
// city's streets.
const std::filesystem::path kDefaultRun = "input/DefaultRun.json";
const std::filesystem::path kInputMaps = "input/InputMaps.json";

bool IsWholeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// `text`, a whole number, as a T; none when it does not fit.
template <class T>
std::optional<T> NumberOf(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The validators return what is wrong with the text, or nothing when it is fine; CLI11 puts the
// option's name in front.
std::string CheckMatchCount(const std::string& text) {
    constexpr const char* kAtLeastOne = "at least one match is needed, e.g. --matches 1";
    if (text.starts_with('-'))
        return kAtLeastOne;
    if (!IsWholeNumber(text))
        return "\"" + text + "\" is not a number of matches, e.g. --matches 3";
    const std::optional<int> count = NumberOf<int>(text);
    if (!count)
        return "at most " + std::to_string(std::numeric_limits<int>::max()) + " matches can be played";
    return *count == 0 ? kAtLeastOne : std::string();
}

std::string CheckSeed(const std::string& text) {
    const std::string range =
        "; use a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
    if (text.starts_with('-'))
        return "a seed cannot be negative" + range;
    if (!IsWholeNumber(text))
        return "\"" + text + "\" is not a seed" + range;
    if (!NumberOf<std::uint64_t>(text))
        return "the seed " + text + " is too big" + range;
    return {};
}

std::string CheckFolderName(const std::string& text) {
    return text.empty() ? "the folder name is empty; leave --data-dir out for the default folder" : "";
}

// The keys of the game's input maps, for the help; a help without them when the maps cannot be read.
std::string KeysHelp(const std::filesystem::path& inputMaps) {
    try {
        return "Keys (from " + inputMaps.string() + "; Ctrl+Q quits, a click presses a button):\n" +
               input::DescribeKeys(input::LoadInputConfig(inputMaps));
    } catch (const input::InputDataError& error) {
        return std::string("Keys: ") + error.what() + "\n";
    }
}

std::uint64_t DrawSeed() {
    std::random_device device;
    const std::uint64_t high = device();
    return (high << 32) | device();
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const CommandLineDefaults& defaults,
                                   std::ostream& out, std::ostream& err) {
    CLI::App cli{"crowd: plays whole crowd matches on the demo city, in a window or headless"};
    cli.footer([inputMaps = defaults.assetsFolder / kInputMaps] { return KeysHelp(inputMaps); });
    RunOptions run;
    run.host.assetsFolder = defaults.assetsFolder;
    const std::filesystem::path defaultRun = defaults.assetsFolder / kDefaultRun;
    std::uint64_t seed = 0;
    bool realTime = false;
    bool noSave = false;
    std::filesystem::path inputScript;
    int matches = 1;

    auto* matchesOption =
        cli.add_option("-n,--matches", matches,
                       "Number of matches to play (default: in a window or with --play, match after match "
                       "until the player quits; otherwise 1)")
            ->type_name("COUNT")
            ->check(CLI::Validator(CheckMatchCount, ""));
    auto* seedOption = cli.add_option("-s,--seed", seed,
                                      "Seed of the random generator; the same seed plays the same matches "
                                      "(default: drawn at random, and printed)")
                           ->type_name("NUMBER")
                           ->check(CLI::Validator(CheckSeed, ""));
    cli.add_flag("--real-time", realTime,
                 "Run frames at wall-clock pace (default: fixed step, as fast as possible)");
    cli.add_option(
           "-d,--data-dir", run.host.dataDirectory,
           "Folder of the player's files, made when missing (default: " + defaults.dataFolder.string() + ")")
        ->type_name("FOLDER")
        ->check(CLI::Validator(CheckFolderName, ""));
    cli.add_flag("--no-save", noSave,
                 "Play without saving: the data folder stays as it is (for a second run on a folder in use)");
    auto* playFlag = cli.add_flag(
        "--play", run.keyboard,
        "Steer the crowd with the arrow keys or WASD (in the window, or drawn in this terminal without one; "
        "Ctrl+Q ends the run)");
    auto* inputOption =
        cli.add_option("--input", inputScript,
                       "Play the input script FILE (default without a window: " + defaultRun.string() + ")")
            ->type_name("FILE")
            ->check(CLI::Validator(CLI::ExistingFile).description(""))
            ->excludes(playFlag);
    ViewOptions view;
    view.AddTo(cli);
    try {
        cli.parse(argc, argv);
        run.screenshots = view.Screenshots();
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, cli.exit(error, out, err)};
    }

    run.seedDrawn = !*seedOption;
    run.host.seed = run.seedDrawn ? DrawSeed() : seed;
    run.save = !noSave;
    if (run.host.dataDirectory.empty())
        run.host.dataDirectory = defaults.dataFolder;
    run.window = view.OpensWindow();
    // A person goes on playing, as on a phone; a script's run keeps its length.
    const bool personPlays = run.window || run.keyboard;
    run.matches = *matchesOption || !personPlays ? std::optional<int>(matches) : std::nullopt;
    if (run.window) {
        // The window's keys, mouse and touches steer, at the pace of the clock; a script may add to them.
        run.keyboard = false;
        run.host.paced = !realTime;
        run.host.realTime = realTime;
        if (*inputOption)
            run.host.input = {InputSource::Kind::Script, inputScript};
    } else if (run.keyboard) {
        run.host.realTime = true;  // a person plays at the pace of the clock
        run.host.input.kind = InputSource::Kind::Keyboard;
    } else {
        run.host.realTime = realTime;
        run.host.input = {InputSource::Kind::Script, *inputOption ? inputScript : defaultRun};
    }
    return {std::move(run), 0};
}

}  // namespace crowd
