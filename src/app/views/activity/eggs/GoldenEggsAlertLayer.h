#pragma once
// GoldenEggsAlertLayer (alert id kGoldenEggsAlertLayer 1081): the golden-egg hen. Made from the
// activity's view record (ActivityManager::getGoldenEggsAlertData, passed as {data}) and redrawn
// from a fresh one on every info answer with code 200 and whenever the reward dialog closes.
// Three states: an egg ready (status 1: the egg wobbles, the reward of one egg, "领取金蛋"), the
// hen eating (status 2: the feed, the fragment progress, a clock to the next egg and the share of
// the wait gone by) and the hen away (any other status: only the hen and its farewell).
//
// The clock ticks once a second on its label; at the end time it stops and asks the server for
// fresh info once. The receive button (and a tap on the egg while the button is shown) takes the
// egg unless its time has passed: then "金蛋活动已过期" and the dialog closes, nothing is sent.
// A touch on the hen plays its joy once and resumes the state's loop 2 s later. The close button
// reports the statistic, closes and tells the target (goldenEggsAlertCloseOnClicked); the back key
// only closes; a tap outside does nothing.
//
// The hen's loops are named as the layout's timelines: "idle", "eat" and the one-off "joy".

#include <cstdint>
#include <memory>
#include <string>

#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ProgressBar;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class RZButton;

class GoldenEggsAlertLayer : public AlertLayerBase, public MsgListener {
 public:
  static constexpr eng::Size kSize{720, 460};
  static constexpr const char* kSheet = "texture/golden_eggs.plist";
  static constexpr const char* kExpiredToast = "金蛋活动已过期";
  static constexpr const char* kReadyTalk = "点击领取金蛋\n即可获得奖励哦～";
  static constexpr const char* kEatingTalk = "每次我吃饱后\n都会下金蛋哦～";
  static constexpr const char* kAwayTalk = "我要出去旅行了\n我还会回来的～88";
  static constexpr double kJoySeconds = 2.0;

