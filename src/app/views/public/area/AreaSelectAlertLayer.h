#pragma once
// AreaSelectAlertLayer: the full-screen dialog around the area picker (AreaSelectNode), opened by
// the alert stack's showAreaSelectAlertLayer with the callback that receives the three names.
// The dimmer covers the screen; a tap outside the panel does not close it, the back key does
// (with the animation, no callback). A completed choice calls the callback with the names and
// hides the dialog at once; the picker's cancel hides it at once without a callback.
//
// Parameters {areas} (optional): the area table; without it the user manager's.

#include <memory>

#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/views/public/area/AreaSelectNode.h"

namespace mj {

class AreaSelectAlertLayer : public AlertLayerBase,
                             public AreaCallbackHolder,
                             public AreaChangeCallback,
                             public AreaSelectClose {
 public:
  static std::shared_ptr<AreaSelectAlertLayer> create(const Value& params = Value()) {
    return makeView<AreaSelectAlertLayer>(params);
  }
  explicit AreaSelectAlertLayer(const Value& params);
  const char* getDescription() const override { return "AreaSelectAlertLayer"; }
  void init() override;

  void setCallback(AlertRootLayer::AreaCallback callback) override { callback_ = std::move(callback); }
  void areaChangeCallback(AreaSelectNode& picker, const std::vector<std::string>& names) override;
  void closeOnClicked(AreaSelectNode& picker, const std::vector<std::string>& names) override;

  const std::shared_ptr<AreaSelectNode>& getPicker() const { return picker_; }

 private:
  Value areas_;
  AlertRootLayer::AreaCallback callback_;
  std::shared_ptr<AreaSelectNode> picker_;
};

}  // namespace mj
