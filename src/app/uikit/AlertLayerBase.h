#pragma once
// The base of every modal dialog (AlertLayerBase) and its dimmer (BlockLayer).
//
// A dialog is a screen-sized layer with an id, a dimmer behind its content, a root node that
// holds the content (the show and hide animations scale it), and the rules for showing,
// hiding and closing. The alert stack pushes dialogs, makes the scene controller their target
// and itself their alert target, and is told (didCloseAlertLayer) when one begins to hide.
//
// show (animated, delay): the root node scales in from 0 over 0.2 s after the delay and the
// dimmer fades to opacity 204 over 0.2 s; an animated show also refuses the back key and
// outside taps for those 0.2 s. hide (animated): tells the alert target first, then scales the
// root away and fades the dimmer out over 0.1 s (at once when not animated), and the dialog
// removes itself 0.1 s (0.01 s) later. The back key closes an open dialog that allows it; a
// tap on the dimmer closes one that allows outside closing. close() hides with animation;
// subclasses ask their target first.
//
// The block layer covers the screen beneath the dialog's content and claims every touch that
// nothing above it claims, so nothing behind an open dialog can be touched. It reports taps,
// long presses (0.6 s, when switched on) and touch ends to its target; with let-through set a
// tap is reported as the touch begins and the touch goes on to what lies below.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/uikit/NodeBase.h"

namespace eng {
class LayerColor;
}

namespace mj {

class AlertLayerBase;
class BlockLayer;

// Black at 70 % (178.5 of 255, kept as 178).
inline constexpr eng::Color4B kAlertBgColor4B{0, 0, 0, 178};
inline constexpr std::uint8_t kShownDimmerOpacity = 204;

// Reports of the block layer to its target.
class BlockLayerDidClicked {
 public:
  virtual ~BlockLayerDidClicked() = default;
  virtual void blockLayerDidClicked(BlockLayer& layer) = 0;
};
class BlockLayerDidLongClicked {
 public:
  virtual ~BlockLayerDidLongClicked() = default;
  virtual void blockLayerDidLongClicked(BlockLayer& layer) = 0;
};
class BlockLayerTouchEnd {
 public:
  virtual ~BlockLayerTouchEnd() = default;
  virtual void blockLayerTouchEnd(BlockLayer& layer) = 0;
};

// What the alert stack (a dialog's alert target) is told when a dialog begins to hide.
class DidCloseAlertLayer {
 public:
  virtual ~DidCloseAlertLayer() = default;
  virtual void didCloseAlertLayer(AlertLayerBase& alert) = 0;
};

class BlockLayer : public LayerBase {
 public:
  static constexpr double kTickSeconds = 0.2;
  static constexpr int kLongPressTicks = 3;

  static std::shared_ptr<BlockLayer> create() { return makeView<BlockLayer>(); }
  const char* getDescription() const override { return "BlockLayer"; }
  // Installs the touch handling.
  void init() override;

  // The first call adds the colour layer beneath everything in the block layer; later calls do
  // nothing. Gives the layer back for chaining.
  BlockLayer& color(eng::Color4B colour);
  // Fades the colour layer in to `opacity` over `duration` after `delay` (at once when the
  // duration is 0); the layer counts as showing for the duration from this call.
  BlockLayer& show(double duration, std::uint8_t opacity, double delay = 0.0);
  BlockLayer& hide(double duration);
  // One 0.2-second step of the press timer.
  void tick();

  const std::shared_ptr<eng::LayerColor>& getColorLayer() const { return colorLayer_; }
  void setColorLayer(std::shared_ptr<eng::LayerColor> layer) { colorLayer_ = std::move(layer); }
  bool getShowing() const { return showing_; }
  void setShowing(bool showing) { showing_ = showing; }
  int getTickTimes() const { return tickTimes_; }
  void setTickTimes(int ticks) { tickTimes_ = ticks; }
  bool getIsLongClick() const { return isLongClick_; }
  void setIsLongClick(bool on) { isLongClick_ = on; }
  bool getIsCanLongClick() const { return isCanLongClick_; }
  void setIsCanLongClick(bool on) { isCanLongClick_ = on; }
  // Let-through: a tap is reported as the touch begins and the touch is not claimed.
  std::optional<bool> getIsTouchFalse() const { return letThrough_; }
  void setIsTouchFalse(std::optional<bool> on) { letThrough_ = on; }

