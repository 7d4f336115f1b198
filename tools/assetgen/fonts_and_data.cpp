// Fonts copied from the system's DejaVu package, and the hand-written package data of assets/.
#include <filesystem>
#include <string>

#include "tools/assetgen/pack.hpp"

namespace fs = std::filesystem;

namespace gen {

void addFontsAndData(Pack& pack) {
  pack.add("fonts", [&pack] {
    const std::string dir = "/usr/share/fonts/truetype/dejavu/";
    const std::string licence = "/usr/share/doc/fonts-dejavu-core/copyright";
    // The display font: DejaVu Sans Bold (Latin, Cyrillic and Turkish letters) under the name
    // the game loads.
    pack.copy(dir + "DejaVuSans-Bold.ttf", "Tirvofont-Regular.ttf");
    pack.copy(licence, "Tirvofont-Regular.LICENSE.txt");
    pack.copy(dir + "DejaVuSans.ttf", "fonts/DejaVuSans.ttf");
    pack.copy(dir + "DejaVuSans-Bold.ttf", "fonts/DejaVuSans-Bold.ttf");
    pack.copy(licence, "fonts/LICENSE-DejaVu.txt");
  });
  pack.add("hand-written data", [&pack] {
    const fs::path from = fs::path(pack.sourceDir()) / "assets";
    if (!fs::exists(from)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(from))
      if (e.is_regular_file()) files.push_back(e.path());
    for (const auto& f : files) pack.copy(f.string(), fs::relative(f, from).string());
  });
}

}  // namespace gen
