// The generated package holds every file the game can ask for, its skeletons carry what the
// game names in them, and the shipped level file is playable with this catalogue and pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dressup/catalogue/catalogue.hpp"
#include "engine/gfx/png_io.hpp"
#include "frame/assets/asset_manifest.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kPackage = GAME_PACKAGE_DIR;

// Opens in binary mode so that signatures and picture bytes arrive unchanged. A file that cannot
// be opened gives an empty string, not an error: readJson then throws on it, while a comparison of
// contents sees one more equal value.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

json readJson(const std::string& rel) { return json::parse(readFile(kPackage / rel)); }

// Lists up to `limit` items of a failure list for the message.
std::string firstOf(const std::vector<std::string>& items, std::size_t limit = 15) {
  std::string out;
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) out += "\n  " + items[i];
  // With 20 items and the default limit the message shows the first 15 and then "... (20 in all)";
  // with 15 or fewer this line is left out.
  if (items.size() > limit) out += "\n  ... (" + std::to_string(items.size()) + " in all)";
  return out;
}

// slot -> attachment names of one skin of a skeleton file.
std::map<std::string, std::set<std::string>> skinAttachments(const json& skeleton, const std::string& skin) {
  // An unknown skin gives an empty map, and a slot whose attachment list is empty gets no entry,
  // because the entry is made on its first name. Callers therefore look a slot up before they use
  // at().
  std::map<std::string, std::set<std::string>> out;
  for (const auto& s : skeleton.at("skins"))
    if (s.at("name") == skin)
      for (const auto& [slot, atts] : s.at("attachments").items())
        for (const auto& [name, a] : atts.items()) out[slot].insert(name);
  return out;
}

class AssetPack : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(fs::exists(kPackage)) << kPackage; }
};

TEST_F(AssetPack, HoldsEveryFileOfTheManifestInItsFormat) {
  const auto manifest = assets::assetManifest();
  // A floor on the length, so that an empty or badly cut manifest cannot pass the loop below by
  // giving it nothing to check.
  ASSERT_GT(manifest.size(), 800u);
  std::vector<std::string> missing, malformed;
  for (const auto& rel : manifest) {
    const fs::path p = kPackage / rel;
    if (!fs::is_regular_file(p)) {
      missing.push_back(rel);
      continue;
    }
    const std::string head = readFile(p).substr(0, 8);
    const std::string ext = p.extension().string();
    // Tests the first bytes by extension; rfind(x, 0) == 0 means "starts with x". The .ttf
    // signature holds zero bytes, so its length of 4 is given: without it the string would end at
    // the first zero, be empty and match every file. JSON is parsed whole, and a file with any
    // other extension only has to exist.
    const bool ok = ext == ".png"    ? head.rfind("\x89PNG", 0) == 0
                    : ext == ".ogg"  ? head.rfind("OggS", 0) == 0
                    : ext == ".ttf"  ? head.rfind(std::string("\0\1\0\0", 4), 0) == 0
                    : ext == ".json" ? json::accept(readFile(p))
                                     : true;
    if (!ok) malformed.push_back(rel);
  }
  EXPECT_TRUE(missing.empty()) << "missing:" << firstOf(missing);
  EXPECT_TRUE(malformed.empty()) << "not in their format:" << firstOf(malformed);
}

TEST_F(AssetPack, WordPicturesDifferByLanguage) {
  // a picture that forgot its word, or wrote the same word for every language, shows here
  const auto langs = assets::languageCodes();
  for (const std::string family : {"sprites/tags/cute/", "sprites/menu/serias/text/animals/",
                                    "sprites/menu/shopNew/Ribbon_Shop_", "sprites/parental/language/"}) {
    // The set keeps one copy of each distinct picture, so equal files collapse. The limit below
    // lets one language repeat another's picture: with 10 languages, 9 different contents pass and
    // 8 fail. Missing files read as empty and collapse too.
    std::set<std::string> contents;
    for (const auto& l : langs) contents.insert(readFile(kPackage / (family + l + ".png")));
    EXPECT_GE(contents.size(), langs.size() - 1) << family;
  }
}

