#pragma once
// The currency counters of the profile bar: a pill with the currency's icon at its left end and
// the amount right-aligned 37 points short of its right end. The whole pill is one button that
// asks the target for a recharge (goldDidClickedAdd); after every relayout the target hears
// goldDidUpdatePosition. The counter is placed by its left edge and vertical centre (its own
// height is 0); it is as wide as its pill, at least 156 points.
//
// GoldButtonNode counts gold (item 101), DiamondButtonNode diamonds (201, with its own glint)
// and BeanButtonNode beans (901).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class GoldButtonNode;
class RZButton;

class GoldDidClickedAdd {
 public:
  virtual ~GoldDidClickedAdd() = default;
  virtual void goldDidClickedAdd(GoldButtonNode& counter) = 0;
};
class GoldDidUpdatePosition {
 public:
  virtual ~GoldDidUpdatePosition() = default;
  virtual void goldDidUpdatePosition(GoldButtonNode& counter) = 0;
};

class GoldButtonNode : public NodeBase {
 public:
  static constexpr const char* kNoValue = "需登录获取";
  static constexpr const char* kBackground = "#public_topbar_gold_bg.png";
  static constexpr float kMinWidth = 156.0f;

  template <class T = GoldButtonNode>
  static std::shared_ptr<T> create() {
    return makeView<T>();
  }
  const char* getDescription() const override { return "GoldButtonNode"; }
  // Builds the parts and shows kNoValue.
  void init() override;

  // Shows `text` (kNoValue for none or empty) now, or after `delay` with a pulse when
  // `animate`; while an update waits, a newer text replaces the waiting one.
  GoldButtonNode& setString(std::optional<std::string> text, double delay = 0.0, bool animate = false);
  // The glint that repeats without end.
  virtual void playGrowAnim();
  void addOnClicked();

  // The parts, each made on first use.
  virtual std::shared_ptr<eng::Scale9Sprite> getBackgroundNode();
  virtual std::shared_ptr<eng::Node> getIcon();
  virtual std::shared_ptr<eng::Label> getLabel();
  virtual std::shared_ptr<RZButton> getAddButton();
  // The item whose icon the counter shows.
  virtual std::int64_t itemId() const { return 101; }

  const std::string& getText() const { return text_; }
  bool isUpdatePending() const { return pending_; }
  float getPillWidth() const { return getContentSize().width; }

 protected:
  std::shared_ptr<eng::Node> makeIcon();
  void runGoldGlint();
  void update();
  void relayout();

  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::Node> icon_;
  std::shared_ptr<eng::Label> label_;
  std::shared_ptr<RZButton> addButton_;
  std::string text_;
  bool pulse_ = false;
  bool pending_ = false;
};

class DiamondButtonNode : public GoldButtonNode {
 public:
  static std::shared_ptr<DiamondButtonNode> create() { return makeView<DiamondButtonNode>(); }
  const char* getDescription() const override { return "DiamondButtonNode"; }
  std::int64_t itemId() const override { return 201; }
  void playGrowAnim() override;
};

class BeanButtonNode : public GoldButtonNode {
 public:
  static std::shared_ptr<BeanButtonNode> create() { return makeView<BeanButtonNode>(); }
  const char* getDescription() const override { return "BeanButtonNode"; }
  std::int64_t itemId() const override { return 901; }
};

}  // namespace mj
