/*
 * Builds the in-game chat dialog: two tabs that switch between a scrolling list of phrases and a
 * grid of faces. Each cell carries a pointer to its table row, and a tap turns that row into a
 * ChatData that is passed to the dialog's target. The dialog sends nothing itself and closes if
 * the target cannot take the report. The chosen tab is kept in the value store and read back when
 * the dialog next opens.
 */
#include "app/views/game/ui/ChatAlertLayer.h"

#include <cmath>
#include <cstdio>

#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/game/GameRoomData.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/game/ui/GameUiReports.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

namespace {

// The row a chat entry carries.
struct ChatEntryRow {
  // A cell sets just one of the two pointers, so the null one tells which kind of row it is not.
  // The pointers are borrowed, so the table rows must outlive the buttons.
  const excel::Phrase* phrase = nullptr;
  const excel::Face* face = nullptr;
};

// Order matters here: "on" starts as a copy of "normal" and is then changed, and "selected" copies
// "on" only after those changes. Moving a copy up would lose the later settings.
excel::ButtonStyle tabStyle() {
  excel::ButtonStyle style;
  style.height = 197;
  style.minWidth = 68;
  style.minPaddingX = 0;
  style.normal.image = "#btn_tab_1_normal.png";
  style.normal.fontSize = 30;
  style.normal.fontColor = "#ffc881";
  style.normal.shadow = Value("0,0,1,#ffc881");
  style.on = style.normal;
  style.on.image = "#btn_tab_1_on.png";
  style.on.fontColor = "#4a311f";
  style.on.shadow = Value("0,0,1,#4a311f");
  style.selected = style.on;
  style.disabled = style.normal;
  return style;
}

// Does nothing when the background is null or not a nine-slice sprite, so callers need no check.
void flipY(const std::shared_ptr<eng::Node>& background) {
  if (auto* nine = dynamic_cast<eng::Scale9Sprite*>(background.get())) nine->setFlippedY(true);
}

}  // namespace

void ChatAlertLayer::init() {
  AlertLayerBase::init();
  addPlist(kFaceSheet);
  addPlist(kSheet);
  setEnableOutside(true);
  addBlockLayer();
  auto root = dialogs::addCentredRoot(*this, kSize);
  setBlock(*root, true);
  root->addChild(newScale9Sprite("#alert_bg_block_14.png", kSize.width / 2.0f, kSize.height / 2.0f, kSize,
                                 eng::Rect{32, 33, 1, 1}),
                 0);

  // The layer owns these buttons through the node tree, so a strong pointer in their listeners
  // would form a cycle and keep the layer alive. Each listener locks the weak one and does nothing
  // once the layer is gone.
  std::weak_ptr<ChatAlertLayer> weak = weakSelfAs<ChatAlertLayer>();
  const eng::Size tab{68, 197};
  tabCommon_ = createTabButton("聊\n \n天", tab);
  tabCommon_->setTag(1);
  tabCommon_->setName("tabCommon");
  tabCommon_->setAnchorPoint({0.0f, 0.5f});
  // Half a tab is 98.5, so the two centres lie 99.5 above and below the middle, which leaves a gap
  // of 2 between the tabs.
  tabCommon_->setPosition(kTabLeft, kSize.height / 2.0f + tab.height / 2.0f + 1.0f);
  // The upper tab flips its normal image while the lower one flips its lit images, so in either
  // state the two tabs mirror each other.
  flipY(tabCommon_->getNormalBackground());
  tabCommon_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->commonOnClicked();
  });
  root->addChild(tabCommon_, 1);

  tabFace_ = createTabButton("表\n \n情", tab);
  tabFace_->setTag(2);
  tabFace_->setName("tabFace");
  tabFace_->setAnchorPoint({0.0f, 0.5f});
  tabFace_->setPosition(kTabLeft, kSize.height / 2.0f - tab.height / 2.0f - 1.0f);
  flipY(tabFace_->getOnBackground());
  flipY(tabFace_->getSelectedBackground());
  tabFace_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->faceOnClicked();
  });
  root->addChild(tabFace_, 1);

  // Both panels are built hidden and must exist before the choice below, because showCommon() and
  // showFace() touch both tabs and both panels.
  commonScrollPanel_ = createCommonPanel();
  commonScrollPanel_->setVisible(false);
  root->addChild(commonScrollPanel_, 5);
  faceScrollPanel_ = createFacePanel();
  faceScrollPanel_->setVisible(false);
  root->addChild(faceScrollPanel_, 5);
  // A missing or unexpected stored value falls to the phrase tab; only kFace opens the faces.
  if (getValue(kChatTabId, Value(kChat)).asInt(kChat) == kFace) {
    showFace();
  } else {
    showCommon();
  }

  closeBtn_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.06f);
  closeBtn_->setName("closeBtn");
  closeBtn_->setAnchorPoint({0.5f, 0.5f});
  // On the frame's top edge, above the lists: a close button reaching into a list would lose
  // the taps there to the list's rows.
  closeBtn_->setPosition(kSize.width - 14.0f, kSize.height);
  closeBtn_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  root->addChild(closeBtn_, 10);
}

