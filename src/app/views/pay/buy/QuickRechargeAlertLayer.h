#pragma once
// QuickRechargeAlertLayer: the one-goods offer of every buy-now situation with an alert id of
// its own (topping up gold, diamonds or beans, too little gold or beans for a room, too few
// diamonds, broke and room-move offers, the give-up offer, the shop's confirmation, the
// recharge carnival's backup package).
//
// 592 wide (content 524), from the bottom up: the room of a native ad (108, when position 12 may
// show one), the purchase area, a divider 14 above it, the goods' items in a strip (with
// kConfigPayIsShowIcon), the message (size 23, at least 50 high), the frame 114 higher than the
// content. The purchase area:
//   - the record has button titles: its buttons, whatever the online switch says;
//   - else, with pay types: in button mode a cancel button titled kConfigPayCancelTitle (green,
//     and then no close button) or, without one and with a room the player can afford, "去" +
//     the room's name (green, close button kept), and the buy button kConfigPayConfirmTitle
//     (yellow) with the coupon badge; otherwise the inline pay-type picker;
//   - else the contact line.
// Buttons stand 124 left and right of the centre, one alone in the middle. A rewarded video
// button ("免费获得") takes the left place when the position-13 ad names exactly this goods, no
// left button exists and the id is not one of the no-ad ids.
//
// The dialog only reports: each button's statistics, then alertDidClickedLeft / Right to its
// target (the controller, whose alert routing answers by id); a pay type chosen in the picker
// goes to payTypePickerDidSelectedPayType (dropped without the answer). A video that ends, or a
// non-video ad clicked, hides the dialog at once without telling anybody. So does a paid order of
// its goods: an offer opened while an earlier purchase of them waited for the pay server would
// otherwise stay under that purchase's success dialog, asking for what was just bought; it is
// not a refusal, so the controller hears nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/room/RoomData.h"
#include "app/utils/MsgBus.h"
#include "app/views/pay/common/PurchaseAlertLayer.h"
#include "app/views/pay/picker/PayTypePicker.h"

namespace mj {

class QuickRechargeAlertLayer : public PurchaseAlertLayer,
                                public MsgListener,
                                public DeclinableOffer,
                                public PayTypePickerCellDidClicked {
 public:
  static constexpr float kWidth = 592.0f;
  static constexpr float kContentWidth = 524.0f;
  static constexpr float kButtonOffset = 124.0f;
  static constexpr std::int64_t kAdPanelPosition = 12;
  static constexpr std::int64_t kVideoPosition = 13;
  static constexpr const char* kVideoTitle =
      "<img src='#btn_icon_videoad.png' /><div1 fontcolor=#592800 fontsize=28>免费获得</div1>";
  static constexpr std::string_view kVideoLabel = "观看视频";
  static constexpr std::string_view kDurationName = "快充";

  struct Params {
    Value alertInfo;
    GoodsDataPtr goodsData;
    std::string reason;
    RoomDataPtr fitRoomData;
  };
  // The arguments of the registered dialog: {alertInfo, goodsId, reason, fitRoomId}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<QuickRechargeAlertLayer> create(Params params) {
    return makeView<QuickRechargeAlertLayer>(std::move(params));
  }
  explicit QuickRechargeAlertLayer(Params params);
  const char* getDescription() const override { return "QuickRechargeAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

  // Whether an alert id never offers ads (the single-player and bean offers).
  static bool isNoAdId(std::optional<std::int64_t> id);

  RoomDataPtr getFitRoomData() const override { return fitRoom_; }
  const std::vector<std::int64_t>& getShowPayTypeListOfPicker() const;
  const std::shared_ptr<PayTypePicker>& getPayTypePicker() const { return picker_; }
  const std::shared_ptr<RZButton>& getVideoButton() const { return video_; }
  const std::shared_ptr<RZButton>& getContactButton() const { return contact_; }
  const std::string& getLeftTitle() const { return leftTitle_; }
  const std::string& getRightTitle() const { return rightTitle_; }
  bool getReservesAdRoom() const { return adRoom_; }

  void leftOnClicked(RZButton& button) override;
  void rightOnClicked(RZButton& button) override;
  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void payTypePickerCellDidClicked(PayTypePicker& picker, const PayTypePtr& payType, const BagItemPtr& coupon) override;
  // The give-up offer's deadline: the left button's answer, as if pressed.
  void decline() override;
  void videoOnClicked();
  void newContactButton();
  void stEventButtonClicked(std::optional<std::int64_t> payType, const std::string& title);
  void handleAdShowed(const Value& msg);
  void handleAdClicked(const Value& msg);
  void handleAdPlayEnd(const Value& msg);
  void handleDidUpdateOrderResult(const Value& msg);

 private:
  enum class Area { Buttons, Picker, Contact };
  std::vector<std::int64_t> shownPayTypes() const;

  RoomDataPtr fitRoom_;
  Area area_ = Area::Contact;
  bool closeButton_ = true;
  std::string leftTitle_;
  std::string rightTitle_;
  std::int64_t leftStyle_ = 1;
  std::int64_t rightStyle_ = 3;
  std::shared_ptr<RZButton> video_;
  Value adInfo_;
  std::shared_ptr<PayTypePicker> picker_;
  std::shared_ptr<RZButton> contact_;
  bool adRoom_ = false;
};

}  // namespace mj
