#pragma once
// ReliefAlertLayer: relief for a broke player: free gold online (the gold relief, alert id 17) or
// free beans offline (the bean relief, 18). Three closed gift boxes hop on the dialog; the player
// opens one (or the automatic choice opens the award's own box after 9 seconds) and sees the
// award in it between two other possible awards. The award is fixed before the dialog opens: the
// relief record names it by index, whichever box is opened shows it, and the claim carries that
// index. The dialog also shows the reliefs left today, the VIP bonus, a banner ad (gold relief)
// and, after the gold relief's award, a video that doubles it.
//
// Parameters {info, data, isSingle, needShowStartAlert}: `info` the alert row (absent fields:
// "领救济啦", "天降横财啦，赶快选一个把！", centred, no close control, neither back key nor
// outside tap); `data` the relief record {didAwardTimes, maxAwardTimes, addGold, showRelief (the
// other awards' indexes), index (the award's, from 1), awardData {items}}.
//
// Its target (the controller) answers the frame's close control (alertDidClickedClose), the
// confirm button "确   定" shown during a game (alertDidClickedLeft) and the start button
// "马上打牌" shown otherwise (alertDidClickedRight); without the answer it hides. The back key
// and an outside tap, when the row allows them, hide it without telling the target.
//
// Opening a box: the countdown stops; a guest at the day's limit gets the login hint instead
// (the boxes stay); otherwise the boxes go, the three awards show (the real one at the opened
// place, with a turning glow), the VIP line shows, the automatic button is disabled (during a
// game it gives way to the confirm button and the close control goes), and the relief manager
// claims the award. The gold relief's claim answer ("responseRelief") brings the start button
// and, when an ad may show at position 11, the video button beside it; the bean relief's local
// grant ("onSingleBeanRelief") brings its start button too. Bus events are heard from the end of
// the entry transition to the start of the exit transition; leaving the stage clears the banner
// ad (position 10).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/MsgBus.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

class ReliefAlertLayer : public AlertLayerBase,
                         public ReliefDialog,
                         public FrameNodeDidClickedClose,
                         public MsgListener {
 public:
  static constexpr float kWidth = 618.0f;
  static constexpr float kHeight = 460.0f;
  static constexpr float kBannerGrowth = 108.0f;
  static constexpr float kBoxGap = 170.0f;
  static constexpr double kAutoSeconds = 9.0;
  static constexpr std::int64_t kBannerPosition = 10;
  static constexpr std::int64_t kVideoPosition = 11;
  static constexpr const char* kGiftBox = "#package_public_icon_gift_1.png";
  static constexpr const char* kGlow = "image/public/public_glow_103.png";
  static constexpr const char* kGuestLimitText = "领取<div1 fontcolor=#ff0000>全部救济</div1>";

  static std::shared_ptr<ReliefAlertLayer> create(const Value& params) { return makeView<ReliefAlertLayer>(params); }
  explicit ReliefAlertLayer(const Value& params);
  const char* getDescription() const override { return "ReliefAlertLayer"; }
  void init() override;

  bool needShowStartAlert() const override { return needShowStartAlert_; }
  bool getIsSingle() const { return isSingle_; }
  void setIsSingle(bool single) { isSingle_ = single; }
  const std::shared_ptr<UiRichLabel>& getCoutnLabel() const { return countLabel_; }
  void setCoutnLabel(std::shared_ptr<UiRichLabel> label) { countLabel_ = std::move(label); }

  // Opens box k (1 to 3); `automatic` when the countdown or its button chose it.
  void openBox(int k, bool automatic = false);

  // ---- what a test or the driver looks at
  const std::vector<std::shared_ptr<RZButton>>& getBoxes() const { return boxes_; }
  // The three awards shown after a box opened (empty before).
  const std::vector<std::shared_ptr<ItemNode>>& getShownItems() const { return shown_; }
  const std::vector<std::shared_ptr<eng::Label>>& getShownNames() const { return names_; }
  std::optional<int> getOpenedPosition() const { return opened_; }
  const std::shared_ptr<eng::Sprite>& getGlow() const { return glow_; }
  const std::shared_ptr<RZButton>& getAutoButton() const { return autoButton_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirmButton_; }
  const std::shared_ptr<RZButton>& getStartButton() const { return startButton_; }
  const std::shared_ptr<RZButton>& getVideoButton() const { return videoButton_; }
  const std::shared_ptr<eng::Node>& getVipLine() const { return vipLine_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<UiRichLabel>& getMessageLabel() const { return message_; }
  const std::shared_ptr<eng::Node>& getDoubleMark() const { return doubleMark_; }
  std::int64_t getDayCount() const { return dayCount_; }
  bool getVideoPlayedToEnd() const { return videoPlayed_; }

  // ---- reports and bus
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The back key and an outside tap: hidden without telling the target.
  void close() override;
  void confirmOnClicked(RZButton& button);
  void startOnClicked(RZButton& button);
  void videoOnClicked(RZButton& button);
  void autoOnClicked(RZButton& button);
  void handleRelief(const Value& msg);
  void handleBeanRelief(const Value& msg);
  void handleAdShowed(const Value& msg);
  void handleAdClicked(const Value& msg);
  void handleAdPlayEnd(const Value& msg);
  void handleAdAward(const Value& msg);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

 private:
  void buildBoxes(eng::Node& root, float y);
  void writeCountLine(std::int64_t n);
  void showAwards(int k);
  void showEndButtons();
  bool unlimited() const;
  std::int64_t reliefKind() const { return id_; }

  AlertData row_;
  std::int64_t id_ = 0;
  bool isSingle_ = false;
  bool needShowStartAlert_ = false;
  Value items_;     // the possible awards
  Value showList_;  // the indexes of the two others
  std::int64_t index_ = 0;
  std::int64_t didAwardTimes_ = 0;
  std::int64_t dayCount_ = 0;
  std::int64_t addGold_ = 0;
  std::optional<int> opened_;
  bool videoPlayed_ = false;
  Value pendingTotalGold_;
  float boxRowY_ = 0.0f;

  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<UiRichLabel> message_;
  std::shared_ptr<UiRichLabel> countLabel_;
  std::vector<std::shared_ptr<RZButton>> boxes_;
  std::vector<std::shared_ptr<ItemNode>> shown_;
  std::vector<std::shared_ptr<eng::Label>> names_;
  std::shared_ptr<eng::Sprite> glow_;
  std::shared_ptr<RZButton> autoButton_;
  std::shared_ptr<RZButton> confirmButton_;
  std::shared_ptr<RZButton> startButton_;
  std::shared_ptr<RZButton> videoButton_;
  std::shared_ptr<eng::Node> vipLine_;
  std::shared_ptr<eng::Node> doubleMark_;
  std::shared_ptr<eng::Node> banner_;
};

}  // namespace mj
