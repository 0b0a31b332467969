#pragma once
// The road of red-packet cash out of the game, through the game's official account in WeChat:
//
// - ActivityHongBaoTiXianLayer (680 x 476 unless its creation size says otherwise), the
//   activity-centre tab of the withdrawal: the notes "提现须知" with a help button, the balance
//   "累计%s元" redrawn on every red-packet info answer, the badge "满10元可提现" and "红包提现",
//   which checks, in order: the guest limit (the login hint), at least 10 yuan and bound to WeChat
//   (open WeChat, or "请先安装微信应用"), at least 10 yuan unbound (the red-packet code copied and
//   shown), less than 10 yuan (kSumOfMoneyNotEnough during the seven-day sign-in, else
//   kHongBaoNotEnough).
// - TiXianLiuChengAlertLayer (788 x 431): the eight step pictures on pages turned by a swipe,
//   with page dots; pages 2-6 and 8 carry "复   制", which copies the official account's name
//   ("companyName"). A swipe hint shows until the first page turn ever made (settings key
//   "isGuidedHongBaoLiuCheng"). The close button and the back key close it, a tap outside does not.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

class TiXianLiuChengAlertLayer : public AlertLayerBase {
 public:
  static constexpr eng::Size kBodySize{788, 431};
  static constexpr eng::Size kPageSize{761, 454};
  static constexpr int kPages = 8;
  static constexpr const char* kGuidedKey = "isGuidedHongBaoLiuCheng";
  static constexpr float kSwipe = 40.0f;

  static std::shared_ptr<TiXianLiuChengAlertLayer> create() { return makeView<TiXianLiuChengAlertLayer>(); }
  const char* getDescription() const override { return "TiXianLiuChengAlertLayer"; }
  void init() override;
  // Stands at once: no opening animation.
  void rootNodeShow(double, double) override {}

  void createGuideAnim();
  // A page turn to `page` (0-based), as the page view reports it.
  void pageViewEvent(int page);
  void closeOnClicked(RZButton& button);
  void copyOnClicked(RZButton& button);
  // Turns one page forward (+1) or back (-1), within the eight.
  void turn(int step);

  int getPage() const { return page_; }
  const std::shared_ptr<eng::Node>& getPages() const { return pages_; }
  // The copy button of each page (null where the page has none).
  const std::vector<std::shared_ptr<RZButton>>& getCopyButtons() const { return copies_; }
  const std::vector<std::shared_ptr<eng::Sprite>>& getDots() const { return dots_; }
  const std::shared_ptr<eng::Node>& getGuide() const { return guide_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

 private:
  bool touch(const std::string& phase, float x);

  int page_ = 0;
  float touchStartX_ = 0.0f;
  std::shared_ptr<eng::Node> body_;
  std::shared_ptr<eng::Node> pages_;
  std::vector<std::shared_ptr<RZButton>> copies_;
  std::vector<std::shared_ptr<eng::Sprite>> dots_;
  std::shared_ptr<eng::Node> guide_;
  std::shared_ptr<RZButton> close_;
};

class ActivityHongBaoTiXianLayer : public LayerBase, public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{680, 476};
  static constexpr std::int64_t kThreshold = 1000;
  static std::shared_ptr<ActivityHongBaoTiXianLayer> create(const Value& args) {
    return makeView<ActivityHongBaoTiXianLayer>(args);
  }
  explicit ActivityHongBaoTiXianLayer(const Value& args);
  const char* getDescription() const override { return "ActivityHongBaoTiXianLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void updateMoney();
  void tixianOnClicked(RZButton& button);
  void veskalOnClicked(RZButton& button);
  void handleResponseGetHongBaoInfo(const Value& msg);

  const std::string& getAmountMarkup() const { return markup_; }
  const std::shared_ptr<RZButton>& getWithdrawButton() const { return withdraw_; }
  const std::shared_ptr<RZButton>& getHelpButton() const { return help_; }

 private:
  eng::Size size_;
  std::string markup_;
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<UiRichLabel> amount_;
  std::shared_ptr<RZButton> withdraw_;
  std::shared_ptr<RZButton> help_;
};

}  // namespace mj
