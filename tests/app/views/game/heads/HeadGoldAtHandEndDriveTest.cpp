// The heads' gold at the end of an online blood-battle hand, in the real client against the
// loopback service: the end-of-hand checks (查大叫, 退税, ...) are paid on the device the moment
// the last tile is played and drawn as gold plates over the seats, while the service's answer to
// the hand's settlement is still on its way (on a weak network it can take seconds). Each head
// must read the gold the table settled as soon as the plates over the heads show the checks, not
// the gold from before them until the answer comes. The service here leaves the settlement
// unanswered, so the table stands at that moment for as long as the test looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../../fakeserver/ServiceDrive.h"
#include "../../../road/RoadSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::head_gold_at_hand_end_test {
namespace {

using fakes::LoopbackGame;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

// The figures the four heads show, smallest first; a head without one counts as -1.
std::vector<std::int64_t> headFigures(const DriveTree& tree) {
  std::vector<std::int64_t> figures;
  for (const auto& head : tree.allOfType("GameHeadNode")) {
    if (head.width <= 0) continue;
    const std::string digits = testing::headBalanceDigits(tree, head.id);
    figures.push_back(digits.empty() ? -1 : std::stoll(digits));
  }
  std::sort(figures.begin(), figures.end());
  return figures;
}

// Whether the headline word of an end-of-hand check (查大叫, 查花猪, 退税) is up.
bool checkWordShown(const DriveTree& tree) {
  for (const auto& word : tree.allNamed("realTimeSettleWord")) {
    for (const char* check :
         {"table_public_settle_word_cdj.png", "table_public_settle_word_chz.png", "table_public_settle_word_ts.png"})
      if (word.image == check) return true;
  }
  return false;
}

// The plates over the seats that show an amount now (a payment being drawn).
int platesShowing(const DriveTree& tree) {
  int shown = 0;
  for (const auto& plate : tree.allOfType("SeatRealTimeSettleAnimateNode")) {
    for (const auto& part : tree.subtree(plate.id)) {
      if (part.text && part.text->find("font_num_") != std::string::npos) {
        ++shown;
        break;
      }
    }
  }
  return shown;
}

// The gold of every seat as the client sent it to the service with the hand's settlement,
// smallest first.
std::vector<std::int64_t> settledGold(LoopbackGame& game) {
  std::vector<std::int64_t> gold;
  for (const auto& m : game.game().received()) {
    if (m.name != "seat_weak_settle") continue;
    gold.clear();
    for (const Value& row : m.body["settles"].items()) gold.push_back(row["gold"].asInt());
  }
  std::sort(gold.begin(), gold.end());
  return gold;
}

std::string listed(const std::vector<std::int64_t>& values) {
  std::string out;
  for (auto v : values) out += std::to_string(v) + " ";
  return out;
}

TEST(HeadGoldAtHandEndDrive, EachHeadReadsTheSettledGoldWhileTheEndChecksArePaidOverIt) {
  // With this much gold the first hand of the 疯狂血战 room quick start picks ends with the wall
  // run out and the own seat caught by 查大叫, so the checks move every seat's gold.
  fakes::LoopbackGameOptions options = pastTheGuides();
  options.startGold = 3000000;
  OnlineDrive drive(options);
  LoopbackGame& server = drive.service;
  DriverSession& client = drive.client;
  server.handle("seat_weak_settle",
                [](LoopbackGame&, const LoopbackGame::Call&) -> std::optional<Value> { return std::nullopt; });
  ASSERT_NO_FATAL_FAILURE(drive.toTableOfMoreModes("hall_204", "room_20411"));

  const auto sent = [&] { return server.game().count("seat_weak_settle") > 0; };
  for (int look = 0; look < 2000 && !sent(); ++look)
    testing::playHandLooking(
        client, [](const DriveTree&, testing::LookMoment) {}, 1, testing::LookMoments::BeforeMoves);
  ASSERT_TRUE(sent()) << "the hand ended and its settlement was sent\n" << texts(client);
  const std::vector<std::int64_t> settled = settledGold(server);
  ASSERT_EQ(settled.size(), 4u);

  // The checks come up over the seats a moment after the last tile; from then on every head
  // reads what the table settled.
  std::optional<DriveTree> checks;
  ASSERT_TRUE(client.until(
      [&] {
        DriveTree tree = client.tree();
        if (!checkWordShown(tree) || platesShowing(tree) == 0) return false;
        checks = std::move(tree);
        return true;
      },
      3, 0.1))
      << "the end checks' word and plates";
  EXPECT_FALSE(checks->byKind("SettleLayer")) << "the settlement is still to come";
  EXPECT_EQ(headFigures(*checks), settled)
      << "heads " << listed(headFigures(*checks)) << "| settled " << listed(settled);
  testing::keepShot(client, "end_checks.png");
  // And they keep reading it while the plates go by.
  client.wait(2.0);
  EXPECT_EQ(headFigures(client.tree()), settled);
  client.quit();
}

}  // namespace
}  // namespace mj::head_gold_at_hand_end_test
