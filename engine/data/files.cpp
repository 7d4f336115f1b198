/*
 * Maps relative names onto two root folders, a save area that is read and changed and a package
 * area that is only read, and does the disk work for both. A name becomes a path only through
 * savePath or packagePath, which refuse it when isSafeRelative does. General reads try the save
 * area first, so a saved file hides a packaged one of the same name. Whole-file writes, JSON
 * included, end in writeBytes, which fills a temporary and renames it over the target;
 * removeStaleTemporaries sweeps up those an interruption left. Disk errors come back as nullopt,
 * false or an empty result.
 */
#include "engine/data/files.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Fixes a root at construction, so a later change of working directory does not move it.
// Normalising works on the text alone, so the folder need not exist yet.
fs::path makeAbsolute(fs::path p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  return ec ? p.lexically_normal() : abs.lexically_normal();
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// An empty file gives an empty string, while a missing one, a folder or one that cannot be opened
// gives nullopt.
std::optional<std::string> readWholeFile(const fs::path& p) {
  if (!isRegularFile(p)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

// write() may take fewer bytes than asked, so the loop advances by what was taken until nothing is
// left.
bool writeAll(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      // A signal arrived before any byte was written; the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Makes a finished rename durable; failure here does not undo the write, so it is ignored.
void syncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Files::Files(fs::path packageRoot, fs::path saveRoot)
    : packageRoot_(makeAbsolute(std::move(packageRoot))), saveRoot_(makeAbsolute(std::move(saveRoot))) {}

// Judges the text alone, without touching the disk: "a/b.txt" passes, while "/a", "a//b", "a/" and
// "../a" are refused.
bool Files::isSafeRelative(std::string_view rel) {
  if (rel.empty() || rel.front() == '/') return false;
  for (char c : rel) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the
    // control-character test below.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
  }
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: in "a/" start becomes 2, equal
  // to the size, and the last round sees an empty part.
  while (start <= rel.size()) {
    std::size_t slash = rel.find('/', start);
    std::size_t end = slash == std::string_view::npos ? rel.size() : slash;
    std::string_view part = rel.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<fs::path> Files::savePath(std::string_view rel) const {
  if (!isSafeRelative(rel)) return std::nullopt;
  return saveRoot_ / fs::path(std::string(rel));
}

std::optional<fs::path> Files::packagePath(std::string_view rel) const {
  if (!isSafeRelative(rel)) return std::nullopt;
  return packageRoot_ / fs::path(std::string(rel));
}

bool Files::existsInSave(std::string_view rel) const {
  auto p = savePath(rel);
  return p && isRegularFile(*p);
}

bool Files::existsInPackage(std::string_view rel) const {
  auto p = packagePath(rel);
  return p && isRegularFile(*p);
}

bool Files::exists(std::string_view rel) const { return existsInSave(rel) || existsInPackage(rel); }

// Looks at the entry itself without following a link, so a folder or a dangling link counts here,
// unlike in existsInSave.
bool Files::presentInSave(std::string_view rel) const {
  auto p = savePath(rel);
  std::error_code ec;
  return p && fs::exists(fs::symlink_status(*p, ec));
}

bool Files::dirExistsInSave(std::string_view rel) const {
  auto p = savePath(rel);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

// Lists one level only and returns bare file names, sorted because directory order is unspecified.
// The extension must include its dot: ".json" matches "a.json", "json" does not.
std::vector<std::string> Files::listPackageFolder(std::string_view folder,
                                                 std::string_view extension) const {
  std::vector<std::string> names;
  auto dir = packagePath(folder);
  if (!dir) return names;
  std::error_code ec;
  fs::directory_iterator it(*dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, so an entry that cannot be examined is skipped without ending the
    // listing.
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const fs::path name = it->path().filename();
    if (name.extension().string() == extension) names.push_back(name.string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<fs::path> Files::resolveRead(std::string_view rel) const {
  if (auto p = savePath(rel); p && isRegularFile(*p)) return p;
  if (auto p = packagePath(rel); p && isRegularFile(*p)) return p;
  return std::nullopt;
}

std::optional<std::string> Files::readText(std::string_view rel) const {
  auto p = resolveRead(rel);
  if (!p) return std::nullopt;
  return readWholeFile(*p);
}

std::optional<std::string> Files::readPackageText(std::string_view rel) const {
  auto p = packagePath(rel);
  if (!p) return std::nullopt;
  return readWholeFile(*p);
}

std::optional<std::string> Files::readSaveText(std::string_view rel) const {
  auto p = savePath(rel);
  if (!p) return std::nullopt;
  return readWholeFile(*p);
}

bool Files::writeText(std::string_view rel, std::string_view content) {
  return writeBytes(rel, content.data(), content.size());
}

// Null data is accepted when n is 0, which produces an empty file.
bool Files::writeBytes(std::string_view rel, const void* data, std::size_t n) {
  auto target = savePath(rel);
  if (!target || (n > 0 && data == nullptr)) return false;
  std::error_code ec;
  fs::path dir = target->parent_path();
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) return false;

  // The temporary sits in the target's own folder, keeping the rename within one directory, where
  // it replaces the target in a single step.
  fs::path temp = *target;
  temp += std::string(kTempSuffix);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on incomplete content.
  bool ok = writeAll(fd, static_cast<const char*>(data), n) && ::fsync(fd) == 0;
  // close() stands first so that the descriptor is released even when writing failed.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // A refusal by the hook leaves the temporary in place and the target untouched, just as a crash
  // at this point would.
  if (beforeRename_ && !beforeRename_(temp, *target)) return false;  // simulated interruption
  if (::rename(temp.c_str(), target->c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(dir);
  return true;
}

// Adds to the file in place, without a temporary, so a failure midway can leave part of the
// content behind.
bool Files::appendText(std::string_view rel, std::string_view content) {
  auto target = savePath(rel);
  if (!target) return false;
  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  if (ec) return false;
  int fd = ::open(target->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  return (::close(fd) == 0) && ok;
}

bool Files::remove(std::string_view rel) {
  auto p = savePath(rel);
  if (!p) return false;
  std::error_code ec;
  return fs::remove(*p, ec) && !ec;
}

// Also true when the folder already exists, since the answer comes from the final check.
bool Files::makeDir(std::string_view rel) {
  auto p = savePath(rel);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  return fs::is_directory(*p, ec);
}

// Renames the entry out of the way under a suffixed name, replacing a file kept there earlier.
bool Files::keepAside(std::string_view rel) {
  auto p = savePath(rel);
  if (!p || !presentInSave(rel)) return false;
  fs::path bad = *p;
  bad += std::string(kBadSuffix);
  if (::rename(p->c_str(), bad.c_str()) != 0) return false;
  syncFolder(p->parent_path());
  return true;
}

std::size_t Files::removeStaleTemporaries() {
  std::error_code ec;
  if (!fs::is_directory(saveRoot_, ec)) return 0;
  // Paths are gathered first and deleted afterwards, so the tree does not change under the
  // iterator.
  std::vector<fs::path> stale;
  // Symbolic links are not followed: only the save area's own folders are swept.
  for (fs::recursive_directory_iterator it(saveRoot_, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (it->is_regular_file(ec) && p.extension() == kTempSuffix) stale.push_back(p);
  }
  std::size_t removed = 0;
  for (const fs::path& p : stale) removed += fs::remove(p, ec) && !ec;
  return removed;
}

// Sends an empty file through the whole write path, then removes it; failure of either half gives
// false.
bool Files::saveAreaWritable() {
  if (!writeText(kWriteProbe, "")) return false;
  return remove(kWriteProbe);
}

std::optional<nlohmann::json> Files::readJson(std::string_view rel) const {
  auto text = readText(rel);
  if (!text) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed text yields a discarded value. A file holding just null is
  // valid and returns a JSON null, not nullopt.
  if (j.is_discarded()) return std::nullopt;
  return j;
}

bool Files::writeJson(std::string_view rel, const nlohmann::json& j, int indent) {
  std::string text;
  try {
    // Invalid UTF-8 in strings is written as the replacement character instead of making dump
    // throw.
    text = j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception&) {
    return false;
  }
  return writeText(rel, text);
}

}  // namespace engine