 private:
  bool touchBegan();
  void touchEnded();
  void stopTimer();

  std::shared_ptr<eng::LayerColor> colorLayer_;
  bool showing_ = false;
  int tickTimes_ = 0;
  bool isLongClick_ = false;
  bool isCanLongClick_ = false;
  std::optional<bool> letThrough_;
};

class AlertLayerBase : public LayerBase,
                       public BlockLayerDidClicked,
                       public BlockLayerDidLongClicked,
                       public BlockLayerTouchEnd {
 public:
  static constexpr double kShowSeconds = 0.2;
  static constexpr double kHideSeconds = 0.1;

  // Back-key closing on, the creation time stamped; nothing shown, no dimmer added.
  AlertLayerBase();
  const char* getDescription() const override { return "AlertLayerBase"; }

  std::optional<std::int64_t> getId() const { return id_; }
  void setId(std::optional<std::int64_t> id) { id_ = id; }
  std::shared_ptr<ViewTarget> getAlertTarget() const { return alertTarget_.lock(); }
  void setAlertTarget(const std::shared_ptr<ViewTarget>& target) { alertTarget_ = target; }
  const std::shared_ptr<BlockLayer>& getBlockLayer() const { return blockLayer_; }
  void setBlockLayer(std::shared_ptr<BlockLayer> layer) { blockLayer_ = std::move(layer); }
  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }
  void setRootNode(std::shared_ptr<eng::Node> node) { rootNode_ = std::move(node); }
  bool getEnableBackKeyToClose() const { return enableBack_; }
  void setEnableBackKeyToClose(bool on) { enableBack_ = on; }
  bool getEnableOutside() const { return enableOutside_; }
  void setEnableOutside(bool on) { enableOutside_ = on; }
  bool getShowing() const { return showing_; }
  void setShowing(bool on) { showing_ = on; }
  bool getHiding() const { return hiding_; }
  void setHiding(bool on) { hiding_ = on; }
  // The device clock (whole seconds) when the dialog was built.
  std::int64_t getCreateTime() const { return createTime_; }

  // Adds the dimmer beneath the content (depth 0), with this dialog as its target.
  void addBlockLayer(eng::Color4B colour = kAlertBgColor4B, std::optional<bool> letThrough = std::nullopt);
  void setCanBlockLayerLongClick(bool on);

  void show(bool animated, double delay = 0.0);
  void hide(bool animated);
  // Hides with animation; subclasses ask their target first.
  virtual void close();
  // Whether the dialog took the back key.
  bool backKeyOnClicked();

  // The content's own show and hide movements (a dialog may replace the scaling).
  virtual void rootNodeShow(double duration, double delay = 0.0);
  virtual void rootNodeHide(double duration);

  // From the block layer: an outside tap closes the dialog when allowed; the other two do
  // nothing in the base.
  void blockLayerDidClicked(BlockLayer& layer) override;
  void blockLayerDidLongClicked(BlockLayer&) override {}
  void blockLayerTouchEnd(BlockLayer&) override {}

 private:
  std::optional<std::int64_t> id_;
  std::weak_ptr<ViewTarget> alertTarget_;
  std::shared_ptr<BlockLayer> blockLayer_;
  std::shared_ptr<eng::Node> rootNode_;
  bool enableBack_ = true;
  bool enableOutside_ = false;
  bool showing_ = false;
  bool hiding_ = false;
  std::int64_t createTime_ = 0;
};

}  // namespace mj
