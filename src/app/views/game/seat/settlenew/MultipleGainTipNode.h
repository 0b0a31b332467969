#pragma once
// The tip that tells the player a table prop doubled his gold or saved it, shown from the
// result animation until the settlement screen opens: it hides and removes itself on
// "settle_end_anim_show_end" (listened to from the end of its entry transition to the start of
// its exit transition). The base draws nothing; OnlineMultipleGainTipNode draws a 463 x 42 bar
// with the buff's icon and text ("效果触发获得金币翻倍" for 102, "效果触发不会损失金币" for 103,
// nothing for any other id), and nothing at all without a buff id.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "engine/nodes/Label.h"

namespace mj {

class MultipleGainTipNode : public NodeBase, public MsgListener {
 public:
  explicit MultipleGainTipNode(std::optional<std::int64_t> buffId = std::nullopt) : buffId_(buffId) {}
  const char* getDescription() const override { return "MultipleGainTipNode"; }
  void init() override;
  virtual void initLayout(std::optional<std::int64_t> buffId) { (void)buffId; }
  void hideNode();
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  std::optional<std::int64_t> getBuffId() const { return buffId_; }

 private:
  std::optional<std::int64_t> buffId_;
};

class OnlineMultipleGainTipNode : public MultipleGainTipNode {
 public:
  static constexpr eng::Size kSize{463, 42};
  using MultipleGainTipNode::MultipleGainTipNode;
  const char* getDescription() const override { return "OnlineMultipleGainTipNode"; }
  void initLayout(std::optional<std::int64_t> buffId) override;
  static std::string getBuffTipByBuffId(std::int64_t buffId);
  const std::shared_ptr<eng::Label>& getTipLabel() const { return label_; }

 private:
  std::shared_ptr<eng::Label> label_;
};

}  // namespace mj
