#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/data/protected_map.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;
using engine::ProtectedMap;
using Status = engine::ProtectedMap::Status;

namespace {

struct ProtectedMapFixture : ::testing::Test {
  test::TempDir tmp;
  fs::path pkg = tmp.path() / "pkg";
  fs::path save = tmp.path() / "save";
  engine::Files files{pkg, save};
  nlohmann::json map = {{"coins", 250},       {"sound", true},          {"name", "Lily \"Star\" ü"},
                        {"ratio", 0.125},     {"opened", {1, 4, 9}},    {"nested", {{"a", {{"b", nullptr}}}}},
                        {"", "empty key ok"}};
};

TEST_F(ProtectedMapFixture, RoundTripIsObfuscatedAndReadsThroughFromThePackage) {
  Status st = Status::Corrupt;
  EXPECT_EQ(ProtectedMap::load(files, "progress.dat", &st), std::nullopt);
  EXPECT_EQ(st, Status::Missing);
  EXPECT_FALSE(fs::exists(save / "progress.dat.bad"));

  ASSERT_TRUE(ProtectedMap::save(files, "progress.dat", map));
  auto loaded = ProtectedMap::load(files, "progress.dat", &st);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, map);
  EXPECT_EQ(st, Status::Ok);
  const std::string onDisk = test::readFile(save / "progress.dat");
  EXPECT_EQ(onDisk.find("coins"), std::string::npos);  // not readable as plain text
  EXPECT_EQ(ProtectedMap::load(files, "progress.dat"), map);  // status pointer is optional

  // A map shipped in the package is read when the save area has none.
  test::writeFile(pkg / "defaults.dat", ProtectedMap::encode({{"coins", 5}}));
  EXPECT_EQ(ProtectedMap::load(files, "defaults.dat", &st), (nlohmann::json{{"coins", 5}}));
  EXPECT_EQ(st, Status::Ok);

  EXPECT_FALSE(ProtectedMap::save(files, "list.dat", nlohmann::json::array({1, 2})));
  EXPECT_FALSE(files.exists("list.dat"));
}

TEST_F(ProtectedMapFixture, DamagedFilesLoadAsMissingAndAreKeptAside) {
  const std::string good = ProtectedMap::encode(map);
  const std::size_t payloadAt = good.find('\n') + 1;
  auto flipped = [&](std::size_t at) {
    std::string s = good;
    s[at] = s[at] == 'A' ? 'B' : 'A';
    return s;
  };
  std::string wrongCrc = good;
  wrongCrc.replace(good.find('\n') - 8, 8, "00000000");

  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"payload byte changed", flipped(payloadAt + 10)},
      {"header length changed", flipped(good.find(' ') + 1)},
      {"checksum replaced", wrongCrc},
      {"truncated", good.substr(0, good.size() / 2)},
      {"header only", good.substr(0, payloadAt)},
      {"empty", ""},
      {"garbage", "hello, I am not a map\n"},
      {"plain json", map.dump()},
      {"valid encoding of an array", ProtectedMap::encode(nlohmann::json::array({1, 2, 3}))},
      {"valid encoding of a number", ProtectedMap::encode(7)},
      {"extra payload line", good + "QUFB\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeFile(save / "progress.dat", c.text);
    Status st = Status::Ok;
    EXPECT_EQ(ProtectedMap::load(files, "progress.dat", &st), std::nullopt);
    EXPECT_EQ(st, Status::Corrupt);
    EXPECT_FALSE(fs::exists(save / "progress.dat"));
    EXPECT_EQ(test::readFile(save / "progress.dat.bad"), c.text);  // kept, byte for byte
    // Once kept aside, the next load is a plain missing file.
    EXPECT_EQ(ProtectedMap::load(files, "progress.dat", &st), std::nullopt);
    EXPECT_EQ(st, Status::Missing);
  }

  // A damaged package copy reads as corrupt too, but stays where it is.
  test::writeFile(pkg / "shipped.dat", flipped(payloadAt));
  Status st = Status::Ok;
  EXPECT_EQ(ProtectedMap::load(files, "shipped.dat", &st), std::nullopt);
  EXPECT_EQ(st, Status::Corrupt);
  EXPECT_TRUE(fs::exists(pkg / "shipped.dat"));
  EXPECT_FALSE(fs::exists(save / "shipped.dat.bad"));
}

// A save copy that cannot be read at all is damaged too; one that cannot be moved aside stays
// where it is and is told apart, so that nothing writes over it.
TEST_F(ProtectedMapFixture, UnreadableOrImmovableSaveCopies) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    Status status;
    bool stillThere;  // the damaged copy is still at its place
  };
  const Case cases[] = {
      {"a folder in its place", [&] { test::writeFile(save / "progress.dat/inside", "x"); },
       Status::Corrupt, false},
      {"damaged, and a folder in the way of its .bad",
       [&] {
         test::writeFile(save / "progress.dat", "garbage");
         test::writeFile(save / "progress.dat.bad/keep", "x");
       },
       Status::Blocked, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(save);
    c.prepare();
    test::writeFile(pkg / "progress.dat", ProtectedMap::encode(map));  // never read instead
    Status st = Status::Ok;
    EXPECT_EQ(ProtectedMap::load(files, "progress.dat", &st), std::nullopt);
    EXPECT_EQ(st, c.status);
    EXPECT_EQ(files.presentInSave("progress.dat"), c.stillThere);
    EXPECT_TRUE(fs::exists(save / "progress.dat.bad"));
  }
}

TEST(Crc32, KnownValues) {
  EXPECT_EQ(engine::crc32(""), 0u);
  EXPECT_EQ(engine::crc32("123456789"), 0xCBF43926u);
}

}  // namespace
