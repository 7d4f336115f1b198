// The girl model against the generated skeleton: which slots each operation empties and names,
// with which attachment names, and which slots each colour operation tints.
#include <map>
#include <set>

#include "girl_fixture.hpp"

namespace {

using girl_test::GirlWorld;
using girl_test::holds;
using girl_test::shown;

// slot -> attachment named; "a|b": a where the skeleton holds it, else b.
using Named = std::vector<std::pair<std::string, std::string>>;
using Slots = std::vector<std::string>;

// Put on every slot before an operation, so a slot that still shows it afterwards was not touched.
constexpr const char* kProbe = "probe";

std::string c(const std::string& s) { return "clothes/" + s; }

// clang-format off
const Slots kTop = {
    "body", "body_unp", "body_back", "body_back_unp", "body_back_back_unp",
    "arm_left1", "arm_left1_unp", "arm_left2", "arm_left2_unp",
    "arm_right1", "arm_right1_unp", "arm_right2", "arm_right2_unp"};
// The slots a bottom names. A full goes through the same list, but leaves three of them empty.
const Slots kBottom = {
    "butt", "butt_unp", "butt_under", "butt_under_unp", "butt_under_legs_unp", "butt_top_legs",
    "leg_left1", "leg_left1_unp", "leg_left2", "leg_left2_unp", "leg_left2_under",
    "leg_left2_under_unp", "leg_right1", "leg_right1_unp", "leg_right2", "leg_right2_unp",
    "leg_right2_under", "leg_right2_under_unp", "body_long"};
// Layers that a bottom empties without naming anything, while a full fills some of them. A top
// reaches them through the bottom it puts back on.
const Slots kFullLayers = {
    "butt_top", "butt_takeup_unp", "arm_left2_top_f", "arm_left2_top_unp_f", "arm_left3_unp_f",
    "arm_right3_unp_f", "body_unp_f_y", "body_unp_f_b", "body_back_top_unp_f",
    "body_under_unp_f_y", "legs_under_unp_f", "leg_left1_top_unp_f", "leg_right1_top_unp_f",
    "leg_left2_unp_f", "leg_right2_unp_f", "leg_left2_back_unp_f", "leg_right2_back_unp_f",
    "arm_left2_unp_24", "arm_left2_top_24"};
// clang-format on

Named topNames(const std::string& n) {
  // Number "3" turns slot "clothes/body" into attachment "clothes/body_3". The text is appended as
  // it stands, so "ss_4" gives "clothes/body_ss_4".
  Named out;
  for (const auto& s : kTop) out.push_back({c(s), c(s) + "_" + n});
  return out;
}

// The bottom's names; the full layers are emptied with it.
Named bottomNames(const std::string& n) {
  Named out;
  // Two slots break the slot-plus-number pattern. "body_long" shows the image "clothes/body_5" for
  // bottom 5, and "butt_under_unp" has a second candidate with "_f_" that counts when the skeleton
  // lacks the plain name.
  for (const auto& s : kBottom) {
    if (s == "body_long")
      out.push_back({c(s), c("body_") + n});
    else if (s == "butt_under_unp")
      out.push_back({c(s), c(s) + "_" + n + "|" + c(s) + "_f_" + n});
    else
      out.push_back({c(s), c(s) + "_" + n});
  }
  // An empty name means the slot is cleared and nothing is put on it.
  for (const auto& s : kFullLayers) out.push_back({c(s), ""});
  return out;
}

// The full and dress names put "_f_" before the number on the shared slots: "clothes/body" with
// "23" becomes "clothes/body_f_23". Every top and bottom slot is listed, because a full replaces
// both garments.
Named fullNames(const std::string& n) {
  Named out;
  for (const auto& s : kTop) out.push_back({c(s), c(s) + "_f_" + n});
  for (const auto& s : kBottom) {
    // These three bottom slots get no image from a full, yet they must still be emptied, or the
    // earlier bottom would show through.
    const bool empty = s == "butt_under_legs_unp" || s == "butt_top_legs" || s == "body_long";
    out.push_back({c(s), empty ? "" : c(s) + "_f_" + n});
  }
  // Layers whose image is the slot name plus the number, with no further "_f_": "body_unp_f_y"
  // with "23" gives "clothes/body_unp_f_y_23".
  const std::set<std::string> ownNamed = {
      "arm_left2_top_f",     "arm_left2_top_unp_f",  "arm_left3_unp_f",     "arm_right3_unp_f",
      "body_unp_f_y",        "body_unp_f_b",         "body_back_top_unp_f", "legs_under_unp_f",
      "leg_left1_top_unp_f", "leg_right1_top_unp_f", "leg_left2_unp_f",     "leg_right2_unp_f"};
  // Three outcomes: the two butt layers take "_f_" and the number, the layers in `ownNamed` take
  // the number alone, and the remaining five, such as "arm_left2_top_24", are emptied.
  for (const auto& s : kFullLayers) {
    if (s == "butt_top" || s == "butt_takeup_unp")
      out.push_back({c(s), c(s) + "_f_" + n});
    else
      out.push_back({c(s), ownNamed.count(s) ? c(s) + "_" + n : ""});
  }
  // From here on come the slots that neither a top nor a bottom touches. Their images don't all
  // follow the slot name: "arm_left2_back_f" shows "clothes/arm_left2_back_23", and
  // "body_front_unp_f_98" shows "clothes/body_front_unp_f_23".
  out.push_back({c("body_takeup"), ""});
  out.push_back({c("butt_unp_top"), c("butt_unp_top_f_") + n});
  out.push_back({c("body_back_vorot_unp"), c("body_back_vorot_unp_f_") + n});
  out.push_back({c("arm_left2_back_f"), c("arm_left2_back_") + n});
  out.push_back({c("body_front_unp_f_98"), c("body_front_unp_f_") + n});
  return out;
}

// Joins the expectations of two garments. The lists must have no slot in common, since the test
// refuses a slot that is named twice.
Named concat(Named a, const Named& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Marks every slot of the skeleton with the probe attachment.
void markAll(Game& game, oGirlParrent& girl) {
  // The probe uses the same one-pixel sprite that marks an emptied slot, but it carries a name.
  // shown() returns "<empty>" just for that sprite without a name, so a marked slot and an emptied
  // one can be told apart.
  engine::SkeletonInstance& sk = girl.skeleton();
  engine::SpriteAttachment att;
  att.sprite = sprEmpty1px(game);
  sk.createAttachment(kProbe, game.sprites(), att);
  for (std::size_t s = 0; s < sk.data().slots().size(); ++s)
    sk.setAttachment(static_cast<int>(s), kProbe);
}

// One call of fnSetAttachments with everything it may touch. A slot missing from `named` is a
// claim too: it must come through the call unchanged.
struct SetCase {
  const char* what;
  // Runs before the slots are marked, so what it leaves behind for the check is the girl's
  // remembered numbers, not her pictures.
  std::function<void(oGirlParrent&)> before;  // the girl's earlier dressing (may be empty)
  int bodySlot;
  AttachmentNumber number;
  Named named;  // every slot the operation touches: "" = emptied only
};

}  // namespace

// Each set operation empties exactly its slots and names the attachments its rules compose;
// a name the skeleton lacks leaves the slot emptied, every other slot keeps what it showed.
TEST(GirlModel, SetOperationsEmptyAndNameTheirSlots) {
  // clang-format off
  const std::vector<SetCase> cases = {
      {"face 3", {}, 0, 3,
       {{"mk_head", "mk_head_3"}, {"ear_l_1", "ear_l_1_3"}, {"ear_r_1", "ear_r_1_3"}}},
      {"brow 11", {}, 1, 11,
       {{"mk_brow_r", "mk_brow_r_11"}, {"mk_brow_l", "mk_brow_l_11"},
        {"mk_brow_l_unp", "mk_brow_l_unp_11"}, {"mk_brow_r_unp", "mk_brow_r_unp_11"}}},
      {"eyeliner 3", {}, 2, 3,
       {{"eyelids_1", "eyelids_1_3"}, {"eyelids_2", "eyelids_2_3"}, {"eyelids_3", "eyelids_3_3"},
        {"eyelids_4", "eyelids_4_3"}, {"eyelids_1_unp", "eyelids_1_unp_3"},
        {"eyelids_2_unp", "eyelids_2_unp_3"}, {"eyelids_3_unp", "eyelids_3_unp_3"},
        {"eyelids_4_unp", "eyelids_4_unp_3"}}},
      {"shadows 5 empty the unpainted shadows", {}, 3, 5,
       {{"shadow_col_1", "shadow_col_1_5"}, {"shadow_col_2", "shadow_col_2_5"},
        {"shadow_col_3", "shadow_col_3_5"}, {"shadow_col_4", "shadow_col_4_5"},
        {"shadow_col_unp_1", ""}, {"shadow_col_unp_2", ""}, {"shadow_col_unp_3", ""},
        {"shadow_col_unp_4", ""}}},
      {"unpainted shadows 1 take the images reversed", {}, 4, 1,
       {{"shadow_col_unp_1", "shadow_col_4_1"}, {"shadow_col_unp_2", "shadow_col_3_1"},
        {"shadow_col_unp_3", "shadow_col_2_1"}, {"shadow_col_unp_4", "shadow_col_1_1"},
        {"shadow_col_1", ""}, {"shadow_col_2", ""}, {"shadow_col_3", ""}, {"shadow_col_4", ""}}},
      {"eyes 4 with _unp layers", {}, 5, 4,
       {{"mk_eyes_pupil_unp", "mk_eyes_pupil_4_unp"}, {"mk_eyes_unp", "mk_eyes_4_unp"},
        {"mk_eyes", "mk_eyes_4"}, {"mk_eyes_pupil", "mk_eyes_pupil_4"}}},
      {"unpainted eyes 3 leave the painted eyes empty", {}, 6, 3,
       {{"mk_eyes_pupil_unp", "mk_eyes_pupil_3_unp"}, {"mk_eyes_unp", "mk_eyes_3_unp"},
        {"mk_eyes", ""}, {"mk_eyes_pupil", ""}}},
      {"lips 2", {}, 7, 2,
       {{"mk_lip_top", "mk_lip_top_2"}, {"mk_lip_down", "mk_lip_down_2"},
        {"mk_dec_lip_top", ""}, {"mk_dec_lip_down", ""}}},
      {"unpainted lips 101 are lips 1", {}, 8, 101,
       {{"mk_dec_lip_top", "mk_dec_lip_top_1"}, {"mk_dec_lip_down", "mk_dec_lip_down_1"},
        {"mk_lip_top", ""}, {"mk_lip_down", ""}}},
      {"hair 6", {}, 9, 6,
       {{"mk_hair_up", "mk_hair_up_6"}, {"mk_hair_back", "mk_hair_back_6"},
        {"mk_hair_up_unp", "mk_hair_up_unp_6"}, {"mk_hair_back_unp", "mk_hair_back_unp_6"}}},
      {"a first top brings bottom 0", {}, 10, 3, concat(topNames("3"), bottomNames("0"))},
      {"a first bottom brings top 0", {}, 11, 5, concat(bottomNames("5"), topNames("0"))},
      {"a top after a bottom puts that bottom back on",
       [](oGirlParrent& g) { g.fnSetAttachments(11, 21); }, 10, 8,
       concat(topNames("8"), bottomNames("21"))},
      {"a bottom after a top puts that top back on",
       [](oGirlParrent& g) { g.fnSetAttachments(10, 53); }, 11, 9,
       concat(bottomNames("9"), topNames("53"))},
      {"a top after a full: the remembered bottom, the full-only slots untouched",
       [](oGirlParrent& g) {
         // The bottom goes on before the full, so 21 is the remembered bottom when the top
         // arrives. The top then brings back bottom 21, and not bottom 0 as it would on a girl who
         // never had one.
         g.fnSetAttachments(11, 21);
         g.fnSetAttachments(12, 23);
       },
       10, 3, concat(topNames("3"), bottomNames("21"))},
      {"full 23", {}, 12, 23, fullNames("23")},
      {"dress 4 is the same operation", {}, 13, 4, fullNames("4")},
      {"shoes 5 with the foot images on the top slots", {}, 14, 5,
       {{c("foot_left1"), c("foot_left1_5")}, {c("foot_left1_unp"), c("foot_left1_unp_5")},
        {c("foot_left1_under"), c("foot_left1_under_5")},
        {c("foot_left1_under_unp"), c("foot_left1_under_unp_5")},
        {c("foot_left1_unp_back"), c("foot_left1_unp_back_5")},
        {c("foot_left2"), c("foot_left2_5")},
        {c("foot_right1"), c("foot_right1_5")}, {c("foot_right1_unp"), c("foot_right1_unp_5")},
        {c("foot_right1_under"), c("foot_right1_under_5")},
        {c("foot_right1_under_unp"), c("foot_right1_under_unp_5")},
        {c("foot_right1_unp_back"), c("foot_right1_unp_back_5")},
        {c("foot_right2"), c("foot_right2_5")}, {c("foot_left_top"), c("foot_left1_5")},
        {c("foot_right_top"), c("foot_right1_5")}, {c("foot_left_top_unp"), c("foot_left1_unp_5")},
        {c("foot_left1_top_unp"), c("foot_left1_unp_5")},
        {c("foot_right_top_unp"), c("foot_right1_unp_5")},
        {c("foot_right1_top_unp"), c("foot_right1_unp_5")}}},
      {"print 1", {}, 15, 1, {{"print", "print_1"}}},
      {"glasses 10 share their extra images front and back", {}, 16, 10,
       {{"glasses", "glasses_10"}, {"glasses_dop_back_1", "glasses_dop_1_10"},
        {"glasses_dop_front_1", "glasses_dop_1_10"}, {"glasses_dop_back_2", "glasses_dop_2_10"},
        {"glasses_dop_front_2", "glasses_dop_2_10"}}},
      {"bezel 2", {}, 17, 2, {{"bezel", "bezel_2"}}},
      {"earring 1", {}, 18, 1,
       {{"earring_left", "earring_left_1"}, {"earring_right", "earring_right_1"}}},
      {"necklace 10 shares one name", {}, 19, 10,
       {{"necklace", "necklace_10"}, {"necklace_front", "necklace_10"}}},
      {"bracelet 3", {}, 20, 3,
       {{"bracelet_right", "bracelet_right_3"}, {"bracelet_left", "bracelet_left_3"}}},
      {"a start-look text enters as it stands", {}, 10, "ss_4",
       concat(topNames("ss_4"), bottomNames("0"))},
  };
  // clang-format on
  GirlWorld w;
  for (const SetCase& k : cases) {
    SCOPED_TRACE(k.what);
    oGirlParrent& girl = w.model();
    if (k.before) k.before(girl);
    // Marking comes after the earlier dressing and before the call under test. The other way
    // round, slots changed by `before` would look as if this call had touched them.
    markAll(w.game(), girl);
    girl.fnSetAttachments(k.bodySlot, k.number);
    engine::SkeletonInstance& sk = girl.skeleton();
    std::map<std::string, std::string> expected(k.named.begin(), k.named.end());
    // The map silently drops a repeated slot, so a smaller size shows that the case lists one
    // twice and that one of its expectations would be lost.
    ASSERT_EQ(expected.size(), k.named.size()) << "a slot listed twice";
    int showing = 0;
    for (const auto& [slot, names] : expected) {
      ASSERT_GE(sk.data().findSlot(slot), 0) << slot;
      std::string want = "<empty>";
      // Tries the names split at '|' from left to right. For "a|b" the first pass takes "a" and
      // moves to the character after the bar. With no bar left, the name runs to the end, and
      // `from` becomes size + 1, which ends the loop. An empty text skips the loop, so "<empty>"
      // stays expected.
      for (std::size_t from = 0; !names.empty() && from <= names.size();) {
        const std::size_t bar = std::min(names.find('|', from), names.size());
        const std::string name = names.substr(from, bar - from);
        // A name that neither the current skin nor the default one holds is passed over. If none
        // is held, the slot is expected to be empty, because the operation clears it before
        // naming.
        if (holds(sk, slot, name)) {
          want = name;
          break;
        }
        from = bar + 1;
      }
      EXPECT_EQ(shown(w.game(), sk, slot), want) << slot;
      showing += want != "<empty>";
    }
    // Without this, a number that has no art at all would pass: every slot would be expected empty
    // and would be empty.
    EXPECT_GT(showing, 0) << "the case names nothing the skeleton holds";
    // The other half of the check: each slot the case doesn't list must still show the probe.
    for (const auto& s : sk.data().slots())
      if (!expected.count(s.name)) {
        EXPECT_EQ(shown(w.game(), sk, s.name), kProbe) << s.name;
      }
    girl.destroy();
  }
}

// The pairing edge cases over a sequence of choices on one girl.
TEST(GirlModel, TopBottomAndFullPairing) {
  // The steps build on one another: top 8, full 23, bottom 21, full 5 twice, then bottom 77 twice.
  // Moving one changes the remembered numbers that the later checks rely on.
  GirlWorld w;
  oGirlParrent& girl = w.model();
  engine::SkeletonInstance& sk = girl.skeleton();
  auto at = [&](const std::string& slot) { return shown(w.game(), sk, c(slot)); };

  // The skeleton's own take-up layer stays until the first full.
  EXPECT_EQ(at("body_takeup"), c("body_takeup"));
  // This first top also puts on bottom 0, which is why the remembered bottom is 0 further down
  // although no bottom was chosen.
  girl.fnSetAttachments(10, 8);
  EXPECT_EQ(at("body_takeup"), c("body_takeup"));
  EXPECT_EQ(at("body"), c("body_8"));

  // A full takes top and bottom off; the remembered numbers stay.
  girl.fnSetAttachments(12, 23);
  EXPECT_EQ(at("body_takeup"), "<empty>");
  EXPECT_EQ(at("body"), c("body_f_23"));
  // A full doesn't overwrite the remembered pair. The next bottom needs this number to bring top 8
  // back.
  EXPECT_EQ(girl.attachmentTopValue, AttachmentNumber(8));
  EXPECT_EQ(girl.attachmentBottomValue, AttachmentNumber(0));

  // A full-only layer that holds a picture keeps it through a top and a bottom.
  engine::SpriteAttachment pixel;
  // The layer gets a picture by hand, so the check doesn't hang on whether the skeleton has art
  // for that slot in full 23.
  pixel.sprite = sprEmpty1px(w.game());
  sk.createAttachment("a full's layer", w.game().sprites(), pixel);
  ASSERT_TRUE(sk.setAttachment(c("butt_unp_top"), "a full's layer"));
  girl.fnSetAttachments(11, 21);
  EXPECT_EQ(at("butt_unp_top"), "a full's layer");
  EXPECT_EQ(at("body"), c("body_8")) << "the remembered top comes back";
  EXPECT_EQ(at("butt"), c("butt_21"));
  EXPECT_EQ(at("body_unp_f_y"), "<empty>") << "the bottom clears the full's body layers";
  EXPECT_EQ(at("body_takeup"), "<empty>");
  // The last part of the proof: the picture that survived bottom 21, and the top that came with
  // it, goes when another full is put on.
  girl.fnSetAttachments(12, 5);
  EXPECT_EQ(at("butt_unp_top"), "<empty>") << "only a full or dress empties it";

  // The same number twice gives the same look as once.
  std::vector<std::string> once;
  // All slots are recorded in skeleton order, so the two lists can be compared as a whole and a
  // difference anywhere fails.
  for (const auto& s : sk.data().slots()) once.push_back(shown(w.game(), sk, s.name));
  girl.fnSetAttachments(12, 5);
  std::vector<std::string> twice;
  for (const auto& s : sk.data().slots()) twice.push_back(shown(w.game(), sk, s.name));
  EXPECT_EQ(once, twice);

  // "butt_under_unp" is named twice: the plain name wins where the skeleton holds it.
  sk.createAttachment(c("butt_under_unp_f_77"), w.game().sprites(), pixel);
  // At this point just the "_f_" image has been added for 77, so the second candidate is used.
  // Once the plain image is added too, the same call has to pick that one.
  girl.fnSetAttachments(11, 77);
  EXPECT_EQ(at("butt_under_unp"), c("butt_under_unp_f_77"));
  sk.createAttachment(c("butt_under_unp_77"), w.game().sprites(), pixel);
  girl.fnSetAttachments(11, 77);
  EXPECT_EQ(at("butt_under_unp"), c("butt_under_unp_77"));
}

// Unknown body slots do nothing and say so; a name the skeleton lacks is no error.
TEST(GirlModel, UnknownBodySlotsAndNames) {
  GirlWorld w;
  oGirlParrent& girl = w.model();
  // With the probe on every slot, a rejected call that still emptied something would show up as a
  // difference.
  markAll(w.game(), girl);
  // A snapshot of the girl: first what each slot shows, then each slot's colour, in one list. Both
  // are needed because the cases mix set calls and colour calls.
  auto all = [&] {
    std::vector<std::string> v;
    for (const auto& s : girl.skeleton().data().slots())
      v.push_back(shown(w.game(), girl.skeleton(), s.name));
    for (const auto& s : girl.skeleton().data().slots())
      v.push_back(std::to_string(girl.skeleton().slotColour(s.name)));
    return v;
  };
  const auto before = all();
  struct Case {
    const char* what;
    std::function<void()> call;
    // Text that the one new log line must contain; with nullptr the call has to leave the log as
    // it was.
    const char* logged;  // nullptr: no line
  };
  const Case cases[] = {
      {"set on slot 21", [&] { girl.fnSetAttachments(21, 3); }, "girl: no body slot 21"},
      {"set on slot -1", [&] { girl.fnSetAttachments(-1, 3); }, "girl: no body slot -1"},
      {"colour on slot 21", [&] { girl.fnSetAttachmentsColor(21, 0x123456); },
       "girl: no body slot 21 to tint"},
      {"colour on slot -4", [&] { girl.fnSetAttachmentsColor(-4, 0x123456); },
       "girl: no body slot -4 to tint"},
      {"a text for the unpainted lips", [&] { girl.fnSetAttachments(8, "ss_1"); },
       "unpainted lips take numbers only"},
      {"colour on an accessory",
       [&] {
         // Body slots 15 to 20 are valid but have nothing to tint, so unlike slot 21 they must not
         // be reported.
         for (int s = 15; s <= 20; ++s) girl.fnSetAttachmentsColor(s, 0x123456);
       },
       nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The log keeps growing over the cases, so the count is taken before each call and just the
    // growth is judged.
    const std::size_t lines = w.game().console().lines().size();
    k.call();
    // Every case compares with the same first snapshot, so a change made by one call cannot hide
    // behind the next.
    EXPECT_EQ(all(), before);
    const auto& log = w.game().console().lines();
    if (k.logged) {
      // It must be exactly one line, and the test stops here otherwise: back() on an empty log
      // would be undefined.
      ASSERT_EQ(log.size(), lines + 1);
      EXPECT_NE(log.back().find(k.logged), std::string::npos) << log.back();
    } else {
      EXPECT_EQ(log.size(), lines);
    }
  }
  // A number without art empties the group silently.
  const std::size_t lines = w.game().console().lines().size();
  // 987 is a number without art on a valid body slot. The slot showed the probe until now, so
  // "<empty>" proves that the operation ran and cleared it, as opposed to being refused like the
  // calls above.
  girl.fnSetAttachments(15, 987);
  EXPECT_EQ(shown(w.game(), girl.skeleton(), "print"), "<empty>");
  EXPECT_EQ(w.game().console().lines().size(), lines);
}

// Each colour operation tints exactly its painted slots with alpha 1; "_unp" layers never.
TEST(GirlModel, ColourOperationsTintTheirSlots) {
  // The take-up layer is tinted with a top although setting a top leaves its attachment alone, so
  // this list can't be derived from kTop.
  const Slots top = {c("body"),       c("body_back"),  c("arm_left1"),  c("arm_left2"),
                     c("arm_right1"), c("arm_right2"), c("body_takeup")};
  // Two of these, "butt_top" and "arm_left2_top_f", come from the layers a bottom just empties;
  // they take its colour all the same.
  const Slots bottom = {
      c("butt_top"),        c("butt"),       c("leg_left1"),    c("leg_left2"),
      c("leg_left2_under"), c("leg_right1"), c("leg_right2"),   c("leg_right2_under"),
      c("arm_left2_top_f"), c("butt_under"), c("butt_top_legs")};
  // A full and a dress tint the top's and the bottom's slots together, so a change to either list
  // carries over to body slots 12 and 13.
  Slots full = top;
  full.insert(full.end(), bottom.begin(), bottom.end());
  // Painted and unpainted shadows are separate body slots, 3 and 4, but tinting either one colours
  // these same four. Eyes (5 and 6) and lips (7 and 8) work the same way.
  const Slots shadows = {"shadow_col_1", "shadow_col_2", "shadow_col_3", "shadow_col_4"};
  const Slots eyes = {"mk_eyes", "mk_eyes_pupil"};
  const Slots lips = {"mk_lip_top", "mk_lip_down"};
  struct Case {
    int bodySlot;
    Slots tinted;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, {"body", "mk_head", "ear_l_1", "ear_r_1"}},
      {1, {"mk_brow_r", "mk_brow_l"}},
      {2, {"eyelids_1", "eyelids_2", "eyelids_3", "eyelids_4"}},
      {3, shadows},
      {4, shadows},
      {5, eyes},
      {6, eyes},
      {7, lips},
      {8, lips},
      {9, {"mk_hair_up", "mk_hair_back", "mk_brow_r", "mk_brow_l"}},
      {10, top},
      {11, bottom},
      {12, full},
      {13, full},
      {14, {c("foot_left1"), c("foot_left2"), c("foot_left1_under"), c("foot_right1"),
            c("foot_right2"), c("foot_right1_under"), c("foot_right_top"), c("foot_left_top")}},
      {15, {}}, {16, {}}, {17, {}}, {18, {}}, {19, {}}, {20, {}},
  };
  // clang-format on
  const engine::Colour tint = engine::makeColourRgb(0x12, 0x34, 0x56);
  GirlWorld w;
  for (const Case& k : cases) {
    SCOPED_TRACE("body slot " + std::to_string(k.bodySlot));
    oGirlParrent& girl = w.model();
    engine::SkeletonInstance& sk = girl.skeleton();
    // White at half alpha differs from the expected result in both colour and alpha, so a slot
    // that was tinted by mistake, or tinted without alpha 1, is noticed.
    for (const auto& s : sk.data().slots()) sk.setSlotColour(s.name, engine::c_white, 0.5f);
    // The full goes on before the tint and top 3 after it. The later change swaps attachments on
    // tinted slots, so the checks below also show that a tint belongs to the slot and not to its
    // picture.
    girl.fnSetAttachments(12, 23);  // colours survive attachment changes
    girl.fnSetAttachmentsColor(k.bodySlot, tint);
    girl.fnSetAttachments(10, 3);
    const std::set<std::string> expected(k.tinted.begin(), k.tinted.end());
    // Goes over every slot of the skeleton, not just the listed ones, so a tint that reaches too
    // far fails as well as one that is missing.
    for (const auto& s : sk.data().slots()) {
      const bool want = expected.count(s.name) > 0;
      EXPECT_EQ(sk.slotColour(s.name), want ? tint : engine::c_white) << s.name;
      EXPECT_FLOAT_EQ(sk.slotAlpha(s.name), want ? 1.0f : 0.5f) << s.name;
      // Checks the table itself: an unpainted layer written into `tinted` by mistake fails here
      // even if the girl did tint it.
      if (want) {
        EXPECT_EQ(s.name.find("_unp"), std::string::npos) << s.name << " is unpainted";
      }
    }
    girl.destroy();
  }
}
