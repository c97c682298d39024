#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Console.h"

namespace fuzz {

// The fuzzer's bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under the temporary directory, made on first use and removed at
// exit; the loaders read the fuzzer's bytes from files in it, as they read real files.
class ScratchFolder {
public:
    static const std::filesystem::path& path() {
        static const ScratchFolder folder;
        return folder._path;
    }

    // Writes `bytes` to `relative` in the folder (making its folders) and returns the file's path.
    static std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) {
        const std::filesystem::path file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "crowd-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder");
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    std::filesystem::path _path;
};

// The game's assets, copied once into the scratch folder so that a fuzzed asset can stand beside
// the real ones it refers to.
inline const std::filesystem::path& ScratchAssets() {
    static const std::filesystem::path assets = [] {
        const std::filesystem::path copy = ScratchFolder::path() / "assets";
        std::filesystem::copy(CROWD_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
        return copy;
    }();
    return assets;
}

// Keeps the console quiet while the fuzzer runs: the loaders' error lines are expected there.
class QuietConsole final : public engine::IConsoleSink {
public:
    QuietConsole() { engine::Console::SetSink(this); }
    void Write(engine::ConsoleLevel, std::string_view) override {}
};

// The length of UTF-8 text in UTF-16 code units.
inline std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A fault the fuzzer reports: a loader broke one of its promises.
[[noreturn]] inline void Broken(const std::string& promise) {
    throw std::logic_error("broken promise: " + promise);
}

}  // namespace fuzz
