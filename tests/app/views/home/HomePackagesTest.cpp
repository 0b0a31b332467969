// The home screen's package buttons, the stored-packages tip and the package board, with a
// screenshot of the board checked by pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include "HomeTestSupport.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/Badges.h"
#include "app/utils/RZTime.h"
#include "app/views/home/HomePackageBoard.h"
#include "app/views/home/HomePackageButtons.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj::hometest {
namespace {

// Most tests drive one widget by hand: build it, add it to the scene, feed it a Value through
// resetData, then read its labels and visibility. Time has two sources: frames(n) steps the scene
// at 60 frames a second, while server_ is the clock that countdowns compare with, and a test moves
// it itself. To reach an end time, change server_ first and then step a few frames, so that the
// widget notices. The last tests go through the home controller and its root layer, where the
// board belongs.
class HomePackagesTest : public HomeTest {
 protected:
  // Without an end the key is left out altogether rather than set to zero, since a package that
  // never ends is told by the missing key.
  Value row(std::int64_t pid, std::optional<std::int64_t> end) {
    Value r = Value::map({{"pid", pid}, {"iconUrl", "icon_package_23.png"}});
    if (end) r.set("endTimestamp", *end);
    return r;
  }
  Value list(std::initializer_list<Value> rows) {
    Value l = Value::list();
    for (const Value& r : rows) l.push(r);
    return l;
  }
  // A missing label reads as "(none)", so a comparison fails with a readable text instead of
  // crashing on a null pointer.
  static std::string text(const std::shared_ptr<eng::Label>& label) { return label ? label->getString() : "(none)"; }
};

// The end counts calendar days, not 24-hour spans. Registered at 10:00, the player has 14 hours
// (50400 s) left of day one; six more whole days lead to the midnight that closes day seven. The 8
// in showHomeEndDays is thus the first day without the button.
TEST_F(HomePackagesTest, TheFirstRechargeButtonEndsAtTheMidnightClosingTheSeventhDay) {
  registerTime_ = server_;
  auto button = HomePackage20Node::create(Value::map({{"showHomeEndDays", 8}}));
  scene().addChild(button);
  const std::int64_t end = server_ + RZTime::getOneDayRemainTime(server_) + 6 * 86400;
  EXPECT_EQ(button->getEndTimestamp(), end);
  EXPECT_EQ(text(button->getRemainLabel()), getRemainTime(end, server_));
  EXPECT_TRUE(button->getPlate()->isVisible());
  EXPECT_FALSE(button->getRedPoint()->isVisible()) << "the home menu never numbers it";
  // Past the end (no delegate): it removes itself within a step.
  server_ = end + 1;
  frames(2);
  EXPECT_EQ(button->getParent(), nullptr);
}

TEST_F(HomePackagesTest, AFirstRechargeButtonWithoutRegistrationOrDataGoesAtOnce) {
  auto noData = HomePackage20Node::create(Value());
  EXPECT_EQ(noData->getParent(), nullptr);
  registerTime_.reset();  // counted from time 0: the end lies in the past
  auto past = HomePackage20Node::create(Value::map({{"showHomeEndDays", 8}}));
  scene().addChild(past);
  frames(2);
  EXPECT_EQ(past->getParent(), nullptr);
}

TEST_F(HomePackagesTest, TheStoredPackagesButtonShowsOnePackagesIconOrTheBoxWithItsCountAndCountdown) {
  auto button = HomePackageNode::create();
  scene().addChild(button);
  // One row takes the icon named in its own iconUrl. The 125 seconds left split into 2 minutes and
  // 5 seconds.
  button->resetData(Value::map({{"info", list({row(23, server_ + 125)})}, {"totalRedPoint", 1}}));
  EXPECT_FALSE(button->getCaption()->isVisible()) << "one package: its icon, no caption";
  EXPECT_EQ(button->getIcon()->getSpriteFrame()->getName(), "icon_package_23.png");
  EXPECT_EQ(text(button->getRemainLabel()), "2分5秒");
  EXPECT_TRUE(button->getRedPoint()->isVisible());

  // Two rows switch to the box icon with its caption. The first row has no end time, so the
  // countdown skips it and takes the second row's 7200 seconds; a total of 120 is past what the
  // red point prints and becomes "99+".
  button->resetData(
      Value::map({{"info", list({row(24, std::nullopt), row(23, server_ + 7200)})}, {"totalRedPoint", 120}}));
  EXPECT_TRUE(button->getCaption()->isVisible());
  EXPECT_EQ(button->getIcon()->getSpriteFrame()->getName(), "menu_icon_storage_close.png");
  EXPECT_EQ(button->getEndTimestamp(), server_ + 7200) << "the first row with an end time";
  EXPECT_EQ(text(button->getRedPoint()->getLabel()), "99+");

  // While the board is open the count and countdown hide (and keep running).
  button->showUI(false);
  EXPECT_FALSE(button->getRedPoint()->isVisible());
  EXPECT_FALSE(button->getRemainLabel()->isVisible());
  EXPECT_EQ(button->getIcon()->getSpriteFrame()->getName(), "menu_icon_storage_open.png");
  // New data arriving while the board is open must not bring the red point back, although the
  // total is 2. The button keeps the hidden state across resetData, and showUI(true) alone lifts
  // it.
  button->resetData(
      Value::map({{"info", list({row(24, std::nullopt), row(23, server_ + 7200)})}, {"totalRedPoint", 2}}));
  EXPECT_FALSE(button->getRedPoint()->isVisible());
  button->showUI(true);
  EXPECT_TRUE(button->getRedPoint()->isVisible());
  EXPECT_TRUE(button->getRemainLabel()->isVisible());

  button->resetData(Value::map({{"info", list({row(24, std::nullopt)})}}));
  EXPECT_FALSE(button->getRemainLabel()->isVisible()) << "rows without an end time are never counted down";
}

TEST_F(HomePackagesTest, TheCountdownCatchesTheEndWithinAStepAndToldTheController) {
  // The button reports through its target, which has to be a ViewTarget and also implement the
  // countdown interface. Counting the calls shows both that the end is reported and that it is not
  // repeated on the next frame.
  struct Target : ViewTarget, HomePackageCountDownFinish {
    void homePackageCountDownFinish(HomePackageNode&) override { ++ends; }
    int ends = 0;
  };
  auto target = std::make_shared<Target>();
  auto button = HomePackageNode::create();
  button->setTarget(target);
  scene().addChild(button);
  button->resetData(Value::map({{"info", list({row(23, server_ + 2), row(24, server_ + 60)})}}));
  frames(30);
  EXPECT_EQ(target->ends, 0);
  // One second past the first row's end, with the second row still 57 seconds from its own. The
  // first end alone triggers the report and hides the plate.
  server_ += 3;
  frames(2);
  EXPECT_EQ(target->ends, 1);
  EXPECT_FALSE(button->getPlate()->isVisible());
}

TEST_F(HomePackagesTest, TheTipNamesThePendingPackageAndHidesAfterEightTicks) {
  HomeServices s = fakes();
  s.storageTipPid = [] { return std::optional<std::int64_t>(23); };
  std::vector<std::pair<std::int64_t, bool>> resets;
  // Records each reset, so the test can tell a tip that was used up from one that is still
  // waiting.
  s.resetStorageTip = [&resets](std::int64_t pid, bool flag) { resets.push_back({pid, flag}); };
  setHomeServices(s);
  auto button = HomePackageNode::create();
  scene().addChild(button);
  button->resetData(Value::map({{"info", list({row(24, server_ + 900)})}}));
  // No value means nothing was shown. This call must not reset the pending id either: the list
  // checked below holds a single entry, made by the later call that found row 23.
  EXPECT_EQ(button->resetTipNode(), std::nullopt) << "the pending package has no row: the tip stays pending";
  // The rows are searched for the pending id, not taken by position: 23 comes second here. Its 600
  // seconds would be 10 minutes 0 seconds, which the tip writes as 9 minutes 60.
  button->resetData(Value::map({{"info", list({row(24, server_ + 900), row(23, server_ + 600)})}}));
  EXPECT_EQ(button->resetTipNode(), std::optional<bool>(true));
  auto tip = button->getTipNode();
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(text(tip->getPackageNameLabel()), "【礼包23】");
  EXPECT_EQ(text(tip->getRemainLabel()), "结束剩余:   9分60秒") << "a zero second borrows a minute";
  EXPECT_EQ(resets, (std::vector<std::pair<std::int64_t, bool>>{{23, false}})) << "a tip shows once per trigger";
  // 450 frames are 7.5 seconds, after the seventh one-second tick and before the eighth. Sixty
  // more make 8.5 seconds, so both checks stay half a second clear of a tick.
  frames(60 * 7 + 30);
  EXPECT_TRUE(tip->isVisible());
  frames(60);
  EXPECT_FALSE(tip->isVisible()) << "gone at the eighth tick";
}

TEST_F(HomePackagesTest, TheSuperAtmButtonShowsItsRedPointForANewOfferOrAPayoutDue) {
  HomeServices s = fakes();
  // Only gid 9 has a minimum, 5000 gold. Every other id, and no id at all, gives no value.
  s.package37MinGold = [](std::optional<std::int64_t> gid) {
    return gid == std::optional<std::int64_t>(9) ? std::optional<std::int64_t>(5000) : std::nullopt;
  };
  setHomeServices(s);
  auto button = HomePackage37Node::create(0.65f, Value::map({{"endTimestamp", server_ + 100}}));
  scene().addChild(button);
  EXPECT_TRUE(button->isRedPointShown()) << "a new offer";
  // The same data as at creation, still without a gid. The offer is new only the first time, so
  // repeating the data clears the red point.
  button->resetData(Value::map({{"endTimestamp", server_ + 100}}));
  EXPECT_FALSE(button->isRedPointShown()) << "still not bought";
  gold_ = 4999;
  button->resetData(Value::map({{"gid", 9}, {"endTimestamp", server_ + 100}}));
  EXPECT_TRUE(button->isRedPointShown()) << "gold below the minimum";
  // Exactly the minimum is enough to turn the red point off: 4999 shows it, 5000 does not. This
  // data also drops the end time, which hides the countdown but leaves the button in the scene.
  gold_ = 5000;
  button->resetData(Value::map({{"gid", 9}}));
  EXPECT_FALSE(button->isRedPointShown());
  EXPECT_FALSE(button->getRemainLabel()->isVisible()) << "no end time: no countdown";
  EXPECT_NE(button->getParent(), nullptr);
}

TEST_F(HomePackagesTest, TheBoardHoldsFourIconsARowAndGrowsByRows) {
  // The width is 42 plus 102 for each icon in the widest row, so 2 icons give 246 and 4 give 450.
  // The height is 122 a row. A fifth icon adds a row and leaves the width at 450.
  const std::vector<std::pair<int, eng::Size>> cases = {
      {2, {246, 122}}, {3, {348, 122}}, {4, {450, 122}}, {5, {450, 244}}};
  for (const auto& [n, size] : cases) {
    SCOPED_TRACE(n);
    Value rows = Value::list();
    for (int i = 0; i < n; ++i) rows.push(row(23 + i, server_ + 600));
    auto board = HomePackageBoardNode::create(rows, std::nullopt, Value::map());
    EXPECT_EQ(board->getContentSize(), size);
    ASSERT_EQ(board->getIcons().size(), static_cast<std::size_t>(n));
    if (n == 5) {
      EXPECT_FLOAT_EQ(board->getIcons()[4]->getPositionX(), board->getIcons()[0]->getPositionX())
          << "alone at the left";
      EXPECT_LT(board->getIcons()[4]->getPositionY(), board->getIcons()[0]->getPositionY()) << "on the lower row";
    }
  }
}

TEST_F(HomePackagesTest, TheBoardOpensAPackageKeepsOpenAndClosesOnATouchOutside) {
  // Has to come before the home screen is built, because the pixel checks below need the real
  // images.
  useRealArt();
  storage_ = {row(23, server_ + 600), row(24, server_ + 900), row(25, std::nullopt)};
  auto c = enterHome();
  auto root = c->getHomeRootLayer();
  // The red point data is keyed by the package id as text. For package 23 one of its two entries
  // is nonzero, and that is enough to light the icon.
  root->showPackageBoardLayer(Value::map({{"pos", Value::map({{"x", 200}, {"y", 300}})},
                                          {"storageList", Value::list({storage_[0], storage_[1], storage_[2]})},
                                          {"redPointData", Value::map({{"23", Value::map({{"1", 1}, {"2", 0}})}})}}));
  auto board = root->getPackageBoard();
  ASSERT_NE(board, nullptr);
  auto panel = board->getBoardNode();
  EXPECT_EQ(panel->getPosition(), (eng::Vec2{200, 300}));
  auto first = panel->getIcons()[0];
  EXPECT_TRUE(first->getRedPoint()->isVisible());
  // Between two icons: nothing; on an icon: its dialog, the board stays, its red point goes.
  const eng::Vec2 gap = panel->convertToWorldSpace({8.0f, panel->getContentSize().height / 2.0f});
  tap(gap);
  EXPECT_TRUE(packageDialogs_.empty());
  tap(centreOf(*first));
  ASSERT_EQ(packageDialogs_.size(), 1u);
  EXPECT_EQ(packageDialogs_[0]["pid"].asInt(), 23);
  EXPECT_EQ(removedGuides_, std::vector<std::int64_t>{23});
  EXPECT_FALSE(first->getRedPoint()->isVisible());
  EXPECT_NE(root->getPackageBoard(), nullptr);

  // The screenshot: the bubble and its icons over the home screen (shown again a tenth of a
  // second after the click rebuilt it); the clicked icon's red point stays off in the rebuild.
  frames(10);
  // The icons are fetched again from the board, because the rebuild replaced the set that "first"
  // came from.
  EXPECT_FALSE(root->getPackageBoard()->getBoardNode()->getIcons()[0]->getRedPoint()->isVisible());
  // With MJ_SCREENSHOT_DIR set and not empty the picture is kept there; otherwise it goes to the
  // test's temporary folder.
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  const std::string path = ((keep && *keep) ? std::filesystem::path(keep) : tempDir_) / "home_board.png";
  ASSERT_TRUE(headless().saveScreenshot(path));
  SDL_Surface* shot = eng::loadImageSurface(path);
  ASSERT_NE(shot, nullptr);
  SDL_LockSurface(shot);
  // Scene y grows upwards from the bottom while image rows run down from the top, hence the flip:
  // y = 0 reads the last row, h - 1. The pitch is in bytes and a pixel takes 4. The surface must
  // stay locked while this is used.
  auto pixel = [shot](float x, float y) {
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + (shot->h - 1 - static_cast<int>(y)) * shot->pitch +
                    static_cast<int>(x) * 4;
    return eng::Color4B{p[0], p[1], p[2], p[3]};
  };
  const eng::Color4B bubble = pixel(200 + 8, 300 + 60);
  EXPECT_GT(bubble.r, 230);
  EXPECT_GT(bubble.g, 220) << "the bubble's cream";
  const eng::Vec2 icon = centreOf(*panel->getIcons()[1]);
  // A point off the icon's centre. Red may lie between 97 and 155 and blue between 165 and 223;
  // green is not checked. These are EXPECTs, so a failed colour still reaches the unlock and free
  // below.
  const eng::Color4B violet = pixel(icon.x - 30, icon.y - 20);
  EXPECT_TRUE(std::abs(violet.r - 0x7E) < 30 && std::abs(violet.b - 0xC2) < 30) << "a package icon";
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);

