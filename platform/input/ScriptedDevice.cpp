/*
 * Turns a JSON script into checked events and plays them back as device input. Parsing validates
 * and sorts the steps; the constructor splits them into timed steps and reactions grouped by map
 * category. Each Write plays what has come due, then reports the held keys, stick position and
 * typed text to the element states. Clicks bypass those states and wait for TakeClicks, so a
 * caller collects a frame's clicks after its Write.
 */
#include "platform/input/ScriptedDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/input/JsonReader.h"

namespace input {
namespace {

using Json = nlohmann::json;

// The range test is negated as a whole so that NaN, which fails both comparisons, is rejected too.
float StickValue(const JsonReader& reader, const Json& stick, const std::string& path, const char* key) {
    double value = reader.Number(stick, path, key);
    if (!(value >= -1.0 && value <= 1.0))
        reader.Fail(path + "." + key, "must be from -1 to 1");
    return static_cast<float>(value);
}

ScriptEvent ReadEvent(const JsonReader& reader, const Json& entry, const std::string& path) {
    ScriptEvent event;
    event.at = reader.Number(entry, path, "at");
    if (!(event.at >= 0.0 && std::isfinite(event.at)))
        reader.Fail(path + ".at", "must be 0 or more");
    if (entry.contains("on")) {
        event.on = reader.String(entry, path, "on");
        // An empty `on` is how the device recognises a timed step, so an empty name in the script
        // would silently change the step's meaning.
        if (event.on.empty())
            reader.Fail(path + ".on", "must name a map category");
    }
    if (entry.contains("once")) {
        if (!entry["once"].is_boolean())
            reader.Fail(path + ".once", "must be true or false");
        event.once = entry["once"].get<bool>();
    }
    const bool press = entry.contains("press");
    const bool type = entry.contains("type");
    const bool click = entry.contains("click");
    // Exactly one action per step. This also guarantees that the last branch below finds "stick",
    // since operator[] on a const JSON object requires the key to exist.
    if (int(press) + int(type) + int(click) + int(entry.contains("stick")) != 1)
        reader.Fail(path, R"(must have one of "press", "stick", "type" and "click")");
    if (click) {
        event.kind = ScriptEvent::Kind::Click;
        event.text = reader.String(entry, path, "click");
        if (event.text.empty())
            reader.Fail(path + ".click", "must name a button's object");
    } else if (type) {
        event.kind = ScriptEvent::Kind::Type;
        event.text = reader.String(entry, path, "type");
        for (char c : event.text) {
            // The cast keeps the bytes of UTF-8 characters, negative where char is signed, from
            // passing as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                reader.Fail(path + ".type", "holds a control character");
        }
    } else if (press) {
        const std::string key = reader.String(entry, path, "press");
        auto keys = KeyNames();
        auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end())
            reader.Fail(path + ".press", "\"" + key + "\" is not a key");
        event.key = static_cast<int>(found - keys.begin());
        if (entry.contains("hold")) {
            event.hold = reader.Number(entry, path, "hold");
            if (!(event.hold >= 0.0 && std::isfinite(event.hold)))
                reader.Fail(path + ".hold", "must be 0 or more");
        }
    } else {
        event.kind = ScriptEvent::Kind::Stick;
        const Json& stick = entry["stick"];
        event.h = StickValue(reader, stick, path + ".stick", "h");
        event.v = StickValue(reader, stick, path + ".stick", "v");
    }
    return event;
}

}  // namespace

std::vector<ScriptEvent> ParseInputScript(const Json& document, const std::string& fileName) {
    JsonReader reader(fileName);
    const Json& entries = reader.Array(document, "", "events");
    std::vector<ScriptEvent> events;
    for (std::size_t i = 0; i < entries.size(); ++i)
        events.push_back(ReadEvent(reader, entries[i], Item("events", i)));
    // Playback stops at the first step that is not yet due, so an unsorted list would hold back
    // earlier steps behind later ones.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return events;
}

std::vector<ScriptEvent> LoadInputScript(const std::filesystem::path& file) {
    return ParseInputScript(JsonReader::ReadFile(file), file.string());
}

