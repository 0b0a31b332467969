// The mini-game as a player plays it, in the real client (`mahjong --headless --drive`) against
// the loopback service with its mini-game answers (LoopbackMiniGame): the home screen's "小游戏"
// opens the scene; rounds that catch, miss and cannot be paid move the balance as the service
// books it; the catch records list the catch; leaving shows the visit's summary and goes home;
// a settlement whose answer is lost with the connection ends on the server's gold after the
// reconnect; a player with a hand in progress is sent back to the table; and the guide's tag
// crosses the row clear of the top bar's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../road/RoadSteps.h"
#include "MiniGameDriveSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackMiniGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::service;
using namespace minigamedrive;

struct Round {
  const char* name;
  int plusTaps;  // presses of "+" before the shot
  Aim aim;
  std::int64_t change;  // of the balance
  bool refused;         // the not-enough dialog instead of a shot
};

TEST(MiniGameDrive, RoundsMoveTheBalanceAsTheServiceBooksThemAndTheRecordsListTheCatch) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  ASSERT_TRUE(service.ok());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  const std::int64_t uid = service.lastUid();
  EXPECT_TRUE(showsStars(client, kStartGold, 5)) << texts(client);
  EXPECT_EQ(textOf(client, "txtCost"), "200");

  ASSERT_TRUE(client.screenshot(client.folder() / "minigame.png"));
  {
    auto image = PngImage::load(client.folder() / "minigame.png");
    ASSERT_TRUE(image);
    // The night sky of the background above the row, the ground below the cannons.
    const SDL_Color sky = image->at(569, 600);
    EXPECT_LT(sky.r, 60);
    EXPECT_GT(sky.b, sky.r);
    // The crosshair's red ring on the row at cannon 1 (38 points out from its centre).
    const SDL_Color ring = image->at(kCrosshair1 + 38, 430);
    EXPECT_GT(ring.r, 200) << int(ring.r) << "," << int(ring.g) << "," << int(ring.b);
    EXPECT_LT(ring.g, 140);
  }

  const Round rounds[] = {
      {"a catch at 200 pays twice the power", 0, Aim::Strike, -200 + 400, false},
      {"a miss costs the power", 0, Aim::Miss, -200, false},
      {"a shot of 20000 is more than the balance", 3, Aim::Strike, 0, true},
  };
  std::int64_t expected = kStartGold;
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    for (int i = 0; i < round.plusTaps; ++i) ASSERT_TRUE(client.tapNamed("btnPlus"));
    ASSERT_NO_FATAL_FAILURE(fire(client, round.aim));
    expected += round.change;
    if (round.refused) {
      EXPECT_TRUE(client.untilShows("您的金币不足", 3)) << texts(client);
      EXPECT_EQ(shownStars(client), expected) << "nothing is taken";
      ASSERT_TRUE(client.tapText("退出游戏")) << texts(client);
      client.wait(0.5);
    }
    EXPECT_TRUE(showsStars(client, expected, 5)) << texts(client);
  }
  EXPECT_EQ(textOf(client, "txtCost"), "20000");
  // The play layer with its prizes on the row and the cannons of level 4.
  ASSERT_TRUE(client.screenshot(client.folder() / "play.png"));
  {
    auto image = PngImage::load(client.folder() / "play.png");
    ASSERT_TRUE(image);
    // A coming prize (left of cannon 1, so never struck), by its picture.
    const DriveTree tree = client.tree();
    std::optional<DriveNode> prize;
    for (const auto& n : tree.allOfType("Game202AwardNode")) {
      if (n.name.rfind("award_", 0) != 0) continue;
      for (const auto& part : tree.subtree(n.id)) {
        if (part.name == "picture" && part.x > 0 && part.centreX() < kCrosshair1 - 80) prize = part;
      }
    }
    ASSERT_TRUE(prize) << texts(client);
    // The gold face of the prize's picture above its rate (its words in the middle are dark).
    const SDL_Color face = image->at(prize->centreX(), prize->centreY() + 30);
    EXPECT_GT(face.r, 200) << int(face.r) << "," << int(face.g) << "," << int(face.b);
    EXPECT_GT(face.g, 160);
    EXPECT_LT(face.b, 140);
    // The level-4 barrel's gold band at the top of cannon 1's barrel.
    const auto barrel = client.findByName("ptBarrel");
    ASSERT_TRUE(barrel);
    const SDL_Color band = image->at(barrel->centreX(), barrel->y + barrel->height - 5);
    EXPECT_GT(band.r, 200) << int(band.r) << "," << int(band.g) << "," << int(band.b);
    EXPECT_GT(band.g, 170);
  }
  // The catch was settled at once; the miss stays with the client until the next settlement.
  EXPECT_TRUE(client.until([&] { return service.goldOf(uid) == kStartGold + 200; }, 5));
  EXPECT_EQ(miniGame.bookedSeq(uid), 1);
  EXPECT_EQ(shownStars(client), service.goldOf(uid) - 200);

  // The catch records: the one catch, its text and its gold.
  ASSERT_TRUE(client.tapNamed("btnRecord"));
  ASSERT_TRUE(client.until([&] { return client.findByType("CatchedAlertLayer").has_value(); }, 3));
  client.wait(0.5);
  EXPECT_TRUE(client.shows("击 落 记 录")) << texts(client);
  EXPECT_TRUE(client.shows("获得400金币奖励")) << texts(client);
  EXPECT_FALSE(client.shows("暂无击落记录"));
  EXPECT_EQ(client.tree().allOfType("CatchedCell").size(), 1u);
  ASSERT_TRUE(client.screenshot(client.folder() / "records.png"));
  {
    auto image = PngImage::load(client.folder() / "records.png");
    ASSERT_TRUE(image);
    const auto cell = client.findByType("CatchedCell");
    ASSERT_TRUE(cell);
    // The row's light paper against the dialog's darker frame.
    const SDL_Color paper = image->at(cell->x + 300, cell->centreY());
    EXPECT_GT(paper.r, 220);
    EXPECT_GT(paper.g, 200);
  }
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return !client.findByType("CatchedAlertLayer").has_value(); }, 3));

  // Leaving: the summary of the visit (two shots, one struck, 400 won), then home.
  client.wait(1.0);
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.untilShows("结算信息", 3)) << texts(client);
  EXPECT_TRUE(client.shows("命中率:50.0%")) << texts(client);
  EXPECT_TRUE(client.shows("击落金币:400")) << texts(client);
  ASSERT_TRUE(client.tapText("下次再玩"));
  ASSERT_TRUE(untilHome(client, 5)) << client.scene();
  // The miss went with the exit's settlement.
  EXPECT_TRUE(client.until([&] { return service.goldOf(uid) == kStartGold; }, 5));
  EXPECT_EQ(miniGame.bookedSeq(uid), 2);
  client.quit();
}

