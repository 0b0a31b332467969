#pragma once
// Fixtures of the table-model tests: a manual step scheduler, a fixed clock, rooms without the
// catalogue, seat tables written as JSON, a driver that numbers and steps actions, and a table
// whose settlement pays the winner (the variants' settlement classes come later).

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"
#include "support/Probe.h"

namespace mj::test {

inline Value json(const std::string& text) {
  auto v = Value::parseJson(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v.value_or(Value());
}

inline std::vector<int> ids(const std::vector<CardData>& tiles) {
  std::vector<int> out;
  for (const auto& t : tiles) out.push_back(t.getId());
  return out;
}

inline std::vector<int> ids(const std::optional<std::vector<CardData>>& tiles) {
  return tiles ? ids(*tiles) : std::vector<int>{};
}

inline CardData tile(int id) { return *CardData::create(id); }

// A room of the given mode; hall = mode * 100 + game type, as the catalogue numbers them.
inline excel::RoomRow room(int mode, int gameType, std::int64_t min = 0, std::int64_t max = -1) {
  excel::RoomRow r;
  r.hallId = mode * 100 + gameType;
  r.roomId = r.hallId * 100 + 1;
  r.modeType = mode;
  r.gameType = gameType;
  r.isSingle = mode != kGameOnlineMode;
  r.base = 10;
  r.min = min;
  r.max = max;
  return r;
}

// One seat of a test table: the uid, the position (0: by list order) and the extra fields of the
// player-tiles entry ("\"handList\":[...]" and so on) and of the player entry.
struct SeatSpec {
  SeatSpec(std::int64_t u, int p = 0, std::string c = {}, std::string pl = {})
      : uid(u), position(p), cards(std::move(c)), player(std::move(pl)) {}
  std::int64_t uid = 0;
  int position = 0;
  std::string cards;
  std::string player;
};

inline Value seatTable(const std::string& roomEntry, std::int64_t bid, const std::vector<SeatSpec>& seats,
                       const std::string& lastAction = "", const std::string& extra = "", std::int64_t gameId = 7) {
  std::string players, cards;
  for (const SeatSpec& s : seats) {
    const std::string uid = std::to_string(s.uid);
    const std::string pos = s.position ? ",\"position\":" + std::to_string(s.position) : "";
    if (!players.empty()) players += ",";
    const bool ownGold = s.player.find("\"gold\"") != std::string::npos;
    players += "{\"uid\":" + uid + ",\"nickname\":\"p" + uid + "\"" + (ownGold ? "" : ",\"gold\":1000") +
               ",\"online\":true" + pos + (s.player.empty() ? "" : "," + s.player) + "}";
    if (!cards.empty()) cards += ",";
    cards += "{\"uid\":" + uid + pos + (s.cards.empty() ? "" : "," + s.cards) + "}";
  }
  std::string text = "{\"bid\":" + std::to_string(bid) + ",\"status\":2,\"gameId\":" + std::to_string(gameId) +
                     ",\"players\":[" + players + "],\"playerCards\":[" + cards + "]";
  if (!roomEntry.empty()) text += ",\"room\":" + roomEntry;
  if (!lastAction.empty()) text += ",\"lastAction\":" + lastAction;
  if (!extra.empty()) text += "," + extra;
  return json(text + "}");
}

// Installs the services every table test needs and restores the defaults afterwards.
class SeatServicesFixture : public ::testing::Test {
 public:
  // One tick of the step timer.
  void tick() {
    scheduler_.beginFrame();
    scheduler_.update(SeatData::kStepInterval);
  }

 protected:
  void SetUp() override {
    aiModeSwitches() = AiModeSwitches{};
    SeatServices s;
    s.stepScheduler = [this]() -> eng::Scheduler& { return scheduler_; };
    s.serverTime = [] { return std::int64_t{1700000000}; };
    s.roomWithHallAndRoom = [this](std::int64_t hall, std::int64_t roomId) -> std::optional<excel::RoomRow> {
      for (const auto& r : rooms_) {
        if (r.hallId == hall && r.roomId == roomId) return r;
      }
      return std::nullopt;
    };
    s.debugFlowOpen = [this] { return debugFlowOpen_; };
    s.debugDeltaGold = [] { return std::optional<std::int64_t>(); };
    s.requestWeakSettle = [this](const Value& t, bool keepalive) {
      weakSettles_.push_back(t);
      keepalives_.push_back(keepalive);
    };
    extend(s);
    setSeatServices(std::move(s));
  }
  void TearDown() override {
    resetSeatServices();
    aiModeSwitches() = AiModeSwitches{};
  }
  virtual void extend(SeatServices&) {}

  // The room entry of a seat table for one of `rooms_`.
  std::string roomJson(const excel::RoomRow& r) {
    rooms_.push_back(r);
    return "{\"hall\":" + std::to_string(r.hallId) + ",\"room\":" + std::to_string(r.roomId) + "}";
  }

  eng::Scheduler scheduler_;
  // Ticks of the step timer: the table's clock.
  mj::testing::FrameLoop steps_{[this] { tick(); }};
  std::vector<excel::RoomRow> rooms_;
  bool debugFlowOpen_ = false;
  std::vector<Value> weakSettles_;
  std::vector<bool> keepalives_;
};

// Steps actions the way the table manager does: numbers them, starts them and ticks until the
// completion, counting the ticks.
struct StepResult {
  bool completed = false;
  bool applied = false;
  int ticks = 0;
};

template <class Fixture>
StepResult stepAction(Fixture& f, SeatData& seat, SeatActionData::Ptr a, int maxTicks = 50) {
  StepResult r;
  if (!a) return r;
  const auto& last = seat.getLastActionData();
  a->setNumber((last ? last->getNumber() : 0) + 1);
  const bool started = seat.action(a, [&r](bool applied) {
    r.completed = true;
    r.applied = applied;
  });
  if (!started) return r;
  while (!r.completed && r.ticks < maxTicks) {
    f.tick();
    ++r.ticks;
  }
  return r;
}

// A local settlement for tests: the winner of the last action gets allPoint * base from the
// discarder (from every other player for a self-drawn win).
class PayingSettleData : public SeatLocalSettleData {};

class PayingSeatData : public SeatData {
 public:
  SeatLocalSettleData::Ptr newLocalSettleData() const override {
    auto settle = std::make_shared<PayingSettleData>();
    const auto& last = getLastActionData();
    const std::int64_t base = getRoomData() ? getRoomData()->base : 1;
    std::vector<SeatLocalSettlePlayerData::Ptr> rows;
    for (const auto& p : getPlayerDataArr()) {
      auto row = std::make_shared<SeatLocalSettlePlayerData>();
      row->setUid(p->getUid());
      row->setDirection(p->getDirection());
      rows.push_back(row);
    }
    auto rowOf = [&](std::int64_t uid) -> SeatLocalSettlePlayerData::Ptr {
      for (auto& r : rows) {
        if (r->getUid() == uid) return r;
      }
      return nullptr;
    };
    if (last && last->isWinAction()) {
      for (const auto& win : last->getWinDataArr()) {
        const std::int64_t amount = win.getAllPoint() * base;
        for (auto& r : rows) {
          const bool pays = win.getFromUid() != 0 ? r->getUid() == win.getFromUid() : r->getUid() != win.getUid();
          if (pays) r->setDeltaGold(r->getDeltaGold() - amount);
          if (pays) rowOf(win.getUid())->setDeltaGold(rowOf(win.getUid())->getDeltaGold() + amount);
        }
      }
    }
    for (auto& r : rows) r->setWinStatus(r->getDeltaGold() > 0 ? 1 : (r->getDeltaGold() < 0 ? -1 : 0));
    settle->setSelfUid(kSelfRobotId);
    settle->setSettlePlayerDataArr(std::move(rows));
    return settle;
  }
  int savedPlayers = 0;
  void savePlayer() override { ++savedPlayers; }
};

// A two-player table over the nine characters only (36 tiles), so a hand reaches the end of the
// wall in a few turns.
class TwoPlayerSeatData : public PayingSeatData {
 public:
  int getPlayerCount() const override { return 2; }
  std::span<const int> getDirectionList() const override { return kDirections; }
  std::span<const int> getAllCardId() const override { return kTiles; }

 private:
  static constexpr std::array<int, 2> kDirections = {kBottomIndex, kTopIndex};
  static constexpr std::array<int, 9> kTiles = {1, 2, 3, 4, 5, 6, 7, 8, 9};
};

// Records the events of one name on the app bus.
class EventRecorder : public MsgListener {
 public:
  explicit EventRecorder(std::string_view name) {
    regMsg(
        *this, [this](const MsgEvent& e) { events.push_back(e.msg); }, name);
  }
  std::vector<Value> events;
};

}  // namespace mj::test
