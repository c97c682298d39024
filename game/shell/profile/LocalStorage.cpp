/*
 * Holds the one store behind the static LocalStorage calls, made on demand inside a function so
 * that it is ready whenever first used.
 */
#include "game/shell/profile/LocalStorage.h"

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/ProtectedPrefsStorage.h"

namespace crowd {
namespace {

std::unique_ptr<IStorage>& StorageSlot() {
    static std::unique_ptr<IStorage> _storageImpl;
    return _storageImpl;
}

}  // namespace

void LocalStorage::StorageImpl(std::unique_ptr<IStorage> storage) {
    StorageSlot() = std::move(storage);
}

IStorage& LocalStorage::Impl() {
    // Runs once per process, so replacing the store later does not set the log level again.
    static const bool prepared = [] {
        LogManager::GetLogger("LocalStorage").Level(LogLevel::Error);
        return true;
    }();
    (void)prepared;
    std::unique_ptr<IStorage>& storage = StorageSlot();
    if (!storage)
        storage = std::make_unique<ProtectedPrefsStorage>();
    return *storage;
}

}  // namespace crowd