TEST_F(AssetPack, SkeletonsCarryTheirSlotsSkinsAnimationsAndImages) {
  for (const auto& need : assets::skeletonNeeds()) {
    SCOPED_TRACE(need.path);
    // Declared outside the assertion, whose statement has a scope of its own. A skeleton that does
    // not parse or lacks a section ends the whole test, so the skeletons after it are not looked
    // at in that run.
    json sk;
    ASSERT_NO_THROW(sk = readJson(need.path));
    ASSERT_TRUE(sk.contains("bones") && sk.contains("slots") && sk.contains("skins") && sk.contains("animations"));
    std::set<std::string> bones, slots, skins, anims;
    for (const auto& b : sk["bones"]) {
      // The parent is looked up before the bone itself is added, so this also checks the order: a
      // parent must stand above its children in the file, and a bone cannot be its own parent.
      if (b.contains("parent")) {
        EXPECT_TRUE(bones.count(b["parent"].get<std::string>())) << b["name"];
      }
      bones.insert(b["name"].get<std::string>());
    }
    for (const auto& s : sk["slots"]) {
      EXPECT_TRUE(bones.count(s["bone"].get<std::string>())) << s["name"];
      slots.insert(s["name"].get<std::string>());
    }
    for (const auto& s : sk["skins"]) skins.insert(s["name"].get<std::string>());
    for (const auto& [name, a] : sk["animations"].items()) anims.insert(name);
    // The needs are a minimum. A skeleton may have more slots, skins and animations than the game
    // names.
    for (const auto& s : need.slots) EXPECT_TRUE(slots.count(s)) << "slot " << s;
    for (const auto& s : need.skins) EXPECT_TRUE(skins.count(s)) << "skin " << s;
    for (const auto& a : need.animations) EXPECT_TRUE(anims.count(a)) << "animation " << a;

    // every region's picture exists, on a slot of the skeleton
    const fs::path folder = (kPackage / need.path).parent_path() / sk["skeleton"].value("images", "./");
    std::vector<std::string> missing;
    for (const auto& skin : sk["skins"])
      for (const auto& [slot, atts] : skin["attachments"].items()) {
        EXPECT_TRUE(slots.count(slot)) << "skin " << skin["name"] << " names slot " << slot;
        // A region's picture is its "path" when it has one, otherwise its attachment name, with
        // .png added, looked up in the folder the skeleton gives for its images.
        for (const auto& [name, a] : atts.items())
          if (!fs::exists(folder / (a.value("path", name) + ".png"))) missing.push_back(slot + ": " + name);
      }
    EXPECT_TRUE(missing.empty()) << "regions without a picture:" << firstOf(missing);
    // every animated slot and bone exists
    for (const auto& [name, a] : sk["animations"].items()) {
      // An animation may leave out either section; the empty object used in its place makes the
      // loop below do nothing instead of throwing.
      const json moved = a.value("bones", json::object()), changed = a.value("slots", json::object());
      for (const auto& [b, t] : moved.items()) EXPECT_TRUE(bones.count(b)) << name << " moves " << b;
      for (const auto& [s, t] : changed.items()) EXPECT_TRUE(slots.count(s)) << name << " changes " << s;
    }
  }
}

