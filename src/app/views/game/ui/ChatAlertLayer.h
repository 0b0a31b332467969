#pragma once
// ChatAlertLayer: the table's chat dialog. Two tabs on its left ("聊天" and "表情") switch
// between a scrolling list of the twelve quick phrases and a scrolling grid of the fourteen
// faces; the tab last chosen is remembered in the player store (kChatTabId) and opens first next
// time. A tap on an entry builds a chat record (kChat with the phrase's id and text, or kFace
// with the face's id) and hands it to the dialog's target (ChatAlertLayerSendChatData, the
// current controller, which checks the chat switch and the pace, sends it and closes the
// dialog); a target without that report makes the tap simply close the dialog. Entries do not
// swallow touches, so a drag over them scrolls the list (and a drag of more than 22 points sends
// nothing).
//
// The root layer sets `uid` to the player's own uid before pushing it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/RobotTables.h"
#include "app/uikit/AlertLayerBase.h"

namespace eng {
class ScrollView;
}

namespace mj {

class RZButton;

class ChatAlertLayer : public AlertLayerBase {
 public:
  static constexpr eng::Size kSize{635.0f, 424.0f};
  // The lists stand right of the tabs and below the close button.
  static constexpr eng::Size kPanelSize{550.0f, 370.0f};
  static constexpr float kTabLeft = 6.0f;
  static constexpr float kPhraseHeight = 48.0f;
  static constexpr float kFaceRowHeight = 124.5f;
  static constexpr const char* kFaceSheet = "texture/chat_face.plist";
  static constexpr const char* kSheet = "texture/tableui_public.plist";

  static std::shared_ptr<ChatAlertLayer> create() { return makeView<ChatAlertLayer>(); }
  const char* getDescription() const override { return "ChatAlertLayer"; }
  void init() override;

  std::optional<std::int64_t> uid;

  void commonOnClicked();
  void faceOnClicked();
  void showCommon();
  void showFace();
  void commonCellOnClicked(RZButton& button);
  void faceCellOnClicked(RZButton& button);
  // Hands the record to the target, or closes the dialog when the target cannot send.
  void sendMsg(std::int64_t type, std::int64_t tagId, const std::optional<std::string>& content);
  void closeOnClicked();

  std::shared_ptr<RZButton> createTabButton(const std::string& title, eng::Size size);
  std::shared_ptr<eng::ScrollView> createCommonPanel();
  std::shared_ptr<eng::ScrollView> createFacePanel();
  std::shared_ptr<eng::Node> getCommonCell(int index, const std::string& text, float width, float height);
  std::shared_ptr<eng::Node> getFaceCell(const std::string& frameName, float width, float height);

  // The centre of face `i` (from 1) in a grid of `rows` rows, in the panel's content.
  static eng::Vec2 faceCentre(int i, int rows);

  const std::shared_ptr<RZButton>& getTabCommon() const { return tabCommon_; }
  const std::shared_ptr<RZButton>& getTabFace() const { return tabFace_; }
  const std::shared_ptr<eng::ScrollView>& getCommonScrollPanel() const { return commonScrollPanel_; }
  const std::shared_ptr<eng::ScrollView>& getFaceScrollPanel() const { return faceScrollPanel_; }
  const std::shared_ptr<RZButton>& getCloseBtn() const { return closeBtn_; }
  // The entry buttons, in table order.
  const std::vector<std::shared_ptr<RZButton>>& getCommonCells() const { return commonCells_; }
  const std::vector<std::shared_ptr<RZButton>>& getFaceCells() const { return faceCells_; }
  // The phrase or face row a cell carries.
  static const excel::Phrase* phraseOf(const RZButton& cell);
  static const excel::Face* faceOf(const RZButton& cell);

 private:
  std::shared_ptr<RZButton> tabCommon_;
  std::shared_ptr<RZButton> tabFace_;
  std::shared_ptr<eng::ScrollView> commonScrollPanel_;
  std::shared_ptr<eng::ScrollView> faceScrollPanel_;
  std::shared_ptr<RZButton> closeBtn_;
  std::vector<std::shared_ptr<RZButton>> commonCells_;
  std::vector<std::shared_ptr<RZButton>> faceCells_;
};

}  // namespace mj
