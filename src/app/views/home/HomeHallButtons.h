#pragma once
// The faces of the home screen's hall area and its rank-match button:
//
// - HomeMjHallNode: the face of a hall button (one variant in online mode): the hall's picture,
//   the number of players online, the hall's particle effect, the light sweep of a lit hall and
//   the most-played flag. It handles no touches: the home menu and the variant list wrap it in a
//   scale button. On the home menu it reports the end of each sweep (HomeMjHallAnimPlayDone),
//   which chains the sweep over the lit halls.
// - HomeQuickStartNode: the face of the quick-start button; it carries the hall id and the
//   minimum room level a click enters (the home controller sets them) and the hall's name.
// - HomeRankmatchNode: the rank-match button of the left column: a plate, the event's picture
//   (a network image with a placeholder), a particle effect, a sparkle and a red point.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/models/hall/HallData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class ClippingNode;
class Label;
class Sprite;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class HomeMjHallNode;
class RedPointNode;

class HomeMjHallAnimPlayDone {
 public:
  virtual ~HomeMjHallAnimPlayDone() = default;
  virtual void homeMjHallAnimPlayDone(HomeMjHallNode& face) = 0;
};

struct HomeMjHallParams {
  std::shared_ptr<HallData> info;      // required
  std::optional<std::string> bigBg{};  // the single hall's big picture
  eng::Size size{376.0f, 112.0f};      // replaced by the background's size
};

class HomeMjHallNode : public NodeBase {
 public:
  static constexpr const char* kPlist = "texture/btn_online_wf.plist";
  static constexpr const char* kPeopleIcon = "#btn_online_wf_icon_renshu.png";
  static constexpr const char* kCountPlate = "#alert_bg_block_30.png";
  static constexpr const char* kMask = "#btn_online_wf_mask.png";
  static constexpr const char* kGlint = "#public_glow_03.png";
  static constexpr const char* kGlow = "#home_wf_btn_glow.png";
  static constexpr const char* kFlag = "#btn_online_wf_icon_zcw.png";
  static constexpr const char* kFlagStar = "#btn_online_wf_icon_zcw_star.png";
  static constexpr double kSweepPause = 3.0;

  static std::shared_ptr<HomeMjHallNode> create(HomeMjHallParams params) {
    return makeView<HomeMjHallNode>(std::move(params));
  }
  explicit HomeMjHallNode(HomeMjHallParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "HomeMjHallNode"; }
  void init() override;

  const std::shared_ptr<HallData>& getInfo() const { return params_.info; }
  bool isBigForm() const { return params_.bigBg.has_value(); }
  // Hidden (with icon and plate) in review mode or with online counts switched off.
  void setOnlinePlayerCount(std::int64_t count);
  void setIsAnimPlayDone(bool done) { animPlayDone_ = done; }
  bool isAnimPlayDone() const { return animPlayDone_; }
  void setAnimSeqId(int id) { animSeqId_ = id; }
  int getAnimSeqId() const { return animSeqId_; }
  // One pass of the light sweep (3.6 s), then the report to the delegate.
  void playHotHallAnim();
  void stopHotHallAnim();
  void showZCWFlag();
  void hideZCWFlag();

  const std::shared_ptr<eng::Label>& getCountLabel() const { return countLabel_; }
  const std::shared_ptr<eng::Sprite>& getCountIcon() const { return countIcon_; }
  const std::shared_ptr<eng::Scale9Sprite>& getCountPlate() const { return countPlate_; }
  const std::shared_ptr<eng::Sprite>& getBackground() const { return background_; }
  const std::shared_ptr<eng::Sprite>& getFlag() const { return zcw_; }
  const std::shared_ptr<eng::Sprite>& getFlagStar() const { return zcwStar_; }
  bool isSweeping() const { return sweeping_; }

 private:
  void flashStar(double delay);

