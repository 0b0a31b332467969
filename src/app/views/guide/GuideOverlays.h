#pragma once
// The overlays of the new-player guide: the screen darkened (black at 70 %) except for a
// rectangular hole around the control to press, a glow frame around the hole, and a bubble with
// the step's text and the link "关闭引导" that ends the guide for good.
//
// Touch rule of both overlays (one listener, drawn above the screen and its dialogs): a touch
// that begins inside the hole (edges included) passes to what lies below; every other touch is
// swallowed; after setIsBlock(true) every touch is swallowed, the hole's too. Only the start of a
// touch is judged.
//
// - HomeGuideLayer: the home screen's overlay (step 1), with arrows naming the halls beside the
//   hall buttons when the hole spans two or more of them.
// - GuideLayer: the overlay of the other steps, with a glow frame of the chosen kind and an
//   optional pointing hand; both hide when all dialogs close unless `notNeedHideSprite`.
// - HomeGuideNode / GuideNode: the bubbles (rows of the guide table by `guideId`); the link
//   reports the guide finished, marks the main line finished, removes the overlay through the
//   guide root layer and runs the call-back.
//
// registerGuidePresentations gives the guide root layer its presentation of steps 1 and 3 to 6.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace eng {
class ClippingNode;
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {
namespace excel {
struct GuideFont;
struct GuideStepRow;
}  // namespace excel

class RZButton;

struct GuideOverlayParams {
  eng::Vec2 pos{};                     // the hole's lower-left corner (world)
  eng::Rect rect{};                    // the hole, relative to pos
  std::vector<float> map{};            // HomeGuideLayer: the hall buttons' offsets from the column's centre
  float offset = 0.0f;                 // HomeGuideLayer: the arrows' vertical correction
  std::optional<eng::Vec2> handPos{};  // GuideLayer: the hand's top-left corner
  int growType = 1;                    // GuideLayer: 1 large glow, 2 small glow
  bool notNeedHideSprite = false;      // GuideLayer: glow and hand stay when all dialogs close
};

// The darkened screen with its hole, its glow frame and the touch rule.
class GuideCoverLayer : public LayerBase, public GuideBlockable {
 public:
  explicit GuideCoverLayer(GuideOverlayParams params) : params_(std::move(params)) {}
  void init() override;
  void setIsBlock(bool block) override { block_ = block; }
  bool getIsBlock() const { return block_; }
  // The hole in world coordinates.
  eng::Rect getHole() const;
  bool holeContains(eng::Vec2 world) const;
  const std::shared_ptr<eng::Scale9Sprite>& getGlow() const { return glow_; }
  const GuideOverlayParams& getParams() const { return params_; }

 protected:
  virtual const char* glowPicture() const { return "#btn_glow_06.png"; }
  virtual float glowMargin() const { return 16.0f; }

  GuideOverlayParams params_;
  bool block_ = false;
  std::shared_ptr<eng::Scale9Sprite> glow_;
};

class HomeGuideLayer : public GuideCoverLayer {
 public:
  static std::shared_ptr<HomeGuideLayer> create(GuideOverlayParams params) {
    return makeView<HomeGuideLayer>(std::move(params));
  }
  using GuideCoverLayer::GuideCoverLayer;
  const char* getDescription() const override { return "HomeGuideLayer"; }
  void init() override;
  const std::vector<std::shared_ptr<eng::Node>>& getArrows() const { return arrows_; }
  // The hall words on the arrows, drawn above the arrows' glows.
  const std::vector<std::shared_ptr<eng::Node>>& getArrowWords() const { return words_; }

 private:
  std::vector<std::shared_ptr<eng::Node>> arrows_;
  std::vector<std::shared_ptr<eng::Node>> words_;
};

class GuideLayer : public GuideCoverLayer, public MsgListener {
 public:
  static std::shared_ptr<GuideLayer> create(GuideOverlayParams params) {
    return makeView<GuideLayer>(std::move(params));
  }
  using GuideCoverLayer::GuideCoverLayer;
  const char* getDescription() const override { return "GuideLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  const std::shared_ptr<eng::Node>& getHand() const { return hand_; }

 protected:
  const char* glowPicture() const override { return params_.growType == 2 ? "#btn_glow_01.png" : "#btn_glow_06.png"; }
  float glowMargin() const override { return params_.growType == 2 ? 10.0f : 16.0f; }

 private:
  std::shared_ptr<eng::Node> hand_;
};

struct GuideBubbleParams {
  std::int64_t guideId = 0;
  std::function<void()> callBack{};
  std::weak_ptr<GuideRootLayer> rootLayer{};
};

// What both bubbles share: the frame of the row's size, the link, the content.
class GuideBubbleBase : public NodeBase {
 public:
  explicit GuideBubbleBase(GuideBubbleParams params) : params_(std::move(params)) {}
  const std::shared_ptr<RZButton>& getSkipNode() const { return skip_; }
  void setSkipNode(std::shared_ptr<RZButton> skip) { skip_ = std::move(skip); }
  const std::shared_ptr<eng::Label>& getContentLabel() const { return content_; }
  std::int64_t getGuideId() const { return params_.guideId; }
  // The link: the guide ends for good.
  virtual void skipOnClicked();

 protected:
  // The bubble's size (the row's frame size, else `fallback`), centre anchor and frame.
  eng::Size buildFrame(const excel::GuideStepRow* row, eng::Size fallback);
  // The row's text, centred at `at`, in the guide font (nothing without a text).
  void addContent(const excel::GuideStepRow* row, const excel::GuideFont& font, eng::Vec2 at);
  // The link's label, its bar and button, placed by the subclass.
  std::shared_ptr<RZButton> makeSkipLink(eng::Color4B colour, float barWidth, float barIndent);

  GuideBubbleParams params_;
  std::shared_ptr<RZButton> skip_;
  std::shared_ptr<eng::Label> content_;
};

class GuideNode : public GuideBubbleBase {
 public:
  static std::shared_ptr<GuideNode> create(GuideBubbleParams params) { return makeView<GuideNode>(std::move(params)); }
  using GuideBubbleBase::GuideBubbleBase;
  const char* getDescription() const override { return "GuideNode"; }
  void init() override;
  const std::shared_ptr<eng::Label>& getCountDownLabel() const { return countDown_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }

 private:
  void countDownStep();
  std::shared_ptr<eng::Label> countDown_;
  std::shared_ptr<eng::Label> title_;
  int secondsLeft_ = 5;
};

class HomeGuideNode : public GuideBubbleBase {
 public:
  static std::shared_ptr<HomeGuideNode> create(GuideBubbleParams params) {
    return makeView<HomeGuideNode>(std::move(params));
  }
  using GuideBubbleBase::GuideBubbleBase;
  const char* getDescription() const override { return "HomeGuideNode"; }
  void init() override;
  void skipOnClicked() override;
};

// Registers the presentations of guide steps 1 and 3 to 6 with the guide root layer.
void registerGuidePresentations();

}  // namespace mj
