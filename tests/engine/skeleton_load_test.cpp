// Loading skeleton files: structure, image paths, the older skin layout, and files that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/data/files.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/skeleton_instance.hpp"
#include "skeleton_fixture.hpp"

using namespace engine;
using skeleton_fixture::FakeImages;

// Turns skeleton JSON into SkeletonData and checks either the loaded result or the error text that
// comes with a null one. Text goes straight into parse, or is first read by load through Files.
// Both ask an image loader callback for pictures by relative path, and the tests record those
// requests to check how paths are built and shared. One test goes on to put the data in a
// SkeletonInstance, to see which attachments can be shown and what they measure.
TEST(SkeletonLoad, FixtureStructureAndImagePaths) {
  FakeImages images;
  std::string error;
  auto data = SkeletonData::parse(skeleton_fixture::kJson, "sprites/doll/doll.json",
                                  images.loader(), &error);
  ASSERT_TRUE(data) << error;

  EXPECT_FLOAT_EQ(data->width(), 40);
  EXPECT_FLOAT_EQ(data->height(), 60);
  // Fatal on a wrong count, because the next line indexes bone 2.
  ASSERT_EQ(data->bones().size(), 3u);
  // A bone refers to its parent by index into bones(), which is also what findBone returns.
  EXPECT_EQ(data->bones()[2].parent, data->findBone("arm"));
  ASSERT_EQ(data->slots().size(), 3u);
  EXPECT_EQ(data->slots()[0].name, "body");  // draw order = file order
  EXPECT_EQ(data->slots()[2].name, "glove");
  // File colours are held as floats from 0 to 1, so this is opaque green.
  EXPECT_EQ(data->slots()[1].colour, (SlotColour{0, 1, 0, 1}));
  EXPECT_EQ(data->skins().size(), 2u);
  EXPECT_GE(data->defaultSkin(), 0);
  // Fatal when negative, since the result is used as an index into animations() just below.
  ASSERT_GE(data->findAnimation("wave"), 0);
  // Durations are in seconds: at 60 frames a second, the 0.5 of "blink" is 30 frames.
  EXPECT_FLOAT_EQ(data->animations()[data->findAnimation("wave")].duration, 2.0f);
  EXPECT_FLOAT_EQ(data->animations()[data->findAnimation("blink")].duration, 0.5f);

  // Images folder "./images/" next to the file, "path" before the attachment's name, ".png"
  // added, "." folded away; each image asked for once.
  std::vector<std::string> expected = {
      "sprites/doll/images/body.png", "sprites/doll/images/sleeve_plain.png",
      "sprites/doll/images/glove.png", "sprites/doll/images/mitten.png",
      "sprites/doll/images/sleeve_blue.png", "sprites/doll/images/gauntlet.png"};
  // Both lists are sorted so that the order of requests does not matter here. Sorting keeps
  // duplicates, so an image asked for twice would still fail the comparison.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> requested = images.requested;
  std::sort(requested.begin(), requested.end());
  EXPECT_EQ(requested, expected);
  EXPECT_EQ(data->images().size(), expected.size());
}