  HomeMjHallParams params_;
  int animSeqId_ = 0;
  bool animPlayDone_ = false;
  bool sweeping_ = false;
  std::shared_ptr<eng::Sprite> background_;
  std::shared_ptr<eng::Label> countLabel_;
  std::shared_ptr<eng::Scale9Sprite> countPlate_;
  std::shared_ptr<eng::Sprite> countIcon_;
  std::shared_ptr<eng::ClippingNode> lineClip_;
  std::shared_ptr<eng::ClippingNode> growClip_;
  std::shared_ptr<eng::Sprite> line_;
  std::shared_ptr<eng::Sprite> grow_;
  std::shared_ptr<eng::Sprite> zcw_;
  std::shared_ptr<eng::Sprite> zcwStar_;
};

struct HomeQuickStartParams {
  std::string frameName = "#btn_home_ksks_1.png";
  bool isShowLightAnim = false;
  bool noShowTitle = false;
};

class HomeQuickStartNode : public NodeBase {
 public:
  static constexpr const char* kFrame1 = "#btn_home_ksks_1.png";
  static constexpr const char* kFrame2 = "#btn_home_ksks_2.png";
  static constexpr const char* kFrame3 = "#btn_home_ksks_3.png";

  static std::shared_ptr<HomeQuickStartNode> create(HomeQuickStartParams params = {}) {
    return makeView<HomeQuickStartNode>(std::move(params));
  }
  explicit HomeQuickStartNode(HomeQuickStartParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "HomeQuickStartNode"; }
  void init() override;

  std::int64_t getHallId() const { return hallId_; }
  void setHallId(std::int64_t id) { hallId_ = id; }
  std::int64_t getMinRoomLevel() const { return minRoomLevel_; }
  void setMinRoomLevel(std::int64_t level) { minRoomLevel_ = level; }
  bool getNoShowTitle() const { return params_.noShowTitle; }
  const std::string& getFrameName() const { return params_.frameName; }
  // "（name）" on the first call; later calls replace the text as given. Nothing with noShowTitle.
  void setHallTitle(const std::string& text);
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return titleLabel_; }
  const std::shared_ptr<eng::Sprite>& getCaption() const { return caption_; }
  // The endless light animation (4.8 s a cycle).
  void playLightAnim();
  bool isLightRunning() const { return lightRunning_; }
  // A pulsing glow frame of the face's size, for the caller to add.
  std::shared_ptr<eng::Node> showGrowAnim() const;

 private:
  HomeQuickStartParams params_;
  std::int64_t hallId_ = 0;
  std::int64_t minRoomLevel_ = 0;
  eng::Vec2 titlePos_{};
  bool hasTitlePos_ = false;
  bool lightRunning_ = false;
  std::shared_ptr<eng::Sprite> caption_;
  std::shared_ptr<eng::Label> titleLabel_;
  std::shared_ptr<eng::Sprite> line_;
  std::shared_ptr<eng::Sprite> grow_;
};

class HomeRankmatchNode : public RZButton {
 public:
  static constexpr float kSize = 112.0f;
  static constexpr const char* kPlate = "#menu_icon_public_bg.png";
  static constexpr const char* kPlaceholder = "icon_yhf_home_btn.png";
  static constexpr const char* kParticle = "particle/particle_btn_rankmatch.plist";
  // Where the red point starts (its left middle), in the button's points: low enough that the
  // point's text stays clear of the player's head frame and the marquee above the column.
  static constexpr eng::Vec2 kBadgePlace{69.0f, 92.0f};

  static std::shared_ptr<HomeRankmatchNode> create(std::string url) {
    auto button = makeView<HomeRankmatchNode>(std::move(url));
    button->build();
    return button;
  }
  explicit HomeRankmatchNode(std::string url) : url_(std::move(url)) {}
  const char* getDescription() const override { return "HomeRankmatchNode"; }

  void showRedPoint(const std::string& text);
  void hideRedPoint();
  const std::string& getUrl() const { return url_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }

 private:
  void build();
  void startSparkle();

  std::string url_;
  std::shared_ptr<RedPointNode> redPoint_;
};

}  // namespace mj
