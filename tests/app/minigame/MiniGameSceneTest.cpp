// The mini-game scene with its real controller, root layer and game-202 play layer in the scene
// framework's headless fixture: shots paid, struck and recorded, the strike distance, too little
// for a shot, a cannon's interval, the summary on leaving, the closed game, and the shoot ring clear of the
// cannons' level words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../scenes/SceneTestSupport.h"
#include "../utils/UtilsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/MiniGameController.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/network/RequestBase.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/views/minigame/MiniGameRootLayer.h"
#include "app/views/minigame/minigame_202/GameLayer.h"
#include "support/DrawnSheet.h"

namespace mj {
namespace {

using game202::GameLayer;

// The only prize has id 3 and a rate of 5, which gives the sums the cases expect: a strike at
// power 200 pays 200 * 5 = 1000, one at 1000 pays 5000. Odds of 0 are for a case whose balance
// must move by the costs alone.
Value prizes(std::int64_t odds) {
  return Value::list({Value::map({{"id", 3},
                                  {"normalWeight", 1},
                                  {"newPlayerWeight", 1},
                                  {"normalOdds", odds},
                                  {"rate", 5},
                                  {"message", "获得%s金币"},
                                  {"lianziId", 2}})});
}

// The cases and the scene share the manager behind gMgr(), so a shot made through layer_ shows in
// games(). Requests the scene hands to the game server collect in sent_ and stay unanswered until
// a test completes them. Calling freshGame() and then open() again lets one test run a whole table
// of cases.
class MiniGameSceneTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    useRealArt();
    env_ = std::make_unique<testing::StoreEnvironment>();
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(store_, today_);
    // This copy has to be taken before the lines below write through s. TearDown puts it back,
    // because the new functions capture this and must not outlive the fixture.
    saved_ = miniGameServicesInForce();
    MiniGameServices& s = miniGameServicesInForce();
    s.bagGold = [this] { return bagGold_; };
    s.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      sent_.push_back(r);
      return true;
    };
    s.currentTime = [] { return std::int64_t{1700000000}; };
    freshGame();
  }
  // A new mini-game manager with game 202 listed and chosen, and no scene yet.
  void freshGame() {
    // The test's own references go first, so they do not keep the old controller and play layer
    // alive past the scene change. The manager is cleared only after a frame has let that change
    // take effect.
    controller_.reset();
    layer_.reset();
    // The last case's scene leaves first: its play layer reads the manager as long as it runs.
    director().replaceScene(eng::Scene::create());
    frames(1);
    current_.reset();
    gMgr().clearManager(ManagerPath::kMiniGamesManager);
    MiniGamesManager& games = gMgr().getMiniGamesManager();
    games.setGamesList(Value::list({Value::map({{"id", 202}, {"seq", 0}, {"playdesc", "规则"}})}));
    games.setCurGameId(202);
    // The list was set directly, without an answer from the server, so the balance has to be
    // loaded from bagGold_ by hand.
    games.reloadGameStar();
  }
  // The manager is cleared while the stores and the temporary environment still exist; they are
  // taken away after it, and the base class is torn down last.
  void TearDown() override {
    controller_.reset();
    layer_.reset();
    gMgr().clearManager(ManagerPath::kMiniGamesManager);
    miniGameServicesInForce() = saved_;
    bindStores(nullptr, nullptr);
    env_.reset();
    SceneTest::TearDown();
  }

  // Enters the scene and answers the prize list.
  void open(std::int64_t odds = 100000000) {
    controller_ = enter<MiniGameController>("MiniGameScene");
    ASSERT_TRUE(controller_);
    layer_ = std::dynamic_pointer_cast<GameLayer>(controller_->getMiniGameRootLayer()->getGameLayer());
    ASSERT_TRUE(layer_);
    // sent_ is not emptied between the cases of a table, so requests answered for an earlier scene
    // are still in it and isDone() passes over them.
    for (const auto& r : sent_) {
      if (r->getName() == "minigame_game202_get_config" && !r->isDone())
        r->complete(Value::map({{"code", 200}, {"awards", prizes(odds)}}));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, which is why callers
    // wrap open() in ASSERT_NO_FATAL_FAILURE.
    ASSERT_FALSE(layer_->getGameManager()->getAwardList().empty());
  }
  MiniGamesManager& games() { return gMgr().getMiniGamesManager(); }

  // Frames until an uncaught prize's centre is at `x` (within a frame's move).
  bool prizeAt(float x) {
    // The position is looked at before each frame, so a prize already in place costs no frame. The
    // limit of 60 * 20 = 1200 frames turns a prize that never comes into a failure instead of an
    // endless loop.
    for (int i = 0; i < 60 * 20; ++i) {
      for (const auto& a : layer_->getAwardNodes()) {
        if (!a->getCatched() && std::fabs(a->getPositionX() - x) < 1.0f) return true;
      }
      frames(1);
    }
    return false;
  }
  // Fires cannon 1 so that its bullet lands with a prize `off` points past the crosshair.
  void fireWithPrizeAt(float off) {
    // The prize moves on while the bullet flies, so the shot is fired 10 points early. For off =
    // 27 it waits for a prize at the crosshair + 17, give or take 1, to have it about 27 past the
    // crosshair on landing.
    ASSERT_TRUE(prizeAt(GameLayer::kCrosshairX[0] + off - 10.0f));
    layer_->shootOnClicked(1);
  }
  void land() { frames(8); }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
  MiniGameServices saved_;
  std::int64_t bagGold_ = 100000;
  std::vector<std::shared_ptr<RequestBase>> sent_;
  std::shared_ptr<MiniGameController> controller_;
  std::shared_ptr<GameLayer> layer_;
};

