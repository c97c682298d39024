#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/services/IRandomService.h"
#include "game/shell/services/ITimeService.h"

namespace crowd::test_support {

// A clock set by hand: write the fields, or step whole frames with Advance.
class FakeTimeService final : public ITimeService {
public:
    // One frame of `seconds`: the frame times become `seconds`, the frame count and the time grow.
    void Advance(float seconds) {
        deltaTime = seconds;
        smoothedDeltaTime = seconds;
        ++tick;
        time += seconds;
    }

    float DeltaTime() const override { return deltaTime; }
    float FixedDeltaTime() const override { return fixedDeltaTime; }
    float SmoothedDeltaTime() const override { return smoothedDeltaTime; }
    int Tick() const override { return tick; }
    float Time() const override { return time; }

    float deltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float smoothedDeltaTime = 0.0f;
    int tick = 0;
    float time = 0.0f;
};

// Answers each operation with the next value of its script and records the ranges it was asked
// for. A call with an empty script, or a scripted value outside the requested range, raises
// std::logic_error, so that a test never runs on a value it did not choose.
class ScriptedRandomService final : public IRandomService {
public:
    float Range(float from, float toExclusive) override {
        floatRanges.emplace_back(from, toExclusive);
        const float value = Next(floats, "Range(float, float)");
        const bool inside = from <= toExclusive ? from <= value && value <= toExclusive
                                                : toExclusive <= value && value <= from;
        if (!inside)
            throw std::logic_error("ScriptedRandomService: scripted float outside the range");
        return value;
    }

    int Range(int from, int toExclusive) override {
        intRanges.emplace_back(from, toExclusive);
        const int value = Next(ints, "Range(int, int)");
        const bool inside = toExclusive <= from ? value == from : from <= value && value < toExclusive;
        if (!inside)
            throw std::logic_error("ScriptedRandomService: scripted int outside the range");
        return value;
    }

    engine::Vector3 InsideUnitSphere() override { return Next(spherePoints, "InsideUnitSphere()"); }
    engine::Vector2 InsideUnitCircle() override { return Next(circlePoints, "InsideUnitCircle()"); }

    std::deque<float> floats;
    std::deque<int> ints;
    std::deque<engine::Vector3> spherePoints;
    std::deque<engine::Vector2> circlePoints;

    std::vector<std::pair<float, float>> floatRanges;
    std::vector<std::pair<int, int>> intRanges;

private:
    template <class T>
    static T Next(std::deque<T>& script, const char* operation) {
        if (script.empty())
            throw std::logic_error(std::string("ScriptedRandomService: nothing scripted for ") + operation);
        T value = script.front();
        script.pop_front();
        return value;
    }
};

}  // namespace crowd::test_support
