#pragma once
// TabCellButton: the tab of the settings and rules dialogs' tab strips and columns. A button whose
// three looks each carry their own title label over their own background: normal, pressed and
// selected (the pressed and the selected look share a picture and a colour). Tabs let touches
// pass on to the scrolling list under them.
//
// Also what the two dialogs with a tab column (settings, rules) share: the column's tab look and
// grid, and the frame they open with.

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/ViewTarget.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class GridViewLayer;
class SubAlertFrameNode;

// The frame's close button moved to the dialog's root node above its panels (the panels of the
// settings and rules dialogs reach up to the frame's title bar, where the button stands).
void liftCloseButton(SubAlertFrameNode& frame, eng::Node& root, int depth = 10);

struct TabCellLook {
  eng::Size size{};
  std::string normalImage;    // "#btn_tab_2_normal.png"
  std::string selectedImage;  // "#btn_tab_2_on.png"
  std::optional<eng::Rect> capInsets{};
  std::optional<eng::Size> normalImageSize{};  // the normal picture's size when it is not the cell's
  float fontSize = 25.0f;
  eng::Color3B normalColour{89, 40, 0};
  eng::Color3B selectedColour{89, 40, 0};
  float titleX = -1.0f;  // the title's left edge; below 0: centred
};

class TabCellButton : public RZButton {
 public:
  using RZButton::RZButton;
  const char* getDescription() const override { return "TabCellButton"; }

  // A tab of class T (constructible from RZButton::Params) with that look.
  template <class T>
  static std::shared_ptr<T> createTab(const TabCellLook& look) {
    auto cell = makeView<T>(Params{false});
    cell->buildLook(look);
    return cell;
  }

  // The three labels show `text`.
  void setTitleText(const std::string& text);
  // A selected tab is drawn above the others (its picture overlaps theirs).
  void showSelected(bool selected);
  const std::shared_ptr<eng::Label>& getNormalLabel() const { return normalLabel_; }
  const std::shared_ptr<eng::Label>& getOnLabel() const { return onLabel_; }
  const std::shared_ptr<eng::Label>& getSelectedLabel() const { return selectedLabel_; }

 protected:
  void buildLook(const TabCellLook& look);

 private:
  std::shared_ptr<eng::Label> normalLabel_;
  std::shared_ptr<eng::Label> onLabel_;
  std::shared_ptr<eng::Label> selectedLabel_;
};

// The look of a tab in the settings and rules dialogs' columns.
TabCellLook columnTabLook(eng::Size size);

// The grid of a tab column: one tab a row of `cellSize`, filled from the top, 20 free on the
// right, scrolling only when the `cells` tabs do not fit.
void setUpTabColumn(GridViewLayer& grid, eng::Size cellSize, int cells);

struct TabbedDialogLook {
  eng::Size defaultSize{};  // when the parameters give no {size = {width, height}}
  const char* sheet = "";   // the dialog's own sheet, loaded after the kit's
  const char* title = "";   // the title picture
  float lowered = 0.0f;     // the root's middle below the screen's
};
struct TabbedDialog {
  std::shared_ptr<eng::Node> root{};
  std::shared_ptr<SubAlertFrameNode> frame{};
};
// The opening of a dialog with a tab column: the sheets, the dimmer, closed by the back key or a
// tap outside, the modal root centred on the screen (lowered as the look says) and the frame
// without its inner panel, its presses going to `frameTarget` and its close button lifted above
// the panels.
TabbedDialog openTabbedDialog(AlertLayerBase& dialog, const std::shared_ptr<ViewTarget>& frameTarget,
                              const Value& params, const TabbedDialogLook& look);

}  // namespace mj
