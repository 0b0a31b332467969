#pragma once
// MessageContentLayer and MessageRewardNode: one mail on the right of the mail box, 672 x 460.
//
// The header shows the title and, in red, the time left before the mail is deleted (" 后自动删除")
// or its reward is taken automatically (" 后自动领取"), seven days after it was sent, worked out
// once when the view is built. The text (from "奖励物品：" on dropped: the items show instead)
// scrolls in a frame 278 points high without a reward list, 152 with one. Rewards: fewer than
// five items stand in a centred row 116 apart, five or more in a strip that scrolls sideways.
// One button at the bottom: "领  取" while the reward waits (disabled while its request is out),
// else "删  除", which asks the view's target (messageAlertDidClickedDelete).
//
// MessageRewardNode: an item icon with its count in a 96-point scale button, the received stamp
// over it; a touch tells its listener with the item.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/models/message/MessageData.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class ScrollView;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;
class MessageContentLayer;

// The delete button of a content view.
class MessageContentDidClickedDelete {
 public:
  virtual ~MessageContentDidClickedDelete() = default;
  virtual void messageAlertDidClickedDelete(MessageContentLayer& content) = 0;
};

class MessageRewardNode : public NodeBase {
 public:
  static constexpr float kCellSize = 96.0f;
  using Listener = std::function<void(MessageRewardNode&, const ItemRecord&)>;

  static std::shared_ptr<MessageRewardNode> create(const Value& item, bool done) {
    return makeView<MessageRewardNode>(item, done);
  }
  MessageRewardNode(const Value& item, bool done);
  const char* getDescription() const override { return "MessageRewardNode"; }
  void init() override;

  MessageRewardNode& setClickedListener(Listener listener);
  void updateDone(bool done);
  const ItemRecord& getData() const { return data_; }
  float getCellSize() const { return kCellSize; }
  const std::shared_ptr<eng::Sprite>& getDoneSprite() const { return doneSprite_; }
  const std::shared_ptr<RZButton>& getButton() const { return button_; }

 private:
  ItemRecord data_;
  bool done_ = false;
  std::shared_ptr<ItemNode> itemNode_;
  std::shared_ptr<eng::Sprite> doneSprite_;
  std::shared_ptr<RZButton> button_;
  Listener callback_;
};

class MessageContentLayer : public NodeBase {
 public:
  static constexpr eng::Size kSize{672, 460};
  static constexpr const char* kAwardMarker = "奖励物品：";

  static std::shared_ptr<MessageContentLayer> create(std::shared_ptr<MessageData> mail) {
    return makeView<MessageContentLayer>(std::move(mail));
  }
  explicit MessageContentLayer(std::shared_ptr<MessageData> mail) : data_(std::move(mail)) {}
  const char* getDescription() const override { return "MessageContentLayer"; }
  void init() override;

  // The answer of a reward request for this mail (or of a receive-all).
  void updateAwardMessage(int code);

  // The text shown: everything before the first "奖励物品：".
  static std::string shownText(const std::string& message);
  // The rich text of the time tip for a mail sent at `sent`, at `now`.
  static std::string getTimeTipText(std::int64_t sent, bool rewardWaiting, std::int64_t now);
  // The centre x of item i of n in a row centred on `middle` (fewer than five items).
  static float rowItemX(std::size_t i, std::size_t n, float middle);

  const std::shared_ptr<MessageData>& getData() const { return data_; }
  const std::vector<std::shared_ptr<MessageRewardNode>>& getCellArr() const { return cellArr_; }
  const std::shared_ptr<RZButton>& getConfirmBtn() const { return confirmButton_; }
  const std::shared_ptr<RZButton>& getDeleteBtn() const { return deleteButton_; }
  const std::shared_ptr<eng::ScrollView>& getTextArea() const { return textArea_; }
  const std::shared_ptr<eng::ScrollView>& getStrip() const { return strip_; }
  const std::shared_ptr<UiRichLabel>& getTimeTip() const { return timeTip_; }
  const std::shared_ptr<UiRichLabel>& getText() const { return text_; }
  bool hasRewardList() const;

 private:
  void confirmOnClicked(RZButton& button);
  void deleteOnClicked(RZButton& button);
  void cellOnClicked(MessageRewardNode& cell, const ItemRecord& item);

  std::shared_ptr<MessageData> data_;
  std::vector<std::shared_ptr<MessageRewardNode>> cellArr_;
  std::shared_ptr<RZButton> confirmButton_;
  std::shared_ptr<RZButton> deleteButton_;
  std::shared_ptr<eng::ScrollView> textArea_;
  std::shared_ptr<eng::ScrollView> strip_;
  std::shared_ptr<UiRichLabel> timeTip_;
  std::shared_ptr<UiRichLabel> text_;
};

}  // namespace mj
