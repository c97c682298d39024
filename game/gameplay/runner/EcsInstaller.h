#pragma once

#include "platform/di/Installer.h"

namespace crowd {

// The simulation's objects: the process-wide Contexts and every member of the system list, a new
// object for every request, in the list's order.
class EcsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace crowd
