#pragma once
// MarqueeManager: the lines of the scrolling marquee at the top of the scenes.
//
// Reaching it: gMgr().getMarqueeManager() (created at start-up with the push managers). The
// marquee box asks getMessage() for its next line; the scene controllers start it on
// "onSetMarqueeInfo" and "responseMarqueeInfo" and clear it on "kDidGetSysMarqueeInfo".
//
// Three queues, handed out in this order: system lines pushed by the server
// ("on_sys_marquee_info", each repeated `times` times), client lines made here from the
// templates of `MarqueeRealConfig` (a rare hand, a big win, a purchase, a merged item), and
// server list lines ("user_get_marquee_info" or the pushed system information). Every "div" of
// a queued text becomes "div1" (the marquee label's colour tag).
//
// Timers (the delay scheduler): while every queue is empty the server is asked every 180 s;
// client lines age out, one every 60 s while they wait. Nothing is stored on the device.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/activity/LiveOpsTimer.h"
#include "platform/value/Value.h"

namespace mj {

// One settled player of a finished online hand, as the table model hands it over.
struct MarqueeSettlePlayer {
  std::string nickname;
  std::vector<std::string> pointNames;  // the fan names in order (an empty name ends the list)
  std::int64_t allPoint = 0;
  std::int64_t deltaGold = 0;
  std::int64_t winCardCount = 0;  // winning tiles of the hand
};

// A settled online table: the hall name of its room (none: "联机场") and the settled player of
// each seat direction (bottom, right, top, left).
struct MarqueeSettle {
  std::optional<std::string> hallName;
  std::array<std::optional<MarqueeSettlePlayer>, 4> players;
};

class MarqueeManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kMarqueeManager;
  static constexpr std::string_view kTableModule = "MarqueeRealConfig";
  static constexpr std::string_view kNotFound = "ERROR not found marquee config";
  static constexpr double kPollSeconds = 180;
  static constexpr double kClientExpirySeconds = 60;
  static constexpr std::string_view kDefaultHallName = "联机场";

  // Template ids.
  static constexpr std::int64_t kTplWinPointType = 1;
  static constexpr std::int64_t kTplWinPoint = 2;
  static constexpr std::int64_t kTplBuyEquip = 3;
  static constexpr std::int64_t kTplMergeEquip = 4;
  static constexpr std::int64_t kTplRechargeGold = 5;
  static constexpr std::int64_t kTplWinGold = 6;
  static constexpr std::int64_t kTplWinCount = 7;
  static constexpr std::int64_t kTplSurpass = 10;
  static constexpr std::int64_t kTplChipMerge = 11;
  static constexpr std::int64_t kTplRealItemMerge = 12;

  MarqueeManager();
  ~MarqueeManager() override;

  void init() override;
  void clear() override;
  void initPublishListener() override;
  void initConfig() override;

  // ---- queues: `lines` is one text or a list of texts
  void addInfo(const Value& lines);
  void setContentArr(const Value& lines) { addInfo(lines); }
  void addSysInfo(const Value& lines);
  void setSysContentArr(const Value& lines) { addSysInfo(lines); }
  void addClientInfo(const Value& lines);
  void setClientContentArr(const Value& lines) { addClientInfo(lines); }
  // The next line: system, then client, then server; none (and the poll resumes) when all are
  // empty.
  std::optional<std::string> getMessage();
  std::size_t getMessageCount() const { return sys_.size() + client_.size() + server_.size(); }
  const std::deque<std::string>& getSysContentArr() const { return sys_; }
  const std::deque<std::string>& getClientContentArr() const { return client_; }
  const std::deque<std::string>& getContentArr() const { return server_; }

  // ---- server
  RequestResult getMarqueeInfo();
  RequestResult requestMarqueeInfo(const Value& uid);
  void responseMarqueeInfo(RequestBase& request);
  // Lines of the pushed system information.
  void updateMarqueeInfo(const Value& lines);
  // The push's list of {content, times}.
  void onPublishMarqueeInfo(const Value& list);

  // ---- templates
  // The row of template `id` with `format` filled from `fields` when the row's conditions hold;
  // none otherwise (and "ERROR not found marquee config" logged for an unknown id).
  std::optional<Value> getMarqueeRealData(std::int64_t id, const Value& fields);
  void addWinPointTypeInfo(const std::vector<std::string>& names);
  void addWinPointInfo(std::int64_t point);
  // `goods`: a goods row {name, rmb, itemId, ...}.
  void addBuyGoodsItemInfo(const Value& goods);
  void addRechargeGoldInfo(const Value& goods);
  // `itemConfig`: an item configuration {id, name, quality, type}.
  void addMergeItemInfo(const Value& itemConfig);
  void addWinGoldInfo(std::string_view hallName, std::int64_t gold);
  void addWinCountInfo(std::string_view hallName, std::int64_t winCount);
  void addSurpassInfo(std::string_view nickname, std::string_view itemName);
  bool addChipMergeInfo(const Value& itemConfig);
  bool addRealItemMergeInfo(const Value& itemConfig);
  void addMarqueeWithSettleData(const MarqueeSettle& settle);

  bool isPollRunning() const { return poll_.isRunning(); }
  bool isClientExpiryRunning() const { return clientExpiry_.isRunning(); }

  // Whether `row`'s conditions (ranges, lists, values) hold for `fields`.
  static bool conditionsHold(const Value& row, const Value& fields);

 private:
  // The texts of `lines` converted, or nothing when `lines` holds no text.
  static std::vector<std::string> convertedTexts(const Value& lines);
  void add(std::deque<std::string>& queue, const Value& lines);
  bool queueTemplate(std::int64_t id, const Value& fields);
  void pollTick();
  void clientExpiryTick();
  void ensureConfig();

  std::deque<std::string> sys_;
  std::deque<std::string> client_;
  std::deque<std::string> server_;
  liveops::RepeatingTimer poll_;
  liveops::RepeatingTimer clientExpiry_;
  Value rows_ = Value::list();
  std::map<std::int64_t, std::size_t> byId_;
  bool configLoaded_ = false;
  liveops::SelfToken<MarqueeManager> self_ = std::make_shared<MarqueeManager*>(this);
};

}  // namespace mj
