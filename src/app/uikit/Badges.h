#pragma once
// Small indicators: the red badge of news or a count (RedPointNode), the "current/max" number
// label (NumberLabelNode), the experience bars (ExpProgressNode, ExpProgressWithNumNode), the
// animated VIP points bar of the payment results (VipExpProgressNode), the VIP badge with its
// level digits (VipIconNode) and the title icon (TitleIconNode).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class BitmapLabel;
class Label;
class ParticleSystem;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class UiRichLabel;

enum class BadgeAlign { Centre, CentreLeft, CentreRight };

class RedPointNode : public NodeBase {
 public:
  static constexpr const char* kDot = "#public_red_point.png";
  static constexpr const char* kBackground = "#public_red_point_bg.png";

  // Without content a plain red dot; with content (0 included) a label over a stretchable pill.
  static std::shared_ptr<RedPointNode> create(BadgeAlign align = BadgeAlign::Centre,
                                              std::optional<Value> content = std::nullopt) {
    return makeView<RedPointNode>(align, std::move(content));
  }
  RedPointNode(BadgeAlign align, std::optional<Value> content);
  const char* getDescription() const override { return "RedPointNode"; }

  // A new text for a badge with content (a dot ignores it).
  void setContent(const Value& content);
  void show();
  void hide();
  // A number above 99 is "99+"; anything else is shown as it is.
  static std::string getTextByContent(const Value& content);
  struct BadgeSize {
    eng::Size background;
    float margin = 10.0f;
  };
  // The background (width + 2 by 36, the width at least 34) and the label's margin.
  static BadgeSize getContentBgSizeByLabel(const eng::Label* label);

  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }
  const std::shared_ptr<eng::Node>& getBackground() const { return background_; }

 private:
  void layout();

  BadgeAlign align_ = BadgeAlign::Centre;
  std::shared_ptr<eng::Label> label_;
  std::shared_ptr<eng::Node> background_;
};

class NumberLabelNode : public NodeBase {
 public:
  static constexpr const char* kFont = "fonts/white_num_s.fnt";
  static std::shared_ptr<NumberLabelNode> create() { return makeView<NumberLabelNode>(); }
  NumberLabelNode();
  const char* getDescription() const override { return "NumberLabelNode"; }
  // "current/max".
  void updateProgressLabel(std::int64_t current, std::int64_t max);
  const std::shared_ptr<eng::BitmapLabel>& getLabel() const { return label_; }

 private:
  std::shared_ptr<eng::BitmapLabel> label_;
};

// The shared parts of the bars: a stretchable background and a fill of the same height
// anchored at its left end.
class ProgressBarBase : public NodeBase {
 public:
  const char* getDescription() const override { return "ProgressBarBase"; }
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }
  const std::shared_ptr<eng::Scale9Sprite>& getFill() const { return fill_; }
  const std::shared_ptr<NumberLabelNode>& getNumberLabel() const { return number_; }
  float getBarWidth() const { return getContentSize().width; }
  void setExpLabelNomber(std::int64_t current, std::int64_t max);

 protected:
  // Builds the bar in the thin or thick style; the fill starts `startWidth` wide.
  void build(eng::Size size, bool thick, float startWidth, bool number, float numberScale = 1.0f);
  void showFill(float width);

 private:
  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::Scale9Sprite> fill_;
  std::shared_ptr<NumberLabelNode> number_;
};

class ExpProgressNode : public ProgressBarBase {
 public:
  struct Params {
    eng::Size size{135, 12};
    bool showNum = false;
  };
  static std::shared_ptr<ExpProgressNode> create(Params params) { return makeView<ExpProgressNode>(params); }
  explicit ExpProgressNode(Params params) : params_(params) {}
  const char* getDescription() const override { return "ExpProgressNode"; }
  void init() override;
  // Fill (bar width - 8) x current / max, plus 8 and at least 12 when above 0; hidden at 0 or
  // less. A maximum of 0 or less shows no fill.
  void resetExp(std::int64_t current, std::int64_t max);

 private:
  Params params_;
};

class ExpProgressWithNumNode : public ProgressBarBase {
 public:
  struct Params {
    eng::Size size{};
    bool showNum = false;
  };
  static std::shared_ptr<ExpProgressWithNumNode> create(Params params) {
    return makeView<ExpProgressWithNumNode>(params);
  }
  explicit ExpProgressWithNumNode(Params params) : params_(params) {}
  const char* getDescription() const override { return "ExpProgressWithNumNode"; }
  void init() override;
  // Fill bar width x min(current / max, 1); a maximum of 0 or less shows no fill.
  void resetExp(std::int64_t current, std::int64_t max);