TEST(SkeletonLoad, OlderSkinLayoutSharedImagesAndMissingImage) {
  // Skins as an object of skin name -> slots, two attachments on one image, one image missing
  // and one attachment of a kind we do not draw.
  const char* json = R"({
    "skeleton": {"images": "../pics/"},
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "one"},
              {"name": "b", "bone": "root", "attachment": "gone"}],
    "skins": {"default": {
      "a": {"one": {"path": "shared", "width": 4, "height": 4},
            "two": {"path": "shared", "width": 6, "height": 6},
            "box": {"type": "boundingbox", "vertexCount": 0, "vertices": []}},
      "b": {"gone": {"width": 4, "height": 4}}
    }}
  })";
  FakeImages images;
  // The images folder is relative to the JSON file's own folder: "skel/sub/" with "../pics/" folds
  // to "skel/pics/". "gone" has no "path", so its own name becomes the file name.
  images.missing = {"skel/pics/gone.png"};
  std::string error;
  auto data = SkeletonData::parse(json, "skel/sub/thing.json", images.loader(), &error);
  ASSERT_TRUE(data) << error;
  // Not sorted, so the order counts too. "one" asks for the shared picture, "two" reuses it
  // without a second request, and "box" asks for nothing.
  EXPECT_EQ(images.requested,
            (std::vector<std::string>{"skel/pics/shared.png", "skel/pics/gone.png"}));
  // The missing picture gets no entry, which leaves only the shared one.
  EXPECT_EQ(data->images().size(), 1u);

  // A new instance shows each slot's attachment from the file, so "a" starts with "one" before
  // anything is set.
  SkeletonInstance inst(data);
  EXPECT_EQ(inst.attachmentName("a"), "one");
  EXPECT_TRUE(inst.setAttachment("a", "two"));
  EXPECT_FALSE(inst.setAttachment("a", "box"));  // not a picture: not held
  // The missing image is an attachment that draws nothing: it is named but has no sprite.
  ASSERT_NE(inst.attachment("b"), nullptr);
  EXPECT_FALSE(inst.attachment("b")->sprite.valid());
  RectF box = inst.bounds();
  EXPECT_FLOAT_EQ(box.w, 6);  // only "two" counts
  EXPECT_FLOAT_EQ(box.h, 6);
}

// Each row must make parse return null and fill in the error. An exception escaping from parse
// would fail the test as well.
TEST(SkeletonLoad, FailuresAreReportedNotThrown) {
  struct Case {
    const char* what;
    const char* json;
    const char* says = "";  // a part of the reason, where it matters
  };
  // The largest float is about 3.4e38. 1e39 is beyond it but fits a double, while 1e400 overflows
  // even a double and so gets a different message. The later rows use numbers that fit singly and
  // overflow together: 3e38 * 4 for the corners, 3e38 + 3e38 down the bone chain or on the setup
  // value, and 3e38 - (-3e38) between keys. In the Bezier row the curve peaks near 0.44e38, and
  // times the change of 9 from x 1 to x 10 that is about 4e38.
  const Case cases[] = {
      {"bad JSON", R"({"bones": [ {"name": "root"} )"},
      {"not an object", R"([1, 2, 3])"},
      {"unknown parent", R"({"bones": [{"name": "root"}, {"name": "b", "parent": "nope"}]})"},
      {"parent after child",
       R"({"bones": [{"name": "root"}, {"name": "b", "parent": "c"}, {"name": "c", "parent": "root"}]})"},
      {"slot with unknown bone",
       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nope"}]})"},
      {"skin with unknown slot",
       R"({"bones": [{"name": "root"}], "skins": [{"name": "default", "attachments": {"s": {"a": {}}}}]})"},
      {"animation with unknown bone",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"nope": {"rotate": [{"time": 0}]}}}}})"},
      {"animation with unknown slot",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"slots": {"nope": {"attachment": [{"time": 0}]}}}}})"},
      {"bad colour",
       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})"},
      {"number given as text", R"({"bones": [{"name": "root", "x": "ten"}]})"},
      {"keys out of order",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0}]}}}}})"},
      {"curve of no known form",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"rotate": [{"time": 0, "curve": {}}]}}}}})"},
      // Numbers that are no finite float, and values that overflow once combined.
      {"infinite number", R"({"bones": [{"name": "root", "x": 1e400}]})", "overflow"},
      {"beyond the float range", R"({"bones": [{"name": "root", "y": -1e39}]})", "\"y\" is out of range"},
      {"skeleton size beyond floats", R"({"skeleton": {"width": 1e39}})", "\"width\" is out of range"},
      {"key time beyond floats",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"rotate": [{"time": 4e38}]}}}}})",
       "out of range"},
      {"curve number beyond floats",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"rotate": [{"time": 0, "curve": 0.5, "c2": 1e300}]}}}}})",
       "\"c2\" is out of range"},
      {"curve list number beyond floats",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"rotate": [{"time": 0, "curve": [0, 1e39, 1, 1]}]}}}}})",
       "\"curve\" is out of range"},
      {"alpha key beyond floats",
       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "animations": {"x": {"slots": {"s": {"alpha": [{"time": 0, "value": -1e39}]}}}}})",
       "out of range"},
      {"attachment corners overflow",
       R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "skins": [{"name": "default", "attachments": {"s": {"a": {"width": 3e38, "height": 1, "scaleX": 4}}}}]})",
       "attachment a is out of range"},
      {"setup pose overflows down the chain",
       R"({"bones": [{"name": "root", "x": 3e38}, {"name": "b", "parent": "root", "x": 3e38}]})",
       "bone b is out of range"},
      {"key overflows on the setup value",
       R"({"bones": [{"name": "root", "x": 3e38}], "animations": {"x": {"bones": {"root": {"translate": [{"time": 0, "x": 3e38}]}}}}})",
       "out of range"},
      {"change between keys overflows",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"rotate": [{"time": 0, "angle": -3e38}, {"time": 1, "angle": 3e38}]}}}}})",
       "out of range"},
      {"Bezier overshoot overflows",
       R"({"bones": [{"name": "root"}], "animations": {"x": {"bones": {"root": {"scale": [
           {"time": 0, "x": 1, "curve": [0.3, 1e38, 0.6, 1]}, {"time": 1, "x": 10}]}}}}})",
       "out of range"},
  };
  for (const Case& c : cases) {
    // Names the row in every failure message, since all rows share the same checks.
    SCOPED_TRACE(c.what);
    FakeImages images;
    // Fresh for each row: a message left by the row before would satisfy the check that the error
    // is not empty.
    std::string error;
    auto data = SkeletonData::parse(c.json, "a.json", images.loader(), &error);
    EXPECT_FALSE(data);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Large numbers that do fit load.
  std::string error;
  FakeImages images;
  // The key's x is added to the setup x, so 1e30 + -1e30 gives 0 at the first key. The curve's
  // control values 2 and -1 overshoot only by a small factor, which keeps everything far below
  // 3.4e38.
  EXPECT_TRUE(SkeletonData::parse(
      R"({"bones": [{"name": "root", "x": 1e30, "scaleX": 1e-30}],
          "animations": {"x": {"bones": {"root": {"translate": [{"time": 0, "x": -1e30, "curve": [0.3, 2, 0.6, -1]}, {"time": 1e30}]}}}}})",
      "a.json", images.loader(), &error))
      << error;
}

