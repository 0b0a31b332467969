#pragma once
// The in-game hint toasts, the view side of the hint manager (GameToastManager): which hint fits
// which moment, how often and in which order of priority is the manager's; these two views turn
// table events into hint event ids and show what the manager accepts.
//
// GameToastEventNode listens to seven table events on the bus (lack chosen, deal finished,
// action applied, ting choice entered and left, a tile selected for 1 s, a tile tapped), turns
// each into a hint event id (1 after an action, 2 entering ting, 3 leaving it, 4 a long
// selection, 5 a tap) and, unless there is no running table, the game has no hints or the player
// is on trusteeship: first asks whether the shown hint's hide event has come and its conditions
// hold (then the toast node gets the hide), then whether this event shows a hint that the
// manager accepts (then the toast node shows it, minimised when the manager says so). It passes
// the player's minimise and expand choices back to the manager.
//
// GameToastNode shows one hint at a time at the lower left of the table: expanded (a speech
// bubble with the text and a close button) or minimised (a small bubble "提示"). A hint ends
// after its maximum show time; a hide event ends it once its minimum show time has passed (or
// the minimum counted again from the hide, when it came earlier; elapsed time in whole seconds
// of the server-synchronised clock); the player's own making of the move a hint offers (a chow
// after the chow hint) ends it at once. Expanding and shrinking take 11 steps of 0.01 s on the
// panel and never move the hint's scheduled end, which is an action of the node itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/configs/fromExcel/GameToastTables.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace eng {
class Scale9Sprite;
class Label;
}  // namespace eng

namespace mj {

class GameManagerBase;
class GameToastNode;
class RZButton;
class UiRichLabel;

// ---- the toast node's reports to its delegate
struct ToastEventDone {
  virtual ~ToastEventDone() = default;
  virtual void toastEventDone(const excel::HintRow& hint) = 0;
};
struct CountToastMinTimes {
  virtual ~CountToastMinTimes() = default;
  virtual void countToastMinTimes() = 0;
};
struct SaveToastStatus {
  virtual ~SaveToastStatus() = default;
  virtual void saveToastStatus(bool isMin) = 0;
};

class GameToastNode : public NodeBase {
 public:
  static constexpr eng::Size kMinSize{88.0f, 96.0f};
  // The open bubble is at least this high and grows with its text's lines.
  static constexpr float kMaxHeight = 130.0f;
  static constexpr float kTextPadding = 30.0f;
  // Narrow enough for the open bubble to fit between the screen's left edge and the left seat's
  // second column of discards, so the text runs in more lines.
  static constexpr float kTextWidth = 220.0f;
  static constexpr float kCloseRoom = 64.0f;  // the close button's strip at the open bubble's right
  static constexpr eng::Color3B kTextColour{89, 40, 0};
  static constexpr double kStepSeconds = 0.01;
  static constexpr int kCloseTag = 2;
  static constexpr const char* kSheet = "texture/tableui_public.plist";
  static constexpr const char* kBubbleFrame = "#public_qipao_bg_09.png";
  static constexpr const char* kCloseFrame = "#btn_close_2.png";
  static constexpr const char* kTipText = "提示";

  static std::shared_ptr<GameToastNode> create() { return makeView<GameToastNode>(); }
  const char* getDescription() const override { return "GameToastNode"; }
  void init() override;

  // Shows a hint (minimised when needMin).
  void update(const excel::HintRow& hint, bool needMin);
  // The hide event of `hint`; nothing unless it is the hint shown.
  void updateHideEvent(const excel::HintRow& hint);
  // Ends the hint shown: hidden, back to the minimum size, the delegate told.
  void toastEventDone(const excel::HintRow& hint);
  // Ends the hint shown at once, its scheduled end dropped; nothing when none is shown.
  void endNow();
  void updateToastLabel(const std::string& text);
  void doScaleMaxAmin();
  // `counted`: the shrink is the player's (the close button), and so counts towards starting
  // later hints minimised; a shrink the table asks for does not.
  void doScaleMinAmin(bool counted = true);
  // The open bubble is on the screen (expanding, expanded or shrinking).
  bool isPanelShown() const;
  eng::Size getMinSize() const { return kMinSize; }
  eng::Size getMaxSize() const;
  void closeOnClicked();
  void tipNodeOnClicked();

