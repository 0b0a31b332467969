#pragma once
// TitleAnimNode: one title's badge played once: the badge slams in and the title's word is
// revealed by an effect chosen by the title id's range: ice (0) for ids up to 200 and for 300,
// fire (1) for 201 to 299, big fire (2) with a sweeping glow line and a star for 301 and above.
// The end callback comes 2.5 s after play, timed on the badge itself (a badge gone from the
// screen never calls it). When one of the three effect sheets is missing the badge draws nothing
// and play calls back at once, so its user shows its own icon again.
//
// Each play uses a new badge. The badge frames ("title_icon_%d.png", "title_icon_word_%d.png",
// "title_line_glow.png") come with the title sheet, which the badge loads itself: the table's
// seats play it where no title dialog loaded that sheet.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class Animation;
class ClippingNode;
class Sprite;
}  // namespace eng

namespace mj {

class TitleAnimNode : public NodeBase {
 public:
  static constexpr double kPlaySeconds = 2.5;
  static constexpr const char* kIceSheet = "anims/anim_title_ice.plist";
  static constexpr const char* kFireSheet = "anims/anim_title_fire.plist";
  static constexpr const char* kBigFireSheet = "anims/anim_title_big_fire.plist";
  static constexpr const char* kTitleSheet = "texture/title.plist";
  static constexpr const char* kStar = "particle/particle_vip_point_stars.png";

  static std::shared_ptr<TitleAnimNode> create(std::int64_t titleId = 101) { return makeView<TitleAnimNode>(titleId); }
  explicit TitleAnimNode(std::int64_t titleId) : id_(titleId) {}
  const char* getDescription() const override { return "TitleAnimNode"; }
  void init() override;
  void onEnter() override;
  void onCleanup() override;

  // 0 ice, 1 fire, 2 big fire.
  static int modeOf(std::int64_t titleId);
  // Builds the badge (a subclass may build nothing here).
  virtual void initLayout();
  void reset();
  // Plays once from the start pose; `done` 2.5 s later (at once without the sheets). A badge not
  // yet on the screen starts when it gets there.
  void play(std::function<void()> done = {});

  std::int64_t getId() const { return id_; }
  int getMode() const { return mode_; }
  bool isNotRes() const { return isNotRes_; }
  const std::shared_ptr<eng::Sprite>& getBadge() const { return bdageIcon_; }
  const std::shared_ptr<eng::Sprite>& getEffect() const { return animSprite_; }
  const std::shared_ptr<eng::Sprite>& getGlowLine() const { return growline_; }

 private:
  void start();

  std::int64_t id_ = 101;
  int mode_ = 0;
  bool isNotRes_ = false;
  bool pending_ = false;
  std::function<void()> done_;
  std::shared_ptr<eng::Sprite> bdageIcon_;
  std::shared_ptr<eng::ClippingNode> clippingNode_;
  std::shared_ptr<eng::Sprite> maskSprite_;
  std::shared_ptr<eng::Sprite> bdageIconText_;
  std::shared_ptr<eng::Sprite> animSprite_;
  std::shared_ptr<eng::Animation> animate_;
  std::shared_ptr<eng::Sprite> growline_;
  std::shared_ptr<eng::Sprite> star_;
};

}  // namespace mj
