#pragma once

#include <functional>
#include <vector>

#include "platform/input/Elements.h"
#include "platform/input/InputConfig.h"

namespace input {

// A virtual controller whose axis values come from the game: once per frame the axis-update
// callback is asked for each axis by its index, and the answer becomes the axis element's value.
class CustomController {
public:
    using AxisUpdate = std::function<float(int index)>;

    explicit CustomController(const CustomControllerData& data) : _data(data) {}

    int id() const { return _data.id; }
    int AxisCount() const { return static_cast<int>(_data.axes.size()); }
    const CustomAxisData& GetAxis(int index) const { return _data.axes.at(static_cast<std::size_t>(index)); }

    void SetAxisUpdateCallback(AxisUpdate callback) { _axisUpdate = std::move(callback); }

    void Write(ElementStates& states) const;

private:
    const CustomControllerData& _data;
    AxisUpdate _axisUpdate;
};

}  // namespace input
