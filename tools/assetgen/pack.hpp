#pragma once
// The package being written: output folder, shared fonts and the list of jobs that produce it.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/canvas.hpp"

namespace gen {

class Pack {
public:
  Pack(std::string outDir, std::string sourceDir, const Fonts& fonts)
      : out_(std::move(outDir)), source_(std::move(sourceDir)), fonts_(fonts) {}

  const std::string& outDir() const { return out_; }
  const std::string& sourceDir() const { return source_; }
  const Fonts& fonts() const { return fonts_; }

  // Absolute file name of a package path; its folder is created.
  std::string file(const std::string& rel) const;
  // Writes a canvas as PNG at a package path (throws on failure).
  void png(const std::string& rel, const Canvas& c) const;
  // Writes JSON text (two-space indentation, keys sorted) at a package path.
  void json(const std::string& rel, const nlohmann::json& j) const;
  void text(const std::string& rel, const std::string& content) const;
  void copy(const std::string& from, const std::string& rel) const;

  // Jobs run in parallel; each writes its own files.
  void add(std::string name, std::function<void()> job);
  // Jobs that run once every ordinary job has finished (they read what those wrote).
  void addFinal(std::string name, std::function<void()> job);
  void run(unsigned threads);

  void fail(const std::string& message);
  bool failed() const { return !errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

private:
  std::string out_, source_;
  const Fonts& fonts_;
  std::vector<std::pair<std::string, std::function<void()>>> jobs_, finals_;
  std::mutex mutex_;
  std::vector<std::string> errors_;
};

// Runs a program with an argument vector (no shell) and a fixed environment; returns its exit
// status.
int runProgram(const std::vector<std::string>& argv);
// Throws, naming the file, unless a program left a non-empty file there.
void requireWritten(const std::string& file, const std::string& program);

// Registration of each part of the package.
void addUiPictures(Pack& pack);
void addWordPictures(Pack& pack);
void addBackgrounds(Pack& pack);
void addResourceSprites(Pack& pack);
void addSkeletons(Pack& pack);
void addGirl(Pack& pack);
void addSounds(Pack& pack);
void addFontsAndData(Pack& pack);

// Writes a contact sheet of the package's pictures.
bool writeContactSheet(const std::string& packageDir, const std::string& file, const Fonts& fonts,
                       const std::string& only = "");

}  // namespace gen