// A catch pays out with "+" and the gold won in the table's yellow digits under the balance:
// every picture on the screen then is a real one, the figure's pictures are those digits and
// the plus sign's middle is drawn in their yellow.
TEST(MiniGameDrive, ACatchsPayOutFigureIsDrawnInTheYellowDigits) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  ASSERT_TRUE(service.ok());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  ASSERT_TRUE(showsStars(client, kStartGold, 5)) << texts(client);
  EXPECT_FALSE(client.findByName("awardLabel").has_value()) << "no figure before any catch";
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  ASSERT_TRUE(client.until([&] { return client.findByName("awardLabel").has_value(); }, 3)) << texts(client);
  // Past its fade-in, before it hides.
  client.wait(0.35);
  const DriveTree tree = client.tree();
  ASSERT_TRUE(client.screenshot(client.folder() / "payout.png"));
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.describe();
  const auto label = tree.byName("awardLabel");
  ASSERT_TRUE(label) << "the figure hid too early";
  std::vector<std::string> pictures;
  std::optional<DriveNode> plus;
  for (const DriveNode& n : tree.subtree(label->id)) {
    if (!n.image) continue;
    pictures.push_back(*n.image);
    if (n.image->find("jiahao") != std::string::npos) plus = n;
  }
  // "+400": the sign and three digits.
  const std::vector<std::string> expected = {"font_num_table_word_y_jiahao.png", "font_num_table_word_y_4.png",
                                             "font_num_table_word_y_0.png", "font_num_table_word_y_0.png"};
  EXPECT_EQ(pictures, expected);
  ASSERT_TRUE(plus);
  auto image = PngImage::load(client.folder() / "payout.png");
  ASSERT_TRUE(image);
  const SDL_Color c = image->at(plus->centreX(), plus->centreY());
  EXPECT_GT(c.r, 200) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  EXPECT_GT(c.g, 170);
  EXPECT_LT(c.b, 130);
  client.quit();
}