// The power is fixed when the shot is fired. In the last case one plus raises 200 to 1000 before
// the shot and another follows in flight, yet the record still says 1000 and the win is 1000 * 5 =
// 5000. A miss is recorded too, with no win and award id 0.
TEST_F(MiniGameSceneTest, ShotsArePaidStruckAndRecordedAtThePowerTheyWereFiredWith) {
  struct Case {
    const char* what;
    int plusBefore;
    bool plusInFlight;
    float off;  // where the prize is when the bullet lands
    std::int64_t cost;
    std::int64_t won;
    std::int64_t awardId;
  };
  const Case cases[] = {
      {"a strike at level 1", 0, false, 0.0f, 200, 1000, 3},
      {"a strike just inside the distance", 0, false, 27.0f, 200, 1000, 3},
      {"a bullet between two prizes", 0, false, 100.0f, 200, 0, 0},
      {"a level raised while the bullet flies", 1, true, 0.0f, 1000, 5000, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshGame();
    ASSERT_NO_FATAL_FAILURE(open());
    for (int i = 0; i < c.plusBefore; ++i) layer_->changePaotaiOnClicked(1);
    // Read after the level changes and before the shot, so the differences below come from this
    // one shot.
    const std::int64_t before = games().getGameStar();
    ASSERT_NO_FATAL_FAILURE(fireWithPrizeAt(c.off));
    EXPECT_EQ(games().getGameStar(), before - c.cost) << "paid at once";
    if (c.plusInFlight) layer_->changePaotaiOnClicked(1);
    land();
    EXPECT_EQ(games().getGameStar(), before - c.cost + c.won);
    ASSERT_EQ(games().getOperateRecord202().size(), 1u);
    const auto& r = games().getOperateRecord202().back();
    EXPECT_EQ(r.base, c.cost);
    EXPECT_EQ(r.getStar, c.won);
    EXPECT_EQ(r.awardId, c.awardId);
    EXPECT_EQ(games().getHeldShots(), 0);
  }
}

TEST_F(MiniGameSceneTest, ABulletStrikesOnlyPrizesLessThan30PointsAway) {
  ASSERT_NO_FATAL_FAILURE(open());
  const auto& award = *layer_->getGameManager()->getAwardInfo(3);
  auto node = game202::AwardNode::create(award, 200);
  const float x = 400.0f;
  struct Case {
    float centre;
    bool struck;
  };
  // The limit itself is a miss: a centre at 429 is 29 points from 400 and struck, while 430 and
  // 370 are exactly 30 away and not. The positions are set by hand and no frame runs, so the node
  // stays where it is put.
  for (const Case& c :
       {Case{400, true}, Case{429, true}, Case{371.5f, true}, Case{430, false}, Case{370, false}, Case{460, false}}) {
    node->setPositionX(c.centre);
    EXPECT_EQ(GameLayer::getShootPercent(*node, x) > 0.0f, c.struck) << c.centre;
  }
}

// A balance of 199 is one short of level 1's power of 200: the alert appears, nothing is taken and
// no record is made. Exactly 200 is enough and leaves 0.
TEST_F(MiniGameSceneTest, AShotNeedsTheWholePowerAndTakesNothingWhenRefused) {
  struct Case {
    std::int64_t balance;
    bool fired;
  };
  for (const Case& c : {Case{150, false}, Case{199, false}, Case{200, true}, Case{5000, true}}) {
    SCOPED_TRACE(c.balance);
    freshGame();
    ASSERT_NO_FATAL_FAILURE(open());
    games().setGameStar(c.balance);
    layer_->shootOnClicked(1);
    const auto alerts = controller_->getAlertRootLayer();
    EXPECT_EQ(alerts->getAlertLayerWithId(AlertId::kMiniGameGoldNotEnough) != nullptr, !c.fired);
    EXPECT_EQ(games().getGameStar(), c.fired ? c.balance - 200 : c.balance);
    // The frames run for a refused shot as well, so a bullet fired despite the alert would have
    // time to land and leave a record.
    land();
    EXPECT_EQ(games().getOperateRecord202().size(), c.fired ? 1u : 0u);
  }
}

TEST_F(MiniGameSceneTest, ACannonFiresAgainOnlyAfterItsInterval) {
  // With odds of 0 no strike adds to the balance, so each accepted shot lowers it by exactly 200
  // and the sums below count the shots.
  ASSERT_NO_FATAL_FAILURE(open(0));
  const std::int64_t start = games().getGameStar();
  layer_->shootOnClicked(1);
  layer_->shootOnClicked(1);
  EXPECT_EQ(games().getGameStar(), start - 200) << "the second touch on the same cannon fires nothing";
  layer_->shootOnClicked(2);
  EXPECT_EQ(games().getGameStar(), start - 400) << "the other cannon fires at once";
  // These frames outlast cannon 1's interval and also let the first bullets land, so that the next
  // shot can take a landed bullet instead of a new one.
  frames(8);
  layer_->shootOnClicked(1);
  EXPECT_EQ(games().getGameStar(), start - 600);
  land();
  EXPECT_EQ(games().getOperateRecord202().size(), 3u);
  EXPECT_LE(layer_->bulletPoolSize(1), 2u) << "landed bullets are used again";
}

TEST_F(MiniGameSceneTest, LeavingAfterShotsShowsTheSummaryAndBeforeGoesHome) {
  ASSERT_NO_FATAL_FAILURE(open());
  auto root = controller_->getMiniGameRootLayer();
  // The totals are set directly instead of firing seven shots: 3 hits of 7 are 42.857 percent,
  // shown as 42.9%.
  games().setTotalData({.getStar = 600, .hitCount = 3, .shotCount = 7, .useStar = 1400});
  controller_->backOnClicked();
  auto summary = std::dynamic_pointer_cast<NormalAlertLayer>(
      controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kMiniGameExitConform));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->getData().title, "结算信息");
  EXPECT_EQ(summary->getData().msg, "您本次在zozo中的结算信息如下：\n命中率:42.9%\n击落金币:600");
  EXPECT_EQ(summary->getData().leftBtnTitle, "下次再玩");
  EXPECT_EQ(summary->getData().rightBtnTitle, "再玩一会");
  EXPECT_EQ(alertExtrasOf(*summary)["hitRate"], Value("42.9%"));
  EXPECT_EQ(alertExtrasOf(*summary)["curBase"], Value(200));
  EXPECT_EQ(root->getGameStatus(), 0);
  EXPECT_TRUE(requests_.empty());

  // The summary has to be closed before the second try. With the totals reset there are no shots
  // to sum up, so the same back button asks for HomeScene at once.
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(10);
  games().resetTotalData();
  controller_->backOnClicked();
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "HomeScene");
  EXPECT_EQ(root->getGameStatus(), -1);
  // Leaving has begun: the buttons do nothing.
  const std::int64_t balance = games().getGameStar();
  layer_->shootOnClicked(1);
  EXPECT_EQ(games().getGameStar(), balance);
}

