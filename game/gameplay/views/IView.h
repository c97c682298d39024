#pragma once

namespace crowd {

class Contexts;
class GameEntity;

// A scene script that binds its scene object to a Game entity.
class IView {
public:
    virtual ~IView() = default;

    // Puts the object's parts into `entity`.
    virtual void InitView(Contexts& contexts, GameEntity& entity) = 0;
    virtual void DeinitView() = 0;
};

}  // namespace crowd