// Leaves an online hand mid-way through the table's menu: the system plays on for the player.
// The table's own dialogs (the void-suit choice, claims) may take the confirmation's place: ask
// again.
void leaveMidHand(DriverSession& client) {
  client.wait(1.0);
  for (int tries = 0; tries < 8 && client.scene() == "GameOnlineScene"; ++tries) {
    if (!client.shows("确定退出")) {
      client.tapNamed("jiahaoBtn");
      client.wait(0.5);
      client.tapNamed("exitBtn");
      client.untilShows("确定退出", 2);
      client.wait(0.3);
    }
    client.tapText("确定退出");
    client.wait(1.0);
  }
}

// A hand left mid-way and finished in trustee play moves the gold at the server; the mini-game
// entered afterwards shows the gold the player holds then, as home does, not the gold the bag
// held before the hand's settlement.
TEST(MiniGameDrive, AfterAHandLeftMidWayTheBalanceIsTheGoldHeldNow) {
  fakes::LoopbackGameOptions options = serviceOptions();
  options.startGold = 200000;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  const std::int64_t uid = service.lastUid();
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("BottomPlayerCardsNode").has_value(); }, 15))
      << texts(client);
  const std::int64_t afterFee = service.goldOf(uid);
  ASSERT_NO_FATAL_FAILURE(leaveMidHand(client));
  ASSERT_TRUE(untilHome(client, 10)) << client.scene();
  // The hand plays on without the player until the service has its settlement.
  ASSERT_TRUE(client.until([&] { return service.lastSettleRowOf(uid).has_value(); }, 600, 1.0)) << texts(client);
  const std::int64_t held = service.goldOf(uid);
  ASSERT_NE(held, afterFee) << "the hand moved no gold";
  clearDialogs(client);
  ASSERT_TRUE(client.untilShows(std::to_string(held), 5)) << "home shows the gold held: " << texts(client);
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  EXPECT_TRUE(showsStars(client, held, 3)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Miss));
  EXPECT_TRUE(showsStars(client, held - 200, 3)) << texts(client);
  client.quit();
}

// The catch records read oldest first by the time of each catch, whatever the clock did between
// the catches: here a settlement's answer sets the client's clock back to the service's (a driven
// client's clock runs ahead of the service's), so the third catch carries an earlier time than
// the second.
TEST(MiniGameDrive, TheCatchRecordsReadOldestFirstByTheTimesOfTheCatches) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  for (int catchNo = 1; catchNo <= 3; ++catchNo) {
    ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
    ASSERT_TRUE(client.until([&] { return miniGame.settlementsBooked() == catchNo; }, 5)) << catchNo;
    // The client's clock runs on, the service's hardly moves: the next settlement's answer sets
    // the client's clock back by about this much.
    if (catchNo == 1) client.wait(90.0);
  }
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("btnRecord"));
  ASSERT_TRUE(client.until([&] { return client.findByType("CatchedAlertLayer").has_value(); }, 3));
  client.wait(0.5);
  const DriveTree tree = client.tree();
  std::vector<DriveNode> rows = tree.allOfType("CatchedCell");
  ASSERT_EQ(rows.size(), 3u) << texts(client);
  // Top to bottom as the player reads them.
  std::sort(rows.begin(), rows.end(), [](const DriveNode& a, const DriveNode& b) { return a.y > b.y; });
  std::vector<std::string> times;
  for (const DriveNode& row : rows) {
    for (const DriveNode& part : tree.subtree(row.id)) {
      if (part.name == "txtTime" && part.text) times.push_back(*part.text);
    }
  }
  ASSERT_EQ(times.size(), 3u);
  // "%Y-%m-%d %H:%M:%S" compares as the times do.
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << times[0] << " / " << times[1] << " / " << times[2];
  EXPECT_NE(times.front(), times.back()) << "the catches were a minute apart on the client's clock";
  client.quit();
}

