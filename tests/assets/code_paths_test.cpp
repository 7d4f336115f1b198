// Every package file the game's code names outright is in the manifest and in the built pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/assets/asset_manifest.hpp"

namespace {

namespace fs = std::filesystem;

// The comparison is case-sensitive, so a name ending in ".PNG" does not match ".png"; an empty
// list gives false.
bool endsWithAny(const std::string& s, std::initializer_list<const char*> ends) {
  for (const char* e : ends)
    if (s.ends_with(e)) return true;
  return false;
}

// String literals that name a whole package file: "sprites/...", "sound/...", "dressup/..."
// ending in a file extension of the pack.
std::vector<std::string> packagePathLiterals(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t q = text.find('"'); q != std::string::npos; q = text.find('"', q + 1)) {
    const std::size_t end = text.find('"', q + 1);
    if (end == std::string::npos) break;
    const std::string lit = text.substr(q + 1, end - q - 1);
    // Moving q to the closing quote makes the loop's next search start after it, so a closing
    // quote is not taken for an opening one.
    q = end;
    // A span across a line break is not an ordinary literal, and one with "%" is a pattern to be
    // filled in, not a whole path.
    if (lit.find('\n') != std::string::npos || lit.find('%') != std::string::npos) continue;
    if (!(lit.starts_with("sprites/") || lit.starts_with("sound/") || lit.starts_with("dressup/")))
      continue;
    if (endsWithAny(lit, {".png", ".json", ".ogg", ".ttf"})) out.push_back(lit);
  }
  return out;
}

TEST(AssetPaths, EveryLiteralPathInTheGameCodeIsShipped) {
  const std::vector<std::string> manifest = assets::assetManifest();
  const std::set<std::string> listed(manifest.begin(), manifest.end());
  std::vector<std::string> missing;
  int seen = 0;
  for (const char* folder : {"frame", "dressup", "levels", "shop", "gates", "localisation", "editor"}) {
    const fs::path root = fs::path(GAME_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".hpp") continue;
      if (entry.path().filename() == "asset_manifest.cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      for (const std::string& path : packagePathLiterals(s)) {
        ++seen;
        // Either a manifest entry or a file under the package folder is enough for a path to count
        // as shipped.
        const bool shipped = listed.count(path) || fs::exists(fs::path(GAME_PACKAGE_DIR) / path);
        if (!shipped) missing.push_back(path + "  (" + entry.path().filename().string() + ")");
      }
    }
  }
  // Folders that do not exist are skipped, so without this a wrong source folder would find no
  // paths and still pass.
  EXPECT_GT(seen, 0);
  // Failures are added after the scan, one for each use, so a single run shows every missing path
  // with the source file naming it.
  for (const auto& m : missing) ADD_FAILURE() << "not in the package: " << m;
}

}  // namespace