// The main layer of a thing: the slot and attachment name the girl model composes for it.
std::vector<std::pair<std::string, std::string>> mainLayers(const stThing& t) {
  // The attachment number as text ends most of the names below: a top with number 4 must have
  // "clothes/body_4" on the slot "clothes/body".
  const std::string n = std::to_string(t.attachmentIndex);
  switch (t.category) {
    case WearCategory::top: return {{"clothes/body", "clothes/body_" + n}};
    case WearCategory::bottom: return {{"clothes/butt", "clothes/butt_" + n}};
    // A full and a dress share the "_f_" names on the body slot, so number 4 means the same body
    // picture in both categories. Only the body layer is asked for here; the lower part of a full
    // is checked in the layers test further down.
    case WearCategory::full:
    case WearCategory::dress: return {{"clothes/body", "clothes/body_f_" + n}};
    case WearCategory::shoes: return {{"clothes/foot_left1", "clothes/foot_left1_" + n},
                                      {"clothes/foot_right1", "clothes/foot_right1_" + n}};
    case WearCategory::brow: return {{"mk_brow_l", "mk_brow_l_" + n}, {"mk_brow_r", "mk_brow_r_" + n}};
    // paletteShow picks the slot: lashes with a palette sit on the paintable one, the others on
    // its "_unp" twin, which has picture names of its own.
    case WearCategory::lashes:
      return t.paletteShow ? std::vector<std::pair<std::string, std::string>>{{"eyelids_1", "eyelids_1_" + n}}
                           : std::vector<std::pair<std::string, std::string>>{{"eyelids_1_unp", "eyelids_1_unp_" + n}};
    case WearCategory::lashesShad:
      // the unpainted twin slots take the pictures in reverse order
      return t.slot == BodySlot::shadows
                 ? std::vector<std::pair<std::string, std::string>>{{"shadow_col_1", "shadow_col_1_" + n}}
                 : std::vector<std::pair<std::string, std::string>>{{"shadow_col_unp_4", "shadow_col_1_" + n}};
    case WearCategory::eyes:
      return t.slot == BodySlot::eyes
                 ? std::vector<std::pair<std::string, std::string>>{{"mk_eyes", "mk_eyes_" + n}}
                 : std::vector<std::pair<std::string, std::string>>{{"mk_eyes_unp", "mk_eyes_" + n + "_unp"}};
    // Lip things outside the lips slot are numbered from 100 up in the catalogue but not in the
    // pictures: number 103 becomes "mk_dec_lip_top_3".
    case WearCategory::lip:
      return t.slot == BodySlot::lips
                 ? std::vector<std::pair<std::string, std::string>>{{"mk_lip_top", "mk_lip_top_" + n}}
                 : std::vector<std::pair<std::string, std::string>>{
                       {"mk_dec_lip_top", "mk_dec_lip_top_" + std::to_string(t.attachmentIndex - 100)}};
    case WearCategory::hair: return {{"mk_hair_up", "mk_hair_up_" + n}, {"mk_hair_back", "mk_hair_back_" + n}};
    case WearCategory::print: return {{"print", "print_" + n}};
    case WearCategory::glasses: return {{"glasses", "glasses_" + n}};
    case WearCategory::bezel: return {{"bezel", "bezel_" + n}};
    case WearCategory::earring: return {{"earring_left", "earring_left_" + n}, {"earring_right", "earring_right_" + n}};
    // Slot and picture differ in their stem here: the slot "necklace_front" holds "necklace_4",
    // not "necklace_front_4".
    case WearCategory::necklace: return {{"necklace_front", "necklace_" + n}};
    case WearCategory::bracelet: return {{"bracelet_left", "bracelet_left_" + n}, {"bracelet_right", "bracelet_right_" + n}};
  }
  // Reached only by a category that the switch does not list. The caller would then check nothing
  // for it, so a new category needs a case above.
  return {};
}

