#pragma once

#include "platform/di/Installer.h"

namespace crowd {

// The signals of the input actions, one per button action of the input maps, in the order the
// input controller asks for them.
class InputSignalsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace crowd