  const std::shared_ptr<RZButton>& getTipNode() const { return tipNode_; }
  const std::shared_ptr<eng::Scale9Sprite>& getToastPanel() const { return tostNode_; }
  const std::shared_ptr<UiRichLabel>& getToastLabel() const { return toastLabel_; }
  const std::shared_ptr<eng::Label>& getTipLabel() const { return tipLabel_; }
  const std::shared_ptr<RZButton>& getCloseBtn() const { return closeBtn_; }
  const std::optional<excel::HintRow>& getToastConfig() const { return toastConfig_; }
  std::int64_t getStartTime() const { return startTime_; }

 private:
  void setPanelSize(eng::Size size);
  void scheduleEnd(double seconds);

  std::shared_ptr<RZButton> tipNode_;
  std::shared_ptr<eng::Scale9Sprite> tostNode_;
  std::shared_ptr<eng::Label> tipLabel_;
  std::shared_ptr<UiRichLabel> toastLabel_;
  std::shared_ptr<RZButton> closeBtn_;
  std::optional<excel::HintRow> toastConfig_;
  std::int64_t startTime_ = 0;
};

class GameToastEventNode : public NodeBase,
                           public MsgListener,
                           public ToastEventDone,
                           public CountToastMinTimes,
                           public SaveToastStatus {
 public:
  static constexpr int kToastNodeTag = 1001;
  // Where the hint's bubble stands: its lower left corner at the left end, its right edge left of
  // the left seat's second column of discards (the first, nearest the centre, starts at 372; the
  // second at 347, filled from the eighth discard) and so left of the own discards
  // (from 421) and the centre panel (469 to 669), its bottom just above the own head's bonus
  // badge, its top below the left head (from 492). Further right, the open bubble lies on the
  // discards the left player has made; lower, on the own head.
  static constexpr float kToastNodeRight = 344.0f;
  static constexpr float kToastNodeBottom = 240.0f;
  // The gap between a shown claim row and the hint raised above it.
  static constexpr float kRowGap = 6.0f;

  // The hint event ids.
  static constexpr std::int64_t kAfterAction = 1;
  static constexpr std::int64_t kEnterTing = 2;
  static constexpr std::int64_t kExitTing = 3;
  static constexpr std::int64_t kSelectLongTime = 4;
  static constexpr std::int64_t kClickCard = 5;

  // `gameManager`: the table's game manager, whose running table the hints read.
  static std::shared_ptr<GameToastEventNode> create(GameManagerBase* gameManager) {
    return makeView<GameToastEventNode>(gameManager);
  }
  explicit GameToastEventNode(GameManagerBase* gameManager) : gameManager_(gameManager) {}
  const char* getDescription() const override { return "GameToastEventNode"; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The common path of every table event. `actionData` defaults to the table's last action.
  void doToastEvent(std::int64_t eventId, SeatActionData::Ptr actionData = nullptr);
  std::shared_ptr<GameToastNode> getGameToastNode();
  // The claim row the player is offered (world space), or none: while a row stands where the
  // hint would open, the hint stands above it, so it never covers a button the player is timed on.
  void keepClearOf(std::optional<eng::Rect> claimRow);
  // The same for the meld choice that replaces the claim row when several melds are possible:
  // its leftmost choices stand where the hint opens.
  void keepClearOfMeldChoice(std::optional<eng::Rect> choices);
  virtual std::shared_ptr<GameToastNode> newGameToastNode();
  SeatData::Ptr getSeatData() const;

  void handleOnLack(const Value& msg);
  void handleDidDealFinished(const Value& msg);
  void handleOnLastAction(const Value& msg);

  void toastEventDone(const excel::HintRow& hint) override;
  void countToastMinTimes() override;
  void saveToastStatus(bool isMin) override;

 private:
  void placeToastNode();
  // The left player's tiles that show their faces (the sets he claimed, the tiles he won with,
  // his hand laid open at the end), in this node's space. They lie beside the hint's corner.
  std::vector<eng::Rect> leftOpenTiles();
  // While the open bubble would lie on one of them, it folds to its small tip once per hint;
  // the player may open it again and read it.
  void foldOffLeftTiles();

  GameManagerBase* gameManager_ = nullptr;
  std::shared_ptr<GameToastNode> toastNode_;
  std::optional<eng::Rect> claimRow_;
  std::optional<eng::Rect> meldChoice_;
  std::weak_ptr<eng::Node> leftSeat_;
  // The hint folded aside for the left player's tiles, by its id.
  std::optional<std::int64_t> foldedHint_;
};

}  // namespace mj
