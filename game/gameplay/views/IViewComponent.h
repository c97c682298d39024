#pragma once

namespace crowd {

class Contexts;
class GameEntity;

// A scene script that puts one engine part, or one authored value, into an entity.
class IViewComponent {
public:
    virtual ~IViewComponent() = default;

    virtual void Initialize(Contexts& contexts, GameEntity& entity) = 0;
};

}  // namespace crowd
