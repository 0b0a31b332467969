#pragma once
// RoomController: the controller of "RoomScene", the room list of the offline halls (and of
// the online four-player halls after the new-player gift). It builds RoomRootLayer and answers
// the hall's room sheet: a room enters that room, quick start enters the hall, the rules button
// opens the rules viewer on the variant of the hall's lowest room.
//
// Automatic reconnect on; the network-error dialogs off (socket, HTTP, reconnect and network
// changes are ignored while the list shows offline halls), except for a banned account, which
// sees "被封号用户" on entering. A search for players that timed out before is told here once,
// 1 s after entering: "搜索玩家超时，请重试！". Back: the previous scene for online halls, the
// home screen for offline ones.

#include <string_view>

#include "app/controllers/ControllerBase.h"
#include "app/views/room/RoomReports.h"

namespace mj {

class RoomRootLayer;

class RoomController : public ControllerBase,
                       public RoomPickerDidClickedStart,
                       public RoomPickerDidSelectedRoom,
                       public RoomSheetQuestionOnClicked {
 public:
  static constexpr std::string_view kBannedText = "被封号用户";
  static constexpr std::string_view kSearchTimeoutToast = "搜索玩家超时，请重试！";
  static constexpr double kSearchTimeoutToastDelay = 1.0;

  explicit RoomController(Value params);
  const char* getDescription() const override { return "RoomController"; }
  std::string getClassName() const override { return "RoomController"; }

  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void backOnClicked() override;

  void roomPickerDidClickedStart(RoomSheet& sheet) override;
  void roomPickerDidSelectedRoom(RoomSheet& sheet, const std::shared_ptr<const RoomData>& room) override;
  void questionOnClicked(RoomSheet& sheet) override;

  std::shared_ptr<RoomRootLayer> getRoomRootLayer() const;

 private:
  // The offline lobby has no connection to lose.
  bool showsOfflineHalls() const;
  void onSocketClose(const Value& msg);
  void onSocketConnectFail(const Value& msg);
  void onHttpRequestFail(const Value& msg);
  void onReconnectTimeout(const Value& msg);
  void onNetworkChange(const Value& msg);
};

}  // namespace mj