  // {data = the view record}; a bare record is taken as well.
  static std::shared_ptr<GoldenEggsAlertLayer> create(const Value& args) {
    return makeView<GoldenEggsAlertLayer>(args["data"].isMap() ? args["data"] : args);
  }
  explicit GoldenEggsAlertLayer(Value data) : data_(std::move(data)) {}
  const char* getDescription() const override { return "GoldenEggsAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // Redraws the whole dialog from a view record.
  void resetData(const Value& data);

  // The parts, as the redraw drives them.
  void showFeed();
  void hideFeed();
  void playEggAnim();
  void stopEggAnim();
  void showAwardInfo();
  void hideAwardInfo();
  void setAwardInfo(const std::string& iconUrl, const std::string& name, std::int64_t count);
  void setFragmenProgressInfo(const std::string& iconUrl, const std::string& itemName, std::int64_t held,
                              std::int64_t needed);
  void playChickenIdleAnim();
  void playChickenEatAnim();
  void playChickenJoyAnim();
  void showProgressNode();
  void hideProgressNode();
  void setProgressPercent(std::int64_t percent);
  void showClockTime();
  void hideClockTime();
  void setTalkTip(const std::string& text);
  void showReceivedTip();
  void hideReceivedTip();
  void setReceivedTipInfo(const std::string& itemName, std::int64_t missing);
  void showReceiveButton();
  void hideReceiveButton();

  // Input.
  void touchChicken();
  void touchEggBegan();
  void touchEggEnded(bool inside);
  void buttonReceiveOnClicked(RZButton& button);
  void buttonCloseOnClicked(RZButton& button);

  // Bus answers.
  void handleGoldenEggsGetInfo(const Value& msg);
  void handleGainAwardAlertDidClose(const Value& msg);

  const Value& getData() const { return data_; }
  std::int64_t getStatus() const { return data_["status"].asInt(0); }
  std::int64_t getEndTime() const { return endTime_; }
  bool isClockTicking() const { return clockTicking_; }
  // The loop the hen plays now ("idle", "eat" or, during its joy, "joy") and the one to resume.
  const std::string& getHenAnim() const { return henAnim_; }
  const std::string& getResumeAnim() const { return resumeAnim_; }
  bool isEggPlaying() const { return eggPlaying_; }
  std::int64_t getPercent() const { return percent_; }

  const std::shared_ptr<eng::Node>& getContent() const { return root_; }
  const std::shared_ptr<eng::Sprite>& getHen() const { return hen_; }
  const std::shared_ptr<RZButton>& getHenArea() const { return henArea_; }
  const std::shared_ptr<RZButton>& getEggArea() const { return eggArea_; }
  const std::shared_ptr<eng::Sprite>& getEgg() const { return egg_; }
  const std::shared_ptr<eng::Sprite>& getFeed() const { return feed_; }
  const std::shared_ptr<NetImage>& getAwardIcon() const { return awardIcon_; }
  const std::shared_ptr<eng::Node>& getAwardLine() const { return awardLine_; }
  const std::shared_ptr<eng::Label>& getAwardName() const { return awardName_; }
  const std::shared_ptr<eng::Label>& getAwardCount() const { return awardCount_; }
  const std::shared_ptr<eng::Node>& getProgressNode() const { return progressNode_; }
  const std::shared_ptr<eng::ProgressBar>& getProgressBar() const { return progressBar_; }
  const std::shared_ptr<eng::Label>& getPercentLabel() const { return percentLabel_; }
  const std::shared_ptr<eng::Node>& getClockNode() const { return clockNode_; }
  const std::shared_ptr<eng::Label>& getClockLabel() const { return clockLabel_; }
  const std::shared_ptr<eng::Label>& getTalkLabel() const { return talkLabel_; }
  const std::shared_ptr<eng::Node>& getReceivedTip() const { return tipNode_; }
  const std::shared_ptr<eng::Label>& getTipCount() const { return tipCount_; }
  const std::shared_ptr<eng::Label>& getTipName() const { return tipName_; }
  const std::shared_ptr<RZButton>& getReceiveButton() const { return receive_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

 private:
  std::int64_t now() const;
  void clockStep();
  void playHenLoop(const std::string& name);
  void receive();
  void redrawFromManager();
  // Places labels side by side, the whole line centred on `centreX`.
  static void centreLine(std::initializer_list<eng::Node*> parts, float centreX);

  Value data_;
  std::int64_t awardTime_ = 0;
  std::int64_t endTime_ = 0;
  bool clockTicking_ = false;
  std::string henAnim_;
  std::string resumeAnim_ = "idle";
  bool joyPlaying_ = false;
  bool eggPlaying_ = false;
  std::int64_t percent_ = 0;

  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Sprite> hen_;
  std::shared_ptr<RZButton> henArea_;
  std::shared_ptr<RZButton> eggArea_;
  std::shared_ptr<eng::Sprite> egg_;
  std::shared_ptr<eng::Sprite> feed_;
  std::shared_ptr<NetImage> awardIcon_;
  std::shared_ptr<eng::Node> awardLine_;
  std::shared_ptr<eng::Label> awardName_;
  std::shared_ptr<eng::Label> awardCount_;
  std::shared_ptr<eng::Node> progressNode_;
  std::shared_ptr<eng::ProgressBar> progressBar_;
  std::shared_ptr<eng::Label> percentLabel_;
  std::shared_ptr<eng::Node> clockNode_;
  std::shared_ptr<eng::Label> clockLabel_;
  std::shared_ptr<eng::Node> bubble_;
  std::shared_ptr<eng::Label> talkLabel_;
  std::shared_ptr<eng::Node> tipNode_;
  std::shared_ptr<eng::Label> tipWordA_;
  std::shared_ptr<eng::Label> tipCount_;
  std::shared_ptr<eng::Label> tipWordB_;
  std::shared_ptr<eng::Label> tipName_;
  std::shared_ptr<RZButton> receive_;
  std::shared_ptr<RZButton> close_;
};

}  // namespace mj
