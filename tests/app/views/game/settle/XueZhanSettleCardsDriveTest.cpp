// The cards of a blood-battle (血战到底) settlement, offline and online, as a player sees them
// after a hand played by taps: each card's status line and its best-pattern label agree with the
// payments the table reported during the hand. The status line tells how the hand ended for the
// player ("大叫" for one caught without a ready hand, "叫牌" for a winner whose hand still waits
// or a player who passed the end checks); the label names a winner's best pattern only when it is
// worth as much as the best pattern of the table, so a winner with a smaller one carries none.
// How each winner won stands in the card's detail (SettlementFlowTest reads it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../../fakeserver/ServiceDrive.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::xuezhan_settle_cards_test {

using testing::DriverSession;
using testing::DriveTree;

// The JSON after `prefix` of every line of `lines` that carries it, oldest first.
std::vector<Value> loggedAfter(const std::vector<std::string>& lines, std::string_view prefix) {
  std::vector<Value> out;
  for (const auto& line : lines) {
    const auto at = line.find(prefix);
    if (at == std::string::npos) continue;
    if (auto v = Value::parseJson(std::string_view(line).substr(at + prefix.size()))) out.push_back(*v);
  }
  return out;
}

// What one card shows in its game panel.
struct CardLines {
  std::optional<std::string> status;  // the status line
  std::optional<std::string> best;    // the best-pattern label
};

CardLines cardLines(const DriveTree& tree, int index) {
  CardLines lines;
  const auto cell = tree.byName("cell_" + std::to_string(index));
  if (!cell) return lines;
  for (const auto& n : tree.subtree(cell->id)) {
    if (n.name == "text_win_action" && n.text) lines.status = *n.text;
    if (n.name == "text_special" && n.text) lines.best = *n.text;
  }
  return lines;
}

// What the payments of the hand say each card shows: the best pattern per winner (of his wins'
// best-shown patterns, the one ranked first) and who was caught without a ready hand.
struct Expected {
  std::map<std::int64_t, RaVaravPointDataBase> bestByWinner;
  std::set<std::int64_t> winners;
  std::set<std::int64_t> caughtNotReady;
  std::optional<int> tableBest;
};

Expected expectedFrom(const std::vector<Value>& payments) {
  Expected e;
  for (const Value& p : payments) {
    const std::int64_t uid = p["uid"].asInt();
    if (p["isWinAction"].truthy()) {
      e.winners.insert(uid);
      for (const Value& id : p["points"].items()) {
        auto point = RaVaravPointDataBase::create(id.asInt32());
        if (!point || !point->isBestShow) continue;
        auto it = e.bestByWinner.find(uid);
        if (it == e.bestByWinner.end()) e.bestByWinner.emplace(uid, *point);
        else if (point->sortId < it->second.sortId) it->second = *point;
      }
    }
    if (p["action"].asInt() == toInt(MjAction::kChaDaJiao)) {
      for (const Value& s : p["settles"].items())
        if (s["status"].asInt() == kLoseStatus) e.caughtNotReady.insert(s["uid"].asInt());
    }
  }
  for (const auto& [uid, best] : e.bestByWinner)
    if (!e.tableBest || best.point > *e.tableBest) e.tableBest = best.point;
  return e;
}

// Reads the settlement on screen and checks every card against the hand's payments; answers
// the cards' lines by card index for checks of a known deal.
// `log` holds the lines of the client's log read while the hand was played.
std::map<int, CardLines> checkCards(DriverSession& client, std::vector<std::string> log) {
  std::map<int, CardLines> shown;
  EXPECT_TRUE(client.untilText("长按该处可查看牌桌", 20)) << "the settlement comes";
  // The cards fly in one after another.
  client.wait(3.0);
  for (auto& line : client.log()) log.push_back(std::move(line));
  const auto settlements = loggedAfter(log, "settlement shown: ");
  EXPECT_EQ(settlements.size(), 1u);
  if (settlements.size() != 1) return shown;
  EXPECT_EQ(settlements[0]["screen"].asString(), "XueZhanDaoDiSettleLayer");
  const Expected e = expectedFrom(loggedAfter(log, "real-time payment: "));
  EXPECT_FALSE(e.winners.empty()) << "the hand was won";
  const DriveTree tree = client.tree();
  const Value& rows = settlements[0]["rows"];
  EXPECT_EQ(rows.size(), 4u);
  int labels = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    SCOPED_TRACE("card " + std::to_string(index));
    const std::int64_t uid = rows[i]["uid"].asInt();
    const CardLines lines = cardLines(tree, index);
    shown[index] = lines;
    EXPECT_TRUE(lines.status) << "the card has its status line";
    if (!lines.status) continue;
    static const std::set<std::string> kStatuses = {"叫牌", "大叫", "花猪", "认输", ""};
    EXPECT_TRUE(kStatuses.count(*lines.status)) << *lines.status;
    if (e.caughtNotReady.count(uid)) { EXPECT_EQ(*lines.status, "大叫"); }
    // No end check is made of a player who won his way out of the hand.
    if (e.winners.count(uid)) { EXPECT_TRUE(*lines.status == "叫牌" || lines.status->empty()) << *lines.status; }
    const auto best = e.bestByWinner.find(uid);
    if (best != e.bestByWinner.end() && best->second.point == *e.tableBest) {
      ++labels;
      EXPECT_EQ(lines.best, best->second.name) << "a winner with the table's best pattern carries its name";
    } else {
      EXPECT_FALSE(lines.best) << "a card without the table's best pattern carries no label: "
                               << lines.best.value_or("");
    }
  }
  if (e.tableBest) { EXPECT_GE(labels, 1) << "somebody holds the table's best pattern"; }
  return shown;
}

TEST(XueZhanSettleCardsDrive, OfflineTheCardsTellWhoWasCaughtAndWhoHoldsTheBestPattern) {
  // With this deal two players win with 清一色 and a ready third takes the own seat's 查大叫
  // payment; the own seat ends without a ready hand.
  DriverSession client({"--skip-launch", "--seed", "1", "--enter-table", "106"});
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended);
  const auto cards = checkCards(client, played.log);
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards.at(1).status, "大叫");
  EXPECT_EQ(cards.at(2).best, "清一色");
  EXPECT_EQ(cards.at(4).best, "清一色");
  EXPECT_EQ(cards.at(3).status, "叫牌");
  EXPECT_FALSE(cards.at(3).best) << "a ready player who did not win carries no pattern";
}

TEST(XueZhanSettleCardsDrive, OnlineTheCardsAgreeWithTheHandsPayments) {
  testing::service::OnlineDrive drive;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_206"));
  const auto played = testing::playHandByTaps(drive.client);
  ASSERT_TRUE(played.ended) << testing::service::texts(drive.client);
  checkCards(drive.client, played.log);
  EXPECT_EQ(drive.client.quit(), 0);
}

}  // namespace mj::xuezhan_settle_cards_test
