// Every variant from start to end as the app runs it: the table manager creates a local hand of
// the game type (the registered class, its start state, its players, the smart engine's deal),
// the start push builds the table, and the smart engine makes every seat's moves (the user under
// trusteeship), its void-suit choices included, until the hand ends. Seeded, so each run is the
// same hand.

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "app/GameApp.h"
#include "app/configs/IdConfig.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/models/seat/table/SeatManagerTestSupport.h"

namespace mj {
namespace {

constexpr std::int64_t kStartGold = 5000;

class VariantPlayThroughTest : public test::SeatManagerFixture {
 protected:
  void SetUp() override {
    SeatManagerFixture::SetUp();
    registerVariantTables();
    aiModeSwitches() = AiModeSwitches{1, 1, 0};
    adapter_ = std::make_shared<zn::zn_adapter>([] { return std::shared_ptr<GameState>(); },
                                                [] { return std::int64_t{1700000000}; });
  }
  void TearDown() override {
    zn::ZnEngine::setShared(nullptr);
    zn::setZnDebugForTests(true);
    for (int gameType = 1; gameType <= 6; ++gameType) { registerSeatDataClass(gameType, nullptr); }
    SeatManagerFixture::TearDown();
  }
  // The table model's defaults play: the smart engine's bridge deals and moves.
  void extendSeat(SeatServices& s) override { s.aiActionWithUid = nullptr; }

  // A new local hand of the game type, dealt from `seed`, started by its push.
  SeatData::Ptr start(int gameType, std::uint32_t seed) {
    zn::ZnEngine::setShared(std::make_unique<zn::ZnEngine>(adapter_, seed));
    rng_.seed(seed);
    auto r = test::room(kGameSingleMode, gameType);
    r.fee = 0;
    rooms_.push_back(r);
    manager_->setRoomData(r);
    const std::vector<std::int64_t> uids = gameType == kGuoBiaoErRenGame
                                               ? std::vector<std::int64_t>{-1000, -1001}
                                               : std::vector<std::int64_t>{-1000, -1001, -1002, -1003};
    Value t = manager_->createSingleGame(-1000, joining(r, uids));
    EXPECT_TRUE(t.isMap()) << gameType;
    if (!t.isMap()) return nullptr;
    // The user is under trusteeship, so the engine plays his seat too.
    t.slot("playerCards").mutableItems()[0].set("host", true);
    sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
    settle();
    return manager_->getSeatData();
  }

  // The void suits of every player, then the moves of the players the last action names, until
  // the hand ends; the number of applied actions.
  int playToEnd(SeatData& seat) {
    for (const auto& p : seat.getPlayerCardsDataArr()) {
      if (seat.getStatus() != kSeatLack) break;
      if (auto lack = seat.getAiLackWithUid(p->getUid())) manager_->requestLack(p->getUid(), *lack);
      settle();
    }
    int applied = 0;
    for (int guard = 0; guard < 600 && seat.getStatus() != kSeatEnd; ++guard) {
      settle();
      const auto& last = seat.getLastActionData();
      if (!last) break;
      const std::int64_t before = manager_->getNumber();
      const std::int64_t number = before + 1;
      bool asked = false;
      for (std::int64_t uid : last->getNextUids()) {
        auto action = seat.getAiActionWithUid(uid);
        if (!action) continue;
        asked = true;
        manager_->requestAction(action, number);
        if (manager_->getIsActioning() || manager_->getNumber() >= number) break;
      }
      settle();
      if (!asked || manager_->getNumber() == before) {
        ADD_FAILURE() << "nobody moves after action " << before << ": " << last->tostring();
        break;
      }
      ++applied;
    }
    return applied;
  }

