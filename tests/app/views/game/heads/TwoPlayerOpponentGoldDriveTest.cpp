// The opponent's balance on his head at the offline two-player table, through the real client
// from the start-up: at the hand's end the head reads what he had plus what the settlement shows
// him winning or losing, and the next hand's deal tops him up to the room's bean value when he is
// below it and takes the table fee, as at the four-player tables. A head that kept the figure of
// the deal over the settlement, or left the top-up or the fee out of the next deal, reads wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "../../../road/RoadSteps.h"
#include "app/views/game/TableDriveSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PlayerStoreFile.h"

namespace mj::two_player_opponent_gold_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The beginners' room of the two-player hall: robots below 10000 beans sit down with 10000, and
// every hand costs each seat 160.
constexpr std::int64_t kRoomBean = 10000;
constexpr std::int64_t kRoomFee = 160;

// The figure the opponent's head (the one in the upper half) shows; none without one.
std::optional<std::int64_t> opponentHead(const DriveTree& tree) {
  for (const auto& head : tree.allOfType("GameHeadNode")) {
    if (head.width <= 0 || head.centreY() <= 320) continue;
    const std::string digits = testing::headBalanceDigits(tree, head.id);
    if (!digits.empty()) return std::stoll(digits);
  }
  return std::nullopt;
}

// The signed change a line of digit pictures shows ("#font_num_yellow_jiahao.png" then digits for
// a gain, "#font_num_blue_jianhao.png" then digits for a loss); none for another text or for
// pictures other than plain digits after the sign.
std::optional<std::int64_t> shownChange(const std::string& text) {
  const bool gain = text.find("_jiahao.png") != std::string::npos;
  const bool loss = text.find("_jianhao.png") != std::string::npos;
  if (gain == loss) return std::nullopt;
  std::string digits;
  for (std::size_t at = text.find("#font_num_"); at != std::string::npos; at = text.find("#font_num_", at + 1)) {
    const std::size_t dot = text.find(".png", at);
    const std::size_t underscore = text.rfind('_', dot);
    const std::string part = text.substr(underscore + 1, dot - underscore - 1);
    if (part == "jiahao" || part == "jianhao") continue;
    if (part.size() != 1 || part[0] < '0' || part[0] > '9') return std::nullopt;
    digits += part;
  }
  if (digits.empty()) return std::nullopt;
  return (gain ? 1 : -1) * std::stoll(digits);
}

// The change the settlement shows over the opponent's card (the one whose seat reads "对家"):
// the gold line is drawn on the card's panel, in the card's column.
std::optional<std::int64_t> opponentsSettledChange(const DriveTree& tree) {
  for (const auto& card : tree.allOfKind("SettleCell")) {
    bool opponent = false;
    for (const auto& node : tree.subtree(card.id)) opponent = opponent || node.text == "对家";
    if (!opponent) continue;
    for (const auto& node : tree.nodes()) {
      if (!node.text || node.width <= 0 || node.centreX() < card.x || node.centreX() > card.x + card.width) continue;
      if (auto change = shownChange(*node.text)) return change;
    }
  }
  return std::nullopt;
}

std::string cardsText(const DriveTree& tree) {
  std::string out;
  for (const auto& card : tree.allOfKind("SettleCell")) {
    out += card.type + " [" + std::to_string(int(card.x)) + "+" + std::to_string(int(card.width)) + "]:";
    for (const auto& node : tree.subtree(card.id))
      if (node.text) out += " '" + *node.text + "'";
    out += "\n";
  }
  for (const auto& node : tree.nodes())
    if (node.text && node.text->find("font_num_") != std::string::npos)
      out += "[" + std::to_string(int(node.x)) + "+" + std::to_string(int(node.width)) + "] " + *node.text + "\n";
  return out;
}

// A player past the offline gift with 30000 beans: enough to stay in the beginners' room (1000 to
// 50000) after a lost hand, so "继续游戏" deals the next hand at once.
void wellOffBeginner(const std::filesystem::path& writable) { testing::writeOfflinePlayer(writable, 30000); }

struct TwoHands {
  bool dealtAgain = false;          // the settlement's "继续游戏" dealt a second hand
  std::int64_t opponentChange = 0;  // the first hand's change on the opponent's card
};

TwoHands playTwoHands(int seed) {
  TwoHands out;
  DriverSession client({"--seed", std::to_string(seed)}, wellOffBeginner);
  EXPECT_TRUE(client.untilScene("LoginScene", 5)) << client.stderrText();
  testing::enterOfflineRoom(client, "101", "初级场");
  if (::testing::Test::HasFatalFailure()) return out;
  EXPECT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  EXPECT_TRUE(client.until([&] { return testing::ownHandDealt(client.tree()); }, 10));
  const auto dealt = opponentHead(client.tree());
  // A robot new to the store sits down with the room's bean value and pays the fee.
  EXPECT_EQ(dealt, kRoomBean - kRoomFee) << "the first deal";
  if (!dealt) return out;

  EXPECT_TRUE(testing::playHandByTaps(client).ended) << client.stderrText();
  // The cards slide in and then count their gold up: the settlement is read once the change has
  // stopped counting and the next hand is offered.
  std::optional<DriveNode> next;
  std::optional<std::int64_t> change, before;
  DriveTree settled;
  for (int look = 0; look < 40 && !(next && change && change == before); ++look) {
    client.wait(0.5);
    settled = client.tree();
    next = settled.byText("继续游戏");
    before = change;
    change = opponentsSettledChange(settled);
  }
  EXPECT_TRUE(next) << "the settlement offers the next hand";
  if (!next) return out;
  EXPECT_TRUE(change) << "the opponent's card shows his change\n" << cardsText(settled);
  if (!change) return out;
  out.opponentChange = *change;
  EXPECT_NE(*change, 0) << "a hand won by one of two seats moves both";
  testing::keepShot(client, "two_player_settled_" + std::to_string(seed) + ".png");
  // Beside the settlement the head has followed the hand.
  EXPECT_EQ(opponentHead(settled), *dealt + *change) << "the head beside the settlement";

  client.tap(*next);
  if (!client.until([&] { return testing::ownHandDealt(client.tree()); }, 10)) return out;
  out.dealtAgain = true;
  const std::int64_t expected = std::max(*dealt + *change, kRoomBean) - kRoomFee;
  for (double t = 0; t < 3.0; t += 0.5) {
    EXPECT_EQ(opponentHead(client.tree()), expected) << t << " s after the second deal";
    client.wait(0.5);
  }
  testing::keepShot(client, "two_player_second_deal_" + std::to_string(seed) + ".png");
  return out;
}

TEST(TwoPlayerOpponentGoldDrive, TheHeadFollowsEachHandAndTheNextDealTopsUpAndCharges) {
  // Both ways: a hand the opponent lost (the next deal raises him to the bean value) and one he
  // won (the next deal only takes the fee).
  bool lost = false, won = false;
  // The first of these seeds has the opponent lose his first hand, the second win it.
  for (int seed : {6, 1, 2, 3, 4, 5, 7, 8}) {
    if ((lost && won) || HasFailure()) break;
    SCOPED_TRACE(seed);
    const TwoHands hands = playTwoHands(seed);
    if (!hands.dealtAgain) continue;
    lost = lost || hands.opponentChange < 0;
    won = won || hands.opponentChange > 0;
  }
  EXPECT_TRUE(lost) << "no seed had the opponent lose a hand and the next one dealt";
  EXPECT_TRUE(won) << "no seed had the opponent win a hand and the next one dealt";
}

}  // namespace
}  // namespace mj::two_player_opponent_gold_drive_test
