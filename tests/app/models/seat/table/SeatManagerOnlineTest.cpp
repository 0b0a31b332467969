// An online table against a loopback game server: the start push creates it, the server's
// action pushes are applied in number order (an early one is dropped and applied when it comes
// again in turn), the player's requests go out as "seat_action", a server error code is
// repaired by a restore, and the restored table catches up with the server's later pushes.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/models/seat/table/SeatManagerTestSupport.h"
#include "app/network/NetCode.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "fakes/FakeGameServer.h"
#include "support/PeerWait.h"

namespace mj {
namespace {

using test::BusRecorder;
using test::json;

class SeatManagerOnlineTest : public test::SeatManagerFixture {
 protected:
  void SetUp() override {
    SeatManagerFixture::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(server_->ok());
    client_ = SocketClient::create(schemas_, netScheduler_);
    bool connected = false;
    ASSERT_TRUE(client_->connect("127.0.0.1", server_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected && server_->connections() == 1; }));
    server_->respond(std::string(REQUEST_BAG_EQUIP_INFO), [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"equips", Value::list()}});
    });
    room_ = test::room(kGameOnlineMode, 2);
    room_.actionTime = 15;
    rooms_.push_back(room_);
  }
  void TearDown() override {
    client_.reset();
    server_.reset();
    SeatManagerFixture::TearDown();
  }
  void extendManager(SeatManagerServices& m) override {
    m.sendGameServer = [this](const std::shared_ptr<RequestBase>& r, std::string& refusal) {
      const bool sent = client_->sendGameServer(r);
      if (!sent) refusal = client_->lastRefusal();
      return sent;
    };
  }

  // The server's table at the start: four people, the user deals.
  Value startTable() {
    excel::Random rng(4);
    DaZhongDealCardManager dealer;
    std::vector<int> ids;
    for (int id = 1; id <= 34; ++id) ids.push_back(id);
    const auto seats = dealer.newDealCard(ids, 4, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, rng);
    Value players = Value::list();
    Value cards = Value::list();
    const std::int64_t uids[] = {kOwnUid, 1000008, 1000009, 1000010};
    for (std::size_t i = 0; i < 4; ++i) {
      players.push(
          Value::map({{"uid", uids[i]}, {"nickname", "n" + std::to_string(i)}, {"gold", 20000}, {"online", true}}));
      std::vector<int> hand = seats[i].handList;
      std::sort(hand.begin(), hand.end());
      Value list = Value::list();
      for (int id : hand) list.push(id);
      cards.push(Value::map({{"uid", uids[i]}, {"handList", list}}));
    }
    Value t = Value::map({{"bid", kOwnUid}, {"status", kSeatPlaying}, {"gameId", 88001}});
    t.set("room", Value::map({{"hall", room_.hallId}, {"room", room_.roomId}, {"base", 50}}));
    t.set("players", players);
    t.set("playerCards", cards);
    t.set("lastAction",
          Value::map({{"number", 1}, {"uid", kOwnUid}, {"action", 1}, {"nextUids", Value::list({kOwnUid})}}));
    return t;
  }

  // The server's next action on its own table (every player answered by the plain player).
  static Value nextOn(SeatData& table) {
    const auto& last = table.getLastActionData();
    const std::int64_t n = last->getNumber() + 1;
    for (std::int64_t uid : std::vector<std::int64_t>(last->getNextUids())) {
      auto a = SeatPlainPlayer::nextAction(table, uid);
      if (!a) continue;
      a->setNumber(n);
      if (a->isDrawAction()) a->setFirstCardId(table.getOneRemainCardId(a->getFirstCardId()));
      table.willRequestAction(a.get(), n);
      if (auto winner = table.competeAction(a)) {
        const Value t = winner->toTable();
        EXPECT_TRUE(table.immediateActionData(SeatActionData::create(t)));
        return t;
      }
    }
    ADD_FAILURE() << "the server's table has no next action";
    return Value();
  }

  void pushAction(const Value& action) { server_->push(std::string(ON_SEAT_LAST_ACTION), action); }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> server_;
  eng::Scheduler netScheduler_;
  std::shared_ptr<SocketClient> client_;
  // A poll of the socket and a step of the table.
  testing::PeerLoop peer_{[this] {
    client_->pollFrame();
    tick();
  }};
  excel::RoomRow room_;
};

