#pragma once
// The game's two file areas: the read-only package (the asset pack that ships with the game)
// and the writable save area (per-user folder). A read takes the save area's copy when there
// is one, else the package's; writes and deletes only ever touch the save area.
//
// Every path handed to Files is relative and confined to its area: absolute paths, "..",
// "." or empty components, backslashes, colons, NUL and other control characters are refused
// (false / nullopt) before anything touches the disk. Nothing throws out of Files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Files {
public:
  // Roots are made absolute (against the current directory) once, here.
  Files(std::filesystem::path packageRoot, std::filesystem::path saveRoot);

  // True for a relative path made of '/'-separated plain names: not empty, not absolute,
  // no "." / ".." / empty component, no backslash, no ':' (drive letters, streams),
  // no NUL or other control character.
  static bool isSafeRelative(std::string_view rel);

  bool exists(std::string_view rel) const;            // regular file in the save area or the package
  bool existsInSave(std::string_view rel) const;
  // Anything at all (file, folder, other entry) at rel in the save area.
  bool presentInSave(std::string_view rel) const;
  bool existsInPackage(std::string_view rel) const;
  bool dirExistsInSave(std::string_view rel) const;

  // The names of the regular files directly inside a package folder (subfolders are not
  // searched) whose extension is exactly `extension` (".png": not ".PNG", not "x.png.bak"),
  // sorted by name (byte order). Empty when the folder is missing or its path is unsafe.
  std::vector<std::string> listPackageFolder(std::string_view folder, std::string_view extension) const;

  // Where a read of rel goes: the save copy if it exists, else the package copy, else nullopt.
  std::optional<std::filesystem::path> resolveRead(std::string_view rel) const;
  std::optional<std::string> readText(std::string_view rel) const;         // save first, else package
  std::optional<std::string> readPackageText(std::string_view rel) const;  // package only
  std::optional<std::string> readSaveText(std::string_view rel) const;     // save only

  // Save area only. Atomic: the content goes to "<rel>.tmp" next to the target, is flushed and
  // fsync-ed, then renamed over the target (and the folder fsync-ed). Parent folders are created.
  // On any failure the old file is left as it was and false is returned.
  [[nodiscard]] bool writeText(std::string_view rel, std::string_view content);
  [[nodiscard]] bool writeBytes(std::string_view rel, const void* data, std::size_t n);

  // Save area only: adds content at the end of the file (created with its folders if missing)
  // and syncs it. For logs of independent lines: unlike writeText this is not atomic, so a crash
  // can leave a partial last line, which readers must skip.
  [[nodiscard]] bool appendText(std::string_view rel, std::string_view content);

  bool remove(std::string_view rel);    // save area only; true when a file (or empty folder) was removed
  bool makeDir(std::string_view rel);   // save area only; true when the folder exists afterwards
  // Renames the save copy of rel (whatever it is: a file, or a folder in the way of one) to
  // "<rel>.bad", replacing an older one. False when there is no save copy (a package copy is
  // never moved) or the rename fails.
  bool keepAside(std::string_view rel);

  // Start-up of the save area. Removes the temporary files ("<name>.tmp") that interrupted
  // writes left behind anywhere in the save area; returns how many went. The save area is the
  // game's own folder: nothing else in it ends in ".tmp".
  std::size_t removeStaleTemporaries();
  // Whether a file can be written in the save area at all (its folder is created if missing):
  // a probe file is written and removed again.
  bool saveAreaWritable();

  // JSON read through readText. Missing file or parse error -> nullopt; never throws.
  std::optional<nlohmann::json> readJson(std::string_view rel) const;
  // indent < 0: compact. Invalid UTF-8 in strings is replaced, not thrown.
  [[nodiscard]] bool writeJson(std::string_view rel, const nlohmann::json& j, int indent = -1);

  std::optional<std::filesystem::path> savePath(std::string_view rel) const;     // nullopt if unsafe
  std::optional<std::filesystem::path> packagePath(std::string_view rel) const;  // nullopt if unsafe
  const std::filesystem::path& packageRoot() const { return packageRoot_; }
  const std::filesystem::path& saveRoot() const { return saveRoot_; }

  // Test hook: called after the temporary file is written and synced, just before the rename.
  // Returning false abandons the write there, as if the game had been killed at that moment
  // (the temporary file stays behind, the target is untouched, the write reports false).
  using BeforeRenameHook = std::function<bool(const std::filesystem::path& tempFile,
                                              const std::filesystem::path& target)>;
  void setBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

  // Suffix of the temporary file used by atomic writes.
  static constexpr std::string_view kTempSuffix = ".tmp";
  static constexpr std::string_view kBadSuffix = ".bad";
  // The probe of saveAreaWritable.
  static constexpr std::string_view kWriteProbe = "write_probe";

private:
  std::filesystem::path packageRoot_;
  std::filesystem::path saveRoot_;
  BeforeRenameHook beforeRename_;
};

}  // namespace engine