std::shared_ptr<RZButton> ChatAlertLayer::createTabButton(const std::string& title, eng::Size size) {
  return ButtonHelper::createButtonWithConfig(tabStyle(), title, size.width);
}

std::shared_ptr<eng::Node> ChatAlertLayer::getCommonCell(int, const std::string& text, float width, float height) {
  auto cell = eng::Node::create();
  cell->setContentSize({width, height});
  auto line = eng::DrawNode::create();
  line->drawSolidRect({10, height - 2}, {535, height}, {0.55f, 0.38f, 0.22f, 1.0f});
  cell->addChild(line, 0);
  auto label = newRZLable({.text = text,
                           .size = 23,
                           .color = eng::Color4B{74, 49, 31, 255},
                           .align = eng::TextHAlignment::Left,
                           .valign = eng::TextVAlignment::Center,
                           .dimensions = {530, height}});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(285, height / 2.0f);
  cell->addChild(label, 1);
  return cell;
}

std::shared_ptr<eng::ScrollView> ChatAlertLayer::createCommonPanel() {
  const auto& phrases = excel::ChatTables::shared().phrases();
  auto panel = eng::ScrollView::create(kPanelSize);
  panel->setName("commonScrollPanel");
  panel->setDirection(eng::ScrollDirection::Vertical);
  panel->setBounceable(true);
  panel->setPosition(76, 18);
  const float height = kPhraseHeight * static_cast<float>(phrases.size());
  // The container is exactly as tall as its rows, and the row positions below are measured down
  // from this height.
  panel->setContainerSize({kPanelSize.width, height});
  std::weak_ptr<ChatAlertLayer> weak = weakSelfAs<ChatAlertLayer>();
  for (std::size_t n = 0; n < phrases.size(); ++n) {
    const int i = static_cast<int>(n) + 1;
    auto face = getCommonCell(i, phrases[n].msg, kPanelSize.width, kPhraseHeight);
    auto button = ButtonHelper::createScaleButton(face, 0.98f, eng::Size{kPanelSize.width, kPhraseHeight}, false);
    // Points into the table's own storage, not at the loop's copy, so the tap handler can read the
    // id and text later.
    button->attachment<ChatEntryRow>().phrase = &phrases[n];
    button->setName("phrase" + std::to_string(phrases[n].id));
    // Rows count from 1 and y grows upwards, so the first phrase sits one row height, plus 10,
    // below the container's top, and each later one a row lower.
    button->setPosition(0, height - static_cast<float>(i) * kPhraseHeight - 10.0f);
    button->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->commonCellOnClicked(b);
    });
    panel->addToContainer(button);
    commonCells_.push_back(button);
  }
  // The list opens at its first phrase.
  panel->setContentOffset(panel->minContainerOffset());
  return panel;
}

// Gives the centre of the i-th face, counted from 1, in rows of four filled from the top left.
// Face 6 gives r = 9 / 4 = 2 and c = 6 - 4 = 2, so x is 131.6 + 68.3 = 199.9. Face 4 stays in row
// 1 with c = 4. The integer division is what keeps multiples of four at the end of their row.
eng::Vec2 ChatAlertLayer::faceCentre(int i, int rows) {
  const int r = (i + 3) / 4;
  const int c = i - 4 * (r - 1);
  const float height = kFaceRowHeight * static_cast<float>(rows);
  return {static_cast<float>(c - 1) * 131.6f + 68.3f, height - static_cast<float>(r) * kFaceRowHeight + 62.25f};
}

std::shared_ptr<eng::Node> ChatAlertLayer::getFaceCell(const std::string& frameName, float width, float height) {
  auto cell = eng::Node::create();
  cell->setContentSize({width, height});
  cell->addChild(newSprite("#" + frameName, width / 2.0f, height / 2.0f));
  return cell;
}