TEST_F(SeatManagerOnlineTest, AnOnlineTablePlaysByTheServersPushesAndIsRepairedByARestore) {
  BusRecorder events({EVENT_PUBLISH_START, EVENT_PUBLISH_LAST_ACTION, EVENT_RESPONSE_ACTION, EVENT_SEAT_ERROR,
                      EVENT_RESPONSE_RESTORE, "responseEquipInfo"});
  // The server's own table follows every action it decides.
  auto serverTable = SeatData::create(startTable());
  ASSERT_TRUE(serverTable);

  // The start push creates the table.
  server_->push(std::string(ON_SEAT_START), startTable());
  ASSERT_TRUE(peer_.until([&] { return manager_->getSeatData() != nullptr; }));
  auto seat = manager_->getSeatData();
  EXPECT_FALSE(manager_->isLocalPublish());
  EXPECT_FALSE(manager_->getIsWeakGame());
  EXPECT_EQ(manager_->getNumber(), 1);
  ASSERT_TRUE(peer_.until([&] { return events.of("responseEquipInfo").size() == 3; }))
      << "the other players' equipment";
  EXPECT_EQ(server_->count(std::string(REQUEST_BAG_EQUIP_INFO)), 3u);

  // The player's first discard meets a wrong-number answer: a restore is asked.
  const Value restoredAt = [&] {
    Value discard = nextOn(*serverTable);
    EXPECT_EQ(discard["uid"], Value(kOwnUid));
    nextOn(*serverTable);
    nextOn(*serverTable);
    return serverTable->toTable();
  }();
  server_->respond(std::string(REQUEST_SEAT_ACTION), [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", NetCode::SEAT::SEAT_NUMBER_ERROR}});
  });
  server_->respond(std::string(REQUEST_SEAT_RESTORE), [restoredAt](const Value& req) -> std::optional<Value> {
    EXPECT_EQ(req["uid"], Value(kOwnUid));
    return Value::map({{"code", 200}, {"seat", restoredAt}});
  });
  auto own = seat->getPlayerCardsDataWithUid(kOwnUid);
  ASSERT_EQ(manager_->requestAction(SeatActionData::createWillDiscard(*seat, kOwnUid, own->getDrawCardData()), 2),
            std::optional<bool>(true));
  ASSERT_TRUE(peer_.until([&] { return !events.of(EVENT_RESPONSE_RESTORE).empty(); }));
  ASSERT_EQ(events.of(EVENT_SEAT_ERROR).size(), 1u);
  EXPECT_EQ(events.of(EVENT_SEAT_ERROR)[0], json(R"({"code":1006,"data":{}})"));
  EXPECT_EQ(events.of(EVENT_RESPONSE_ACTION)[0]["code"], Value(1006));
  EXPECT_EQ(events.of(EVENT_RESPONSE_RESTORE)[0]["code"], Value(200));
  ASSERT_NE(manager_->getSeatData(), seat) << "the restored table replaced the old one";
  seat = manager_->getSeatData();
  EXPECT_EQ(manager_->getNumber(), 4);
  EXPECT_FALSE(seat->getNeedDeal());
  EXPECT_EQ(seat->toTable()["playerCards"], restoredAt["playerCards"]);

  // The restored table catches up with the server's pushes, in number order: 6 before 5 is
  // dropped and applied once it comes again after 5.
  const Value five = nextOn(*serverTable);
  const Value six = nextOn(*serverTable);
  const Value seven = nextOn(*serverTable);
  pushAction(six);
  pushAction(five);
  ASSERT_TRUE(peer_.until([&] { return manager_->getNumber() == 5 && !manager_->getIsActioning(); }));
  peer_.run(20);  // twenty frames for the early 6 to be applied, were it kept
  EXPECT_EQ(manager_->getNumber(), 5) << "the early 6 was dropped";
  pushAction(six);
  pushAction(seven);
  ASSERT_TRUE(peer_.until([&] { return manager_->getNumber() == 7 && !manager_->getIsActioning(); }));
  const auto applied = events.of(EVENT_PUBLISH_LAST_ACTION);
  ASSERT_EQ(applied.size(), 3u);
  EXPECT_EQ(applied[0]["actionData"]["number"], Value(5));
  EXPECT_EQ(applied[1]["actionData"]["number"], Value(6));
  EXPECT_EQ(applied[2]["actionData"]["number"], Value(7));

  // The server plays on until the player must discard; his request now succeeds and comes back
  // as the next push.
  server_->respond(std::string(REQUEST_SEAT_ACTION), [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  for (int guard = 0; guard < 40; ++guard) {
    auto mine = seat->getPlayerCardsDataWithUid(kOwnUid);
    if (seat->getIsInNextUids(kOwnUid) && mine->getEnableDiscard()) break;
    const Value next = nextOn(*serverTable);
    pushAction(next);
    const std::int64_t n = next["number"].asInt();
    ASSERT_TRUE(peer_.until([&] { return manager_->getNumber() == n && !manager_->getIsActioning(); })) << n;
  }
  auto mine = seat->getPlayerCardsDataWithUid(kOwnUid);
  ASSERT_TRUE(mine->getEnableDiscard());
  const std::int64_t before = manager_->getNumber();
  EXPECT_GT(before, 8) << "the server played the other players' turns";
  ASSERT_EQ(
      manager_->requestAction(SeatActionData::createWillDiscard(*seat, kOwnUid, mine->getDrawCardData()), before + 1),
      std::optional<bool>(true));
  ASSERT_TRUE(peer_.until([&] { return server_->count(std::string(REQUEST_SEAT_ACTION)) == 2; }));
  const auto received = server_->received();
  Value request;
  for (const auto& r : received) {
    if (r.name == REQUEST_SEAT_ACTION) request = r.body;
  }
  EXPECT_EQ(request["number"], Value(before + 1));
  EXPECT_EQ(request["uid"], Value(kOwnUid));
  ASSERT_TRUE(peer_.until([&] { return events.of(EVENT_RESPONSE_ACTION).size() == 2; }));
  EXPECT_EQ(events.of(EVENT_RESPONSE_ACTION)[1]["code"], Value(200));
  EXPECT_EQ(manager_->getNumber(), before) << "applied only when it comes back";
  serverTable->immediateActionData(SeatActionData::create(request));
  pushAction(request);
  ASSERT_TRUE(peer_.until([&] { return manager_->getNumber() == before + 1 && !manager_->getIsActioning(); }));
  EXPECT_EQ(seat->toTable()["playerCards"], serverTable->toTable()["playerCards"]);
  EXPECT_TRUE(weakSaves_.empty()) << "a server-settled table is not kept";
}

}  // namespace
}  // namespace mj
