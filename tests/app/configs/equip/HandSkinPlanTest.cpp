/*
 * Checks how a hand plan is built from a request, the equipment rows, the frame tables and the
 * sprite sheets, and what is played when some of these are absent. The fixture keeps everything in
 * memory: table texts reach the builder through the file reader and the store, sheets through a
 * callback. A test damages one table, sheet or picture, builds a plan and looks at its two
 * gestures and their steps. Tables are read through the store, so a test that replaces one already
 * read must drop the store's contents before planning again.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/configs/equip/EquipManager.h"
#include "app/configs/equip/HandConfig.h"
#include "app/configs/equip/HandSkinPlan.h"
#include "engine/files/FileUtils.h"

namespace mj::equip {
namespace {

constexpr std::int64_t kSkin = 5;
constexpr std::int64_t kRing = 10;
constexpr std::int64_t kTattoo = 20;
const std::string kPlainPath = "app.configs.equip.hand_plain";
const std::string kSkinPath = "app.configs.equip.hand_fancy";

// Two small skins in memory: tables as module texts, sheets as sets of picture names.
class HandSkinPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EquipManager::HandConfigDict hands;
    hands[1] = std::make_shared<const HandConfigRow>(HandConfigRow{1, kPlainPath});
    hands[kSkin] = std::make_shared<const HandConfigRow>(HandConfigRow{kSkin, kSkinPath});
    equip_.setHandConfigDict(hands);
    EquipManager::AdornConfigDict adorns;
    adorns[kRing] = std::make_shared<const AdornConfigRow>(AdornConfigRow{kRing, "jz_a", 1});
    adorns[kTattoo] = std::make_shared<const AdornConfigRow>(AdornConfigRow{kTattoo, "ws_b", 2});
    equip_.setAdornConfigDict(adorns);
    for (const auto& [path, art] :
         {std::pair{kPlainPath, std::string("plain")}, std::pair{kSkinPath, std::string("fancy")}}) {
      // Gesture 1 gets 4 frames at 0.5 and gesture 2 gets 6 frames at 0.05, so a frame count or a
      // time in a test shows which gesture's table it came from.
      for (int g = 1; g <= 2; ++g) addSkinPlace(path, art, g, 1, g == 1 ? 4 : 6, g == 1 ? 0.5 : 0.05);
    }
    setFileReader([this](const std::string& path) -> std::optional<std::string> {
      auto it = files_.find(path);
      if (it != files_.end()) return it->second;
      return std::nullopt;
    });
    services_.store = &store_;
    // An absent key gives nullopt, meaning the whole sheet is missing; a present sheet lacking one
    // picture is a different case. The map is looked up on every call, so a test may erase entries
    // after SetUp or between two plans.
    services_.sheetFrames = [this](const std::string& sheet) -> std::optional<std::set<std::string>> {
      auto it = sheets_.find(sheet);
      if (it == sheets_.end()) return std::nullopt;
      return it->second;
    };
  }
  // The installed reader captures this fixture and outlives the test unless it is cleared, so
  // leaving it would let later code call into a destroyed object.
  void TearDown() override { setFileReader(nullptr); }

  // Pads the number to two digits: picture("h_fancy_right_2", 3) gives "h_fancy_right_2_03.png".
  // Tables and sheets both take their names from here, which is why they match.
  static std::string picture(const std::string& prefix, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "_%02d.png", i);
    return prefix + buf;
  }

  // Writes a hand table, a card table and two overlay tables for one skin, gesture and direction,
  // all with n frames, and registers the sheets they name. For "fancy", gesture 2 and direction 1
  // the hand's sheet is "fancy/h_fancy_right_2.plist".
  void addSkinPlace(const std::string& path, const std::string& art, int g, int dir, int n, double delay) {
    const std::string d(directionFolder(dir));
    HandTable hand;
    const std::string prefix = "h_" + art + "_" + d + "_" + std::to_string(g);
    hand.plistName = art + "/" + prefix + ".plist";
    hand.delay = delay;
    hand.width = 600 + g;
    hand.height = 300;
    for (int i = 1; i <= n; ++i) {
      hand.frames.push_back({picture(prefix, i), 62.0 + i, 0, 0, 1});
      sheets_[hand.plistName].insert(picture(prefix, i));
    }
    put(frameConfigModule(path, g, dir, kHandPart), moduleText(hand));
    CardTable card;
    // Both indexes count from 1. With six frames the tile lands at frame 4 and rests from frame 5;
    // with four frames these are 2 and 3.
    card.endIdx = n - 1;
    card.fallingIdx = n - 2;
    card.endX = -190 - g;
    card.endY = -118;
    for (int i = 1; i <= n; ++i) card.frames.push_back({"RIGHT", i < card.endIdx ? 49 : 52, 4, -150.0 - i, -90, 0, 1});
    put(frameConfigModule(path, g, dir, kCardPart), moduleText(card));
    for (const std::string adorn : {"jz_a", "ws_b"}) {
      AdornTable t;
      const std::string aprefix = adorn + "_" + art + "_" + d + "_" + std::to_string(g);
      t.plistName = art + "/" + aprefix + ".plist";
      for (int i = 1; i <= n; ++i) {
        t.frames.push_back({picture(aprefix, i), 10.0 * i, 5, 0, 0.9});
        sheets_[t.plistName].insert(picture(aprefix, i));
      }
      put(frameConfigModule(path, g, dir, adorn), moduleText(t));
    }
  }

  // The module name must map to a file, because the optional is dereferenced unchecked. An
  // existing text is overwritten, but a table the store has already loaded stays as it was until
  // dropAll.
  void put(const std::string& module, std::string text) { files_[*frameConfigFile(module)] = std::move(text); }
  void removeTable(const std::string& module) { files_.erase(*frameConfigFile(module)); }

  // Direction is fixed at 1, the only one SetUp fills with tables.
  HandSkinPlan plan(std::optional<std::int64_t> hand, std::vector<std::int64_t> adorns, bool hideHand = false,
                    bool hideCard = false) {
    HandSkinRequest request;
    request.handId = hand;
    request.adornIds = std::move(adorns);
    request.direction = 1;
    request.hideHand = hideHand;
    request.hideCard = hideCard;
    return buildHandSkinPlan(request, equip_, services_);
  }

  EquipManager equip_;
  FrameConfigStore store_;
  HandSkinServices services_;
  std::map<std::string, std::string> files_;
  std::map<std::string, std::set<std::string>> sheets_;
};

TEST_F(HandSkinPlanTest, WornSkinPlaysItsOwnTables) {
  const HandSkinPlan p = plan(kSkin, {kRing, kTattoo});
  EXPECT_EQ(p.handId, kSkin);
  const GesturePlan& g2 = p.gesture(2);
  EXPECT_FALSE(g2.usedDefaultSkin);
  EXPECT_TRUE(g2.drawsHand);
  // The hand's sheet comes first, followed by one for each overlay.
  EXPECT_EQ(g2.sheets, (std::vector<std::string>{"fancy/h_fancy_right_2.plist", "fancy/jz_a_fancy_right_2.plist",
                                                 "fancy/ws_b_fancy_right_2.plist"}));
  ASSERT_EQ(g2.adorns.size(), 2u);
  EXPECT_EQ(g2.adorns[0].adornId, kRing);
  EXPECT_EQ(g2.adorns[1].name, "ws_b");
  EXPECT_EQ(g2.endPos(), (std::pair{-192.0, -118.0}));
  EXPECT_EQ(g2.boxSize(), (std::pair{602.0, 300.0}));
  const auto steps = g2.steps();
  ASSERT_EQ(steps.size(), 6u);
  for (const FrameStep& s : steps) {
    // Step indexes start at 1, so the first step is at time 0 and the sixth at 5 * 0.05 = 0.25.
    EXPECT_DOUBLE_EQ(s.time, (s.index - 1) * 0.05);
    ASSERT_NE(s.hand, nullptr);
    EXPECT_EQ(s.hand->frameName, picture("h_fancy_right_2", s.index));
    ASSERT_EQ(s.adorns.size(), 2u);
    EXPECT_EQ(s.adorns[1]->frameName, picture("ws_b_fancy_right_2", s.index));
    ASSERT_NE(s.card, nullptr);
    EXPECT_EQ(s.landing, s.index == 4);
    EXPECT_EQ(s.resting, s.index >= 5);
  }
  // Duration counts the gaps between frames, not the frames: six frames give five gaps of 0.05.
  EXPECT_DOUBLE_EQ(g2.duration(), 0.25);
}

TEST_F(HandSkinPlanTest, OneFrameTimePacesBothGestures) {
  const HandSkinPlan p = plan(kSkin, {});
  EXPECT_DOUBLE_EQ(p.frameTime, 0.05);  // the gesture-2 table's, not gesture 1's own 0.5
  EXPECT_DOUBLE_EQ(p.gesture(1).frameTime, 0.05);
  // Four frames make three gaps, 3 * 0.05 = 0.15. The table itself still reports its own 0.5
  // below; only the plan's pace overrides it.
  EXPECT_DOUBLE_EQ(p.gesture(1).duration(), 0.15);
  EXPECT_DOUBLE_EQ(p.gesture(1).hand->frameTime(), 0.5);
  // A gesture-2 table without delay steps at 0.1.
  HandTable hand = *store_.handTable(frameConfigModule(kSkinPath, 2, 1, kHandPart));
  hand.delay.reset();
  put(frameConfigModule(kSkinPath, 2, 1, kHandPart), moduleText(hand));
  // The store loaded this table when it was copied above, so without dropAll the next plan would
  // still see the old delay.
  store_.dropAll();
  EXPECT_DOUBLE_EQ(plan(kSkin, {}).frameTime, 0.1);
}

TEST_F(HandSkinPlanTest, MissingHandSheetPlaysThePlainHand) {
  // Only gesture 1 loses its sheet. The fallback is decided per gesture and takes the hand, the
  // tile and the overlays together, so no gesture mixes a plain hand with the skin's overlays.
  sheets_.erase("fancy/h_fancy_right_1.plist");
  const HandSkinPlan p = plan(kSkin, {kRing});
  const GesturePlan& g1 = p.gesture(1);
  EXPECT_TRUE(g1.usedDefaultSkin);
  EXPECT_EQ(g1.skinPath, kPlainPath);
  EXPECT_EQ(g1.hand->plistName, "plain/h_plain_right_1.plist");
  EXPECT_EQ(g1.endPos(), (std::pair{-191.0, -118.0}));  // the plain hand's tile too
  ASSERT_EQ(g1.adorns.size(), 1u);
  EXPECT_EQ(g1.adorns[0].table->plistName, "plain/jz_a_plain_right_1.plist");
  // The other gesture still wears the skin.
  EXPECT_FALSE(p.gesture(2).usedDefaultSkin);
  EXPECT_EQ(p.gesture(2).hand->plistName, "fancy/h_fancy_right_2.plist");
}

TEST_F(HandSkinPlanTest, MissingHandTablePlaysThePlainHand) {
  removeTable(frameConfigModule(kSkinPath, 2, 1, kHandPart));
  // Copied by value because the plan is a temporary that is gone after this statement; a reference
  // into it would dangle.
  const GesturePlan g2 = plan(kSkin, {}).gesture(2);
  EXPECT_TRUE(g2.usedDefaultSkin);
  EXPECT_EQ(g2.hand->plistName, "plain/h_plain_right_2.plist");
}

TEST_F(HandSkinPlanTest, WithoutAnySheetOnlyTheTileMoves) {
  sheets_.erase("fancy/h_fancy_right_2.plist");
  sheets_.erase("plain/h_plain_right_2.plist");
  const GesturePlan g2 = plan(kSkin, {kRing, kTattoo}).gesture(2);
  EXPECT_FALSE(g2.drawsHand);
  EXPECT_TRUE(g2.sheets.empty());
  // The overlays' own sheets are still there, but overlays are not drawn without a hand.
  EXPECT_TRUE(g2.adorns.empty());
  ASSERT_NE(g2.card, nullptr);
  const auto steps = g2.steps();
  // With no hand to draw, the steps still cover all six frames and carry the tile.
  ASSERT_EQ(steps.size(), 6u);
  for (const auto& s : steps) {
    EXPECT_EQ(s.hand, nullptr);
    EXPECT_NE(s.card, nullptr);
  }
}

TEST_F(HandSkinPlanTest, OverlayFallbacks) {
  // No table: no overlay. Sheet missing: the plain hand's table of that adornment.
  removeTable(frameConfigModule(kSkinPath, 1, 1, "ws_b"));
  sheets_.erase("fancy/jz_a_fancy_right_1.plist");
  // Three ids leave one overlay: 20 has lost its table and does not fall back, although the plain
  // one exists; 999 has no row; 10 still has its table but no sheet, so it borrows the plain
  // hand's.
  const GesturePlan g1 = plan(kSkin, {kTattoo, kRing, 999}).gesture(1);
  ASSERT_EQ(g1.adorns.size(), 1u);
  EXPECT_EQ(g1.adorns[0].adornId, kRing);
  EXPECT_TRUE(g1.adorns[0].fromDefaultSkin);
  EXPECT_EQ(g1.adorns[0].moduleName, frameConfigModule(kPlainPath, 1, 1, "jz_a"));
  EXPECT_EQ(g1.sheets.back(), "plain/jz_a_plain_right_1.plist");
  // Without the plain sheet either: nothing.
  sheets_.erase("plain/jz_a_plain_right_1.plist");
  EXPECT_TRUE(plan(kSkin, {kRing}).gesture(1).adorns.empty());
}

TEST_F(HandSkinPlanTest, MissingPictureKeepsThePreviousOne) {
  sheets_["fancy/h_fancy_right_2.plist"].erase(picture("h_fancy_right_2", 3));
  const GesturePlan g2 = plan(kSkin, {kRing}).gesture(2);
  EXPECT_TRUE(g2.drawsHand);
  // Missing pictures are listed by part and by frame number counted from 1, so frame 3 here is
  // steps[2] below.
  EXPECT_EQ(g2.missingPictures.at("hand"), (std::set<int>{3}));
  const auto steps = g2.steps();
  EXPECT_NE(steps[1].hand, nullptr);
  // A null hand in one step means the shown picture stays, while drawsHand remains true. The
  // overlay at the same step is unaffected.
  EXPECT_EQ(steps[2].hand, nullptr);
  EXPECT_NE(steps[2].adorns[0], nullptr);
  EXPECT_NE(steps[3].hand, nullptr);
}

TEST_F(HandSkinPlanTest, TablesOfTheWrongLengthAreNotPlayed) {
  AdornTable shortRing = *store_.adornTable(frameConfigModule(kSkinPath, 2, 1, "jz_a"));
  // Five frames against the hand's six. The table is left out whole, neither cut nor padded, and
  // the plain hand's ring of the right length is not used instead.
  shortRing.frames.pop_back();
  put(frameConfigModule(kSkinPath, 2, 1, "jz_a"), moduleText(shortRing));
  CardTable shortCard = *store_.cardTable(frameConfigModule(kSkinPath, 2, 1, kCardPart));
  shortCard.frames.pop_back();
  put(frameConfigModule(kSkinPath, 2, 1, kCardPart), moduleText(shortCard));
  store_.dropAll();
  const GesturePlan g2 = plan(kSkin, {kRing, kTattoo}).gesture(2);
  ASSERT_EQ(g2.adorns.size(), 1u);
  EXPECT_EQ(g2.adorns[0].adornId, kTattoo);
  EXPECT_EQ(g2.card, nullptr);
  // Without a card table the end position is zero.
  EXPECT_EQ(g2.endPos(), (std::pair{0.0, 0.0}));
  for (const auto& s : g2.steps()) EXPECT_EQ(s.card, nullptr);
}

TEST_F(HandSkinPlanTest, TileOnlyAndHandOnlyNodes) {
  sheets_.clear();  // the tile-only node never needs a sheet
  const HandSkinPlan tileOnly = plan(kSkin, {kRing}, true, false);
  for (const auto& g : tileOnly.gestures) {
    EXPECT_FALSE(g.drawsHand);
    // With the hand hidden, missing sheets do not trigger the fallback, so the tile keeps the worn
    // skin's table.
    EXPECT_FALSE(g.usedDefaultSkin);
    EXPECT_TRUE(g.sheets.empty());
    EXPECT_TRUE(g.adorns.empty());
    ASSERT_NE(g.card, nullptr);
    EXPECT_EQ(g.card->endX, g.gesture == 1 ? -191 : -192);
  }
  // The pace still comes from the gesture-2 hand table, even though that hand is not drawn.
  EXPECT_DOUBLE_EQ(tileOnly.frameTime, 0.05);
  const HandSkinPlan handOnly = plan(kSkin, {}, false, true);
  EXPECT_EQ(handOnly.gesture(1).card, nullptr);
}

TEST_F(HandSkinPlanTest, UnknownIdsAndDirections) {
  // An id without a row resolves to hand 1, the plain one, and so does a request without an id.
  EXPECT_EQ(plan(12345, {}).handId, 1);
  EXPECT_EQ(plan(std::nullopt, {}).gesture(1).hand->plistName, "plain/h_plain_right_1.plist");
  HandSkinRequest request;
  request.direction = 7;
  const HandSkinPlan none = buildHandSkinPlan(request, equip_, services_);
  // No tables exist for direction 7. Both gestures can still be asked for, but they have no frames
  // and no steps.
  EXPECT_EQ(none.gesture(1).frameCount(), 0);
  EXPECT_TRUE(none.gesture(2).steps().empty());
}

}  // namespace
}  // namespace mj::equip