TEST(SkeletonLoad, ThroughFileAreas) {
  skeleton_fixture::TempDir dir;
  const auto package = dir.path() / "package";
  // Paths given to write start at the temporary folder, so the "package/" prefix puts the file
  // inside the package area handed to Files below.
  dir.write("package/sprites/doll/doll.json", skeleton_fixture::kJson);
  dir.write("package/sprites/bad.json", "{ not json");
  Files files(package, dir.path() / "save");

  // Every image path the loader asks for is one the file areas accept.
  std::vector<std::string> asked;
  SkeletonData::ImageLoader loader = [&](const std::string& rel) {
    asked.push_back(rel);
    EXPECT_TRUE(Files::isSafeRelative(rel)) << rel;
    // An empty result stands for a picture that could not be loaded. The skeleton must still load,
    // as it does with a missing image.
    return SkeletonData::LoadedImage{};
  };
  std::string error;
  auto data = SkeletonData::load(files, "sprites/doll/doll.json", loader, &error);
  ASSERT_TRUE(data) << error;
  // The same six distinct pictures as in the fixture test, each asked for once even though none of
  // them loads.
  EXPECT_EQ(asked.size(), 6u);

  EXPECT_FALSE(SkeletonData::load(files, "sprites/missing.json", loader, &error));
  // The message has to name the file, so that a failed load can be traced to its path.
  EXPECT_NE(error.find("sprites/missing.json"), std::string::npos);
  // This file exists and is read, so the failure comes from parsing its text.
  EXPECT_FALSE(SkeletonData::load(files, "sprites/bad.json", loader, &error));
}
