/*
 * Builds the column of mail tabs and keeps one selection through taps, reloads and a timed delete
 * run. The grid pulls its tabs through gridCellAtIndex while it reloads, so dataSource_, the cell
 * count and selectedTabId_ have to be in place before reloadView. Building or tapping the selected
 * tab marks its mail read and tells the target, which fills the mail area. The delete run is a
 * chain of delayed single steps, each of which shortens dataSource_ and reloads the list.
 */
#include "app/views/message/MessageTabMenuNode.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/models/message/MessageManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x71, 0x38, 0x15};
constexpr float kGridHeight = 360.0f;
constexpr float kButtonY = 62.0f;
constexpr float kNoteY = 16.0f;
constexpr eng::Color3B kNoteColour{255, 243, 196};

std::shared_ptr<eng::Node> tabBackground(const char* frame) {
  return newScale9Sprite(frame, std::nullopt, std::nullopt, MessageTabCell::kSize, eng::Rect{20, 20, 1, 1});
}

}  // namespace

// ---- MessageTabCell

std::shared_ptr<MessageTabCell> MessageTabCell::create(std::shared_ptr<MessageData> mail) {
  auto cell = RZButton::createWithNode<MessageTabCell>(kSize, tabBackground("#btn_tab_2_normal.png"),
                                                       tabBackground("#btn_tab_2_on.png"), nullptr,
                                                       tabBackground("#btn_tab_2_on.png"), nullptr, false);
  // build has to run before resetData, which writes to the sprite and labels made there.
  cell->build();
  cell->resetData(std::move(mail));
  return cell;
}

void MessageTabCell::build() {
  iconSprite_ = newSprite();
  iconSprite_->setPosition(36.0f, kSize.height / 2.0f);
  addChild(iconSprite_, 4);
  title_ = dialogs::label("", 25, kBrown, eng::TextHAlignment::Left);
  title_->setAnchorPoint({0.0f, 0.5f});
  title_->setPosition(72.0f, kSize.height / 2.0f + 14.0f);
  addChild(title_, 4);
  date_ = dialogs::label("", 18, kBrown, eng::TextHAlignment::Left);
  date_->setAnchorPoint({0.0f, 0.5f});
  date_->setPosition(72.0f, kSize.height / 2.0f - 18.0f);
  addChild(date_, 4);
}

void MessageTabCell::resetData(std::shared_ptr<MessageData> mail) {
  data_ = std::move(mail);
  // A null mail empties data_ but leaves the id, icon and texts of the previous mail in place.
  if (!data_) return;
  cellId_ = data_->getId();
  const std::string icon = data_->getStatusIconUrl();
  if (icon != iconUrl_) {
    iconUrl_ = icon;
    showSpriteSource(*iconSprite_, icon);
  }
  title_->setString(getNicknameLabelString(125, data_->getTitle(), 25));
  date_->setString(data_->getTimeStr());
}

// ---- MessageTabMenuNode

void MessageTabMenuNode::init() {
  NodeBase::init();
  setContentSize(kSize);
  listView_ = GridViewLayer::create();
  listView_->setSize({kSize.width, kGridHeight});
  listView_->setColumn(1);
  listView_->setCellSize(MessageTabCell::kSize);
  listView_->setCellPaddingSize({0, 8});
  listView_->setIsFillTopDown(true);
  listView_->setAutoEnableScroll(false);
  listView_->setOnceUpdateCellCount(-1);
  // The grid asks this node for its tabs through gridCellAtIndex, so the target must be set before
  // the first reload.
  listView_->setTarget(selfAs<MessageTabMenuNode>());
  // The list fills y 100 to 460 (460 - 360), which leaves the lower 100 points for the buttons and
  // the note.
  listView_->setPosition(0.0f, kSize.height - kGridHeight);
  addChild(listView_, 1);

  getAllButton_ =
      dialogs::scaleButton(*this, newSprite("#btn_mail_yjlq.png"), &MessageTabMenuNode::getAllOnClicked, 1.06f);
  deleteAllButton_ =
      dialogs::scaleButton(*this, newSprite("#btn_mail_yjsc.png"), &MessageTabMenuNode::deleteAllOnClicked, 1.06f);
  // Both buttons stand on the same spot, so one of them must be hidden at any time;
  // updateBtnStatus sees to that after this initial state.
  for (const auto& b : {getAllButton_, deleteAllButton_}) {
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(kSize.width / 2.0f, kButtonY);
    addChild(b, 2);
  }
  deleteAllButton_->setVisible(false);
  // The note stands on the frame's blue below the buttons: written light.
  auto note = dialogs::label(kNote, 18, kNoteColour);
  note->setPosition(kSize.width / 2.0f, kNoteY);
  addChild(note, 2);
}

