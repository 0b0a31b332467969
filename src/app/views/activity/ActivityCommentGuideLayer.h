#pragma once
// The panel of the rate-the-app activity (tab 1000018): the banner and one button in two forms.
// "立即前往" opens the app's page in the phone's market app; coming back to the foreground after
// staying away at least the record's `time` seconds turns it into "领取奖励" (the flag 1 kept in
// the setting "kAppCommentFlag"), a shorter stay shows "前往评论的时间太短，无法领取奖励".
// "领取奖励" sends the claim and waits disabled; a failed claim enables it again, a successful
// one closes the centre (the centre's own answer). Made with {size} (676 x 458 without one);
// driver names "commentGo", "commentClaim".

#include <cstdint>
#include <memory>

#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"

namespace mj {

class NetImage;
class RZButton;

class ActivityCommentGuideLayer : public NodeBase, public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityCommentGuideLayer";
  static constexpr eng::Size kDefaultSize{676, 458};
  static constexpr const char* kGoTitle = "立即前往";
  static constexpr const char* kClaimTitle = "领取奖励";
  static constexpr const char* kTooShortToast = "前往评论的时间太短，无法领取奖励";
  static constexpr const char* kFlagSetting = "kAppCommentFlag";

  static std::shared_ptr<ActivityCommentGuideLayer> create(const Value& args = Value()) {
    return makeView<ActivityCommentGuideLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivityCommentGuideLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityCommentGuideLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void goOnClicked(RZButton& button);
  void claimOnClicked(RZButton& button);
  void handleEnterForeground(const Value& msg);
  void handleCommentAward(const Value& msg);

  const Value& getRecord() const { return record_; }
  std::int64_t getLeftAt() const { return leftAt_; }
  const std::shared_ptr<RZButton>& getGoButton() const { return go_; }
  const std::shared_ptr<RZButton>& getClaimButton() const { return claim_; }

 private:
  void showButtons();

  eng::Size size_{};
  Value record_;
  std::int64_t leftAt_ = 0;
  std::shared_ptr<NetImage> banner_;
  std::shared_ptr<RZButton> go_;
  std::shared_ptr<RZButton> claim_;
};

}  // namespace mj