std::shared_ptr<eng::ScrollView> ChatAlertLayer::createFacePanel() {
  const auto& faces = excel::ChatTables::shared().faces();
  auto panel = eng::ScrollView::create(kPanelSize);
  panel->setName("faceScrollPanel");
  panel->setDirection(eng::ScrollDirection::Vertical);
  panel->setBounceable(true);
  panel->setPosition(76, 20);
  // Rounds up so that a part-filled last row still gets its height: 9 faces give 12 / 4 = 3 rows,
  // 8 give 11 / 4 = 2.
  const int rows = static_cast<int>((faces.size() + 3) / 4);
  panel->setContainerSize({kPanelSize.width, kFaceRowHeight * static_cast<float>(rows)});
  std::weak_ptr<ChatAlertLayer> weak = weakSelfAs<ChatAlertLayer>();
  for (std::size_t n = 0; n < faces.size(); ++n) {
    const int i = static_cast<int>(n) + 1;
    char name[32];
    // Ids are padded to two digits, so id 7 asks for chat_face_07_01.png.
    std::snprintf(name, sizeof name, "chat_face_%02lld_01.png", static_cast<long long>(faces[n].id));
    auto face = getFaceCell(name, 196, 170);
    auto button = ButtonHelper::createScaleButton(face, 0.84f, eng::Size{120, 120}, false);
    button->attachment<ChatEntryRow>().face = &faces[n];
    button->setName("face" + std::to_string(faces[n].id));
    button->setScale(0.85f);
    // faceCentre() returns a middle point, so the anchor has to be the middle too.
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(faceCentre(i, rows));
    button->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->faceCellOnClicked(b);
    });
    panel->addToContainer(button);
    faceCells_.push_back(button);
  }
  panel->setContentOffset(panel->minContainerOffset());
  return panel;
}

// Null for a button without an attached row and for a face cell; the tap handler then sends
// nothing.
const excel::Phrase* ChatAlertLayer::phraseOf(const RZButton& cell) {
  const auto* row = cell.findAttachment<ChatEntryRow>();
  return row ? row->phrase : nullptr;
}

const excel::Face* ChatAlertLayer::faceOf(const RZButton& cell) {
  const auto* row = cell.findAttachment<ChatEntryRow>();
  return row ? row->face : nullptr;
}

// Changes only what is displayed. The store is written by the tab handlers, so opening the dialog
// does not rewrite the saved choice.
void ChatAlertLayer::showCommon() {
  tabCommon_->setSelected(true);
  tabFace_->setSelected(false);
  commonScrollPanel_->setVisible(true);
  faceScrollPanel_->setVisible(false);
}

void ChatAlertLayer::showFace() {
  tabCommon_->setSelected(false);
  tabFace_->setSelected(true);
  commonScrollPanel_->setVisible(false);
  faceScrollPanel_->setVisible(true);
}

void ChatAlertLayer::commonOnClicked() {
  showCommon();
  // Written without a save of its own: the store's next save keeps it.
  setValue(kChatTabId, Value(kChat));
}

void ChatAlertLayer::faceOnClicked() {
  showFace();
  setValue(kChatTabId, Value(kFace));
}

void ChatAlertLayer::commonCellOnClicked(RZButton& button) {
  if (const auto* phrase = phraseOf(button)) sendMsg(kChat, phrase->id, phrase->msg);
}

// Faces travel by id alone, whereas a phrase also sends its text.
void ChatAlertLayer::faceCellOnClicked(RZButton& button) {
  if (const auto* face = faceOf(button)) sendMsg(kFace, face->id, std::nullopt);
}

void ChatAlertLayer::sendMsg(std::int64_t type, std::int64_t tagId, const std::optional<std::string>& content) {
  // Kept in scope while the raw report pointer from the same target is in use.
  auto holder = getTarget();
  auto* report = targetAs<ChatAlertLayerSendChatData>();
  if (!report) {
    close();
    return;
  }
  ChatData chat;
  chat.type = type;
  chat.tagId = tagId;
  // Without content the field keeps its default, as for faces.
  if (content) chat.content = Value(*content);
  // The dialog does not close itself after a successful report; it passes itself along, so that
  // decision lies with the receiver.
  report->chatAlertLayerSendChatData(*this, chat);
}

void ChatAlertLayer::closeOnClicked() { close(); }

}  // namespace mj
