// assetgen: writes the game's whole asset package.
//   assetgen --out DIR --source REPO [--jobs N] [--contact-sheet FILE [--only TEXT]]
//   assetgen --package DIR --contact-sheet FILE [--only TEXT]   (sheet of an existing package)
// The output is deterministic: the same inputs give the same bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/assetgen/pack.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarker = ".assetgen";

int usage() {
  std::cerr << "usage: assetgen --out DIR --source REPO [--jobs N] [--contact-sheet FILE [--only TEXT] [--package DIR]]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, source, sheet, only, from;
  unsigned jobs = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--out")
      out = value();
    else if (a == "--source")
      source = value();
    else if (a == "--contact-sheet")
      sheet = value();
    else if (a == "--package")
      from = value();
    else if (a == "--only")
      only = value();
    else if (a == "--jobs")
      jobs = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
    else
      return usage();
  }
  if (out.empty() && sheet.empty()) return usage();

  try {
    const std::string fontDir = "/usr/share/fonts/truetype/dejavu/";
    gen::Fonts fonts(fontDir + "DejaVuSans.ttf", fontDir + "DejaVuSans-Bold.ttf");

    if (!out.empty()) {
      if (source.empty()) return usage();
      const auto start = std::chrono::steady_clock::now();
      // Start from an empty folder so that no stale file survives; only a folder this tool
      // wrote (or a missing or empty one) is ever cleared.
      std::error_code ec;
      if (fs::exists(out) && !fs::exists(fs::path(out) / kMarker)) {
        // Without the marker the folder may be a plain copy of assets/ (a build without the
        // generator); anything else is not ours to clear.
        for (const auto& e : fs::directory_iterator(out)) {
          const std::string name = e.path().filename().string();
          if (name != "dressup" && name != ".stamp" && name != "sprites" && name != "sound" && name != "fonts") {
            std::cerr << "assetgen: " << out << " holds " << name << "; refusing to clear a folder it did not write\n";
            return 1;
          }
        }
      }
      // The pack is written beside the folder and put in its place only once every job has
      // written its files: a failed or killed run leaves no half-written file in the pack.
      fs::path target = fs::absolute(out).lexically_normal();
      if (!target.has_filename()) target = target.parent_path();
      const fs::path staging = target.string() + ".partial";
      fs::remove_all(staging, ec);
      fs::create_directories(staging);
      gen::Pack pack(staging.string(), source, fonts);
      gen::addFontsAndData(pack);
      gen::addSounds(pack);  // slowest first: the external programs
      gen::addGirl(pack);
      gen::addUiPictures(pack);
      gen::addWordPictures(pack);
      gen::addBackgrounds(pack);
      gen::addResourceSprites(pack);
      gen::addSkeletons(pack);
      pack.run(jobs);
      if (pack.failed()) {
        for (const auto& e : pack.errors()) std::cerr << "assetgen: " << e << "\n";
        fs::remove_all(staging, ec);
        return 1;
      }
      pack.text(kMarker, "written by assetgen\n");
      fs::remove_all(target, ec);
      if (ec) throw std::runtime_error("cannot clear " + out + ": " + ec.message());
      fs::rename(staging, target);
      const double secs =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("assetgen: package written to %s in %.1f s\n", out.c_str(), secs);
    }
    if (!sheet.empty()) {
      const std::string dir = !out.empty() ? out : !from.empty() ? from : ".";
      if (!gen::writeContactSheet(dir, sheet, fonts, only)) {
        std::cerr << "assetgen: cannot write the contact sheet " << sheet << "\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