TEST(MiniGameDrive, BackBeforeAnyShotGoesStraightHome) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("btnReturn"));
  EXPECT_TRUE(untilHome(client, 5)) << texts(client);
  EXPECT_FALSE(client.shows("结算信息"));
  client.quit();
}

TEST(MiniGameDrive, ASettlementLostWithTheConnectionEndsOnTheServersGold) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  const std::int64_t uid = service.lastUid();
  ASSERT_TRUE(showsStars(client, kStartGold, 5));
  // The service books the catch, then the connection breaks before its answer.
  miniGame.loseNextSettleAnswer();
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  ASSERT_TRUE(client.until([&] { return miniGame.settlementsBooked() == 1; }, 5));
  EXPECT_EQ(service.goldOf(uid), kStartGold + 200);
  // The client logs in again by itself; the list answer tells it the shot is booked, and the
  // balance is the server's gold with nothing counted twice.
  EXPECT_TRUE(client.until([&] { return service.game().connections() >= 2; }, 30)) << texts(client);
  EXPECT_TRUE(client.until([&] { return service.game().count("minigame_get_gamelist") >= 2; }, 10))
      << "the list again after the new login";
  EXPECT_TRUE(showsStars(client, kStartGold + 200, 20)) << texts(client);
  client.wait(2.0);
  EXPECT_EQ(shownStars(client), kStartGold + 200) << texts(client);
  EXPECT_EQ(service.goldOf(uid), kStartGold + 200);
  EXPECT_EQ(miniGame.settlementsBooked(), 1) << "nothing settled twice";
  EXPECT_EQ(client.scene(), "MiniGameScene");
  client.quit();
}

TEST(MiniGameDrive, ARefusedSettlementKeepsTheShotsForTheNextOne) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  const std::int64_t uid = service.lastUid();
  miniGame.refuseSettlements(fakes::LoopbackMiniGame::kNotOpen, 1);
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  ASSERT_TRUE(client.until([&] { return miniGame.settlementsRefused() == 1; }, 5));
  EXPECT_EQ(service.goldOf(uid), kStartGold);
  EXPECT_TRUE(showsStars(client, kStartGold + 200, 5)) << "the local balance keeps the catch";
  // The next catch takes both shots to the service.
  ASSERT_NO_FATAL_FAILURE(fire(client, Aim::Strike));
  EXPECT_TRUE(client.until([&] { return service.goldOf(uid) == kStartGold + 400; }, 5));
  EXPECT_EQ(miniGame.bookedSeq(uid), 2);
  EXPECT_TRUE(showsStars(client, kStartGold + 400, 5)) << texts(client);
  client.quit();
}

TEST(MiniGameDrive, APlayerWithAHandInProgressIsSentBackToTheTable) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("BottomPlayerCardsNode").has_value(); }, 15))
      << texts(client);
  ASSERT_NO_FATAL_FAILURE(leaveMidHand(client));
  ASSERT_TRUE(untilHome(client, 10)) << client.scene();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("miniGamesOnClicked"));
  ASSERT_TRUE(client.untilShows("返回牌局", 3)) << texts(client);
  EXPECT_EQ(client.scene(), "HomeScene") << "the mini-game is not entered";
  client.wait(0.5);
  ASSERT_TRUE(client.tapText("返回牌局"));
  EXPECT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 10)) << client.scene();
  client.quit();
}

// ---- a shot's outcome against the service's own prize table (as `mjtool fake-server` plays)

struct Outcome {
  std::optional<DriveNode> blast, hole, good, miss;
};

// The outcome marks of crosshair 1 that are on the screen now.
Outcome outcomeMarks(const DriveTree& tree) {
  Outcome marks;
  const auto crosshair = tree.byName("crosshair1");
  if (!crosshair) return marks;
  for (const auto& n : tree.subtree(crosshair->id)) {
    if (n.name == "blast") marks.blast = n;
    if (n.name == "hole") marks.hole = n;
    if (n.name == "good") marks.good = n;
    if (n.name == "miss") marks.miss = n;
  }
  return marks;
}

