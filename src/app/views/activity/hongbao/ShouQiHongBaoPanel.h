#pragma once
// The new player's seven-day lucky red packets, the activity-centre tab ActivityShouQiHongBaoLayer
// (690 x 460 unless its creation size says otherwise):
//
// - ShouQiHongBaoPanel (674 x 458): the line of the offer, a rules button, the seven day cards
//   (HongBaoNode, days 1-4 above, 5-7 centred below) and a countdown to the midnight that ends
//   day 7 ("活动结束剩余时间：%s", then "活动时间已过期！"). A tap on a card tells why it cannot be
//   taken, shows the guest's login hint, or claims today's packet; a claim answer with code 200
//   opens the reveal (view ShouQiHongBaoAnimAlertLayer with the summed money and the double day),
//   on day 1 shows the double-day bubble once per installation, and redraws every card.
// - HongBaoNode (164 x 174): one day's card; its status (2 to come, 1 today, 0 taken, -1 missed)
//   chooses the title or a stamp, the glow and the grey.
// - HongBaoInfoNode (690 x 120): the balance "累计%s元" (fen in yuan, shortest form), the badge and
//   "前往提现", which reports and tells its target (hongBaoInfoNodeTiXianOnClicked).
//
// The tab asks for the red-packet info when made and redraws the balance on every answer; the
// strip's button sends the centre to the withdrawal tab through the tab's withdrawal opener.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/hongbao/HongBaoData.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

// Fen shown in yuan in the shortest form: 1000 -> "10", 1050 -> "10.5", 1234 -> "12.34".
std::string yuanText(std::int64_t fen);

class HongBaoNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{164, 174};
  static std::shared_ptr<HongBaoNode> create(const HongBaoData& row) { return makeView<HongBaoNode>(row); }
  explicit HongBaoNode(const HongBaoData& row) : row_(row) {}
  const char* getDescription() const override { return "HongBaoNode"; }
  void init() override;

  void updateStatus(int status);
  void colorMask();
  const HongBaoData& getRow() const { return row_; }
  int getStatus() const { return row_.status; }
  bool isGreyed() const { return greyed_; }
  const std::shared_ptr<eng::Label>& getTitle() const { return title_; }
  // The stamp shown ("public_icon_status_1_klq.png", "..._ylq.png", "..._ygq.png"), or empty.
  const std::string& getStamp() const { return stampName_; }
  const std::shared_ptr<eng::Sprite>& getGlow() const { return glow_; }
  const std::shared_ptr<eng::Sprite>& getBackground() const { return background_; }

 private:
  void newBackground(bool isDouble);
  void newDayNode(std::int64_t day);

  HongBaoData row_;
  bool greyed_ = false;
  std::string stampName_;
  std::shared_ptr<eng::Sprite> background_;
  std::vector<std::shared_ptr<eng::Sprite>> dayParts_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::Sprite> stamp_;
  std::shared_ptr<eng::Sprite> glow_;
};

class ShouQiHongBaoPanel : public NodeBase, public MsgListener {
 public:
  static constexpr eng::Size kSize{674, 458};
  static constexpr const char* kExpired = "活动时间已过期！";
  static constexpr const char* kDoubleTipKey = "didShowDoubleTip";
  static std::shared_ptr<ShouQiHongBaoPanel> create() { return makeView<ShouQiHongBaoPanel>(); }
  const char* getDescription() const override { return "ShouQiHongBaoPanel"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void updateHongBaoNode();
  void showDoubleTip();
  void hideDoubleTip();
  static std::string getCountDownTxt(std::int64_t endTime, std::int64_t now);
  void showStartRemainTime(std::int64_t endTime);
  void hongbaoOnClicked(HongBaoNode& card);
  void ruleOnClicked(RZButton& button);
  void handleRedSignAward(const Value& msg);

  const std::vector<std::shared_ptr<HongBaoNode>>& getCards() const { return cards_; }
  const std::vector<std::shared_ptr<RZButton>>& getCardButtons() const { return cardButtons_; }
  const std::shared_ptr<eng::Label>& getCountDown() const { return countDown_; }
  const std::shared_ptr<eng::Node>& getDoubleTip() const { return doubleTip_; }
  const std::shared_ptr<RZButton>& getRuleButton() const { return rule_; }
  std::int64_t getEndTime() const { return endTime_; }

 private:
  void updateRemainTime();

  std::int64_t endTime_ = 0;
  std::vector<std::shared_ptr<HongBaoNode>> cards_;
  std::vector<std::shared_ptr<RZButton>> cardButtons_;
  std::shared_ptr<eng::Label> countDown_;
  std::shared_ptr<eng::Node> doubleTip_;
  std::shared_ptr<RZButton> rule_;
};

class HongBaoInfoNodeTiXianOnClicked {
 public:
  virtual ~HongBaoInfoNodeTiXianOnClicked() = default;
  virtual void hongBaoInfoNodeTiXianOnClicked() = 0;
};

class HongBaoInfoNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{690, 120};
  static std::shared_ptr<HongBaoInfoNode> create(std::int64_t money) { return makeView<HongBaoInfoNode>(money); }
  explicit HongBaoInfoNode(std::int64_t money) : money_(money) {}
  const char* getDescription() const override { return "HongBaoInfoNode"; }
  void init() override;
  void updateMoney(std::int64_t money);
  const std::shared_ptr<UiRichLabel>& getAmount() const { return amount_; }
  const std::string& getAmountMarkup() const { return markup_; }
  const std::shared_ptr<RZButton>& getButton() const { return button_; }

 private:
  std::int64_t money_ = 0;
  std::string markup_;
  std::shared_ptr<UiRichLabel> amount_;
  std::shared_ptr<RZButton> button_;
};

class ActivityShouQiHongBaoLayer : public LayerBase, public HongBaoInfoNodeTiXianOnClicked, public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{690, 460};
  static std::shared_ptr<ActivityShouQiHongBaoLayer> create(const Value& args) {
    return makeView<ActivityShouQiHongBaoLayer>(args);
  }
  explicit ActivityShouQiHongBaoLayer(const Value& args);
  const char* getDescription() const override { return "ActivityShouQiHongBaoLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void handleGetHongBaoInfo(const Value& msg);
  void hongBaoInfoNodeTiXianOnClicked() override;
  // What "前往提现" does: the centre selects the withdrawal tab and reloads.
  void setWithdrawalOpener(std::function<void()> opener) { openWithdrawal_ = std::move(opener); }

  const std::shared_ptr<ShouQiHongBaoPanel>& getPanel() const { return panel_; }
  const std::shared_ptr<HongBaoInfoNode>& getInfo() const { return info_; }

 private:
  eng::Size size_;
  std::function<void()> openWithdrawal_;
  std::shared_ptr<ShouQiHongBaoPanel> panel_;
  std::shared_ptr<HongBaoInfoNode> info_;
};

}  // namespace mj