// An empty list returns at once and leaves the tabs and selection untouched. The selection and
// cellDic_ are reset before reloadView because gridCellAtIndex reads the one and appends to the
// other. An id that matches no mail leaves every tab unselected and the target is not told of a
// selection.
void MessageTabMenuNode::reloadListView(std::optional<std::int64_t> selectedId) {
  if (dataSource_.empty()) return;
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  cellDic_.clear();
  selectedTabId_ = selectedId;
  selectedTabCell_.reset();
  listView_->reloadView();
  updateBtnStatus();
}

std::shared_ptr<eng::Node> MessageTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  // Grid indexes start at 1: with three mails, 1 to 3 map to dataSource_[0] to [2], while 0 and 4
  // give no cell.
  if (index < 1 || static_cast<std::size_t>(index) > dataSource_.size()) return nullptr;
  const auto& mail = dataSource_[static_cast<std::size_t>(index - 1)];
  // Without a selected id the first tab built takes the selection; storing its id below keeps the
  // later tabs from matching too.
  const bool selected = !selectedTabId_ || *selectedTabId_ == mail->getId();
  // The mail is marked read before its tab is made, so the tab starts with the icon of the new
  // status.
  if (selected) updateMessageStatus(*mail);
  auto cell = MessageTabCell::create(mail);
  // The node owns the cell through cellDic_ and the cell owns its listener, so a strong pointer
  // here would form a cycle and neither would be freed.
  std::weak_ptr<MessageTabMenuNode> weak = weakSelfAs<MessageTabMenuNode>();
  cell->setClickedListener([weak](RZButton& pressed) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<MessageTabCell&>(pressed));
  });
  cellDic_.push_back(cell);
  if (selected) {
    selectedTabId_ = mail->getId();
    cell->setSelected(true);
    cell->setLocalZOrder(1);
    selectedTabCell_ = cell;
    grid.setDefaultScrollIndex(index);
    auto target = getTarget();
    if (auto* t = mj::targetAs<MessageTabMenuTarget>(target)) t->tabMenuDidSelectedTab(*this, mail);
  }
  return cell;
}

void MessageTabMenuNode::cellOnClicked(MessageTabCell& tab) {
  // Tapping the tab that is already selected does nothing, so the target does not show the same
  // mail again.
  if (selectedTabId_ && *selectedTabId_ == tab.getCellId()) return;
  if (auto previous = selectedTabCell_.lock()) {
    previous->setSelected(false);
    previous->setLocalZOrder(0);
  }
  tab.setSelected(true);
  tab.setLocalZOrder(1);
  const auto& mail = tab.getData();
  // The tab refreshes itself only after a status change, to swap its icon; a mail already read
  // needs no redraw.
  if (mail && updateMessageStatus(*mail)) tab.resetData(mail);
  selectedTabId_ = tab.getCellId();
  selectedTabCell_ = std::static_pointer_cast<MessageTabCell>(tab.shared_from_this());
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageTabMenuTarget>(target)) t->tabMenuDidSelectedTab(*this, mail);
}