TEST_F(AssetPack, GirlWearsEveryThingOfTheCatalogueAndTheStartLooks) {
  const json girl = readJson(assets::girlSkeletonPath());
  // Only the default skin is searched, so a thing whose picture sits in a face skin alone counts
  // as missing.
  const auto def = skinAttachments(girl, "default");
  auto has = [&](const std::string& slot, const std::string& name) {
    auto it = def.find(slot);
    return it != def.end() && it->second.count(name) > 0;
  };
  std::vector<std::string> missing;
  for (WearCategory c : kWearCategories)
    for (const stThing& t : scDressupGetThings(c))
      for (const auto& [slot, name] : mainLayers(t))
        if (!has(slot, name)) missing.push_back(t.name + " " + std::to_string(t.attachmentIndex) + " -> " + slot + ": " + name);
  // The six start outfits are not catalogue things, so the loop above does not reach them. Each
  // number gives a body and a butt picture, such as "clothes/body_ss_3" and "clothes/butt_ss_3".
  for (int k = 1; k <= 6; ++k) {
    const std::string ss = "ss_" + std::to_string(k);
    for (const auto& [slot, name] : std::vector<std::pair<std::string, std::string>>{
             {"clothes/body", "clothes/body_" + ss}, {"clothes/butt", "clothes/butt_" + ss}})
      if (!has(slot, name)) missing.push_back(slot + ": " + name);
  }
  EXPECT_TRUE(missing.empty()) << "attachments the model names but the skeleton lacks:" << firstOf(missing);

  // each face skin gives the head, the ears and the body their own pictures
  for (int face = 1; face <= 6; ++face) {
    // In a face skin the attachment has the same name as its slot, and the skin alone decides
    // which picture it shows. The slot is counted first because at() throws on a slot that the
    // skin lacks.
    const auto skin = skinAttachments(girl, std::to_string(face));
    for (const char* slot : {"mk_head", "ear_l_1", "ear_r_1", "body"})
      EXPECT_TRUE(skin.count(slot) && skin.at(slot).count(slot)) << "skin " << face << " slot " << slot;
  }
  // a new girl shows a dressed, made-up look; every setup attachment exists
  for (const auto& s : girl["slots"]) {
    // A slot without a setup attachment starts empty, which is allowed.
    if (s.contains("attachment")) {
      EXPECT_TRUE(has(s["name"], s["attachment"])) << s["name"] << ": " << s["attachment"];
    }
  }
}

// Mean lightness and colourfulness of the opaque pixels of a picture.
struct Ink {
  double light = 0, chroma = 0;
  int pixels = 0;
};
// Averages over the counted pixels, each value from 0 to 1. A picture that cannot be loaded gives
// pixels == 0 and zero averages, which look like black ink, so callers must test `pixels` before
// they judge the colour.
Ink inkOf(const fs::path& file) {
  Ink ink;
  const auto img = engine::loadImageFile(file);
  if (!img) return ink;
  for (int y = 0; y < img->height; ++y) {
    for (int x = 0; x < img->width; ++x) {
      const std::uint8_t* p = img->at(x, y);
      // Skips transparent and half-transparent pixels, such as soft edges, whose stored colour
      // would distort the averages.
      if (p[3] < 200) continue;
      // The spread between the strongest and weakest channel stands for colourfulness: 0 for any
      // grey, 1 for a pure colour. A pixel of 255, 200, 200 has lightness 655 / 765 = 0.86 and
      // chroma 55 / 255 = 0.22, so a picture of it is light enough for a tinted icon but too
      // colourful.
      const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
      ink.light += (p[0] + p[1] + p[2]) / (3 * 255.0);
      ink.chroma += (mx - mn) / 255.0;
      ++ink.pixels;
    }
  }
  if (ink.pixels) {
    ink.light /= ink.pixels;
    ink.chroma /= ink.pixels;
  }
  return ink;
}

TEST_F(AssetPack, IconsArePaleWhereTheGameTintsThemAndColouredElsewhere) {
  // The painted icon is drawn tinted with the thing's start colour, so a tinted thing's icon must
  // be pale and nearly grey; a thing the game never tints shows its own colours.
  for (WearCategory c : {WearCategory::top, WearCategory::dress, WearCategory::hair, WearCategory::earring}) {
    for (const stThing& t : scDressupGetThings(c)) {
      SCOPED_TRACE(t.name + " " + std::to_string(t.attachmentIndex));
      const Ink ink = inkOf(kPackage / assets::thingIconPath(t.name, t.attachmentIndex, false));
      // Also catches an icon that could not be loaded, which has 0 pixels. The test ends at the
      // first such icon.
      ASSERT_GT(ink.pixels, 200);
      // Hair counts as tinted whatever its fields say. Another thing does if the player can choose
      // its colour or if it starts in a colour other than white; multiplying by white changes
      // nothing.
      const bool tinted = c == WearCategory::hair || t.paletteShow || t.startThingColor != kColourWhite;
      if (tinted) {
        EXPECT_GT(ink.light, 0.8);
        EXPECT_LT(ink.chroma, 0.12);
      } else {
        // Only colourfulness is asked of an untinted icon; it may be light or dark.
        EXPECT_GT(ink.chroma, 0.15);
      }
    }
  }
}

