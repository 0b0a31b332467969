#pragma once
// Table props: gold doubling and a shield against losing gold (three tiers by room level) and a
// trophy bonus for ranked matches, bought with diamonds and switched on at the table. The manager
// decides which props the current room offers and their state, sends the use and buy-and-use
// requests (one at a time), remembers the props in effect in this game, decides whether the props
// panel shows at game start, and answers the buff questions of the table and settlement.
// Reached as gMgr().getSeatPropsManager().
//
// Bus events: "responseUseSeatProps", "responseBuySeatPropsAndUse" {code, data = the answer}.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/PropTables.h"
#include "app/models/ManagerBase.h"
#include "app/models/item/CommerceServices.h"

namespace mj {

class RequestBase;

// One prop offered in the current room.
struct SeatPropRow {
  std::int64_t itemId = 0;
  std::int64_t count = 0;     // owned (bag)
  std::int64_t vipLimit = 0;  // VIP level needed to buy it
  std::int64_t diamond = 0;   // price of its goods
  std::int64_t goodsId = 0;
  std::string name;
  int status = 2;  // 1 owned, 2 to be bought, 3 VIP level too low, 4 in effect in this game
};

struct SeatPropsRoomData {
  std::int64_t roomId = 0;
  std::vector<SeatPropRow> rows;
};

class SeatPropsManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSeatPropsManager;
  static constexpr std::string_view kUseProp = "backpack_game_prop_use";
  static constexpr std::string_view kBuyAndUseProp = "backpack_game_prop_pay_use";
  static constexpr std::string_view kCloseByHandKey = "kUseNodeCloseByHandCount";
  static constexpr std::int64_t kMaxCloseByHand = 5;
  static constexpr std::int64_t kUnknownBuffPriority = 9999;

  void init() override;

  // The server's switch, set from every system-information push ("isOpenGameProp").
  bool getSeatPropsOpen() const { return open_; }
  void setSeatPropsOpen(bool v) { open_ = v; }
  const excel::SeatPropsTable& getSeatPropsConfig();
  const excel::BuffTable& getBuffConfig();
  const excel::SeatPropsRow* getSeatPropsConfigWithItemId(std::int64_t itemId);

  std::optional<SeatPropsRoomData> getCurRoomSeatPropsData();
  const std::optional<SeatPropsRoomData>& getLastRoomSeatPropsData() const { return roomData_; }
  const std::vector<std::int64_t>& getSeatPropsInfo() const { return inUse_; }
  void setSeatPropsInfo(std::vector<std::int64_t> ids) { inUse_ = std::move(ids); }
  bool isSeatPropsInUse(std::int64_t itemId) const;
  void setSeatPropsInUse(std::int64_t itemId, std::int64_t delta);

  bool isNeedShowUseNode();
  void didUseNodeCloseByHand();
  bool isRequesting() const { return requesting_; }
  CommerceSend requestUseSeatProps(std::int64_t itemId);
  CommerceSend requestBuySeatPropsAndUse(std::int64_t itemId, std::int64_t goodsId);

  // ---- buff questions on a buff list [{id, status, value, addItems}]
  static bool isBuffTakeEffect(const Value& buffs, std::optional<std::int64_t> buffId);
  static double getBuffsAddNum(const Value& buffs, std::int64_t itemId);
  static double getBuffsAddValueByBuffId(const Value& buffs, std::int64_t buffId);
  static double getItemCountByAddItems(const Value& addItems, std::optional<std::int64_t> itemId);
  std::int64_t getShowPriorityByBuffId(std::int64_t buffId);

 protected:
  void didDisconnectedSocket() override { requesting_ = false; }
  void didDisconnectedHttp() override { requesting_ = false; }

 private:
  std::optional<SeatPropRow> buildRow(std::int64_t itemId);

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool requesting_ = false;
  bool open_ = false;
  std::vector<std::int64_t> inUse_;
  std::optional<SeatPropsRoomData> roomData_;
  std::optional<excel::SeatPropsTable> props_;
  std::optional<excel::BuffTable> buffs_;
};

}  // namespace mj