// The target hears of the new status before updateBtnStatus runs, because the choice of button
// reads the manager's unread count and not this list. A mail that is not unread changes nothing
// and returns false.
bool MessageTabMenuNode::updateMessageStatus(MessageData& mail) {
  if (!mail.isUnread()) return false;
  mail.updateRead();
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageTabMenuTarget>(target)) t->tabMenuUpdateStatus(mail);
  updateBtnStatus();
  return true;
}

void MessageTabMenuNode::updateBtnStatus() {
  const bool unread = gMgr().getMessageManager().getUnreadNum() > 0;
  getAllButton_->setVisible(unread);
  deleteAllButton_->setVisible(!unread);
}

void MessageTabMenuNode::updateAwardMessage(const std::shared_ptr<MessageData>& mail) {
  if (!mail) return;
  for (const auto& cell : cellDic_) {
    if (cell->getCellId() == mail->getId()) cell->resetData(mail);
  }
  updateBtnStatus();
}

// Receiving all goes straight to the manager, while deleting all goes to the target first, and
// starts here only when updateDeleteAllMessage is called.
void MessageTabMenuNode::getAllOnClicked(RZButton&) { gMgr().getMessageManager().requestMessageGetAllAward(); }

void MessageTabMenuNode::deleteAllOnClicked(RZButton&) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageTabMenuTarget>(target)) t->messageAlertDidClickedDeleteAll(*this);
}

// running_ keeps a second call from starting a parallel chain, which would remove mails at twice
// the pace. The first mail goes after one delay, not at once.
void MessageTabMenuNode::updateDeleteAllMessage() {
  deletAll_ = true;
  if (running_) return;
  running_ = true;
  std::weak_ptr<MessageTabMenuNode> weak = weakSelfAs<MessageTabMenuNode>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->deleteStep();
      },
      kDeleteStep);
}

// Removes one mail from the end and schedules itself again while mails remain. With A, B and C,
// the step at 0.2 s removes C and selects B, the one at 0.4 s removes B and selects A, and the one
// at 0.6 s removes A with no next mail and ends the run.
void MessageTabMenuNode::deleteStep() {
  auto target = getTarget();
  auto* t = mj::targetAs<MessageTabMenuTarget>(target);
  if (!dataSource_.empty()) {
    const auto last = dataSource_.back();
    std::shared_ptr<MessageData> before = dataSource_.size() > 1 ? dataSource_[dataSource_.size() - 2] : nullptr;
    // The new selection is stored before the reload below, in which gridCellAtIndex selects the
    // tab with this id.
    if (before) selectedTabId_ = before->getId();
    if (t) t->deleteOneMessageCallback(last->getId(), before);
    dataSource_.pop_back();
    if (!dataSource_.empty()) {
      listView_->setCellNumber(static_cast<int>(dataSource_.size()));
      cellDic_.clear();
      selectedTabCell_.reset();
      listView_->reloadView();
    }
  }
  // Reached in the same step that removed the last mail, or directly when the run began on an
  // empty list; then deleteOneMessageCallback is not called at all. running_ is cleared so that a
  // later run can start.
  if (dataSource_.empty()) {
    running_ = false;
    listView_->setCellNumber(0);
    cellDic_.clear();
    listView_->reloadView();
    if (t) t->deleteAllMessageCallback();
    return;
  }
  std::weak_ptr<MessageTabMenuNode> weak = weakSelfAs<MessageTabMenuNode>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->deleteStep();
      },
      kDeleteStep);
}

// The stopped step can no longer clear running_, and a flag left true would block every later run.
// deletAll_ is never set back, so once a run was started, leaving drops the mails still in
// dataSource_, even if the run was cut short.
void MessageTabMenuNode::onExitTransitionStart() {
  // The base stops the node's actions, the running step among them.
  running_ = false;
  if (deletAll_) dataSource_.clear();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