// The pictures of each of the girl's slots, by attachment name: default-skin region -> image file.
std::map<std::string, std::map<std::string, fs::path>> girlPictures(const json& girl) {
  std::map<std::string, std::map<std::string, fs::path>> out;
  const fs::path folder = (kPackage / assets::girlSkeletonPath()).parent_path();
  for (const auto& s : girl.at("skins"))
    if (s.at("name") == "default")
      for (const auto& [slot, atts] : s.at("attachments").items())
        for (const auto& [name, a] : atts.items()) out[slot][name] = folder / (a.value("path", name) + ".png");
  return out;
}

// The number to hand to girlNamedAttachments, which takes unpainted lips without the catalogue's
// offset of 100: 103 becomes 3, and in every other slot the number stays as it is.
int modelNumber(const stThing& t) { return t.slot == BodySlot::unpaintedLips ? t.attachmentIndex - 100 : t.attachmentIndex; }

TEST_F(AssetPack, GirlPicturesAreTheLayersTheModelComposes) {
  const json girl = readJson(assets::girlSkeletonPath());
  const auto pictures = girlPictures(girl);
  // Whether the girl has a picture for this slot and name. It uses find because the map is const
  // and a slot may be absent.
  auto held = [&](const std::string& slot, const std::string& name) {
    auto it = pictures.find(slot);
    return it != pictures.end() && it->second.count(name) > 0;
  };
  // everything the model can name: the catalogue, the start looks, the faces, the preset lips
  std::set<std::pair<std::string, std::string>> named;
  // Adds every slot and name pair the model composes for one body slot and number. One thing can
  // name pairs on several slots, and the set drops those that several things share.
  auto name = [&](int bodySlot, const std::string& n) {
    for (const auto& p : assets::girlNamedAttachments(bodySlot, n)) named.insert(p);
  };
  // The category is not passed on, only the thing's body slot, so things of different categories
  // on one slot go through the same naming.
  for (WearCategory c : kWearCategories)
    for (const stThing& t : scDressupGetThings(c)) name(static_cast<int>(t.slot), std::to_string(modelNumber(t)));
  for (int k = 1; k <= 6; ++k) {
    name(0, std::to_string(k));
    name(10, "ss_" + std::to_string(k));
    name(11, "ss_" + std::to_string(k));
  }
  // Lip 6 is worn by the first and third entries of kPresets. It is named by hand, so its pictures
  // count as used whether or not a catalogue thing has that number.
  name(7, "6");
  // the half of a pair never chosen: top 0 with a bottom, bottom 0 with a top
  name(10, "0");
  name(11, "0");
  // Attachments that the skeleton itself shows before the model changes a slot. They are seen
  // without being named, so they must not be reported.
  std::set<std::pair<std::string, std::string>> setup;
  for (const auto& s : girl.at("slots"))
    if (s.contains("attachment")) setup.insert({s.at("name").get<std::string>(), s.at("attachment").get<std::string>()});

  // a picture under a name the model never asks for is never seen
  std::vector<std::string> unseen;
  for (const auto& [slot, atts] : pictures)
    for (const auto& [att, file] : atts)
      if (!named.count({slot, att}) && !setup.count({slot, att})) unseen.push_back(slot + ": " + att);
  EXPECT_TRUE(unseen.empty()) << "pictures the model never names:" << firstOf(unseen);

  // The layers every thing of a category has (more are optional): glasses have their arms,
  // lens colour, glints and decorations; clothes their back and sleeves; shoes their soles.
  const std::map<WearCategory, std::vector<std::string>> always{
      {WearCategory::top, {"clothes/body", "clothes/body_back", "clothes/arm_left1", "clothes/arm_right1"}},
      {WearCategory::bottom, {"clothes/butt"}},
      {WearCategory::full, {"clothes/body", "clothes/body_back", "clothes/arm_left1", "clothes/arm_right1", "clothes/butt"}},
      {WearCategory::dress, {"clothes/body", "clothes/body_back", "clothes/arm_left1", "clothes/arm_right1", "clothes/butt_top"}},
      {WearCategory::shoes, {"clothes/foot_left1", "clothes/foot_right1", "clothes/foot_left1_under_unp",
                             "clothes/foot_right1_under_unp"}},
      {WearCategory::hair, {"mk_hair_up", "mk_hair_back"}},
      {WearCategory::glasses, {"glasses", "glasses_dop_back_1", "glasses_dop_front_1", "glasses_dop_back_2",
                               "glasses_dop_front_2"}},
      {WearCategory::necklace, {"necklace"}},
  };
  // Checks the opposite direction: above, a picture had to have a name; here, the names of a thing
  // must lead to pictures. Categories that are not in the table are not checked.
  std::vector<std::string> bare;
  for (const auto& [category, slots] : always)
    for (const stThing& t : scDressupGetThings(category)) {
      const auto names = assets::girlNamedAttachments(static_cast<int>(t.slot), std::to_string(t.attachmentIndex));
      for (const auto& slot : slots) {
        // One match is enough. The model may name several attachments for a slot, or some without
        // a picture, as long as one of them is held there.
        const bool has = std::any_of(names.begin(), names.end(),
                                     [&](const auto& p) { return p.first == slot && held(p.first, p.second); });
        if (!has) bare.push_back(t.name + " " + std::to_string(t.attachmentIndex) + " has nothing on " + slot);
      }
    }
  EXPECT_TRUE(bare.empty()) << firstOf(bare);

  // A bottom shows the full's under-layer of the same number where it has none of its own.
  for (const stThing& t : scDressupGetThings(WearCategory::bottom)) {
    // If full 4 has "butt_under_unp_f_4", bottom 4 must bring "butt_under_unp_4"; otherwise the
    // full's layer would show under a bottom it was not drawn for. Where the full has no such
    // picture, the bottom needs none.
    const std::string n = std::to_string(t.attachmentIndex);
    if (held("clothes/butt_under_unp", "clothes/butt_under_unp_f_" + n)) {
      EXPECT_TRUE(held("clothes/butt_under_unp", "clothes/butt_under_unp_" + n)) << "bottom " << n;
    }
  }
  // Only a full or a dress empties these slots, so a top or bottom chosen after one still shows
  // them: some fulls and dresses have pictures there.
  for (const char* slot : {"clothes/butt_unp_top", "clothes/body_back_vorot_unp", "clothes/arm_left2_back_f",
                           "clothes/body_front_unp_f_98"})
    EXPECT_TRUE(pictures.count(slot)) << slot;
}

