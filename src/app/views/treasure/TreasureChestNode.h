#pragma once
// The treasure chest's button on the online table (92 x 84): the box the current room fills at
// 0.55 of its size with its progress ("%d/%d", the bar 112 wide), glowing while a draw is ready.
// A touch opens the chest dialog; at the start of a hand the table asks for the hint bubble
// ("再打%d局就可以抽奖\n要加油哦~", 5 seconds, while the player has never drawn). After every
// successful draw answer, for any box, it shows the award dialog a second later: the only place
// where a won treasure prize is shown as an award. Every reload follows the room the player now
// sits in.

#include <cstdint>
#include <memory>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class TreasureBoxPicture;

class TreasureChestNode : public NodeBase, public TableTreasureChest, public MsgListener {
 public:
  static constexpr eng::Size kSize{92, 84};
  static constexpr float kBarWidth = 112.0f;
  static constexpr double kNoticeSeconds = 5.0;
  static constexpr double kAwardDelay = 1.0;

  static std::shared_ptr<TreasureChestNode> create() { return makeView<TreasureChestNode>(); }
  const char* getDescription() const override { return "TreasureChestNode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView() override;
  void showNoticeInfo() override;
  void onOpenBoxClicked(RZButton& button);

  std::int64_t getBoxLevel() const { return boxLevel_; }
  int getStatus() const { return status_; }
  const std::shared_ptr<RZButton>& getBoxButton() const { return boxBtn_; }
  const std::shared_ptr<TreasureBoxPicture>& getPicture() const { return picture_; }
  const std::shared_ptr<eng::Label>& getProgressText() const { return progressLab_; }
  const std::shared_ptr<eng::Scale9Sprite>& getProgressFill() const { return progressImg_; }
  const std::shared_ptr<eng::Node>& getNoticeNode() const { return noticeNode_; }
  const std::shared_ptr<eng::Label>& getNoticeLabel() const { return noticeLabel_; }

 private:
  void createBoxButton(std::int64_t level);
  void updateStatus(int status, std::int64_t progress, std::int64_t target);
  void handleTreasureInfo(const Value& msg);
  void handleGetTreasureAward(const Value& msg);
  void handlePush(const Value& msg);

  std::int64_t boxLevel_ = 1;
  int status_ = 0;
  std::shared_ptr<eng::Node> rootNode_;
  std::shared_ptr<RZButton> boxBtn_;
  std::shared_ptr<TreasureBoxPicture> picture_;
  std::shared_ptr<eng::Scale9Sprite> progressImg_;
  std::shared_ptr<eng::Label> progressLab_;
  std::shared_ptr<eng::Node> noticeNode_;
  std::shared_ptr<eng::Label> noticeLabel_;
};

}  // namespace mj
