#pragma once
// The shared frames of dialogs and the small "new" pill.
//
// AlertFrameNode: a dialog's background, its title bar with title text and two ornaments (or
// a thin bar without title) and an optional close button. SubAlertFrameNode: the large frame
// of full-screen dialogs, with a gradient background, a corner ornament, a title picture, a
// close button and an optional inner panel. Both take every touch that lands inside them, so a
// tap on a dialog's body never counts as a tap outside it, and report the close button to
// their target (frameNodeDidClickedClose).
//
// BubbleNode: a red pill with a short text or a count ("99+" above 99), 20 points wider than
// its text and 32 high, anchored at its centre-left or centre-right; hidden until show().

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;

// The report of a frame's close button.
class FrameNodeDidClickedClose {
 public:
  virtual ~FrameNodeDidClickedClose() = default;
  virtual void frameNodeDidClickedClose(NodeBase& frame) = 0;
};

struct AlertFrameParams {
  std::string title{};
  bool close = false;
  bool showCloseNode = false;
  eng::Size frameSize{};
  std::string bgFile = "#public_alert_bg.png";
};

class AlertFrameNode : public NodeBase {
 public:
  static constexpr const char* kTitleBar = "#alert_title_big.png";
  static constexpr const char* kThinBar = "#alert_title_small.png";
  static constexpr const char* kOrnament = "#alert_title_zs.png";
  static constexpr const char* kCloseImage = "#public_alert_btn_close.png";

  static std::shared_ptr<AlertFrameNode> create(AlertFrameParams params) {
    return makeView<AlertFrameNode>(std::move(params));
  }
  explicit AlertFrameNode(AlertFrameParams params);
  const char* getDescription() const override { return "AlertFrameNode"; }
  void init() override;

  // A new size: the background stretches, the bars, text, ornaments and close button follow
  // the top edge (the bars keep their widths).
  void resetFrameSize(float width, float height);
  // Adds the close button when missing (placed for the current size) or removes it.
  void setShowCloseNode(bool show);
  void closeOnClicked(RZButton& button);
  // The highest a body under the title may reach: the close button's lower edge (a list or box
  // reaching above it would lie over the button and take its taps), or the frame's top edge
  // without a close button.
  float getBodyTop() const;

  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }
  const std::shared_ptr<eng::Scale9Sprite>& getTitleBar() const { return titleBar_; }
  const std::shared_ptr<eng::Scale9Sprite>& getThinBar() const { return thinBar_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return titleLabel_; }
  const std::shared_ptr<eng::Sprite>& getLeftOrnament() const { return leftOrnament_; }
  const std::shared_ptr<eng::Sprite>& getRightOrnament() const { return rightOrnament_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }

 private:
  void placeTitle();
  void placeClose();

  AlertFrameParams params_;
  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::Scale9Sprite> titleBar_;
  std::shared_ptr<eng::Scale9Sprite> thinBar_;
  std::shared_ptr<eng::Label> titleLabel_;
  std::shared_ptr<eng::Sprite> leftOrnament_;
  std::shared_ptr<eng::Sprite> rightOrnament_;
  std::shared_ptr<RZButton> closeButton_;
};

struct SubAlertFrameParams {
  eng::Size size{958, 567};
  bool hideClose = false;
  std::string titleUrl{};
  bool showFrameBg = false;
};

class SubAlertFrameNode : public NodeBase {
 public:
  static constexpr const char* kBackground = "#alert_bg_gradual_big.png";
  static constexpr const char* kCorner = "#public_alert_corner.png";
  static constexpr const char* kInnerPanel = "#public_alert_inner_bg.png";

  static std::shared_ptr<SubAlertFrameNode> create(SubAlertFrameParams params = {}) {
    return makeView<SubAlertFrameNode>(std::move(params));
  }
  explicit SubAlertFrameNode(SubAlertFrameParams params);
  const char* getDescription() const override { return "SubAlertFrameNode"; }
  void init() override;

  // Shows the inner panel (made on first use) or hides it.
  void showFrameBg(bool show);
  void closeOnClicked(RZButton& button);

  const std::shared_ptr<eng::Node>& getRootNode() const { return root_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }
  const std::shared_ptr<eng::Scale9Sprite>& getFrameBg() const { return frameBg_; }
  const std::shared_ptr<eng::Sprite>& getTitleImage() const { return title_; }

 private:
  SubAlertFrameParams params_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> closeButton_;
  std::shared_ptr<eng::Scale9Sprite> frameBg_;
  std::shared_ptr<eng::Sprite> title_;
};

enum class BubbleAlign { CentreLeft, CentreRight };

class BubbleNode : public NodeBase {
 public:
  static constexpr const char* kPill = "#public_red_point_bg.png";

  static std::shared_ptr<BubbleNode> create(const Value& content, BubbleAlign align = BubbleAlign::CentreLeft) {
    return makeView<BubbleNode>(content, align);
  }
  BubbleNode(const Value& content, BubbleAlign align);
  const char* getDescription() const override { return "BubbleNode"; }

  void setContent(const Value& content);
  // show ignores its argument.
  void show(const Value& ignored = Value());
  void hide();
  // A number above 99 is "99+"; anything else is shown as it is.
  static std::string getTextByContent(const Value& content);
  // The label's width plus 20 by 32; 32 by 32 without a label.
  static eng::Size getContentBgSizeByLabel(const eng::Label* label);

  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }
  const std::shared_ptr<eng::Scale9Sprite>& getPill() const { return pill_; }

 private:
  void layout();

  BubbleAlign align_ = BubbleAlign::CentreLeft;
  std::shared_ptr<eng::Label> label_;
  std::shared_ptr<eng::Scale9Sprite> pill_;
};

}  // namespace mj