TEST_F(AssetPack, TintedClothesLayersArePale) {
  // The game multiplies these slots by the thing's colour: their pictures must be pale for the
  // colour to show as chosen. Layers the game never tints keep their own colours.
  const std::set<std::string> tintedSlots{
      "clothes/body", "clothes/body_back", "clothes/arm_left1", "clothes/arm_left2", "clothes/arm_right1",
      "clothes/arm_right2", "clothes/butt_top", "clothes/butt", "clothes/leg_left1", "clothes/leg_left2",
      "clothes/leg_left2_under", "clothes/leg_right1", "clothes/leg_right2", "clothes/leg_right2_under",
      "clothes/arm_left2_top_f", "clothes/butt_under", "clothes/butt_top_legs", "clothes/foot_left1",
      "clothes/foot_left2", "clothes/foot_left1_under", "clothes/foot_right1", "clothes/foot_right2",
      "clothes/foot_right1_under", "clothes/foot_right_top", "clothes/foot_left_top"};
  const json girl = readJson(assets::girlSkeletonPath());
  const auto pictures = girlPictures(girl);
  std::vector<std::string> dark;
  for (WearCategory c : {WearCategory::top, WearCategory::bottom, WearCategory::full, WearCategory::dress, WearCategory::shoes})
    for (const stThing& t : scDressupGetThings(c)) {
      // The same rule as for the icons, without hair, which is not among these categories: no
      // palette and a white start colour mean that the pictures are shown in their own colours.
      if (!t.paletteShow && t.startThingColor == kColourWhite) continue;
      for (const auto& [slot, att] : assets::girlNamedAttachments(static_cast<int>(t.slot), std::to_string(t.attachmentIndex))) {
        // Passes over slots that are not tinted and names without a picture; missing layers are
        // the concern of the tests above. The order matters, since at() throws on an absent slot
        // and may only run after count().
        if (!tintedSlots.count(slot) || !pictures.count(slot) || !pictures.at(slot).count(att)) continue;
        const Ink ink = inkOf(pictures.at(slot).at(att));
        // The lightness limit is 0.75 here against 0.8 for icons; the chroma limit is the same. A
        // picture with no opaque pixel has averages of 0 and would be reported as dark without the
        // first condition.
        if (ink.pixels > 0 && (ink.light < 0.75 || ink.chroma > 0.12))
          dark.push_back(slot + ": " + att + " light " + std::to_string(ink.light) + " chroma " + std::to_string(ink.chroma));
      }
    }
  EXPECT_TRUE(dark.empty()) << "tinted layers that are not pale:" << firstOf(dark);
}

