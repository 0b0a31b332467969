#pragma once
// SearchRootLayer: the main layer of "SearchScene", between the choice of an online room and the
// online table.
//
// While searching: a full-screen layer at depth 888 swallows every touch; the hall and room names
// of the online game manager's room (depth 10), four particle maps, the title "#search_title.png"
// with four glows sweeping across it and back once a second (a global timer every 0.01 s), a
// background with two bright bands sweeping across it, the player's own head at the bottom, the
// three other heads hidden at the title, the looping search sound, and the fee label bottom right
// when the room has a fee. Once the controller calls reloadView the heads of the table's other
// players fly to their seats one after the other (0.3 s each, two turns, then 0.1 s); then the
// title fades, the versus emblem slams in and shakes, its glow grows, and 1 s later the online
// table is entered without a transition.
//
// Leaving the screen in any state stops the search sound and the sweep timer and clears the ad of
// position 9.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/TableWidgets.h"
#include "engine/base/Scheduler.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class UserData;

// A 90 x 90 head of the search screen: the picture clipped to an 82 x 82 rounded square, the
// frame "#public_head_table_frame.png", a name plate with the nickname (18 pt, cut to 76 points
// with "...") 15 points above the bottom, and the area (18 pt, "广东" until set) 15 below it.
class SearchHead : public HeadButtonNode {
 public:
  static constexpr const char* kFrame = "#public_head_table_frame.png";
  static constexpr const char* kNamePlate = "#public_head_table_name_bg.png";
  static constexpr const char* kDefaultArea = "广东";
  static std::shared_ptr<SearchHead> create() { return HeadButtonNode::create<SearchHead>(); }
  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "SearchHead"; }
  void init() override;
  eng::Size getSize() const override { return {90, 90}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;

  void setArea(const std::string& text);
  void setNickname(const std::string& text);
  // Head picture, area and nickname from a player record.
  void fill(UserData& player);
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nickname_; }
  const std::shared_ptr<eng::Label>& getAreaLabel() const { return area_; }

 private:
  std::shared_ptr<eng::Label> nickname_;
  std::shared_ptr<eng::Label> area_;
};

class SearchRootLayer : public SceneRootLayer {
 public:
  static constexpr int kBottomIndex = 0;
  static constexpr int kRightIndex = 1;
  static constexpr int kTopIndex = 2;
  static constexpr int kLeftIndex = 3;
  static constexpr const char* kSheet = "texture/search.plist";
  static constexpr int kAdPosition = 9;
  static constexpr double kSweepInterval = 0.01;
  static constexpr std::array<std::uint8_t, 4> kGlowOpacity = {225, 175, 125, 75};

  static std::shared_ptr<SearchRootLayer> create(const RootLayerParams& params) {
    return makeView<SearchRootLayer>(params);
  }
  explicit SearchRootLayer(const RootLayerParams& params) : SceneRootLayer(params) {}
  ~SearchRootLayer() override;
  const char* getDescription() const override { return "SearchRootLayer"; }
  void init() override;

  // Reads the current table and starts the fly-in; may be called more than once.
  void reloadView() override;
  // Fills the head of that direction from a table player and queues it, unless it shows already.
  void setHeadNodeInfoWithDir(int direction, UserData& player);
  // Flies the next queued head in, or ends the search when none waits.
  void showPlayer();
  void searchBegin();
  void tickAnim(double dt);
  void stopTitleAnim();
  void searchOver();
  void enterTable();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The x offset of glow i (1 to 4) from the title's left end after `elapsed` seconds, for a
  // title `width` wide.
  static float glowOffset(int glow, double elapsed, float width);

  const std::array<std::shared_ptr<SearchHead>, 4>& getHeads() const { return heads_; }
  const std::array<eng::Vec2, 4>& getTargets() const { return targets_; }
  const std::deque<int>& getQueue() const { return queue_; }
  const std::array<std::shared_ptr<eng::Sprite>, 4>& getGlows() const { return glows_; }
  const std::shared_ptr<eng::Sprite>& getTitle() const { return title_; }
  const std::shared_ptr<eng::Sprite>& getHallNameImage() const { return hallName_; }
  const std::shared_ptr<eng::Sprite>& getRoomNameImage() const { return roomName_; }
  const std::shared_ptr<FeeLabelNode>& getFeeLabel() const { return fee_; }
  const std::shared_ptr<eng::Sprite>& getVersusEmblem() const { return versus_; }
  bool isSweeping() const { return sweepTimer_ != eng::kInvalidTimer; }
  bool isSoundPlaying() const { return soundHandle_.has_value(); }
  double getElapsed() const { return elapsed_; }
  bool isOver() const { return over_; }

 private:
  void buildParticles();
  void buildBackgroundSweep();
  void stopSweepTimer();
  void stopSound();

  std::array<std::shared_ptr<SearchHead>, 4> heads_{};
  std::array<eng::Vec2, 4> targets_{};
  std::deque<int> queue_;
  std::array<std::shared_ptr<eng::Sprite>, 4> glows_{};
  std::shared_ptr<eng::Sprite> title_;
  eng::Vec2 sweepStart_;
  eng::Vec2 sweepEnd_;
  double elapsed_ = 0.0;
  std::optional<int> soundHandle_;
  eng::TimerId sweepTimer_ = eng::kInvalidTimer;
  std::shared_ptr<eng::Sprite> hallName_;
  std::shared_ptr<eng::Sprite> roomName_;
  std::shared_ptr<FeeLabelNode> fee_;
  std::shared_ptr<eng::Sprite> versus_;
  std::shared_ptr<eng::Sprite> versusGlow_;
  bool over_ = false;
};

}  // namespace mj
