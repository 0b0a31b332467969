#include <gtest/gtest.h>

#include "app/configs/BuffIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/models/commerce/BagTestSupport.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/network/NetCode.h"

namespace mj {
namespace {

using commercetest::BagTest;
using commercetest::entry;

class SeatPropsTest : public BagTest {
 protected:
  SeatPropsManager& props() { return gMgr().getSeatPropsManager(); }
  static std::vector<std::int64_t> items(const SeatPropsRoomData& d) {
    std::vector<std::int64_t> out;
    for (const auto& r : d.rows) out.push_back(r.itemId);
    return out;
  }
  // Looks in the rows of the last getCurRoomSeatPropsData() call, so a test makes that call first.
  // An item without a row gives nullptr, and the callers dereference the result unchecked: ask
  // only for props of the current room's level.
  const SeatPropRow* row(std::int64_t itemId) {
    for (const auto& r : props().getLastRoomSeatPropsData()->rows) {
      if (r.itemId == itemId) return &r;
    }
    return nullptr;
  }
};

TEST_F(SeatPropsTest, TheRoomLevelChoosesTheProps) {
  // No room is set yet, and that gives no data at all. A room whose level has no props, such as
  // level 9 below, does give data, with an empty row list.
  EXPECT_FALSE(props().getCurRoomSeatPropsData());
  struct Case {
    std::int64_t level;
    bool ranked;
    std::vector<std::int64_t> expect;
  };
  // The lists are compared in order. Ranked matching at level 3 keeps the two normal props and
  // appends 20201 after them.
  const Case cases[] = {
      {6, false, {20003, 20103}}, {3, false, {20002, 20102}}, {3, true, {20002, 20102, 20201}}, {9, false, {}}};
  for (const Case& c : cases) {
    room = CommerceRoom{77, c.level};
    rankMatching = c.ranked;
    const auto data = props().getCurRoomSeatPropsData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->roomId, 77);
    EXPECT_EQ(items(*data), c.expect) << c.level << c.ranked;
  }
}

TEST_F(SeatPropsTest, PropStatesAndUse) {
  room = CommerceRoom{1, 6};
  loadBag(Value::list({entry(20003, 2)}));
  props().getCurRoomSeatPropsData();
  EXPECT_EQ(row(20003)->status, 3);  // the master tier needs VIP 1, even when owned
  EXPECT_EQ(row(20103)->status, 3);
  EXPECT_EQ(row(20003)->diamond, 60);
  vip = 1;
  props().getCurRoomSeatPropsData();
  // Once the VIP level is met, the count decides: two of 20003 are owned, which gives 1, and 20103
  // is not in the bag, which gives 2.
  EXPECT_EQ(row(20003)->status, 1);
  EXPECT_EQ(row(20103)->status, 2);
  EXPECT_EQ(row(20003)->count, 2);

  ASSERT_TRUE(props().requestUseSeatProps(20003));
  // The second call is refused while the first is unanswered, and nothing more goes out: the
  // server still counts one request.
  EXPECT_EQ(props().requestUseSeatProps(20003).reason, "请等待……");
  EXPECT_EQ(server.count(SeatPropsManager::kUseProp), 1u);
  server.answer(SeatPropsManager::kUseProp, Value::map({{"code", 200}}));
  EXPECT_FALSE(props().isRequesting());
  // Code 200 puts the prop in effect and takes one from the count, 2 - 1 = 1, without the bag
  // being loaded again.
  EXPECT_EQ(row(20003)->status, 4);
  EXPECT_EQ(row(20003)->count, 1);
  EXPECT_TRUE(props().isSeatPropsInUse(20003));
  // Already in use elsewhere: in effect, nothing consumed.
  ASSERT_TRUE(props().requestUseSeatProps(20103));
  server.answer(SeatPropsManager::kUseProp, Value::map({{"code", NetCode::GAME_PROP::ALREADY_USED}}));
  EXPECT_EQ(row(20103)->status, 4);
  EXPECT_EQ(row(20103)->count, 0);
  // In effect wins over a VIP level that fell.
  vip = 0;
  props().getCurRoomSeatPropsData();
  EXPECT_EQ(row(20003)->status, 4);
}

TEST_F(SeatPropsTest, BuyAndUseConsumesTheBoughtProp) {
  room = CommerceRoom{1, 1};
  props().getCurRoomSeatPropsData();
  ASSERT_TRUE(props().requestBuySeatPropsAndUse(20001, 1006));
  EXPECT_EQ(server.last(SeatPropsManager::kBuyAndUseProp)->getRequestModel(),
            Value::map({{"uid", uid}, {"id", 20001}, {"goodsId", 1006}}));
  server.answer(SeatPropsManager::kBuyAndUseProp,
                Value::map({{"code", 200}, {"items", Value::list({entry(20001, 3), entry(101, 5)})}}));
  // The answer brings three of 20001 and one is used at once, which leaves 2.
  EXPECT_EQ(row(20001)->count, 2);
  EXPECT_EQ(row(20001)->status, 4);
  // A request that cannot be sent waits for no answer: after the reconnect the props answer again.
  server.online = false;
  // Two rounds, because a pending mark left behind by a failed send would turn up in the next call
  // as the wait reason.
  for (int i = 0; i < 2; ++i) {
    const CommerceSend use = props().requestUseSeatProps(20101);
    EXPECT_FALSE(use);
    EXPECT_NE(use.reason, "请等待……");
    EXPECT_FALSE(props().isRequesting());
    const CommerceSend buy = props().requestBuySeatPropsAndUse(20101, 1006);
    EXPECT_FALSE(buy);
    EXPECT_NE(buy.reason, "请等待……");
    EXPECT_FALSE(props().isRequesting());
  }
  server.online = true;
  EXPECT_TRUE(props().requestUseSeatProps(20101));
  EXPECT_TRUE(props().isRequesting());
  sendMsg(EVENT_SOCKET_CLOSE, Value::map());
  EXPECT_FALSE(props().isRequesting()) << "a lost connection still clears a request in flight";
}

TEST_F(SeatPropsTest, ThePanelStopsShowingAfterFiveManualClosesADay) {
  props().setSeatPropsOpen(true);
  for (int i = 0; i < 4; ++i) props().didUseNodeCloseByHand();
  EXPECT_TRUE(props().isNeedShowUseNode());
  // Four closes are counted so far. The close made with 20001 in effect leaves them at four, so
  // the one after the list is emptied is the fifth and hides the panel.
  props().setSeatPropsInfo({20001});
  props().didUseNodeCloseByHand();  // a close while a prop is in effect does not count
  EXPECT_TRUE(props().isNeedShowUseNode());
  props().setSeatPropsInfo({});
  props().didUseNodeCloseByHand();
  EXPECT_FALSE(props().isNeedShowUseNode());
  passSeconds(86400);
  EXPECT_TRUE(props().isNeedShowUseNode());
  // The switch wins over the count: on a new day with no closes, the panel still stays hidden.
  props().setSeatPropsOpen(false);
  EXPECT_FALSE(props().isNeedShowUseNode());
}

TEST_F(SeatPropsTest, BuffQuestions) {
  const Value buffs = Value::list({
      Value::map({{"id", BuffIdConfig::kDoubleGoldBuff},
                  {"status", 1},
                  {"addItems", Value::list({entry(101, 500), entry(101, 20)})}}),
      Value::map(
          {{"id", BuffIdConfig::kGoldLoseShieldBuff}, {"status", 0}, {"addItems", Value::list({entry(101, 900)})}}),
      Value::map({{"id", BuffIdConfig::kCupAddBuff},
                  {"status", 1},
                  {"value", 15},
                  {"addItems", Value::list({entry(602, 3)})}}),
  });
  EXPECT_TRUE(SeatPropsManager::isBuffTakeEffect(buffs, BuffIdConfig::kDoubleGoldBuff));
  EXPECT_FALSE(SeatPropsManager::isBuffTakeEffect(buffs, BuffIdConfig::kGoldLoseShieldBuff));
  EXPECT_FALSE(SeatPropsManager::isBuffTakeEffect(Value(), BuffIdConfig::kDoubleGoldBuff));
  EXPECT_FALSE(SeatPropsManager::isBuffTakeEffect(buffs, std::nullopt));
  // Both entries of the running buff add up, 500 + 20 = 520. The 900 belongs to a buff with status
  // 0 and is left out.
  EXPECT_EQ(SeatPropsManager::getBuffsAddNum(buffs, 101), 520);
  EXPECT_EQ(SeatPropsManager::getBuffsAddNum(buffs, 602), 3);
  EXPECT_EQ(SeatPropsManager::getBuffsAddValueByBuffId(buffs, BuffIdConfig::kCupAddBuff), 15);
  // This buff is in effect but has no "value" field, which reads as 0.
  EXPECT_EQ(SeatPropsManager::getBuffsAddValueByBuffId(buffs, BuffIdConfig::kDoubleGoldBuff), 0);
  EXPECT_EQ(SeatPropsManager::getItemCountByAddItems(buffs.at(0)["addItems"], std::nullopt), 0);
  EXPECT_EQ(props().getShowPriorityByBuffId(BuffIdConfig::kCupAddBuff), 1);
  // An id without a configured priority gets 9999 instead of an error.
  EXPECT_EQ(props().getShowPriorityByBuffId(999), 9999);
}

}  // namespace
}  // namespace mj