// One row per preset, found by menuIndex. The row {2, 3, 3, 6, 2, 12, "ss_4"} is preset 2 with
// face 3, lashes 3, eyes 6, lip 2, hair 12 and outfit ss_4, so the outfit's number does not follow
// the menu index. The outfit stands for both the top and the bottom.
struct PresetLook {
  int menuIndex, face, lashes, eyes, lip, hair;
  const char* outfit;
};
// The editor's six preset girls (the start looks a level may carry).
const PresetLook kPresets[] = {{1, 6, 0, 6, 6, 6, "ss_6"}, {2, 3, 3, 6, 2, 12, "ss_4"}, {3, 5, 1, 6, 6, 9, "ss_5"},
                               {4, 2, 7, 5, 4, 11, "ss_1"}, {5, 1, 2, 6, 5, 8, "ss_2"}, {6, 4, 0, 6, 5, 7, "ss_3"}};

TEST_F(AssetPack, LevelFileHoldsPlayableSeries) {
  const json levels = readJson("dressup/levelsData.json");
  const auto backgrounds = assets::backgroundNames();
  // These names are the keys of "finishDressup" and also the keys under which openTags is read
  // below, while openTags is filled by each thing's own name. The spellings must agree: a category
  // without a match reads as an empty set of tags, and its levels would fail as unreachable.
  const std::vector<std::string> categories{"brow", "lashes", "lashesShad", "eyes",  "lip",     "hair",
                                            "top",  "bottom", "full",       "dress", "shoes",   "print",
                                            "glasses", "bezel", "earring",  "necklace", "bracelet"};
  // tags each category can give from things that are open to every player
  std::map<std::string, std::set<int>> openTags;
  // Things of a collection and things under any other lock add no tags, so a tag that only they
  // carry counts as out of reach.
  for (WearCategory c : kWearCategories)
    for (const stThing& t : scDressupGetThings(c))
      if (!t.collection && (t.lockType == LockKind::free || t.lockType == LockKind::alwaysOpen))
        for (StyleTag tag : t.tags) openTags[t.name].insert(static_cast<int>(tag));

  const json girl = readJson(assets::girlSkeletonPath());
  const auto def = skinAttachments(girl, "default");

  // Seven series of five levels, with the keys "0_0" to "6_4". The test stops at the first key
  // that is absent; most other mismatches are reported and the loop goes on.
  for (int series = 0; series <= 6; ++series)
    for (int index = 0; index < 5; ++index) {
      const std::string key = std::to_string(series) + "_" + std::to_string(index);
      SCOPED_TRACE(key);
      ASSERT_TRUE(levels.contains(key));
      const json& r = levels[key];
      EXPECT_EQ(r.at("index"), index);
      EXPECT_EQ(r.at("complete"), false);
      EXPECT_FALSE(r.at("name").get<std::string>().empty());
      EXPECT_FALSE(r.at("phrase").get<std::string>().empty());
      const std::string bg = r.at("background");
      EXPECT_NE(std::find(backgrounds.begin(), backgrounds.end(), bg), backgrounds.end()) << bg;

      const json& fin = r.at("finishDressup");
      // Compares with the JSON value true, so the number -4, the other value allowed here, reads
      // as "not asked".
      auto asks = [&](const std::string& c) { return fin.at(c) == true; };
      // The tags that open things can give in the categories this level asks for. A tag found only
      // in a category the level leaves out does not help.
      std::set<int> reachable;
      for (const auto& c : categories) {
        ASSERT_TRUE(fin.contains(c)) << c;
        EXPECT_TRUE(fin[c] == true || fin[c] == -4) << c;
        if (asks(c)) reachable.insert(openTags[c].begin(), openTags[c].end());
      }
      // Top and bottom together count as one outfit, so the sum must be exactly 1. Top and bottom
      // with a dress give 2, and a top alone gives 0.
      const int clothes = (asks("top") && asks("bottom")) + asks("full") + asks("dress");
      EXPECT_EQ(clothes, 1) << "one of top and bottom, full or dress";
      // Needed beside the sum: a dress with a lone top also adds up to 1, and only this line
      // refuses it.
      EXPECT_EQ(asks("top"), asks("bottom"));

      const auto& tags = r.at("tags");
      EXPECT_GE(tags.size(), 1u);
      EXPECT_LE(tags.size(), 4u);
      // Each tag is checked by itself; whether one set of clothes can give all of them together is
      // not tested.
      for (const auto& t : tags) EXPECT_TRUE(reachable.count(t.get<int>())) << "tag " << t << " cannot be reached";

      const json& start = r.at("startDressup");
      const auto preset = std::find_if(std::begin(kPresets), std::end(kPresets),
                                       [&](const PresetLook& p) { return p.menuIndex == start.at("menuIndex"); });
      // Must come before the lines below, which read through `preset`: an unknown menuIndex leaves
      // it at the end of the table, where there is no row.
      ASSERT_NE(preset, std::end(kPresets));
      EXPECT_EQ(start.at("face"), preset->face);
      EXPECT_EQ(start.at("lashes"), preset->lashes);
      EXPECT_EQ(start.at("eyes"), preset->eyes);
      EXPECT_EQ(start.at("lip"), preset->lip);
      EXPECT_EQ(start.at("hair"), preset->hair);
      EXPECT_EQ(start.at("top"), preset->outfit);
      EXPECT_EQ(start.at("bottom"), preset->outfit);
      // the start look's numbers name attachments the girl holds
      EXPECT_TRUE(def.at("mk_lip_top").count("mk_lip_top_" + std::to_string(preset->lip)));
      // The start look stores bare numbers, so a changed hair or lip number only shows as a fault
      // when its picture is looked up; preset 2 needs "mk_hair_up_12".
      EXPECT_TRUE(def.at("mk_hair_up").count("mk_hair_up_" + std::to_string(preset->hair)));
      EXPECT_TRUE(def.at("mk_eyes").count("mk_eyes_" + std::to_string(preset->eyes)));
    }
}

}  // namespace
