#include <gtest/gtest.h>

#include <string>

#include "engine/data/files.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

namespace {

// A package and a save area side by side in one temporary folder, with room around them
// to see whether anything leaks out.
struct FilesFixture : ::testing::Test {
  test::TempDir tmp;
  fs::path pkg = tmp.path() / "pkg";
  fs::path save = tmp.path() / "save";
  engine::Files files{pkg, save};

  void SetUp() override {
    fs::create_directories(pkg);
    fs::create_directories(save);
  }
};

TEST_F(FilesFixture, SaveCopyOverlaysPackageAndWritesNeverTouchThePackage) {
  writeFile(pkg / "a.txt", "package a");
  writeFile(pkg / "dir/b.txt", "package b");
  writeFile(save / "a.txt", "saved a");

  EXPECT_EQ(files.readText("a.txt"), "saved a");
  EXPECT_EQ(files.readPackageText("a.txt"), "package a");
  EXPECT_EQ(files.readText("dir/b.txt"), "package b");
  EXPECT_EQ(files.readSaveText("dir/b.txt"), std::nullopt);
  EXPECT_EQ(files.resolveRead("a.txt"), save / "a.txt");
  EXPECT_EQ(files.resolveRead("dir/b.txt"), pkg / "dir/b.txt");
  EXPECT_TRUE(files.exists("dir/b.txt"));
  EXPECT_FALSE(files.existsInSave("dir/b.txt"));
  EXPECT_FALSE(files.exists("dir"));  // folders are not files
  EXPECT_EQ(files.readText("none.txt"), std::nullopt);
  EXPECT_EQ(files.resolveRead("none.txt"), std::nullopt);

  // A write lands in the save area (parents created) and hides the package copy ...
  ASSERT_TRUE(files.writeText("dir/b.txt", "saved b"));
  EXPECT_EQ(files.readText("dir/b.txt"), "saved b");
  EXPECT_EQ(readFile(pkg / "dir/b.txt"), "package b");
  // ... and removing it shows the package copy again; the package copy itself cannot be removed.
  EXPECT_TRUE(files.remove("dir/b.txt"));
  EXPECT_EQ(files.readText("dir/b.txt"), "package b");
  EXPECT_FALSE(files.remove("dir/b.txt"));
  EXPECT_TRUE(fs::exists(pkg / "dir/b.txt"));

  // Appends build a log in the save area, never in the package.
  writeFile(pkg / "log/events.jsonl", "package\n");
  EXPECT_TRUE(files.appendText("log/events.jsonl", "{\"a\":1}\n"));
  EXPECT_TRUE(files.appendText("log/events.jsonl", "{\"b\":2}\n"));
  EXPECT_EQ(files.readSaveText("log/events.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
  EXPECT_EQ(readFile(pkg / "log/events.jsonl"), "package\n");

  EXPECT_TRUE(files.makeDir("x/y"));
  EXPECT_TRUE(files.dirExistsInSave("x/y"));
  EXPECT_EQ(files.savePath("x/y"), save / "x/y");
}

TEST_F(FilesFixture, UnsafePathsAreRefusedWithoutTouchingTheDisk) {
  writeFile(save / "inside.txt", "inside");
  writeFile(tmp.path() / "outside.txt", "outside");
  const std::string withNul("a\0b", 3);
  const std::string absolute = (save / "inside.txt").string();
  const std::string_view unsafe[] = {
      "",           "/etc/passwd", "../outside.txt", "a/../../outside.txt", "..",   "a/..",
      "./inside.txt", "a/./b",     "a//b",           "dir/",                "a\\..\\..\\outside.txt",
      "C:outside",  withNul,       "line\nbreak",    absolute};
  for (std::string_view rel : unsafe) {
    SCOPED_TRACE(testing::PrintToString(std::string(rel)));
    EXPECT_FALSE(engine::Files::isSafeRelative(rel));
    EXPECT_FALSE(files.exists(rel));
    EXPECT_EQ(files.readText(rel), std::nullopt);
    EXPECT_EQ(files.resolveRead(rel), std::nullopt);
    EXPECT_EQ(files.savePath(rel), std::nullopt);
    EXPECT_FALSE(files.writeText(rel, "overwritten"));
    EXPECT_FALSE(files.appendText(rel, "appended"));
    EXPECT_FALSE(files.remove(rel));
    EXPECT_FALSE(files.makeDir(rel));
    EXPECT_FALSE(files.keepAside(rel));
  }
  EXPECT_EQ(readFile(save / "inside.txt"), "inside");
  EXPECT_EQ(readFile(tmp.path() / "outside.txt"), "outside");
  // Nothing new appeared next to the areas.
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(tmp.path())) ++entries;
  EXPECT_EQ(entries, 3);  // pkg, save, outside.txt

  for (std::string_view rel : {"a", "a/b.txt", "..a", "a..b/c", ".hidden", "x.y/z-w_1"})
    EXPECT_TRUE(engine::Files::isSafeRelative(rel)) << rel;
}

TEST_F(FilesFixture, InterruptedWriteLeavesTheOldFileIntact) {
  ASSERT_TRUE(files.writeText("slot/save.json", "version 1"));

  // The game dies after the temporary file is complete but before the rename.
  files.setBeforeRenameHook([](const fs::path&, const fs::path&) { return false; });
  EXPECT_FALSE(files.writeText("slot/save.json", "version 2"));
  EXPECT_EQ(files.readText("slot/save.json"), "version 1");
  EXPECT_EQ(readFile(save / "slot/save.json.tmp"), "version 2");  // the stale leftover

  // The next run writes over the stale temporary file and succeeds.
  engine::Files restarted{pkg, save};
  ASSERT_TRUE(restarted.writeText("slot/save.json", "version 3"));
  EXPECT_EQ(restarted.readText("slot/save.json"), "version 3");
  EXPECT_FALSE(fs::exists(save / "slot/save.json.tmp"));

  // A real rename failure (the target is a non-empty folder) reports false and cleans up.
  writeFile(save / "busy/inner.txt", "x");
  EXPECT_FALSE(restarted.writeText("busy", "content"));
  EXPECT_TRUE(fs::is_directory(save / "busy"));
  EXPECT_FALSE(fs::exists(save / "busy.tmp"));
  // A parent that is a file cannot be created.
  EXPECT_FALSE(restarted.writeText("slot/save.json/child", "x"));
  EXPECT_EQ(restarted.readText("slot/save.json"), "version 3");
}

TEST_F(FilesFixture, KeepAsideAndJson) {
  ASSERT_TRUE(files.writeText("m.dat", "old bad"));
  ASSERT_TRUE(files.keepAside("m.dat"));
  ASSERT_TRUE(files.writeText("m.dat", "new bad"));
  ASSERT_TRUE(files.keepAside("m.dat"));  // replaces the older .bad
  EXPECT_FALSE(files.existsInSave("m.dat"));
  EXPECT_EQ(files.readSaveText("m.dat.bad"), "new bad");
  writeFile(pkg / "p.dat", "package");
  EXPECT_FALSE(files.keepAside("p.dat"));  // the package copy is never moved
  EXPECT_TRUE(fs::exists(pkg / "p.dat"));

  nlohmann::json j = {{"coins", 12}, {"name", "Mia"}, {"list", {1, 2, 3}}};
  ASSERT_TRUE(files.writeJson("data/state.json", j, 2));
  EXPECT_EQ(files.readJson("data/state.json"), j);
  writeFile(save / "broken.json", "{\"a\": ");
  EXPECT_EQ(files.readJson("broken.json"), std::nullopt);
  EXPECT_EQ(files.readJson("none.json"), std::nullopt);
  // Invalid UTF-8 in a string is written with a replacement character, not thrown.
  EXPECT_TRUE(files.writeJson("bytes.json", nlohmann::json{{"s", std::string("\xff\xfe")}}));
  EXPECT_TRUE(files.readJson("bytes.json").has_value());
}

// At start-up the temporary files of interrupted writes go, wherever they are in the save area;
// nothing else is touched, and nothing outside the save area.
TEST_F(FilesFixture, StaleTemporariesAreSweptFromTheSaveAreaOnly) {
  struct Entry {
    const char* rel;
    bool removed;
  };
  const Entry entries[] = {
      {"setting.json.tmp", true},     {"SavedData/CoinsAmount.json.tmp", true},
      {"sprites/a/b/c/d.png.tmp", true}, {"setting.json", false},
      {"tmp", false},                 {"notes.tmpl", false},
      {"folder.tmp/inside.txt", false}, {"setting.json.bad", false},
  };
  for (const Entry& e : entries) writeFile(save / e.rel, "x");
  writeFile(pkg / "package.tmp", "x");
  writeFile(tmp.path() / "beside.tmp", "x");
  fs::create_directory_symlink(tmp.path(), save / "link");  // not followed

  EXPECT_EQ(files.removeStaleTemporaries(), 3u);
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(save / e.rel), !e.removed) << e.rel;
  EXPECT_TRUE(fs::exists(pkg / "package.tmp"));
  EXPECT_TRUE(fs::exists(tmp.path() / "beside.tmp"));
  EXPECT_EQ(files.removeStaleTemporaries(), 0u);
}

TEST(Files, SaveAreaWritable) {
  test::TempDir tmp;
  struct Case {
    const char* what;
    fs::path root;
    bool writable;
  };
  writeFile(tmp.path() / "a_file", "x");
  const Case cases[] = {
      {"a folder", tmp.path(), true},
      {"a folder not made yet", tmp.path() / "new/save", true},
      {"a file", tmp.path() / "a_file", false},
      {"below a file", tmp.path() / "a_file/save", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Files files(tmp.path(), c.root);
    EXPECT_EQ(files.saveAreaWritable(), c.writable);
    EXPECT_FALSE(files.existsInSave(engine::Files::kWriteProbe)) << "the probe does not stay";
  }
  EXPECT_EQ(readFile(tmp.path() / "a_file"), "x");
}

}  // namespace
