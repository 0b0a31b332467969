#pragma once
// HandNodeBase: the animated hand that lays a discarded tile in its slot. It plays the frame
// tables of a hand skin (two throwing gestures, one seat direction) with the player's rings and
// tattoos, and carries a tile along the card table's track. Each seat uses two: its animated
// hand (hand and adornments, above every seat) and the carried-tile node inside its discard
// area (only the tile, so it passes behind nearer discards). One stepping timer per node, a
// global timer of the engine's scheduler, stopped when the node leaves the screen.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/configs/IdConfig.h"
#include "app/configs/equip/HandSkinPlan.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/seat/CardNode.h"
#include "engine/base/Scheduler.h"

namespace mj {

struct HandNodeOptions {
  std::int64_t id = 1;               // hand skin item id
  std::vector<std::int64_t> adorns;  // ring and tattoo item ids
  bool isHideHand = false;           // show only the carried tile
  bool isHideCard = false;           // no carried tile
};

class HandNodeBase : public NodeBase {
 public:
  using Callback = std::function<void(HandNodeBase&)>;

  HandNodeBase(int direction, HandNodeOptions options);
  ~HandNodeBase() override;
  const char* getDescription() const override { return "HandNodeBase"; }
  void init() override;

  void setHandData(std::optional<std::int64_t> skinId, const std::vector<std::int64_t>& adorns);
  void setAdorns(const std::vector<std::int64_t>& adorns);
  int getMode() const { return mode_; }
  void setMode(int mode) { mode_ = mode == kHandMode2 ? kHandMode2 : kHandMode1; }
  void updateHand();
  void setWillOutCardNode(const CardNode& slot, const CardData& tile);
  eng::Vec2 getEndPos() const;
  void setEndIdxCallBack(Callback cb) { endCallback_ = std::move(cb); }
  void setFallingIdxCallBack(Callback cb) { fallingCallback_ = std::move(cb); }
  void playAnim();
  void removeCard();
  void removeHand();

  int getDirection() const { return direction_; }
  std::int64_t getHandId() const { return handId_; }
  const std::vector<std::int64_t>& getAdornList() const { return adorns_; }
  const equip::HandSkinPlan& getPlan() const { return plan_; }
  bool isPlaying() const { return timer_ != eng::kInvalidTimer; }
  int getCurrentFrame() const { return frame_; }
  const std::shared_ptr<eng::Sprite>& getHandSprite() const { return handSprite_; }
  const std::vector<std::shared_ptr<eng::Sprite>>& getAdornSprites() const { return adornSprites_; }
  const std::shared_ptr<eng::Node>& getCardContainer() const { return container_; }
  const std::shared_ptr<CardNode>& getCarriedCard() const { return card_; }

  void onExitTransitionStart() override;

 private:
  void loadPlan();
  void step();
  void stopTimer();
  const equip::GesturePlan& current() const { return plan_.gesture(mode_); }
  const std::vector<equip::FrameStep>& currentSteps() const { return steps_[mode_ == kHandMode2 ? 1 : 0]; }
  static void applyFrame(eng::Sprite& sprite, const equip::HandFrame& frame);

  int direction_ = 0;
  HandNodeOptions options_;
  std::optional<std::int64_t> loadedId_;
  std::int64_t handId_ = 1;
  std::vector<std::int64_t> adorns_;
  equip::HandSkinPlan plan_;
  std::array<std::vector<equip::FrameStep>, 2> steps_;
  int mode_ = kHandMode1;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> container_;
  std::shared_ptr<eng::Sprite> handSprite_;
  std::vector<std::shared_ptr<eng::Sprite>> adornSprites_;
  std::shared_ptr<CardNode> card_;
  float endScale_ = 1;
  int endState_ = 0;
  int frame_ = 1;
  eng::TimerId timer_ = eng::kInvalidTimer;
  Callback endCallback_;
  Callback fallingCallback_;
};

// The four directions.
class BottomHandNode : public HandNodeBase {
 public:
  explicit BottomHandNode(HandNodeOptions options = {}) : HandNodeBase(0, std::move(options)) {}
  const char* getDescription() const override { return "BottomHandNode"; }
};
class RightHandNode : public HandNodeBase {
 public:
  explicit RightHandNode(HandNodeOptions options = {}) : HandNodeBase(1, std::move(options)) {}
  const char* getDescription() const override { return "RightHandNode"; }
};
class TopHandNode : public HandNodeBase {
 public:
  explicit TopHandNode(HandNodeOptions options = {}) : HandNodeBase(2, std::move(options)) {}
  const char* getDescription() const override { return "TopHandNode"; }
};
class LeftHandNode : public HandNodeBase {
 public:
  explicit LeftHandNode(HandNodeOptions options = {}) : HandNodeBase(3, std::move(options)) {}
  const char* getDescription() const override { return "LeftHandNode"; }
};

}  // namespace mj
