#pragma once
// The start menu between hands: a row of large buttons at the bottom centre of the table,
// "开   始" (begin), "换   桌" (change table), "换对手" (change opponent) and "升场挑战" (move up).
// The owner (the UI layer) picks one of the layouts on every reload, or hides the row; each
// button reports to the target (GameUiReports.h). Both change buttons make the same report; the
// move-up button carries the room it proposes (upRoomDataOf), set when a layout shows it.
//
// Layouts (x from the menu's origin, y 0; every layout but hideItem makes the menu visible):
//   showAllItem(room)        move up -195, change table 0, begin 195
//   showAllItem()            change table -150, begin 150
//   showOnlyStartItem(room)  move up -150, begin 150
//   showOnlyStartItem()      begin 0
//   showOnlyChangeItem()     change opponent at 0, shown 2 s later; while that layout stands
//                            it is kept as it is, so the reloads of a hand going on without
//                            the player do not restart the wait
//   hideItem()               the whole menu hidden; the buttons keep their states
//
// The clicked lock (`didClicked_`) belongs to the owner: the menu never reads it.
//
// GameOnlineStartMenuNode is the online table's menu and changes nothing.
// GameSingleStartMenuNode is the offline table's: its all-items layout is the start-only layout
// without a move-up offer (an offline table has no one to change tables with).

#include <memory>

#include "app/models/room/RoomData.h"
#include "app/uikit/NodeBase.h"

namespace mj {

class RZButton;

class GameStartMenuNode : public NodeBase {
 public:
  static constexpr const char* kBeginTitle = "开   始";
  static constexpr const char* kChangeTitle = "换   桌";
  static constexpr const char* kChange2Title = "换对手";
  static constexpr const char* kUpRoomTitle = "升场挑战";
  static constexpr double kChangeItemDelay = 2.0;

  template <class T = GameStartMenuNode>
  static std::shared_ptr<T> create() {
    return makeView<T>();
  }
  const char* getDescription() const override { return "GameStartMenuNode"; }
  void init() override;

  // The room a move-up button proposes (none on other buttons).
  static RoomDataPtr upRoomDataOf(const RZButton& button);
  static void setUpRoomData(RZButton& button, RoomDataPtr room);

  virtual void showAllItem(const RoomDataPtr& upRoomData = nullptr);
  void showOnlyStartItem(const RoomDataPtr& upRoomData = nullptr);
  void showOnlyChangeItem();
  void hideItem();

  void beginOnClicked();
  void changeOnClicked();
  void upRoomOnClicked(RZButton& button);

  const std::shared_ptr<RZButton>& getBeginBtn() const { return beginBtn_; }
  void setBeginBtn(std::shared_ptr<RZButton> b) { beginBtn_ = std::move(b); }
  const std::shared_ptr<RZButton>& getChangeBtn() const { return changeBtn_; }
  void setChangeBtn(std::shared_ptr<RZButton> b) { changeBtn_ = std::move(b); }
  const std::shared_ptr<RZButton>& getChangeBtn2() const { return changeBtn2_; }
  void setChangeBtn2(std::shared_ptr<RZButton> b) { changeBtn2_ = std::move(b); }
  const std::shared_ptr<RZButton>& getUpRoomBtn() const { return upRoomBtn_; }
  void setUpRoomBtn(std::shared_ptr<RZButton> b) { upRoomBtn_ = std::move(b); }

  // The owner's clicked lock.
  bool didClicked_ = false;

 protected:
  // Hides every button (and any pending delayed show) before a layout places its own.
  void resetButtons();

 private:
  std::shared_ptr<RZButton> beginBtn_;
  std::shared_ptr<RZButton> changeBtn_;
  std::shared_ptr<RZButton> changeBtn2_;
  std::shared_ptr<RZButton> upRoomBtn_;
  // The change-opponent layout stands (its button shown or waiting to show).
  bool changeOnlyShown_ = false;
};

class GameOnlineStartMenuNode : public GameStartMenuNode {
 public:
  const char* getDescription() const override { return "GameOnlineStartMenuNode"; }
};

class GameSingleStartMenuNode : public GameStartMenuNode {
 public:
  const char* getDescription() const override { return "GameSingleStartMenuNode"; }
  // The begin button alone at the centre, whatever it is given.
  void showAllItem(const RoomDataPtr& upRoomData = nullptr) override;
};

}  // namespace mj