// The prize carrying the award guide's tag "打它!", once it shows, and the tag itself.
std::optional<std::pair<DriveNode, DriveNode>> taggedPrize(const DriveTree& tree) {
  for (const auto& n : tree.allOfType("Game202AwardNode")) {
    if (n.name.rfind("award_", 0) != 0) continue;
    for (const auto& part : tree.subtree(n.id)) {
      if (part.name == "notice") return std::pair{n, part};
    }
  }
  return std::nullopt;
}

// Taps cannon 1 so that its bullet lands (0.1 s after the tap) when a prize now centred at
// `centreNow` stands `offset` points from the crosshair (negative: still left of it).
void fireForLanding(DriverSession& client, float centreNow, float offset) {
  const double wait = (kCrosshair1 + offset - centreNow) / 100.0 - 0.1;
  ASSERT_GT(wait, 0.0) << "the prize is too close already";
  client.wait(wait);
  ASSERT_TRUE(client.tapNamed("btnShoot1"));
}

TEST(MiniGameDrive, AShotAtAPrizesCentreStrikesItAndAShotAtEmptySpaceMissesBelowTheRow) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  ASSERT_TRUE(service.ok());
  // The service's own prizes: the shipped table, odds of a catch from 1 in 20 to 1 in 2.
  fakes::LoopbackMiniGame miniGame(service);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  ASSERT_TRUE(showsStars(client, kStartGold, 5)) << texts(client);
  // Nothing has been fired: no outcome is on the screen.
  {
    const Outcome none = outcomeMarks(client.tree());
    EXPECT_FALSE(none.blast || none.hole || none.good || none.miss) << "an outcome shows before any shot";
  }

  // A new player's first prize carries the tag once it has come onto the screen.
  std::optional<std::pair<DriveNode, DriveNode>> tagged;
  ASSERT_TRUE(client.until([&] { return (tagged = taggedPrize(client.tree())).has_value(); }, 5)) << texts(client);

  // Empty space: the bullet lands while the tagged prize is still 100 points short of the
  // crosshair, halfway to the next one.
  ASSERT_NO_FATAL_FAILURE(fireForLanding(client, tagged->first.centreX(), -100.0f));
  client.wait(0.15);
  {
    const DriveTree tree = client.tree();
    const Outcome marks = outcomeMarks(tree);
    ASSERT_TRUE(marks.miss) << "a miss shows its mark";
    EXPECT_TRUE(marks.hole);
    EXPECT_FALSE(marks.blast) << "nothing was struck";
    EXPECT_FALSE(marks.good);
    // The words stand below the row, clear of every prize and of the tag beside the crosshair.
    const auto tag = taggedPrize(tree);
    ASSERT_TRUE(tag) << "the tag stays on its prize";
    EXPECT_LT(tag->first.centreX(), kCrosshair1 - 60) << "the tagged prize was not struck";
    for (const auto& prize : tree.allOfType("Game202AwardNode")) {
      for (const auto& part : tree.subtree(prize.id)) {
        EXPECT_FALSE(marks.miss->sharesAreaWith(part))
            << part.name << " of " << prize.name << " shares the miss mark's place";
      }
    }
    EXPECT_LT(marks.miss->y + marks.miss->height, tag->first.y) << "the miss mark stands below the row";
    ASSERT_TRUE(client.screenshot(client.folder() / "miss.png"));
    auto image = PngImage::load(client.folder() / "miss.png");
    ASSERT_TRUE(image);
    // The tag's red stays whole where the miss mark's words used to cover it.
    const SDL_Color red = image->at(tag->second.centreX() + 60, tag->second.centreY());
    EXPECT_GT(red.r, 180) << int(red.r) << "," << int(red.g) << "," << int(red.b);
    EXPECT_LT(red.g, 90);
    // The miss mark's slate plate, not the night sky, at its left end.
    const SDL_Color plate = image->at(marks.miss->x + 12, marks.miss->centreY());
    EXPECT_GT(plate.g, 80) << int(plate.r) << "," << int(plate.g) << "," << int(plate.b);
    EXPECT_GT(plate.b, 90);
  }
  EXPECT_TRUE(showsStars(client, kStartGold - 200, 3)) << "a miss costs the power";
  // Faded out, the marks leave the screen.
  client.wait(1.0);
  {
    const Outcome later = outcomeMarks(client.tree());
    EXPECT_FALSE(later.miss || later.hole) << "a faded mark is still listed as shown";
  }

  // A prize's centre: the bullet lands with the next coming prize 5 points short of the crosshair.
  std::optional<float> coming;
  for (int tries = 0; tries < 20 && !coming; ++tries) {
    for (float x : prizeCentres(client)) {
      if (x < kCrosshair1 - 30.0f && (!coming || x > *coming)) coming = x;
    }
    if (!coming) client.wait(0.25);
  }
  ASSERT_TRUE(coming) << texts(client);
  const std::int64_t before = shownStars(client).value_or(-1);
  ASSERT_NO_FATAL_FAILURE(fireForLanding(client, *coming, -5.0f));
  client.wait(0.15);
  {
    const DriveTree tree = client.tree();
    const Outcome marks = outcomeMarks(tree);
    EXPECT_TRUE(marks.blast) << "a strike shows its blast";
    EXPECT_FALSE(marks.miss) << "a strike shows no miss";
    EXPECT_FALSE(marks.hole);
    // The struck prize shows its damage: no longer the first stage.
    std::optional<DriveNode> damage;
    for (const auto& prize : tree.allOfType("Game202AwardNode")) {
      if (prize.name.rfind("award_", 0) != 0 || std::fabs(prize.centreX() - kCrosshair1) >= 30) continue;
      for (const auto& part : tree.subtree(prize.id)) {
        if (part.name == "loss1") damage = part;
      }
    }
    ASSERT_TRUE(damage && damage->image) << texts(client);
    EXPECT_EQ(damage->image->find("_1_1.png"), std::string::npos) << *damage->image;
    // Caught or not (the prize's odds decide), the balance says which.
    if (marks.good) {
      EXPECT_TRUE(client.until([&] { return shownStars(client) > before; }, 3)) << "a catch pays";
    } else {
      EXPECT_TRUE(showsStars(client, before - 200, 3)) << "a strike without a catch costs the power";
    }
  }

  // The summary counts the strike as a hit and the empty shot as none.
  client.wait(2.0);
  ASSERT_TRUE(client.tapNamed("btnReturn"));
  ASSERT_TRUE(client.untilShows("结算信息", 3)) << texts(client);
  EXPECT_TRUE(client.shows("命中率:50.0%")) << texts(client);
  client.quit();
}