// The events must already be in time order, as ParseInputScript returns them; splitting keeps that
// order within each list. A release time of -1 lies before the script's start, so no key begins
// held.
ScriptedDevice::ScriptedDevice(std::vector<ScriptEvent> events, CategoryTest categoryEnabled)
    : _categoryEnabled(std::move(categoryEnabled)),
      _releaseAt(KeyNames().size(), -1.0),
      _pressedNow(KeyNames().size()) {
    for (ScriptEvent& event : events) {
        if (event.on.empty()) {
            _events.push_back(std::move(event));
            continue;
        }
        auto reaction = std::find_if(_reactions.begin(), _reactions.end(),
                                     [&](const Reaction& r) { return r.category == event.on; });
        if (reaction == _reactions.end())
            reaction = _reactions.insert(_reactions.end(), Reaction{event.on, {}, {}});
        // `events` and `played` grow together, because React uses one index for both.
        reaction->events.push_back(std::move(event));
        reaction->played.push_back(0);
    }
}

std::vector<std::string> ScriptedDevice::TakeClicks() {
    std::vector<std::string> clicks;
    clicks.swap(_clicks);
    return clicks;
}

void ScriptedDevice::React(Reaction& reaction, double time) {
    const bool enabled = _categoryEnabled && _categoryEnabled(reaction.category);
    if (enabled && !reaction.enabled) {
        reaction.since = time;
        reaction.next = 0;
    }
    reaction.enabled = enabled;
    if (!enabled)
        return;
    for (; reaction.next < reaction.events.size() &&
           reaction.since + reaction.events[reaction.next].at <= time + kTimeTolerance;
         ++reaction.next) {
        const ScriptEvent& event = reaction.events[reaction.next];
        // `played` survives a restart, unlike `next`, so a `once` step is passed over in later
        // phases.
        if (event.once && reaction.played[reaction.next])
            continue;
        reaction.played[reaction.next] = 1;
        Play(event, time);
    }
}

void ScriptedDevice::Write(double now, ElementStates& states) {
    if (_start < 0.0)
        _start = now;
    const double time = now - _start;
    // Adding 0.1 ten times gives slightly less than 1.0; without the tolerance a step at 1.0 would
    // slip to the next frame.
    for (; _next < _events.size() && _events[_next].at <= time + kTimeTolerance; ++_next)
        Play(_events[_next], time);
    // Reactions run before the key loop so that their presses count in this same frame.
    for (Reaction& reaction : _reactions)
        React(reaction, time);
    for (std::size_t key = 0; key < _releaseAt.size(); ++key) {
        // The mark gives a press with no hold its one frame. Pressed at 3.0 with a hold of 1.5, a
        // key stays down in frames before 4.5.
        if (_pressedNow[key] || time < _releaseAt[key] - kTimeTolerance)
            states.Press(static_cast<int>(key));  // a key's code is its element index
        _pressedNow[key] = 0;
    }
    // The stick is written each frame, moved or not, which is how it keeps its position.
    states.SetAnalog(kStickXElement, _h);
    states.SetAnalog(kStickYElement, _v);
    states.AppendTypedText(_typed);
    _typed.clear();
}

void ScriptedDevice::Play(const ScriptEvent& event, double time) {
    if (event.kind == ScriptEvent::Kind::Type) {
        _typed += event.text;
        return;
    }
    if (event.kind == ScriptEvent::Kind::Click) {
        _clicks.push_back(event.text);
        return;
    }
    if (event.kind == ScriptEvent::Kind::Stick) {
        _h = event.h;
        _v = event.v;
        return;
    }
    auto key = static_cast<std::size_t>(event.key);
    const std::string_view name = KeyNames()[key];
    if (name == "Enter" || name == "Backspace")  // the edit keys type as on a keyboard
        _typed.push_back(name == "Enter" ? '\n' : '\b');
    _pressedNow[key] = 1;
    // A shorter second press can't cut a hold short: held until 4.5 and pressed at 4.0 for 0.2,
    // the key still releases at 4.5.
    _releaseAt[key] = std::max(_releaseAt[key], time + event.hold);
}

}  // namespace input
