#pragma once
// Faults of the save area for tests: writes of chosen files that fail at their rename (through
// the files' before-rename hook), and the save area copied as it stands at some moment, which a
// fresh game then starts on, as after the game was killed there.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/data/files.hpp"

namespace testing_support {

// Copies the whole save area `from` over `to` (a fresh game's save folder, before it starts).
inline void copySaveArea(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy(from, to,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

// The save-area file a hook's target path stands for ("SavedData/CoinsAmount.json").
inline std::string saveRelative(const engine::Files& files, const std::filesystem::path& target) {
  return target.lexically_relative(files.saveRoot()).generic_string();
}

// From now on, every write of one of `failing` fails at its rename; the others go through.
// `onWrite` (optional) is told of each write about to be renamed, failing or not.
inline void failWritesOf(engine::Files& files, std::set<std::string> failing,
                         std::function<void(const std::string&)> onWrite = {}) {
  engine::Files* f = &files;
  files.setBeforeRenameHook([f, failing = std::move(failing), onWrite = std::move(onWrite)](
                                const std::filesystem::path&, const std::filesystem::path& target) {
    const std::string rel = saveRelative(*f, target);
    if (onWrite) onWrite(rel);
    return failing.count(rel) == 0;
  });
}

}  // namespace testing_support
