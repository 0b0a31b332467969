#pragma once
// SeatActionMenuNode: the row of big buttons with which the player claims a discard or acts on
// his own draw (chow, peng, gang, ting, double, win, pass). It stands with its bottom-right
// corner at the right edge of the screen, 120 points above the table's bottom; its container
// starts off screen to the right and slides left to show the buttons.
//
// show(actions) lays out one button per code in the order given (140 x 140 points each, the
// first at x 10, each next one 120 points further: neighbours overlap by 20), stops the running
// slide and moves the container to -(width + extra) in width x 0.1 / 200 s (extra 65 on
// screens wider than 2:1, plus what brings the last button's overhang and a small gap inside the
// screen, plus the right keep-free strip); the buttons stay disabled until the move ends, when
// the delegate hears actionMenuNodeDidShowDone. A show of the codes the row already offers while
// it is shown leaves it as it stands (sliding on, or standing with its buttons live). hide()
// fades the container out in 0.1 s and puts it back off screen, opaque, for the next show. While
// visible the container takes every touch that starts inside it, so a tap on the menu never
// reaches the tiles below.
//
// A click tells the delegate actionMenuNodeDidSelectedAction(menu, code). The row listener hears
// where a shown row comes to rest (world space) and, when it hides, nothing: views that would
// stand over the row (the table's hint bubble) keep clear of it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/configs/MjActionConfig.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace mj {

class SeatActionMenuNode;

struct ActionMenuNodeDidSelectedAction {
  virtual ~ActionMenuNodeDidSelectedAction() = default;
  virtual void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, MjAction action) = 0;
};
struct ActionMenuNodeDidShowDone {
  virtual ~ActionMenuNodeDidShowDone() = default;
  virtual void actionMenuNodeDidShowDone(SeatActionMenuNode& menu) = 0;
};

class SeatActionMenuNode : public NodeBase {
 public:
  static constexpr float kMenuHeight = 120.0f;
  static constexpr float kButtonSize = 140.0f;
  static constexpr float kOverlap = 20.0f;
  static constexpr float kFirstX = 10.0f;
  static constexpr float kWideScreenExtra = 65.0f;
  // The gap between the last button and the screen's (or the kept strip's) edge.
  static constexpr float kEdgeGap = 6.0f;

  static std::shared_ptr<SeatActionMenuNode> create(std::optional<int> gameType) {
    return makeView<SeatActionMenuNode>(gameType);
  }
  explicit SeatActionMenuNode(std::optional<int> gameType) : gameType_(gameType) {}
  const char* getDescription() const override { return "SeatActionMenuNode"; }
  void init() override;

  void show(const std::vector<MjAction>& actions);
  void hide();
  // The first button of that code, or nothing.
  std::shared_ptr<RZButton> getActionButtonByActionId(MjAction action) const;
  // The code a button stands for.
  static std::optional<MjAction> actionOf(const RZButton& button);

  const std::optional<int>& getGameType() const { return gameType_; }
  void setGameType(std::optional<int> type) { gameType_ = type; }
  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }
  void setRootNode(std::shared_ptr<eng::Node> node) { rootNode_ = std::move(node); }
  bool getIsShowing() const { return isShowing_; }
  void setIsShowing(bool on) { isShowing_ = on; }
  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }
  // The width at the screen's right edge the row stops short of (the right-hand seat's head
  // and melds stand there); 0 at a table without a right-hand player.
  using RowListener = std::function<void(std::optional<eng::Rect>)>;
  void setRowListener(RowListener listener) { rowListener_ = std::move(listener); }
  // A further listener, heard after the one above (the seat's own lists keep clear of the row).
  void addRowListener(RowListener listener) { moreRowListeners_.push_back(std::move(listener)); }
  float getRightKeepFree() const { return rightKeepFree_; }
  void setRightKeepFree(float width) { rightKeepFree_ = width; }

 private:
  std::shared_ptr<RZButton> addActionItem(MjAction action);
  void actionOnClicked(RZButton& button);

  std::optional<int> gameType_;
  std::shared_ptr<eng::Node> rootNode_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
  // The codes the standing row was laid out for, and where it comes to rest (world space).
  std::vector<MjAction> shownActions_;
  std::optional<eng::Rect> restingRow_;
  bool isShowing_ = false;
  float rightKeepFree_ = 0.0f;
  RowListener rowListener_;
  std::vector<RowListener> moreRowListeners_;
  void tellRow(std::optional<eng::Rect> row) const;
};

}  // namespace mj