  // A touch outside closes it; the controller gives the button its closed face back.
  tap({20.0f, 20.0f});
  frames(10);
  EXPECT_EQ(root->getPackageBoard(), nullptr);
}

TEST_F(HomePackagesTest, RefreshingTheBoardRebuildsItOrClosesItBelowTwoPackages) {
  auto c = enterHome();
  auto root = c->getHomeRootLayer();
  root->showPackageBoardLayer(
      Value::map({{"pos", Value::map({{"x", 100}, {"y", 100}})},
                  {"storageList", list({row(23, server_ + 60), row(24, server_ + 60), row(25, server_ + 60)})}}));
  auto board = root->getPackageBoard();
  // The same board object is kept and its icons are replaced at once, while it is hidden. It shows
  // again a few frames later, which is why the icon count can be checked before any frame has run.
  root->reloadPackageBtn(Value::map({{"info", list({row(23, server_ + 60), row(24, server_ + 60)})}}));
  EXPECT_FALSE(board->isVisible()) << "invisible while rebuilt";
  EXPECT_EQ(board->getBoardNode()->getIcons().size(), 2u);
  frames(8);
  EXPECT_TRUE(board->isVisible());
  // A single row is not worth a board. It is gone when the call returns, with no frame needed.
  root->reloadPackageBtn(Value::map({{"info", list({row(24, server_ + 60)})}}));
  EXPECT_EQ(root->getPackageBoard(), nullptr) << "one package left: the board closes";
}

}  // namespace
}  // namespace mj::hometest
