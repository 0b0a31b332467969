#pragma once
// The home screen's new-player guide (step 1 of the main line), shown by the guide root.
//
// HomeGuideLayer: darkens the screen (black at 70 %) except a hole over the hall column (or the
// quick-start button of the one-hall layout), framed by a glow; touches that begin in the hole
// go on to the buttons, all others are taken; once blocked (setIsBlock, after the player chose
// a hall) every touch is taken. Beside each hall button of a column of two or more an arrow
// with the hall's guide word points into the hole.
// HomeGuideNode: the speech bubble with the hostess, the guide row's title and text, and the
// link "关闭引导" that ends the main-line guide for good (the guide root's call-back runs after).
//
// registerHomeGuidePresentations binds step 1 with the guide root: a node with a size is the
// quick-start button (hole: the node, bubble: row 0), a node without one is the hall column,
// whose `map` lists the buttons' heights from the column's centre (bubble: row 1).

#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class EventListenerTouchOneByOne;
}

namespace mj {

class RZButton;

struct HomeGuideParams {
  eng::Vec2 pos{};   // the hole's lower-left corner, in world coordinates
  eng::Size rect{};  // the hole's size
  std::vector<float> map{};  // the hall buttons' heights from the column's centre (arrows)
  float offset = 0.0f;
  std::vector<std::string> words{};  // one guide word per hall button
};

class HomeGuideLayer : public LayerBase, public GuideBlockable {
 public:
  static constexpr const char* kGuidePlist = "texture/guide.plist";
  static constexpr const char* kGlow = "#btn_glow_06.png";
  static constexpr const char* kArrow = "#guide_jt_1.png";
  static constexpr const char* kArrowGlow = "#guide_jt_1_glow.png";
  static constexpr std::uint8_t kCoverAlpha = 178;

  static std::shared_ptr<HomeGuideLayer> create(HomeGuideParams params) { return makeView<HomeGuideLayer>(std::move(params)); }
  explicit HomeGuideLayer(HomeGuideParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "HomeGuideLayer"; }
  void init() override;

  void setIsBlock(bool block) override { isBlock_ = block; }
  bool getIsBlock() const { return isBlock_; }
  // The hole in the layer's own space.
  eng::Rect getHole() const { return hole_; }
  int getArrowCount() const { return arrows_; }
  bool onTouchBegan(eng::Vec2 worldPoint);

 private:
  HomeGuideParams params_;
  bool isBlock_ = false;
  eng::Rect hole_{};
  int arrows_ = 0;
  std::shared_ptr<eng::EventListenerTouchOneByOne> listener_;
};

class HomeGuideNode : public NodeBase {
 public:
  static constexpr const char* kSkipText = "关闭引导";
  static constexpr double kCountDownSeconds = 5.0;

  static std::shared_ptr<HomeGuideNode> create(std::int64_t guideId, std::weak_ptr<GuideRootLayer> root,
                                               std::function<void()> callBack) {
    return makeView<HomeGuideNode>(guideId, std::move(root), std::move(callBack));
  }
  HomeGuideNode(std::int64_t guideId, std::weak_ptr<GuideRootLayer> root, std::function<void()> callBack)
      : guideId_(guideId), root_(std::move(root)), callBack_(std::move(callBack)) {}
  const char* getDescription() const override { return "HomeGuideNode"; }
  void init() override;

  const std::shared_ptr<RZButton>& getSkipNode() const { return skip_; }
  // The link's answer: the guide ends for good.
  void skip();

 private:
  std::int64_t guideId_ = 0;
  std::weak_ptr<GuideRootLayer> root_;
  std::function<void()> callBack_;
  std::shared_ptr<RZButton> skip_;
};

// Binds step 1 of the new-player guide with the guide root (once, at the app stage's start).
void registerHomeGuidePresentations();

}  // namespace mj
