#pragma once

#include <functional>
#include <utility>

#include "platform/engine/navigation/PathFollower.h"

namespace crowd {

// A path follower for animals: at the end of a walk it drops any route request still in progress
// and then calls `OnTargetReachedAction`, when one is set.
class AnimalPathFollower final : public engine::PathFollower {
public:
    const std::function<void()>& OnTargetReachedAction() const { return _onTargetReachedAction; }
    void OnTargetReachedAction(std::function<void()> value) { _onTargetReachedAction = std::move(value); }

protected:
    void OnTargetReached() override {
        requester().CancelCurrentPathRequest();
        if (_onTargetReachedAction)
            _onTargetReachedAction();
    }

private:
    std::function<void()> _onTargetReachedAction;
};

}  // namespace crowd
