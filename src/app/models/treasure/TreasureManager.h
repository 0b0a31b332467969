#pragma once
// TreasureManager: the four treasure boxes of the online tables. Every hand played in a room of a
// box's room levels fills that box; a full box lets the player turn one of three prize cards,
// and a refresh deals new cards without touching the progress. The server resets prizes and
// progress at midnight.
//
// The boxes are kept as the server sends them, by level (1 to 4), each with its cards sorted by
// `pos`. One pending mark guards the info request, another is shared by refresh and draw: a
// request is refused with "请等待……" while its mark is set; the mark is set when the request is
// handed to the socket client and cleared by its answer, a socket loss or an HTTP failure that
// asks for a disconnect.
//
// Events: "responseTreasureInfo" {code}, "responseRefreshTreasureInfo" {code, boxLevel},
// "responseGetTreasureAward" {code, boxLevel, awardIndex, data = answer}, and after the progress
// push "on_treasure_chest_info" {data = push}.
//
// Stored: the day value "kTodayGotTreasureInfo" (the info came today) and the setting
// "kTreasureDrawCount" (draws ever made).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/daily/DailyRequest.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class TreasureManager : public ManagerBase, public std::enable_shared_from_this<TreasureManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kTreasureManager;
  static constexpr std::string_view kClassName = "TreasureManager";

  static constexpr std::int64_t kFirstBoxLevel = 1;
  static constexpr std::int64_t kLastBoxLevel = 4;
  static constexpr std::string_view kTodayGotTreasureInfo = "kTodayGotTreasureInfo";
  static constexpr std::string_view kTreasureDrawCount = "kTreasureDrawCount";

  static constexpr std::string_view kMsgGetInfo = "seat_treasure_get_info";
  static constexpr std::string_view kMsgRefresh = "seat_treasure_refresh";
  static constexpr std::string_view kMsgAward = "seat_treasure_award";
  static constexpr std::string_view kPushUpdateStatus = "on_seat_treasure_update_status";

  static constexpr std::string_view kEventResponseTreasureInfo = "responseTreasureInfo";
  static constexpr std::string_view kEventResponseRefreshTreasureInfo = "responseRefreshTreasureInfo";
  static constexpr std::string_view kEventResponseGetTreasureAward = "responseGetTreasureAward";
  static constexpr std::string_view kEventOnTreasureChestInfo = "on_treasure_chest_info";

  // Texts of the chest screens.
  static constexpr std::string_view kNoticeFormat = "再打%d局就可以抽奖\n要加油哦~";
  static constexpr std::string_view kRulesText = "抽取3次即可获得全部奖励，每天0点自动刷新奖励与进度";
  static constexpr std::string_view kRefreshText = "手动刷新不会重置进度";
  static constexpr std::string_view kDescFormat = "在任意玩法【%s】进行一局游戏即可+1进度";
  static constexpr std::string_view kPreviewTitleSuffix = "奖励列表";
  static constexpr std::string_view kPrizeMismatch = "程序处理错误！奖品信息不匹配";

  // Registers the base's bus hooks and clears both pending marks.
  void init() override;
  void initPublishListener() override;

  // ---- the boxes (nothing is sent)
  // The box of `level`, absent when none is known.
  const Value& getTreasureInfoById(std::int64_t level) const;
  // The level of the first box (1 to 4) whose room levels hold the current online room's level;
  // nothing without a current room or when no box holds it.
  std::optional<std::int64_t> getRoomBoxLevel() const;
  // The current online room's id, 0 without one.
  std::int64_t getCurRoomId() const;
  bool isCanGetAward(std::int64_t level) const;
  // Exactly one card of the box is still face down.
  bool isLastAward(std::int64_t level) const;
  // Before the first draw ever, for a box still filling: true and the hands still missing.
  std::pair<bool, std::string> getNoticeInfo(std::int64_t level) const;
  // Asks for the boxes when they did not come today; true when it asked.
  bool checkForChangeDay();

  bool isInfoPending() const { return infoPending_; }
  bool isActionPending() const { return actionPending_; }

  // ---- requests
  SendAnswer requestTreasureInfo();
  SendAnswer requestRefreshTreasureInfo(std::int64_t level);
  // `awardIndex`: the chosen card, 1 to 3 in `pos` order.
  SendAnswer requestGetTreasureAward(std::int64_t level, std::int64_t awardIndex);

  // ---- the progress push
  void onPublishTreasureUpdateStatus(const Value& push);

 protected:
  void didChangeDay() override { requestTreasureInfo(); }
  void didDisconnectedSocket() override { clearPending(); }
  void didDisconnectedHttp() override { clearPending(); }

 private:
  void clearPending() {
    infoPending_ = false;
    actionPending_ = false;
  }
  void responseTreasureInfo(RequestBase& request);
  void responseRefreshTreasureInfo(RequestBase& request, std::int64_t level);
  void responseGetTreasureAward(RequestBase& request, std::int64_t level, std::int64_t awardIndex);

  std::map<std::int64_t, Value> boxes_;
  bool infoPending_ = false;
  bool actionPending_ = false;
};

}  // namespace mj
