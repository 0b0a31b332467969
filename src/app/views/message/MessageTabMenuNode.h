#pragma once
// MessageTabCell and MessageTabMenuNode: the list of mails on the left of the mail box.
//
// A tab shows the mail's status icon, its title cut to 125 points with "..." and its send date;
// it lets touches through so a drag on it scrolls the list. The list is one column of tabs, all
// built at once, with the selected mail's tab selected and scrolled to the middle; under it one
// button, receive all ("btn_mail_yjlq.png") while the manager counts unread mail, else delete
// all ("btn_mail_yjsc.png"), and the note "邮件最多为您保存7天". Selecting a new mail marks it
// read (1 -> 3, 2 -> 4) and stores the status in the manager.
//
// Delete all: after the confirmation, every 0.2 seconds the last mail leaves the list, the one
// before it selected and shown, until the list is empty (deleteAllMessageCallback). Leaving the
// screen stops the run.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/message/MessageData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class MessageTabMenuNode;
using MessageList = std::vector<std::shared_ptr<MessageData>>;

// What the list tells the mail area.
class MessageTabMenuTarget {
 public:
  virtual ~MessageTabMenuTarget() = default;
  virtual void tabMenuDidSelectedTab(MessageTabMenuNode& list, const std::shared_ptr<MessageData>& mail) = 0;
  virtual void tabMenuUpdateStatus(const MessageData& mail) = 0;
  virtual void messageAlertDidClickedDeleteAll(MessageTabMenuNode& list) = 0;
  // The last mail `id` left the list; `next` (or none) is shown instead.
  virtual void deleteOneMessageCallback(std::int64_t id, const std::shared_ptr<MessageData>& next) = 0;
  virtual void deleteAllMessageCallback() = 0;
};

class MessageTabCell : public GridButtonCell {
 public:
  static constexpr eng::Size kSize{230, 86};
  static std::shared_ptr<MessageTabCell> create(std::shared_ptr<MessageData> mail);
  using GridButtonCell::GridButtonCell;
  const char* getDescription() const override { return "MessageTabCell"; }

  // New data; the status icon changes only when its picture does.
  void resetData(std::shared_ptr<MessageData> mail);
  const std::shared_ptr<MessageData>& getData() const { return data_; }
  std::int64_t getCellId() const { return cellId_; }
  const std::string& getIconUrl() const { return iconUrl_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return title_; }

 private:
  void build();
  std::shared_ptr<MessageData> data_;
  std::int64_t cellId_ = 0;
  std::string iconUrl_;
  std::shared_ptr<eng::Sprite> iconSprite_;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::Label> date_;
};

class MessageTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr eng::Size kSize{248, 460};
  static constexpr double kDeleteStep = 0.2;
  static constexpr const char* kNote = "邮件最多为您保存7天";

  static std::shared_ptr<MessageTabMenuNode> create() { return makeView<MessageTabMenuNode>(); }
  const char* getDescription() const override { return "MessageTabMenuNode"; }
  void init() override;

  void setDataSource(MessageList list) { dataSource_ = std::move(list); }
  const MessageList& getDataSource() const { return dataSource_; }
  // Rebuilds the tabs with that mail (or the first) selected.
  void reloadListView(std::optional<std::int64_t> selectedId);
  void updateBtnStatus();
  // A reward answer: the tabs of that mail take its new copy.
  void updateAwardMessage(const std::shared_ptr<MessageData>& mail);
  // Starts the delete-all run.
  void updateDeleteAllMessage();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  std::optional<std::int64_t> getSelectedTabId() const { return selectedTabId_; }
  const std::vector<std::shared_ptr<MessageTabCell>>& getCells() const { return cellDic_; }
  const std::shared_ptr<RZButton>& getGetAllButton() const { return getAllButton_; }
  const std::shared_ptr<RZButton>& getDeleteAllButton() const { return deleteAllButton_; }
  bool getDeleteAll() const { return deletAll_; }

  void onExitTransitionStart() override;

 private:
  void cellOnClicked(MessageTabCell& tab);
  // Marks an unread mail read; true when its status changed.
  bool updateMessageStatus(MessageData& mail);
  void getAllOnClicked(RZButton& button);
  void deleteAllOnClicked(RZButton& button);
  void deleteStep();

  MessageList dataSource_;
  std::shared_ptr<GridViewLayer> listView_;
  std::optional<std::int64_t> selectedTabId_;
  std::weak_ptr<MessageTabCell> selectedTabCell_;
  std::vector<std::shared_ptr<MessageTabCell>> cellDic_;
  std::shared_ptr<RZButton> getAllButton_;
  std::shared_ptr<RZButton> deleteAllButton_;
  bool deletAll_ = false;
  bool running_ = false;
};

}  // namespace mj
