// Every package file the game's code names outright is in the manifest and in the built pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "frame/assets/asset_manifest.hpp"

namespace {

namespace fs = std::filesystem;

TEST(AssetPaths, EveryLiteralPathInTheGameCodeIsShipped) {
  const std::vector<std::string> manifest = assets::assetManifest();
  const std::set<std::string> listed(manifest.begin(), manifest.end());
  const std::regex literal(R"re("((sprites|sound|dressup)/[^"%]+\.(png|json|ogg|ttf))")re");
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
      for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) {
        ++seen;
        const std::string path = (*it)[1];
        const bool shipped = listed.count(path) || fs::exists(fs::path(GAME_PACKAGE_DIR) / path);
        if (!shipped) missing.push_back(path + "  (" + entry.path().filename().string() + ")");
      }
    }
  }
  EXPECT_GT(seen, 0);
  for (const auto& m : missing) ADD_FAILURE() << "not in the package: " << m;
}

}  // namespace
