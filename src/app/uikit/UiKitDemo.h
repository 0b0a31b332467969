#pragma once
// A demonstration screen of the kit: styled buttons and a switch, a config-built dialog, a
// rich-text title, a toast, a grid of button cells, badges and progress bars. Tests draw it;
// the client may show it as a demo scene.

#include <memory>

#include "app/uikit/NodeBase.h"

namespace mj {

class GridViewLayer;
class NormalAlertLayer;
class RZButton;
class ToastNode;
class UiRichLabel;

class UiKitDemoLayer : public LayerBase {
 public:
  static std::shared_ptr<UiKitDemoLayer> create() { return makeView<UiKitDemoLayer>(); }
  const char* getDescription() const override { return "UiKitDemoLayer"; }
  // Loads the kit's atlas and builds the screen.
  void init() override;

  const std::shared_ptr<RZButton>& getGreenButton() const { return green_; }
  const std::shared_ptr<RZButton>& getDisabledButton() const { return disabled_; }
  const std::shared_ptr<NormalAlertLayer>& getDialog() const { return dialog_; }
  const std::shared_ptr<UiRichLabel>& getTitle() const { return title_; }
  const std::shared_ptr<ToastNode>& getToast() const { return toast_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<eng::Node>& getBadge() const { return badge_; }

 private:
  std::shared_ptr<RZButton> green_;
  std::shared_ptr<RZButton> disabled_;
  std::shared_ptr<NormalAlertLayer> dialog_;
  std::shared_ptr<UiRichLabel> title_;
  std::shared_ptr<ToastNode> toast_;
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<eng::Node> badge_;
};

}  // namespace mj