// The award guide's tag rides on its prize across the whole row, under the top bar's buttons:
// at no point of the way does it share a strip with "记录" or the rules button beside it.
TEST(MiniGameDrive, TheGuideTagCrossesTheRowClearOfTheTopButtons) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), serviceOptions());
  fakes::LoopbackMiniGame miniGame(service, surePrize());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(enterMiniGame(client));
  std::optional<std::pair<DriveNode, DriveNode>> tagged;
  ASSERT_TRUE(client.until([&] { return (tagged = taggedPrize(client.tree())).has_value(); }, 5)) << texts(client);
  int looks = 0;
  float rightmost = 0;
  for (int i = 0; i < 70; ++i) {
    const DriveTree tree = client.tree();
    const auto tag = taggedPrize(tree);
    if (!tag) break;  // gone past the right edge
    ++looks;
    rightmost = std::max(rightmost, tag->second.x + tag->second.width);
    for (const char* name : {"btnRecord", "btnWanfa"}) {
      const auto button = tree.byName(name);
      ASSERT_TRUE(button) << name;
      EXPECT_FALSE(tag->second.sharesAreaWith(*button))
          << "the tag " << tag->second.describe() << " lies on " << button->describe();
    }
    client.wait(0.2);
  }
  EXPECT_GT(looks, 10);
  EXPECT_GT(rightmost, 1040.0f) << "the tag was followed under both buttons";
  client.quit();
}

}  // namespace
}  // namespace mj