 private:
  Params params_;
};

// What the VIP bar reads of the VIP manager.
struct VipProgressState {
  bool hasData = false;
  std::int64_t oldPoints = 0;    // before the last change
  std::int64_t addedPoints = 0;  // of the last change
  std::int64_t oldLevel = 0;
  std::int64_t oldMaxPoints = 0;
  std::optional<std::int64_t> nextMaxAfterOldLevel{};  // of the level after the old one
  std::int64_t currentPoints = 0;
  std::int64_t currentLevel = 0;
  std::int64_t currentMaxPoints = 0;
  std::optional<std::int64_t> nextMaxAfterCurrentLevel{};
};

// The parent of a VIP bar told when the bar's movement has ended.
class PlayActionParent {
 public:
  virtual ~PlayActionParent() = default;
  virtual void playActionParent() = 0;
};

class VipExpProgressNode : public ProgressBarBase {
 public:
  static constexpr const char* kMeteor = "particle/particle_vip_point_meteor.plist";
  static constexpr const char* kLight = "particle/particle_vip_point_light.plist";
  static constexpr double kTickSeconds = 0.05;
  static constexpr float kMinFill = 35.0f;

  struct Params {
    float width = 300.0f;
    int payState = 0;
    // The VIP manager's state (read when needed); none: no data.
    std::function<VipProgressState()> vipState{};
  };
  static std::shared_ptr<VipExpProgressNode> create(Params params) {
    return makeView<VipExpProgressNode>(std::move(params));
  }
  explicit VipExpProgressNode(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "VipExpProgressNode"; }
  void init() override;

  void resetExp(std::int64_t points, std::int64_t level, std::int64_t max, int animate);
  void updateVipExpLayer(std::int64_t ignored, int animate);
  // Plays the last gain (the goods are not read).
  void setGoodsAddExp(const Value& goods = Value());
  void updateProgressEffec(std::int64_t points, std::int64_t max);

  const std::shared_ptr<eng::Label>& getWordLabel() const { return word_; }
  const std::shared_ptr<eng::Node>& getLight() const { return light_; }
  // The points per tick of the running movement.
  float getStep() const { return step_; }

 private:
  VipProgressState state() const;
  void finishMovement(float width);

  Params params_;
  std::shared_ptr<eng::Label> word_;
  std::shared_ptr<eng::Node> light_;
  float step_ = 0.0f;
};

class VipIconNode : public NodeBase {
 public:
  static constexpr const char* kVipSheet = "texture/vip.plist";
  static constexpr const char* kDigitSheet = "texture/font_num_vip.plist";
  static std::shared_ptr<VipIconNode> create() { return makeView<VipIconNode>(); }
  VipIconNode();
  const char* getDescription() const override { return "VipIconNode"; }
  // The level as markup of digit pictures and the badge's frame name.
  void setLevelIcon(const std::string& levelMarkup, const std::string& badgeFrame);
  const std::shared_ptr<eng::Sprite>& getBadge() const { return badge_; }
  const std::shared_ptr<UiRichLabel>& getLevelLabel() const { return level_; }

 private:
  std::shared_ptr<eng::Sprite> badge_;
  std::shared_ptr<UiRichLabel> level_;
};

class TitleIconNode : public NodeBase {
 public:
  // Shown until the icon server's picture has come, and for good when it does not come: a
  // spinner at the small scales the icon is drawn at would read as a stray dot.
  static constexpr const char* kPlaceholder = "image/icon_default/icon_default_cj.png";
  static std::shared_ptr<TitleIconNode> create(std::int64_t titleId = 101) { return makeView<TitleIconNode>(titleId); }
  explicit TitleIconNode(std::int64_t titleId) : titleId_(titleId) {}
  const char* getDescription() const override { return "TitleIconNode"; }
  void init() override;
  void setTitle(std::int64_t titleId);
  const std::shared_ptr<NetImage>& getImage() const { return image_; }
  // The download address of a title's icon.
  static std::string iconUrl(std::int64_t titleId);

 private:
  std::int64_t titleId_ = 101;
  std::shared_ptr<NetImage> image_;
};

}  // namespace mj
