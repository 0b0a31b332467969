#pragma once
// GameMoreMenu: the "more" (plus) button at the top right of the table. A tap slides out, to
// its left, a strip of four buttons: exit, rules, trustee (the computer plays for the player)
// and settings. Each of the four closes the strip first, then reports to the target (the UI
// layer, GameUiReports.h) when the target has that report.
//
// The strip: a clipping window of 375 x 65 whose right-centre is the menu's origin; inside it
// the panel lies at x 375 (out of sight) when closed and at x 32 when open. Opening slides it in
// over 0.3 s and turns the plus button to 180 degrees; closing hides the panel at once (the slide
// back is never seen) and turns the plus back.
//
// Outside touches: once on screen the menu claims touches that begin inside the open window
// (so a tap on the strip's background keeps it open) and closes the strip, without claiming,
// when a touch begins outside it (the touch goes on to the table below).

#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class ClippingRectangleNode;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class RZButton;

class GameMoreMenu : public NodeBase {
 public:
  static constexpr float kButtonWidth = 70.0f;
  static constexpr float kMenuWidth = 375.0f;
  static constexpr float kMenuHeight = 65.0f;
  static constexpr float kOpenX = 32.0f;
  static constexpr float kClosedX = 375.0f;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr const char* kPlusFrame = "#table_public_menu_more.png";
  static constexpr const char* kPanelFrame = "#alert_bg_gradual_40.png";
  static constexpr const char* kQuitFrame = "#table_public_more_menu_quit.png";
  static constexpr const char* kRulesFrame = "#table_public_more_menu_guize.png";
  static constexpr const char* kHostFrame = "#table_public_more_menu_host_normal.png";
  static constexpr const char* kHostDisabledFrame = "#table_public_more_menu_host_disable.png";
  static constexpr const char* kSettingFrame = "#table_public_more_menu_set.png";

  static std::shared_ptr<GameMoreMenu> create() { return makeView<GameMoreMenu>(); }
  const char* getDescription() const override { return "GameMoreMenu"; }
  void init() override;

  void rootOnClicked();
  void showMenu();
  void hideMenu();
  void exitOnClicked();
  void questionOnClicked();
  void hostOnClicked();
  void settingOnClicked();
  void enabledTuoguan(bool enabled);

  bool getIsShow() const { return isShow_; }
  const std::shared_ptr<RZButton>& getJiahaoBtn() const { return jiahaoBtn_; }
  const std::shared_ptr<eng::ClippingRectangleNode>& getClippingNode() const { return clippingNode_; }
  const std::shared_ptr<eng::Scale9Sprite>& getMenuBg() const { return menuBg_; }
  const std::shared_ptr<RZButton>& getExitBtn() const { return exitBtn_; }
  const std::shared_ptr<RZButton>& getQuestionBtn() const { return questionBtn_; }
  const std::shared_ptr<RZButton>& getTuoguanBtn() const { return tuoguanBtn_; }
  const std::shared_ptr<RZButton>& getSettingBtn() const { return settingBtn_; }

  void onEnterTransitionFinish() override;

 private:
  bool isShow_ = false;
  bool listening_ = false;
  std::shared_ptr<RZButton> jiahaoBtn_;
  std::shared_ptr<eng::ClippingRectangleNode> clippingNode_;
  std::shared_ptr<eng::Scale9Sprite> menuBg_;
  std::shared_ptr<RZButton> exitBtn_;
  std::shared_ptr<RZButton> questionBtn_;
  std::shared_ptr<RZButton> tuoguanBtn_;
  std::shared_ptr<RZButton> settingBtn_;
};

}  // namespace mj
