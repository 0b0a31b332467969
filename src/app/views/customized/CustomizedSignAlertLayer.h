#pragma once
// The privilege sign-in of players who start the game from the phone vendor's game centre:
//
// CustomizedSignAlertLayer (view "CustomizedSignAlertLayer", {isAuto}): the day's reward, in one
// of three states read once at creation from CustomizedManager's record (E: today's reward can
// still be taken) and whether this run was launched from the game centre (L):
//   received (E and L): "you launched from the centre", the reward, a turning light behind the
//     hopping reward cells, the confirm button;
//   not launched (E, not L): the feature's tips, "not launched today", the go-to button with its
//     hint;
//   taken (not E): the tips, "taken today, come back tomorrow", the confirm button.
// Without a record only the fixed parts show and nothing is reported. The rules button shows when
// the feature's table has a ruleTitle. Every button asks the target (the home controller) first
// and hides the dialog itself when the target has no answer; each reports its label. Neither the
// back key nor a tap outside closes it; its removal reports how long it was open ("特权").
//
// CustomizedSignHelpLayer (view "CustomizedSignHelpLayer"): the rules (ruleTitle, ruleDetail as
// rich text) on a frame of the same size; the back key and a tap outside close it.
//
// CustomizedSignItemCell (170 x 190 here): the reward's icon with its count, its name below; a
// touch opens the item card beside the icon.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;
class CustomizedSignHelpLayer;

class CustomizedSignHelpDidClickedClose {
 public:
  virtual ~CustomizedSignHelpDidClickedClose() = default;
  virtual void customizedSignHelpDidClickedClose(CustomizedSignHelpLayer& help) = 0;
};

class CustomizedSignItemCell : public RZButton {
 public:
  static constexpr eng::Size kDefaultSize{128, 150};
  static std::shared_ptr<CustomizedSignItemCell> create(eng::Size size = kDefaultSize) {
    return makeView<CustomizedSignItemCell>(size);
  }
  explicit CustomizedSignItemCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "CustomizedSignItemCell"; }
  void init() override;

  // Shows the item (a missing one, or the one shown, changes nothing); `index` from 1 staggers the
  // hop of animated cells.
  void resetData(const std::optional<ItemRecord>& item, int index, bool animate);
  const std::optional<ItemRecord>& getData() const { return data_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return nameLabel_; }

 private:
  eng::Size size_;
  std::optional<ItemRecord> data_;
  std::shared_ptr<ItemNode> itemNode_;
  std::shared_ptr<eng::Label> nameLabel_;
};

class CustomizedSignAlertLayer : public AlertLayerBase, public GridCellAtIndex, public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kFrameSize{784, 576};
  static constexpr eng::Size kCellSize{170, 190};
  static constexpr const char* kLight = "image/customized/customized_guang.png";
  static constexpr const char* kGotoHint = "进入游戏中心后，点击右下角【我】进入【我的游戏】中启动";
  static constexpr const char* kStatName = "特权";

  enum class State { kReceived, kNotLaunched, kTaken };

  static std::shared_ptr<CustomizedSignAlertLayer> create(const Value& params) {
    return makeView<CustomizedSignAlertLayer>(params);
  }
  explicit CustomizedSignAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "CustomizedSignAlertLayer"; }
  void init() override;
  void onExit() override;

  void reloadData(bool isAuto);
  void showGuan();
  void close() override;
  void ruleOnClicked(RZButton& button);
  void confirmOnClicked(RZButton& button);
  void closeOnClicked(RZButton& button);
  void gotoOnClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(CustomizedSignItemCell& cell);

  // Nothing before a record has filled the dialog.
  std::optional<State> getState() const { return state_; }
  const std::shared_ptr<eng::Label>& getUpperLine() const { return upperLine_; }
  const std::shared_ptr<eng::Label>& getAwardLine() const { return awardLine_; }
  const std::shared_ptr<RZButton>& getRuleButton() const { return ruleBtn_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirmBtn_; }
  const std::shared_ptr<RZButton>& getGotoButton() const { return gotoBtn_; }
  const std::shared_ptr<eng::Label>& getGotoHint() const { return gotoHint_; }
  const std::shared_ptr<RZButton>& getCloseButton() const;
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<eng::Node>& getLight() const { return guang_; }

 private:
  void report(const char* label);

  Value params_;
  std::optional<State> state_;
  Value items_ = Value::list();
  bool animate_ = false;
  bool showReported_ = false;
  bool durationReported_ = false;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::Label> upperLine_;
  std::shared_ptr<eng::Label> awardLine_;
  std::shared_ptr<RZButton> ruleBtn_;
  std::shared_ptr<RZButton> confirmBtn_;
  std::shared_ptr<RZButton> gotoBtn_;
  std::shared_ptr<eng::Label> gotoHint_;
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<eng::Node> guang_;
};

class CustomizedSignHelpLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static std::shared_ptr<CustomizedSignHelpLayer> create() { return makeView<CustomizedSignHelpLayer>(); }
  const char* getDescription() const override { return "CustomizedSignHelpLayer"; }
  void init() override;
  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const std::shared_ptr<eng::Label>& getTitle() const { return title_; }
  const std::shared_ptr<UiRichLabel>& getDetail() const { return detail_; }
  const std::shared_ptr<AlertFrameNode>& getFrame() const { return frame_; }

 private:
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<UiRichLabel> detail_;
};

// Registers the three views with the alert stack (start-up; tests call it directly).
void registerCustomizedViews();

}  // namespace mj
