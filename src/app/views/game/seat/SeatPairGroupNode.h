#pragma once
// SeatPairGroupNode: the meld choice. When more than one meld is possible (several chows on a
// discard, several gangs on the own turn) it lists them, each as a choice of 255 x 105 points
// with its action button and its tiles drawn as an own meld at half size, with a back button at
// the right end; the choices run leftwards from it, 240 points apart, the highest
// representative tile next to the back button. For the ting declaration it shows only the back
// button while the player picks the tile to discard.
//
// It stands at the right edge of the screen (65 points further in on screens wider than 2:1),
// 130 points below the middle of the design area, scaled by the design width over 1136; a
// width kept free at the right (setRightKeepFree: the right-hand seat's head, hand and melds at
// a table that has one) moves it that much further in. The
// list is built 0.01 s after showGroup: a hidden panel becomes visible only then, and a panel
// already shown offers only its back button during that moment. A click on a meld (its action
// button or its tiles) hides the panel, then calls onSelect with the meld; the back button
// hides it, then calls onBack. The panel sends nothing itself. A meld the rules mark with a flag
// picture (flagOf gives its frame; GuiYang marks whether a gang scores) shows it at the choice's
// top right.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace mj {

class SeatPairGroupNode : public NodeBase {
 public:
  using OnSelect = std::function<void(const PairData& pair)>;
  using OnBack = std::function<void()>;
  // The flag picture of a meld; empty for none.
  using FlagOf = std::function<std::string(const PairData& pair)>;
  static constexpr eng::Size kChoiceSize{255, 105};
  static constexpr float kChoicePitch = 240.0f;
  static constexpr double kBuildDelay = 0.01;

  static std::shared_ptr<SeatPairGroupNode> create() { return makeView<SeatPairGroupNode>(); }
  const char* getDescription() const override { return "SeatPairGroupNode"; }
  void init() override;

  void showGroup(std::vector<PairData> pairs, OnSelect onSelect, OnBack onBack, FlagOf flagOf = nullptr);
  void hideGroup();
  bool isShown() const { return shown_; }

  // Told where the shown list stands (world space: from the leftmost choice to the back button's
  // end) once it is built, and none when the panel hides, so what floats over the table (the
  // hint bubble) keeps off the choices.
  using ListListener = std::function<void(std::optional<eng::Rect>)>;
  void setListListener(ListListener listener) { listListener_ = std::move(listener); }
  // Where the shown list stands (world space), or none while the panel is hidden or not built.
  std::optional<eng::Rect> getListRect() const;

  // The width at the screen's right edge the panel keeps free: its right end stands that much
  // further in.
  void setRightKeepFree(float width);
  float getRightKeepFree() const { return rightKeepFree_; }

  const std::shared_ptr<RZButton>& getBackButton() const { return backButton_; }
  // The choices shown now, right to left (the first stands next to the back button).
  const std::vector<std::shared_ptr<eng::Node>>& getChoiceNodes() const { return choices_; }
  // The meld of a choice node, when it is one.
  static std::optional<PairData> pairOf(const eng::Node& choice);

 private:
  void setGroup();
  std::shared_ptr<eng::Node> newChoice(const PairData& pair);
  void select(const PairData& pair);
  void back();
  // The right end's place: the screen's right edge less the wide screens' inset and the width
  // kept free.
  float rightEndX() const;

  bool shown_ = false;
  float rightKeepFree_ = 0.0f;
  std::vector<PairData> pairs_;
  OnSelect onSelect_;
  OnBack onBack_;
  FlagOf flagOf_;
  ListListener listListener_;
  std::shared_ptr<eng::Node> list_;
  std::shared_ptr<RZButton> backButton_;
  std::vector<std::shared_ptr<eng::Node>> choices_;
  eng::ActionPtr pendingBuild_;
};

}  // namespace mj
