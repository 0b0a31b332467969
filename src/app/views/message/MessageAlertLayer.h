#pragma once
// MessageAlertLayer (alert id kMessageAlertLayer) and MessageFrameNode: the mail box.
//
// The dialog shows MessageManager's mails (newest first): the list on the left
// (MessageTabMenuNode.h), the selected mail on the right (MessageContentLayer.h, one view per mail
// built on first selection and kept while the box is open). An empty box shows
// "暂时还没有任何邮件哦~" under its picture on the frame's inner panel. Once its entry has
// finished it listens to the mail answers and asks for the list; the loading indicator
// ("正在加载中...") appears only if no answer came within 0.3 seconds. A reward answer of 200
// shows the award; deleting asks the dialog's target (the home controller's mail component
// confirms and deletes); the close button, the back key and a touch outside call close(), which
// asks the target (messageAlertDidClickedClose) or hides the dialog. It reports how long it was
// open ("消息") when it leaves the screen.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/message/MessageContentLayer.h"
#include "app/views/message/MessageTabMenuNode.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class MessageFrameNode;

// What the mail area tells the dialog.
class MessageFrameTarget {
 public:
  virtual ~MessageFrameTarget() = default;
  virtual void messageFrameDidClickedDelete(MessageContentLayer& content) = 0;
  virtual void messageFrameDidClickedDeleteAll() = 0;
  virtual void deleteAllMessageCallback() = 0;
};

class MessageFrameNode : public NodeBase, public MessageTabMenuTarget, public MessageContentDidClickedDelete {
 public:
  static std::shared_ptr<MessageFrameNode> create() { return makeView<MessageFrameNode>(); }
  const char* getDescription() const override { return "MessageFrameNode"; }
  void init() override;

  void reloadView(MessageList list, std::optional<std::int64_t> selectedId);
  void showContentLayer(const std::shared_ptr<MessageData>& mail);
  void updateAwardMessage(const std::shared_ptr<MessageData>& mail, int code);
  void updateAwardAllMessage(MessageList list, std::optional<std::int64_t> selectedId, int code);
  void updateDeleteAllMessage();

  void tabMenuDidSelectedTab(MessageTabMenuNode& list, const std::shared_ptr<MessageData>& mail) override;
  void tabMenuUpdateStatus(const MessageData& mail) override;
  void messageAlertDidClickedDeleteAll(MessageTabMenuNode& list) override;
  void deleteOneMessageCallback(std::int64_t id, const std::shared_ptr<MessageData>& next) override;
  void deleteAllMessageCallback() override;
  void messageAlertDidClickedDelete(MessageContentLayer& content) override;

  const std::shared_ptr<MessageTabMenuNode>& getTabMenu() const { return tabMenuNode_; }
  const std::map<std::int64_t, std::shared_ptr<MessageContentLayer>>& getContents() const { return contentDic_; }
  std::shared_ptr<MessageContentLayer> getCurrentView() const { return currentView_; }
  std::optional<std::int64_t> getSelectedId() const { return selectedId_; }

 private:
  std::shared_ptr<MessageTabMenuNode> tabMenuNode_;
  std::map<std::int64_t, std::shared_ptr<MessageContentLayer>> contentDic_;
  std::shared_ptr<MessageContentLayer> currentView_;
  std::optional<std::int64_t> selectedId_;
};

class MessageAlertLayer : public AlertLayerBase,
                          public FrameNodeDidClickedClose,
                          public MessageFrameTarget,
                          public MsgListener {
 public:
  static constexpr eng::Size kSize{958, 567};
  static constexpr const char* kSheet = "texture/mail.plist";
  static constexpr const char* kEmptyText = "暂时还没有任何邮件哦~";
  static constexpr const char* kLoadingText = "正在加载中...";
  static constexpr double kLoadingDelay = 0.3;
  static constexpr std::string_view kDurationName = "消息";
  // MessageManager's answers on the bus.
  static constexpr std::string_view kListEvent = "responseSystemMessageList";
  static constexpr std::string_view kDeleteEvent = "didDeleteMessageData";
  static constexpr std::string_view kAwardEvent = "responseMessageAward";
  static constexpr std::string_view kAllAwardEvent = "responseMessageGetAllAward";
  static constexpr std::string_view kDeleteAllEvent = "didDeleteAllMessageData";

  static std::shared_ptr<MessageAlertLayer> create() { return makeView<MessageAlertLayer>(); }
  const char* getDescription() const override { return "MessageAlertLayer"; }
  void init() override;

  // Shows what the manager holds: the list with its first mail selected, or the empty box.
  void showList();
  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void messageFrameDidClickedDelete(MessageContentLayer& content) override;
  void messageFrameDidClickedDeleteAll() override;
  void deleteAllMessageCallback() override;

  const std::shared_ptr<SubAlertFrameNode>& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<MessageFrameNode>& getMessageFrame() const { return messageFrameNode_; }
  const std::shared_ptr<eng::Node>& getTipNode() const { return tipNode_; }
  const std::shared_ptr<eng::Node>& getLoadingNode() const { return loadingNode_; }
  const MessageList& getDataSource() const { return dataSource_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

 private:
  void showLoading();
  void hideLoading();
  void handleList(const Value& msg);
  void handleDelete(const Value& msg);
  void handleAward(const Value& msg);
  void handleAllAward(const Value& msg);
  void handleDeleteAll(const Value& msg);

  MessageList dataSource_;
  std::shared_ptr<SubAlertFrameNode> frameNode_;
  std::shared_ptr<eng::Node> tipNode_;
  std::shared_ptr<eng::Node> loadingNode_;
  std::shared_ptr<MessageFrameNode> messageFrameNode_;
  eng::ActionPtr loadingDelay_;
  bool answered_ = false;
  bool reported_ = false;
};

}  // namespace mj