// Both conditions count: the failed list also comes with the game missing from the manager, but
// its code 500 keeps the dialog away.
TEST_F(MiniGameSceneTest, TheClosedDialogShowsOnlyWhenASuccessfulListDropsTheGame) {
  struct Case {
    const char* what;
    int code;
    bool listed;
    bool closed;
  };
  const Case cases[] = {
      {"a list without the game", 200, false, true},
      {"a failed list", 500, false, false},
      {"a list that still holds the game", 200, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshGame();
    ASSERT_NO_FATAL_FAILURE(open());
    if (!c.listed) games().setGamesList(Value::list());
    // The event is sent on the manager's bus by hand, in place of a real list answer, after the
    // list has been changed.
    games().bus().sendMsg(MiniGamesManager::kEventResponseMiniGameList, Value::map({{"code", c.code}}));
    EXPECT_EQ(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kMiniGameClosed) != nullptr, c.closed);
  }
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The first node below `root` with that name, or nullptr.
eng::Node* namedBelow(eng::Node& root, const std::string& name) {
  // The search goes depth first and checks a child before what lies below it; root's own name is
  // not compared. The pointer returned is owned by the tree and is valid only as long as the node
  // stays in it.
  for (const auto& child : root.getChildren()) {
    if (child->getName() == name) return child.get();
    if (eng::Node* found = namedBelow(*child, name)) return found;
  }
  return nullptr;
}

// A cannon's body shows its level in words ("1级" to "4级") on its plate, and the shoot button's
// ring stands over the body: no pixel the ring paints falls on the words, at any level. The words
// are what the plate holds besides its fill, well inside the plate's drawn edge.
TEST_F(MiniGameSceneTest, TheShootRingLeavesTheCannonsLevelWordsReadableAtEveryLevel) {
  ASSERT_NO_FATAL_FAILURE(open());
  testing::DrawnSheet sheet;
  ASSERT_TRUE(sheet.load("texture/minigame202"));
  const auto ring = sheet.frame("minigame202_btn_shoot.png");
  ASSERT_TRUE(ring);
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    const auto body = sheet.frame("minigame202_pt_" + std::to_string(level) + "_1.png");
    ASSERT_TRUE(body);
    // The plate's drawn edge (the box of its opaque pixels) and its fill (its middle's colour
    // below the barrel, at the plate's left third).
    int left = body->width, right = -1, top = body->height, bottom = -1;
    // The box starts inside out, so the first opaque pixel sets all four sides. If no pixel
    // reaches alpha 200, left stays greater than right and the assertion after the loops stops the
    // test.
    for (int y = 0; y < body->height; ++y) {
      for (int x = 0; x < body->width; ++x) {
        if (sheet.pixel(*body, x, y).a < 200) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_LT(left, right);
    // Ten pixels in from the left edge is just past the inset of 8, so the sample comes from
    // inside the area searched for words.
    const SDL_Color fill = sheet.pixel(*body, left + 10, (top + bottom) / 2);
    constexpr int kInset = 8;
    const auto isWord = [&](int x, int y) {
      if (x < left + kInset || x > right - kInset || y < top + kInset || y > bottom - kInset) return false;
      const SDL_Color c = sheet.pixel(*body, x, y);
      return c.a >= 200 && testing::colourDistance(c, fill) > 90;
    };
    int words = 0;
    for (int y = 0; y < body->height; ++y) {
      for (int x = 0; x < body->width; ++x) words += isWord(x, y) ? 1 : 0;
    }
    // Without this check a plate on which no words were found would pass, since nothing could then
    // be covered.
    ASSERT_GT(words, 40) << "the plate shows its level's words";

    // Both cannons: each ring pixel, through the shoot button's place, onto the body's picture.
    for (int cannon = 1; cannon <= 2; ++cannon) {
      // Both cannons have a node named ptBody, so the search starts from the cannon's own root
      // instead of the whole layer.
      eng::Node* root = namedBelow(*layer_, "paotai" + std::to_string(cannon));
      ASSERT_TRUE(root);
      eng::Node* plate = namedBelow(*root, "ptBody");
      eng::Node* shoot = namedBelow(*root, "btnShoot" + std::to_string(cannon));
      ASSERT_TRUE(plate && shoot);
      // At equal widths one point of the node is one pixel of the picture, which lets the code
      // below use node coordinates as pixel positions without scaling.
      ASSERT_EQ(plate->getContentSize().width, static_cast<float>(body->width));
      int covered = 0;
      for (int y = 0; y < ring->height; ++y) {
        for (int x = 0; x < ring->width; ++x) {
          if (sheet.pixel(*ring, x, y).a < 8) continue;
          const eng::Size shootSize = shoot->getContentSize();
          // Each ring pixel is taken at its centre, hence the 0.5. Picture rows count down from
          // the top and node heights up from the bottom, so row 0 becomes a point just under the
          // button's top edge.
          const eng::Vec2 world =
              shoot->convertToWorldSpace({(x + 0.5f) * shootSize.width / ring->width,
                                          shootSize.height - (y + 0.5f) * shootSize.height / ring->height});
          const eng::Vec2 at = plate->convertToNodeSpace(world);
          // Rounding down before the cast matters left of the plate: -0.5 becomes -1 and is
          // skipped below, where a plain cast would give column 0.
          const int bx = static_cast<int>(std::floor(at.x));
          const int by = static_cast<int>(std::floor(static_cast<float>(body->height) - at.y));
          if (bx < 0 || by < 0 || bx >= body->width || by >= body->height) continue;
          covered += isWord(bx, by) ? 1 : 0;
        }
      }
      EXPECT_EQ(covered, 0) << "cannon " << cannon << ": the shoot ring paints over its level words";
    }
  }
}

}  // namespace
}  // namespace mj
