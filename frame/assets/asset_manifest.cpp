/*
 * Builds the list of file paths the game's assets live under, and the slot, attachment and
 * animation names its skeletons are expected to have. Short name lists come first, small path
 * functions turn a name into a file path, and assetManifest combines the two with the clothing
 * catalogue into one sorted list. The skeleton part works beside it: skeletonNeeds gathers the
 * names per skeleton file, and girlNamedAttachments works out which attachment belongs in which
 * slot of the girl. Nothing here opens a file or keeps state, so the functions can be called in
 * whatever order suits.
 */
#include "frame/assets/asset_manifest.hpp"

#include <algorithm>
#include <set>

#include "dressup/catalogue/catalogue.hpp"

namespace assets {

// Each code multiplies through assetManifest: it stands for 12 localised pictures, 16 tag
// pictures, 7 series texts and 15 voice lines, so adding one code adds 50 paths to the manifest.
std::vector<std::string> languageCodes() { return {"en", "ru", "de", "es", "fr", "pt", "tr"}; }

// These are folder names, so their spelling is part of the path: "jorney" with "en" gives
// sprites/menu/serias/text/jorney/en.png. A change here moves the expected files.
std::vector<std::string> seriesNames() {
  return {"animals", "jorney", "wikend", "winterSpring", "summerAutumn", "parks", "winter"};
}

std::vector<std::string> tagNames() {
  return {"classic", "cozy",  "vibrant",  "cute",     "sparkly",     "elegant",
          "vintage", "cool",  "glam",     "funny",    "warm",        "light",
          "original", "romantic", "comfortable", "christmas"};
}

// Unlike the other name lists, these already carry ".png", so assetManifest adds only a folder.
// Each name stands for two files, one for the dress-up room and one for the menu.
std::vector<std::string> backgroundNames() {
  return {"bedroom.png", "park.png",   "beach.png",  "garden.png", "city.png",   "snow.png",
          "forest.png",  "cafe.png",   "stage.png",  "spring.png", "autumn.png", "zoo.png",
          "meadow.png",  "castle.png", "pool.png",   "night.png"};
}

std::vector<std::string> shopIconNames() {
  return {"bottom", "brows", "dress", "earrings", "eyeliner", "eyes",  "full",
          "glasses", "hairstyle", "lips", "necklaces", "shadows", "shoes", "top",
          // the things bar's shop tile uses the category name for these
          "print", "bezel", "bracelet"};
}

std::vector<std::string> socialNetworkNames() { return {"facebook", "youtube", "instagram", "twitter"}; }

// Bare names, to which soundPath adds folder and extension. These sounds have one file each, with
// no version per language.
std::vector<std::string> soundEffectNames() {
  return {"snd_start_logo", "fx_click",      "fx_cloud",      "fx_free_click_cat", "fx_hand_help",
          "fx_present",     "fx_start_line", "fx_start_tegs", "fx_tap_present",    "fx_tegs",
          "gm_like",        "dh_money",      "gc_paint1",     "gc_camera_shot",    "g1_closer1",
          "menu_snd"};
}

// Gives 15 names: three fixed ones, eight animations and four emotions. They match the "head",
// "idea", "think", "animation" and "emotion_" names in girlAnimationNames, so a change in one list
// usually concerns the other.
std::vector<std::string> voiceLineNames() {
  std::vector<std::string> out{"mk_doll_6_head", "mk_doll_6_idea", "mk_doll_6_think"};
  for (int k = 1; k <= 8; ++k) out.push_back("mk_doll_6_animation" + std::to_string(k));
  for (int k = 1; k <= 4; ++k) out.push_back("mk_doll_4_emotion_" + std::to_string(k));
  return out;
}

std::string soundPath(const std::string& name) { return "sound/" + name + ".ogg"; }

// The language code becomes a folder: "de" and "mk_doll_6_head" give sound/de/mk_doll_6_head.ogg,
// next to the general sound/mk_doll_6_head.ogg from soundPath.
std::string phrasePath(const std::string& languageCode, const std::string& name) {
  return "sound/" + languageCode + "/" + name + ".ogg";
}

// The number is the frame count, and resourceSpritePath also writes it into the file name.
// Changing a count therefore asks for a differently named file, and the picture has to be renamed
// with it.
std::vector<ResourceSprite> resourceSprites() {
  return {{"spr_gear", 1},          {"spr_empty_1px", 1},      {"spEmty1", 1},
          {"spMainGirlShadow", 6},  {"spr_age_white_mask", 1}, {"spr_age_grey_mask", 1},
          {"spr_age_select", 1},    {"spr_age_button", 1},     {"spr_age_ok_mask", 1},
          {"spr_age_window", 1},    {"Sprite25", 1},           {"Sprite34", 3},
          {"Sprite35", 5},          {"spr_help_hand", 1},      {"spr_logo", 30},
          {"spr_back_btn", 1},      {"spr_editor_arrow", 1},   {"spr_editor_tab", 1},
          {"spr_editor_field", 2},  {"spr_editor_entry", 1},   {"spr_editor_cell", 1},
          {"spr_editor_level", 2},  {"spr_editor_save", 1},    {"spr_editor_button", 1},
          {"spr_editor_toggle", 1}, {"spr_shop_prize_bg", 1},  {"spr_daily_bg", 1},
          {"spBgPurpleHearts", 1},  {"spBgPurpleWithoutHearts", 1}, {"spBgDrpMain", 1},
          {"spr_editor_slot", 1},   {"spr_editor_value", 1},   {"spr_editor_minus", 1},
          {"spr_editor_plus", 1}};
}

std::string resourceSpritePath(const ResourceSprite& sprite) {
  // A sprite of several frames is one strip with its count in the name: {"spr_logo", 30} gives
  // sprites/res/spr_logo_strip30.png, while {"spr_gear", 1} gives plain sprites/res/spr_gear.png.
  if (sprite.frames > 1)
    return "sprites/res/" + sprite.name + "_strip" + std::to_string(sprite.frames) + ".png";
  return "sprites/res/" + sprite.name + ".png";
}

std::string girlSkeletonPath() { return "sprites/res/spMainGirl/spMainGirl.json"; }

namespace {

// Both ends are included: ("eyelids_", 1, 4, "_unp") gives eyelids_1_unp to eyelids_4_unp. An
// empty prefix leaves bare numbers, as skeletonNeeds uses for "1" to "6", and a start above the
// end gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int from, int to,
                                  const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

// The two lists must be different objects, since inserting a vector's own range into itself is not
// allowed.
void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// Collects the slots of the girl skeleton in two groups: face, hair and accessories under their
// bare names, then garments under "clothes/". The first parts that girlNamedAttachments returns
// are taken from these names, so a slot renamed here has to be renamed there as well.
std::vector<std::string> girlSlotNames() {
  std::vector<std::string> s{"body", "mk_head", "ear_l_1", "ear_r_1",
                             "mk_brow_r", "mk_brow_l", "mk_brow_l_unp", "mk_brow_r_unp"};
  append(s, numbered("eyelids_", 1, 4));
  append(s, numbered("eyelids_", 1, 4, "_unp"));
  append(s, numbered("shadow_col_", 1, 4));
  append(s, numbered("shadow_col_unp_", 1, 4));
  append(s, {"mk_eyes_pupil_unp", "mk_eyes_unp", "mk_eyes", "mk_eyes_pupil", "mk_dec_lip_top",
             "mk_dec_lip_down", "mk_lip_top", "mk_lip_down", "mk_hair_up", "mk_hair_back",
             "mk_hair_up_unp", "mk_hair_back_unp", "print", "glasses", "glasses_dop_back_1",
             "glasses_dop_front_1", "glasses_dop_back_2", "glasses_dop_front_2", "bezel",
             "earring_left", "earring_right", "necklace", "necklace_front", "bracelet_right",
             "bracelet_left"});
  // Written without the "clothes/" prefix, which the loop after the list adds. The groups only
  // help reading; the result is one flat list.
  const std::vector<std::string> clothes{
      // top
      "body", "body_unp", "body_back", "body_back_unp", "body_back_back_unp", "arm_left1",
      "arm_left1_unp", "arm_left2", "arm_left2_unp", "arm_right1", "arm_right1_unp", "arm_right2",
      "arm_right2_unp",
      // bottom
      "butt", "butt_unp", "butt_under", "butt_under_unp", "butt_under_legs_unp", "butt_top_legs",
      "leg_left1", "leg_left1_unp", "leg_left2", "leg_left2_unp", "leg_left2_under",
      "leg_left2_under_unp", "leg_right1", "leg_right1_unp", "leg_right2", "leg_right2_unp",
      "leg_right2_under", "leg_right2_under_unp", "body_long",
      // full layers
      "butt_top", "butt_takeup_unp", "arm_left2_top_f", "arm_left2_top_unp_f", "arm_left3_unp_f",
      "arm_right3_unp_f", "body_unp_f_y", "body_unp_f_b", "body_back_top_unp_f",
      "body_under_unp_f_y", "legs_under_unp_f", "leg_left1_top_unp_f", "leg_right1_top_unp_f",
      "leg_left2_unp_f", "leg_right2_unp_f", "leg_left2_back_unp_f", "leg_right2_back_unp_f",
      "arm_left2_unp_24", "arm_left2_top_24",
      // full only
      "body_takeup", "butt_unp_top", "body_back_vorot_unp", "arm_left2_back_f",
      "body_front_unp_f_98",
      // shoes
      "foot_left1", "foot_left1_unp", "foot_left1_under", "foot_left1_under_unp",
      "foot_left1_unp_back", "foot_left2", "foot_right1", "foot_right1_unp", "foot_right1_under",
      "foot_right1_under_unp", "foot_right1_unp_back", "foot_right2", "foot_left_top",
      "foot_right_top", "foot_left_top_unp", "foot_left1_top_unp", "foot_right_top_unp",
      "foot_right1_top_unp"};
  // The prefix keeps garment slots apart from the bare ones: "body" in the first list and
  // "clothes/body" from this one are two different slots.
  for (const auto& c : clothes) s.push_back("clothes/" + c);
  return s;
}

// Returns pairs of slot name and attachment name for one body slot and one item number given as
// text. Most names are the slot name plus "_" and the number, and the cases below spell out the
// exceptions. A slot may appear more than once, so the result must not be loaded into a map that
// keeps one name per slot. An unknown body slot gives an empty list.
std::vector<std::pair<std::string, std::string>> girlNamedAttachments(int bodySlot, const std::string& n) {
  using Names = std::vector<std::pair<std::string, std::string>>;
  Names out;
  // The regular rule: slot "mk_head" with number "3" gets attachment "mk_head_3".
  auto common = [&](const std::vector<std::string>& slots) {
    for (const auto& s : slots) out.push_back({s, s + "_" + n});
  };
  const std::string c = "clothes/";
  // Top and bottom are kept as lists because the separate garments (10 and 11) and the full ones
  // (12 and 13) both walk them, with different name endings.
  const std::vector<std::string> top{"body", "body_unp", "body_back", "body_back_unp", "body_back_back_unp",
                                     "arm_left1", "arm_left1_unp", "arm_left2", "arm_left2_unp", "arm_right1",
                                     "arm_right1_unp", "arm_right2", "arm_right2_unp"};
  const std::vector<std::string> bottom{"butt", "butt_unp", "butt_under", "butt_under_unp", "butt_under_legs_unp",
                                        "butt_top_legs", "leg_left1", "leg_left1_unp", "leg_left2", "leg_left2_unp",
                                        "leg_left2_under", "leg_left2_under_unp", "leg_right1", "leg_right1_unp",
                                        "leg_right2", "leg_right2_unp", "leg_right2_under", "leg_right2_under_unp",
                                        "body_long"};
  switch (bodySlot) {
    case 0: common({"mk_head", "ear_l_1", "ear_r_1"}); break;
    case 1: common({"mk_brow_r", "mk_brow_l", "mk_brow_l_unp", "mk_brow_r_unp"}); break;
    case 2:
      common(numbered("eyelids_", 1, 4));
      // The number comes last here, after "_unp": "eyelids_1_unp_3". The eyes further down put it
      // before "_unp".
      common(numbered("eyelids_", 1, 4, "_unp"));
      break;
    case 3: common(numbered("shadow_col_", 1, 4)); break;
    case 4:
      // The unpainted shadow slots take the pictures of the painted ones in reverse order: with
      // number "3", slot shadow_col_unp_1 gets shadow_col_4_3 and slot shadow_col_unp_4 gets
      // shadow_col_1_3.
      for (int i = 1; i <= 4; ++i)
        out.push_back({"shadow_col_unp_" + std::to_string(i), "shadow_col_" + std::to_string(5 - i) + "_" + n});
      break;
    case 5:
    case 6:
      // Both eye cases fill the unpainted slots, with the number inside the name: "mk_eyes_3_unp".
      // Applying the regular rule would give "mk_eyes_unp_3", a different attachment.
      out.push_back({"mk_eyes_pupil_unp", "mk_eyes_pupil_" + n + "_unp"});
      out.push_back({"mk_eyes_unp", "mk_eyes_" + n + "_unp"});
      // Only body slot 5 also names the painted eyes; 6 stops at the two unpainted slots.
      if (bodySlot == 5) common({"mk_eyes", "mk_eyes_pupil"});
      break;
    case 7: common({"mk_lip_top", "mk_lip_down"}); break;
    case 8: common({"mk_dec_lip_top", "mk_dec_lip_down"}); break;
    case 9: common({"mk_hair_up", "mk_hair_back", "mk_hair_up_unp", "mk_hair_back_unp"}); break;
    case 10:
      // The prefix stands on both sides, as it is part of the attachment name too: "clothes/body"
      // with "3" gets "clothes/body_3".
      for (const auto& s : top) out.push_back({c + s, c + s + "_" + n});
      break;
    case 11:
      for (const auto& s : bottom) {
        // The long body slot has no picture name of its own. It takes the name of the ordinary
        // body, so "clothes/body_long" with "3" gets "clothes/body_3".
        if (s == "body_long")
          out.push_back({c + s, c + "body_" + n});
        else if (s == "butt_under_unp") {
          // This slot is listed with two names, the "_f_" one first: with "3" they are
          // clothes/butt_under_unp_f_3 and clothes/butt_under_unp_3. The other bottom slots get
          // one each.
          out.push_back({c + s, c + s + "_f_" + n});
          out.push_back({c + s, c + s + "_" + n});
        } else
          out.push_back({c + s, c + s + "_" + n});
      }
      break;
    case 12:
    case 13: {
      // Full garments reuse the 13 top slots, but with "_f_" before the number, so "clothes/body"
      // gets "clothes/body_f_3" and doesn't clash with the top numbered 3.
      for (const auto& s : top) out.push_back({c + s, c + s + "_f_" + n});
      // Leaves out three of the 19 bottom slots, which get no name for a full garment; the other
      // 16 follow the "_f_" rule.
      for (const auto& s : bottom)
        if (s != "butt_under_legs_unp" && s != "butt_top_legs" && s != "body_long") out.push_back({c + s, c + s + "_f_" + n});
      for (const char* s : {"butt_top", "butt_takeup_unp", "butt_unp_top", "body_back_vorot_unp"})
        out.push_back({c + s, c + s + "_f_" + n});
      // These slot names already contain "_f", so only the number is added: "arm_left2_top_f" gets
      // "arm_left2_top_f_3". Adding "_f_" as above would double the mark.
      for (const char* s : {"arm_left2_top_f", "arm_left2_top_unp_f", "arm_left3_unp_f", "arm_right3_unp_f",
                            "body_unp_f_y", "body_unp_f_b", "body_back_top_unp_f", "legs_under_unp_f",
                            "leg_left1_top_unp_f", "leg_right1_top_unp_f", "leg_left2_unp_f", "leg_right2_unp_f"})
        out.push_back({c + s, c + s + "_" + n});
      // Here the slot's "_f" is dropped instead of kept: with "3" the name is
      // clothes/arm_left2_back_3.
      out.push_back({c + "arm_left2_back_f", c + "arm_left2_back_" + n});
      // The 98 belongs to the slot name only; the attachment carries the item's own number in its
      // place, as in clothes/body_front_unp_f_3.
      out.push_back({c + "body_front_unp_f_98", c + "body_front_unp_f_" + n});
      break;
    }
    case 14:
      for (const char* s : {"foot_left1", "foot_left1_unp", "foot_left1_under", "foot_left1_under_unp",
                            "foot_left1_unp_back", "foot_left2", "foot_right1", "foot_right1_unp", "foot_right1_under",
                            "foot_right1_under_unp", "foot_right1_unp_back", "foot_right2"})
        out.push_back({c + s, c + s + "_" + n});
      // The upper foot slots share pictures with the lower ones: with "3", clothes/foot_left_top
      // gets clothes/foot_left1_3, the same name as slot clothes/foot_left1. The unpainted picture
      // of each foot serves three slots in this way.
      out.push_back({c + "foot_left_top", c + "foot_left1_" + n});
      out.push_back({c + "foot_right_top", c + "foot_right1_" + n});
      out.push_back({c + "foot_left_top_unp", c + "foot_left1_unp_" + n});
      out.push_back({c + "foot_left1_top_unp", c + "foot_left1_unp_" + n});
      out.push_back({c + "foot_right_top_unp", c + "foot_right1_unp_" + n});
      out.push_back({c + "foot_right1_top_unp", c + "foot_right1_unp_" + n});
      break;
    case 15: common({"print"}); break;
    case 16:
      common({"glasses"});
      for (const char* k : {"1", "2"}) {
        // One name per extra part, used by both its back and its front slot: for part 1 and number
        // "3" it is "glasses_dop_1_3".
        const std::string att = std::string("glasses_dop_") + k + "_" + n;
        out.push_back({std::string("glasses_dop_back_") + k, att});
        out.push_back({std::string("glasses_dop_front_") + k, att});
      }
      break;
    case 17: common({"bezel"}); break;
    case 18: common({"earring_left", "earring_right"}); break;
    case 19:
      // Both necklace slots take the same attachment name, so the front slot breaks the regular
      // rule, which would give "necklace_front_3".
      out.push_back({"necklace", "necklace_" + n});
      out.push_back({"necklace_front", "necklace_" + n});
      break;
    case 20: common({"bracelet_right", "bracelet_left"}); break;
    default: break;
  }
  return out;
}

// The photo poses come in threes under one number: to_photo_pose_N, photo_pose_N and
// from_photo_pose_N. A ninth pose means raising all three ranges together.
std::vector<std::string> girlAnimationNames() {
  std::vector<std::string> a{"idle", "idle2", "head", "idea", "think"};
  append(a, numbered("animation", 1, 8));
  append(a, numbered("emotion_", 1, 4));
  append(a, numbered("to_photo_pose_", 1, 8));
  append(a, numbered("photo_pose_", 1, 8));
  append(a, numbered("from_photo_pose_", 1, 8));
  return a;
}

// Each entry starts with the path of a skeleton file and ends with the animation names it should
// contain; the girl's slot list comes second. An empty list states no names of that kind.
// assetManifest reads only the path, so the lists can change without changing the manifest. The
// entry with "open", "idle_open" and "close" repeats the path in kCurtainFile and the names the
// curtain plays, so both places have to change together.
std::vector<SkeletonNeeds> skeletonNeeds() {
  // Shared by the gift, lenta and krug entries, so a name added here is required of all three
  // skeletons.
  const std::vector<std::string> giftAnims{"idle_ws", "tap_1", "idle1", "tap_2",
                                           "idle2",   "open",  "final", "final_idle"};
  return {
      {girlSkeletonPath(), girlSlotNames(), numbered("", 1, 6), girlAnimationNames()},
      {"sprites/res/skeleton_fake.json", {}, {}, {}},
      {"sprites/dlg/7a88b356b2491b8f.json", {}, {}, {"open", "idle_open", "close"}},
      {"sprites/miniGames/dressup/main/stars_knopki.json", {}, {}, {"animation"}},
      {"sprites/miniGames/dressup/prize/animation/gift.json",
       {"item_1", "item_2", "item_3", "slot_1", "slot_2", "slot_3", "square_2_1", "square_2_2",
        "square_2_3"},
       {"pink"},
       giftAnims},
      {"sprites/miniGames/dressup/prize/animation/lenta.json", {}, {}, giftAnims},
      {"sprites/miniGames/dressup/prize/animation/krug.json", {}, {"pink"}, giftAnims},
      {"sprites/miniGames/dressup/prize/animation/gift_2.json", {}, {}, {"animation"}},
      {"sprites/miniGames/dressup/prize/final_window_sparks.json", {}, {}, {"animation"}},
      {"sprites/miniGames/dressup/prize/final_window.json", {}, {}, {"animation"}},
      {"sprites/menu/skeleton.json", {}, {}, {"animation"}},
      {"sprites/miniGames/dressup/task/strip.json", {}, {}, {"start", "idle"}},
      {"sprites/miniGames/dressup/task/cloud/dream_cloud.json", {}, {}, {"animation"}},
      {"sprites/miniGames/dressup/task/cloud/dream_cloud2.json", {}, {}, {"animation"}},
      {"sprites/miniGames/dressup/task/cloud/left.json", {}, {}, {"animation"}},
      {"sprites/tags/tag_sparks.json", {}, {}, {"animation"}},
  };
}

// Unpainted icons sit in a subfolder of the category: "dress", 3 and true end in
// thingsBar/dress/unpainted/3.png, while false ends in thingsBar/dress/3.png.
std::string thingIconPath(const std::string& categoryName, int attachmentIndex, bool unpainted) {
  return "sprites/miniGames/dressup/main/thingsBar/" + categoryName + "/" +
         (unpainted ? "unpainted/" : "") + std::to_string(attachmentIndex) + ".png";
}

namespace {

// Pictures named by a fixed path.
const char* const kFixedPictures[] = {
    "sprites/closeBtn.png",
    "sprites/pauseBtn.png",
    "sprites/dlg/frame.png",
    "sprites/dlg/pause/image.png",
    "sprites/dlg/pause/back.png",
    "sprites/dlg/pause/replay.png",
    "sprites/dlg/pause/menu.png",
    "sprites/dlg/noInet/earthPhone.png",
    "sprites/dlg/noInet/okBtn.png",
    "sprites/dlg/noReward/Oops.png",
    "sprites/ui/homeBtn.png",
    "sprites/ui/albumReplayBtn.png",
    "sprites/captcha/frame.png",
    "sprites/captcha/btn.png",
    "sprites/menu/pcBtn.png",
    "sprites/menu/bar.png",
    "sprites/menu/albumBtn.png",
    "sprites/menu/close.png",
    "sprites/menu/receivedCollectiblesBar.png",
    "sprites/menu/receivedCollectiblesBtn.png",
    "sprites/menu/scrollBand.png",
    "sprites/menu/scrollRunner.png",
    "sprites/menu/Prize/gw_coin.png",
    "sprites/menu/Prize/bigcoin_shadow.png",
    "sprites/menu/serias/frame.png",
    "sprites/menu/serias/arrow.png",
    "sprites/menu/serias/textFrame.png",
    "sprites/menu/shopBtn/bar.png",
    "sprites/menu/shopBtn/shopBtnBackground.png",
    "sprites/menu/shopBtn/new.png",
    "sprites/menu/shopBtn/small_coin.png",
    "sprites/menu/shopBtn/buy.png",
    "sprites/menu/shopBtn/buy_coin.png",
    "sprites/menu/shopBtn/free.png",
    "sprites/menu/shopBtnIcons/coin_for_choice_icon.png",
    "sprites/menu/shopBtnIcons/gw_plus.png",
    "sprites/menu/shopMonetize/shop_bg_1.png",
    "sprites/menu/shopNew/shop_bg_2.png",
    "sprites/menu/shopNew/white_die.png",
    "sprites/menu/shopNew/Coins_.png",
    "sprites/menu/shopNew/Gift_.png",
    "sprites/menu/shopNew/timer.png",
    "sprites/menu/shopNew/soon.png",
    "sprites/menu/shopNew/big_soon.png",
    "sprites/menu/daily/Daily_BonusDice.png",
    "sprites/parental/musicOn.png",
    "sprites/parental/musicOff.png",
    "sprites/parental/soundOn.png",
    "sprites/parental/soundOff.png",
    "sprites/parental/language.png",
    "sprites/parental/rate.png",
    "sprites/parental/otherGames.png",
    "sprites/parental/language/background.png",
    "sprites/parental/language/noInet.png",
    "sprites/parental/language/selected.png",
    "sprites/miniGames/dressup/main/arrowNext.png",
    "sprites/miniGames/dressup/main/arrowPrev.png",
    "sprites/miniGames/dressup/main/backRoom.png",
    "sprites/miniGames/dressup/main/backRoomCarpet.png",
    "sprites/miniGames/dressup/main/colorBar/bar1.png",
    "sprites/miniGames/dressup/main/colorBar/bar2.png",
    "sprites/miniGames/dressup/main/colorBar/btn.png",
    "sprites/miniGames/dressup/main/colorBar/colorFrame.png",
    "sprites/miniGames/dressup/main/photo/photoLens.png",
    "sprites/miniGames/dressup/main/photo/bar.png",
    "sprites/miniGames/dressup/main/photo/next.png",
    "sprites/miniGames/dressup/main/photo/changePose.png",
    "sprites/miniGames/dressup/main/tasksBar/complete.png",
    "sprites/miniGames/dressup/main/tasksBar/notComplete.png",
    "sprites/miniGames/dressup/main/thingsBar/bar.png",
    "sprites/miniGames/dressup/main/thingsBar/backgroundBtn.png",
    "sprites/miniGames/dressup/main/thingsBar/scrollBand.png",
    "sprites/miniGames/dressup/main/thingsBar/scrollRunner.png",
    "sprites/miniGames/dressup/main/thingsBar/thingFrameBtn.png",
    "sprites/miniGames/dressup/main/thingsBar/new.png",
    "sprites/miniGames/dressup/main/thingsBar/christmasTag.png",
    "sprites/miniGames/dressup/main/thingsBar/ads.png",
    "sprites/miniGames/dressup/task/nextBtn.png",
    "sprites/miniGames/dressup/prize/heart.png",
    "sprites/miniGames/dressup/prize/heartPhoto.png",
    "sprites/miniGames/dressup/prize/barEmpty.png",
    "sprites/miniGames/dressup/prize/barFull.png",
    "sprites/miniGames/dressup/prize/roundNextBtn.png",
};

// Pictures that exist once per language code: prefix + code + ".png".
const char* const kLocalisedPrefixes[] = {
    "sprites/menu/shopNew/Ribbon_Shop_",
    "sprites/menu/shopNew/Coins_",
    "sprites/menu/shopNew/Gift_",
    "sprites/menu/shopNew/Purchased_",
    "sprites/menu/shopNew/Sale_",
    "sprites/menu/shopNew/Refresh_",
    "sprites/menu/shopNew/Refresh_2_",
    "sprites/menu/shopNew/Refresh_in_",
    "sprites/menu/daily/Daily_bonus_",
    "sprites/menu/daily/Get10_",
    "sprites/parental/language/",
    "sprites/miniGames/dressup/prize/getPrizeAds/",
};

}  // namespace

// Gathers the paths in a set, so a path reached from two lists is kept once and the blocks below
// can stand in whatever order reads best.
std::vector<std::string> assetManifest() {
  std::set<std::string> out;
  for (const char* p : kFixedPictures) out.insert(p);
  const auto langs = languageCodes();
  for (const char* prefix : kLocalisedPrefixes)
    for (const auto& l : langs) out.insert(std::string(prefix) + l + ".png");

  for (const auto& tag : tagNames())
    for (const auto& l : langs) out.insert("sprites/tags/" + tag + "/" + l + ".png");
  // Both ends count, which gives eleven pictures, x_0 to x_10.
  for (int n = 0; n <= 10; ++n) out.insert("sprites/tags/x_" + std::to_string(n) + ".png");

  for (const auto& s : seriesNames())
    for (const auto& l : langs) out.insert("sprites/menu/serias/text/" + s + "/" + l + ".png");
  // Each of the six girls has a normal and an active picture with the same number, so a new girl
  // needs both files.
  for (int g = 1; g <= 6; ++g) {
    out.insert("sprites/menu/serias/startGirl/" + std::to_string(g) + ".png");
    out.insert("sprites/menu/serias/startGirl/active/" + std::to_string(g) + ".png");
  }
  // Active frames of the level tiles: layouts of 3 and 5 tiles.
  for (int L : {3, 5})
    for (int i = 0; i < L; ++i)
      out.insert("sprites/menu/serias/" + std::to_string(L) + "_" + std::to_string(i) + ".png");

  for (const auto& b : backgroundNames()) {
    out.insert("sprites/miniGames/dressup/backgrounds/" + b);
    out.insert("sprites/menu/backgrounds/" + b);
  }
  for (const auto& icon : shopIconNames()) out.insert("sprites/menu/shopBtnIcons/" + icon + ".png");
  for (const auto& net : socialNetworkNames()) out.insert("sprites/parental/" + net + ".png");

  // This part follows the catalogue: every category brings one task picture, and every thing in it
  // brings its painted icon. A thing added to the catalogue reaches the manifest without a change
  // here. Things of one category that share an attachment index lead to the same path and are
  // listed once.
  for (WearCategory category : kWearCategories) {
    const std::string name = scDrpGirlGetCategoryName(category);
    out.insert("sprites/miniGames/dressup/main/tasksBar/" + name + ".png");
    for (const stThing& thing : scDressupGetThings(category))
      out.insert(thingIconPath(name, thing.attachmentIndex, false));
  }

  for (const auto& r : resourceSprites()) out.insert(resourceSpritePath(r));
  // Takes the skeleton's own file only; pictures that belong to it aren't derived here.
  for (const auto& sk : skeletonNeeds()) out.insert(sk.path);

  for (const auto& s : soundEffectNames()) out.insert(soundPath(s));
  // Each voice line is listed once without a language and once per code, so 15 lines with seven
  // codes make 120 paths.
  for (const auto& v : voiceLineNames()) {
    out.insert(soundPath(v));
    for (const auto& l : langs) out.insert(phrasePath(l, v));
  }

  // Single files that none of the lists above produce, so they are named directly.
  out.insert("Tirvofont-Regular.ttf");
  out.insert("fonts/DejaVuSans.ttf");
  out.insert("fonts/DejaVuSans-Bold.ttf");
  out.insert("dressup/levelsData.json");
  // A set is walked in ascending order, so the result comes back sorted by path and without
  // duplicates.
  return {out.begin(), out.end()};
}

}  // namespace assets
