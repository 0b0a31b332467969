#pragma once
// The reports of the in-table user interface (the convention of uikit/ViewTarget.h: one small
// interface per operation, the reporting view first, called only when the target has it).
//
// The menus and the heads report to the UI layer (GameUiLayerBase), which decides what it can
// and forwards the rest to its own target, the table root layer: the root derives from the
// reports it answers (exit, rules, trustee, settings, a head, the chat and settlement buttons,
// the recommended-discard switch). The table's dialogs (chat, settings) report to the current
// controller, which the alert stack makes their target.

#include <cstdint>

namespace mj {

class ChatAlertLayer;
class GameHeadNode;
class GameMoreMenu;
class GameSettingLayer;
class GameStartMenuNode;
class GameTableMenu;
class GameUiLayerBase;
class RZButton;
class RZSwitchButton;
struct ChatData;

// ---- the "more" strip (exit, rules, trustee, settings)
struct MoreMenuDidClickedExit {
  virtual ~MoreMenuDidClickedExit() = default;
  virtual void moreMenuDidClickedExit(GameMoreMenu& menu) = 0;
};
struct MoreMenuDidClickedQuestion {
  virtual ~MoreMenuDidClickedQuestion() = default;
  virtual void moreMenuDidClickedQuestion(GameMoreMenu& menu) = 0;
};
struct MoreMenuDidClickedHost {
  virtual ~MoreMenuDidClickedHost() = default;
  virtual void moreMenuDidClickedHost(GameMoreMenu& menu) = 0;
};
struct MoreMenuDidClickedSetting {
  virtual ~MoreMenuDidClickedSetting() = default;
  virtual void moreMenuDidClickedSetting(GameMoreMenu& menu) = 0;
};

// ---- the column of table buttons; the button carries its type (GameTableMenu::btnTypeOf)
struct TableMenuItemButtonOnClicked {
  virtual ~TableMenuItemButtonOnClicked() = default;
  virtual void tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) = 0;
};

// ---- the start menu between hands
struct StartMenuNodeDidClickedBegin {
  virtual ~StartMenuNodeDidClickedBegin() = default;
  virtual void startMenuNodeDidClickedBegin(GameStartMenuNode& menu) = 0;
};
// Both change buttons ("换   桌" and "换对手").
struct StartMenuNodeDidClickedChange {
  virtual ~StartMenuNodeDidClickedChange() = default;
  virtual void startMenuNodeDidClickedChange(GameStartMenuNode& menu) = 0;
};
// The button carries the proposed room (GameStartMenuNode::upRoomDataOf).
struct StartMenuNodeDidClickedUpRoom {
  virtual ~StartMenuNodeDidClickedUpRoom() = default;
  virtual void startMenuNodeDidClickedUpRoom(GameStartMenuNode& menu, RZButton& button) = 0;
};

// ---- a player's head (the root opens the player card)
struct HeadNodeDidClicked {
  virtual ~HeadNodeDidClicked() = default;
  virtual void headNodeDidClicked(GameHeadNode& head) = 0;
};

// ---- the UI layer to the root: the table buttons whose work is the root's
// The chat button: the root opens the chat dialog.
struct BiaoqingOnClicked {
  virtual ~BiaoqingOnClicked() = default;
  virtual void biaoqingOnClicked(GameUiLayerBase& layer) = 0;
};
// The real-time settlement button: the root opens the list of the hand's payments.
struct JiesuanOnClicked {
  virtual ~JiesuanOnClicked() = default;
  virtual void jiesuanOnClicked(GameUiLayerBase& layer) = 0;
};
// The recommended-discard button, after the UI layer flipped its selected state: the root
// turns the seat layer's recommendation on or off to match.
struct RecommendDiscardOnClicked {
  virtual ~RecommendDiscardOnClicked() = default;
  virtual void recommendDiscardOnClicked(GameTableMenu& menu, RZButton& button) = 0;
};

// ---- the table's dialogs to the current controller
// A phrase or a face chosen in the chat dialog; the controller checks the chat switch and the
// pace, sends the record through the game manager and closes the dialog.
struct ChatAlertLayerSendChatData {
  virtual ~ChatAlertLayerSendChatData() = default;
  virtual void chatAlertLayerSendChatData(ChatAlertLayer& dialog, const ChatData& chat) = 0;
};
// The recommended-discard switch of the table settings changed (already stored).
struct HandleSettingLayerRecommendDiscardChange {
  virtual ~HandleSettingLayerRecommendDiscardChange() = default;
  virtual void handleSettingLayerRecommendDiscardChange(RZSwitchButton& button) = 0;
};
// The table settings asked to close; without this report the dialog hides itself at once.
struct TableSettingClickedClose {
  virtual ~TableSettingClickedClose() = default;
  virtual void tableSettingClickedClose(GameSettingLayer& dialog) = 0;
};

}  // namespace mj
