#pragma once
// The lack suit (定缺) of the RaVarav variants: after the deal every player gives up one suit.
//
// SeatLackPickerLayer (dialog id kLacking): the player picks the suit on one of three buttons
// (characters red, bamboo green, dots yellow), 155 points apart below a 372 x 202 panel that
// asks "缺一门，才能胡，请选择..." over a countdown "10秒". The suggested suit's button glows (an
// action-glow sequence, then a pulsing halo); the first three pickers of an installation (not in
// the tutorial) also carry a guide hand (stored counter kLackGuideHandCount). The countdown
// drops once a second to "0秒"; one second later, with the automatic pick on, the toast
// "定缺超时，系统已托管定缺!" shows and the suggested suit is picked as if clicked. The player
// cannot dismiss the picker: neither the back key nor an outside touch closes it (the back key
// asks the table's own back action instead). A pick tells
// the target lackPickerLayerDidSelected(picker, suit).
//
// SeatLackNode: the suit's flag on a player's head (fades in and flashes the first time).
// SeatLackingNode: the word 定缺中 with three running dots beside a player still choosing.
// SeatLackFlyAnimateNode: flies the chosen suit's title from the table to the head.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class SeatLackPickerLayer;

struct LackPickerLayerDidSelected {
  virtual ~LackPickerLayerDidSelected() = default;
  virtual void lackPickerLayerDidSelected(SeatLackPickerLayer& picker, int lack) = 0;
};

// The pictures of a suit; empty names for a value that is not a suit.
struct LackSuitLook {
  std::string button;  // the picker button's colour
  std::string title;   // the picker button's and the flight's title
  std::string flag;    // the flag on the head
};
LackSuitLook lackSuitLook(std::optional<int> suit);

struct SeatLackPickerParams {
  std::optional<int> bestLack{};
  bool isNeedAutoLack = false;
  bool isTutorial = false;
};

class SeatLackPickerLayer : public AlertLayerBase {
 public:
  static constexpr int kSeconds = 10;
  static constexpr int kGuideHandTimes = 3;
  static constexpr const char* kTimeoutToast = "定缺超时，系统已托管定缺!";

  static std::shared_ptr<SeatLackPickerLayer> create(SeatLackPickerParams params) {
    return makeView<SeatLackPickerLayer>(params);
  }
  explicit SeatLackPickerLayer(SeatLackPickerParams params) : params_(params) {}
  const char* getDescription() const override { return "SeatLackPickerLayer"; }
  void init() override;

  std::shared_ptr<RZButton> getBestLackBtn() const;
  // The panel with the prompt and the count-down, where it stands once shown (screen points).
  static eng::Rect panelRect();
  std::shared_ptr<RZButton> getLackButton(int suit) const;
  int getRemainSeconds() const { return remain_; }
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return timeLabel_; }
  const SeatLackPickerParams& getParams() const { return params_; }
  bool hasGuideHand() const { return guideHand_ != nullptr; }

  void onEnterTransitionFinish() override;
  // The picker stays until a suit is picked; the back key goes on to the table's own back
  // action (the leave-the-table question), so it is never a key that does nothing.
  void setBackListener(std::function<void()> listener) { backListener_ = std::move(listener); }

 private:
  void countDown();
  void picked(int suit);
  void listenToTheBackKey();

  SeatLackPickerParams params_;
  int remain_ = kSeconds;
  std::shared_ptr<eng::Label> timeLabel_;
  std::shared_ptr<RZButton> buttons_[3];
  std::shared_ptr<eng::Node> guideHand_;
  eng::TimerId timer_ = eng::kInvalidTimer;
  std::function<void()> backListener_;
};

class SeatLackNode : public NodeBase {
 public:
  static std::shared_ptr<SeatLackNode> create() { return makeView<SeatLackNode>(); }
  const char* getDescription() const override { return "SeatLackNode"; }
  void init() override;
  void setLack(std::optional<int> suit);
  const std::optional<int>& getLack() const { return lack_; }
  void clear() { setLack(std::nullopt); }
  const std::shared_ptr<eng::Sprite>& getFlag() const { return flag_; }

 private:
  std::optional<int> lack_;
  bool animating_ = false;
  std::shared_ptr<eng::Sprite> flag_;
};

class SeatLackingNode : public NodeBase {
 public:
  static std::shared_ptr<SeatLackingNode> create() { return makeView<SeatLackingNode>(); }
  const char* getDescription() const override { return "SeatLackingNode"; }
  void init() override;
  void show();
  void hide();
  void clear() { hide(); }
  bool isShown() const { return shown_; }

 private:
  bool shown_ = false;
  std::shared_ptr<eng::Sprite> word_;
  std::shared_ptr<eng::Sprite> dots_[3];
};

// Runs three dots after a word: dot k of three shows from k x 0.2 s to the end of each 0.8 s
// cycle, forever (the choosing and recharging marks).
void runWaitingDots(const std::shared_ptr<eng::Sprite> (&dots)[3]);
void stopWaitingDots(const std::shared_ptr<eng::Sprite> (&dots)[3]);

struct LackFlightPoint {
  float x = 0;
  float y = 0;
  float scale = 1;
};

class SeatLackFlyAnimateNode : public NodeBase {
 public:
  static std::shared_ptr<SeatLackFlyAnimateNode> create(LackFlightPoint start, LackFlightPoint end) {
    return makeView<SeatLackFlyAnimateNode>(start, end);
  }
  SeatLackFlyAnimateNode(LackFlightPoint start, LackFlightPoint end) : start_(start), end_(end) {}
  const char* getDescription() const override { return "SeatLackFlyAnimateNode"; }
  void playAnim(int suit, std::function<void(SeatLackFlyAnimateNode&)> done);
  bool isPlaying() const { return playing_; }

 private:
  LackFlightPoint start_;
  LackFlightPoint end_;
  bool playing_ = false;
};

}  // namespace mj