  std::shared_ptr<zn::zn_adapter> adapter_;
};

TEST_F(VariantPlayThroughTest, EveryVariantIsCreatedByTheManagerAndPlayedToItsEndByTheEngine) {
  struct Case {
    int gameType;
    bool (*isClass)(const SeatData&);
    int players;
    int startStatus;
  } cases[] = {
      {kGuoBiaoErRenGame, [](const SeatData& s) { return dynamic_cast<const ErRenSeatData*>(&s) != nullptr; }, 2,
       kSeatPlaying},
      {kGuoBiaoDaZhongGame, [](const SeatData& s) { return dynamic_cast<const DaZhongSeatData*>(&s) != nullptr; }, 4,
       kSeatPlaying},
      {kRaVaravXueLiuGame, [](const SeatData& s) { return dynamic_cast<const XueLiuChengHeSeatData*>(&s) != nullptr; },
       4, kSeatLack},
      {kRaVaravFengKuangGame,
       [](const SeatData& s) { return dynamic_cast<const FengKuangXueZhanSeatData*>(&s) != nullptr; }, 4, kSeatLack},
      {kGuiYangZhuoJiGame, [](const SeatData& s) { return dynamic_cast<const GuiYangZhuoJiSeatData*>(&s) != nullptr; },
       4, kSeatPlaying},
      {kRaVaravXueZhanGame, [](const SeatData& s) { return dynamic_cast<const XueZhanDaoDiSeatData*>(&s) != nullptr; },
       4, kSeatLack},
  };
  for (const Case& c : cases) {
    for (std::uint32_t seed : {3u, 8u}) {
      SCOPED_TRACE("game type " + std::to_string(c.gameType) + " seed " + std::to_string(seed));
      newManager();
      auto seat = start(c.gameType, seed);
      ASSERT_TRUE(seat);
      EXPECT_TRUE(c.isClass(*seat));
      ASSERT_EQ(static_cast<int>(seat->getPlayerCardsDataArr().size()), c.players);
      EXPECT_EQ(seat->getStatus(), c.startStatus);
      if (c.gameType == kGuoBiaoErRenGame) {
        EXPECT_EQ(seat->getPlayerCardsDataArr()[1]->getMaxDouble(), std::optional<int>(ErRenSeatData::kMaxDouble))
            << "the two-player entries come from the two-player table";
      }
      // The engine dealt: params on every player, every hand full.
      for (const auto& p : seat->getPlayerCardsDataArr()) {
        EXPECT_TRUE(p->getZnParams().isMap()) << p->getUid();
        EXPECT_GE(p->getHandCount(), 13) << p->getUid();
      }

      const int applied = playToEnd(*seat);
      EXPECT_EQ(seat->getStatus(), kSeatEnd);
      EXPECT_GT(applied, 4);
      if (c.startStatus == kSeatLack) {
        for (const auto& p : seat->getPlayerCardsDataArr()) EXPECT_GE(p->getLack().value_or(0), 1) << p->getUid();
      }
      auto settle = seat->getLocalSettleData();
      ASSERT_TRUE(settle);
      EXPECT_EQ(static_cast<int>(settle->getSettlePlayerDataArr().size()), c.players);
      // Gold only moves between the players (the room takes no fee).
      std::int64_t total = 0;
      for (const auto& p : seat->getPlayerDataArr()) total += p->getGold();
      EXPECT_EQ(total, kStartGold * c.players);
      std::int64_t deltas = 0;
      for (const auto& row : settle->getSettlePlayerDataArr()) deltas += row->getDeltaGold();
      EXPECT_EQ(deltas, 0);
    }
  }
}

TEST_F(VariantPlayThroughTest, AVoidSuitTutorialDealsTheShippedHandsOfItsHallAndStartsWithTheVoidSuits) {
  aiModeSwitches() = AiModeSwitches{};  // the table's own dealer
  const Value rows = test::json(R"([[903, 3], [904, 4], [906, 6]])");
  for (const Value& row : rows.items()) {
    const std::int64_t hall = row[0].asInt();
    const int gameType = static_cast<int>(row[1].asInt());
    SCOPED_TRACE("hall " + std::to_string(hall));
    auto r = test::room(kGameTutorialMode, gameType);
    ASSERT_EQ(r.hallId, hall);
    rooms_.push_back(r);
    const Value t = manager_->createTutorialGame(-1000, joining(r));
    ASSERT_TRUE(t.isMap());
    EXPECT_EQ(t["status"], Value(kSeatLack));
    const auto shipped = variantServices().tutorialHands(hall);
    ASSERT_TRUE(shipped);
    const Value& cards = t["playerCards"];
    ASSERT_EQ(cards.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      std::vector<int> dealt;
      for (const Value& id : cards[i]["handList"].items()) dealt.push_back(static_cast<int>(id.asInt()));
      EXPECT_EQ(dealt, (*shipped)[i]) << "seat " << i;
    }
    EXPECT_EQ(t["bid"], Value(-1000)) << "the user is the banker";
    auto seat = createSeatDataForGameType(gameType, t);
    ASSERT_TRUE(seat) << "the tutorial hand builds a table";
    EXPECT_EQ(seat->getStatus(), kSeatLack);
  }
}

}  // namespace
}  // namespace mj
