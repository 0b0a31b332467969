#pragma once
// The draw page of one treasure box (default 802 x 376): the prompt (which rooms fill the box),
// the box's three prize cards of the day, the day's free refresh ("免费刷新", with its note) and,
// once the box is full, "点击抽奖". A draw gathers the cards on the middle one, turns them face
// down and spreads them again (0.8 s); the player opens one, the server awards one of the prizes
// not yet won, and the page turns the won card face up where the player touched (swapping it
// with the touched card when they differ), the others 1.5 s later, and reloads 2.5 s after the
// answer. The last prize of the day needs no choice: its card flips in place and is asked for at
// once. Only one award request is out at a time. Before each refresh, draw and opening the page
// asks TreasureManager about a change of day; on a new day the touch does nothing else.
//
// TreasureAwardCard (120 x 120): the prize's face (item icon, received stamp), its back
// ("点击开启"), flips by narrowing and widening.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

// What a page asks of its dialog when a prize icon is touched.
class TreasurePrizeClicked {
 public:
  virtual ~TreasurePrizeClicked() = default;
  virtual void itemOnClicked(RZButton& button, const ItemRecord& item) = 0;
};

class TreasureAwardCard : public NodeBase {
 public:
  static constexpr eng::Size kSize{120, 120};
  static std::shared_ptr<TreasureAwardCard> create(int slot) { return makeView<TreasureAwardCard>(slot); }
  explicit TreasureAwardCard(int slot) : slot_(slot) {}
  const char* getDescription() const override { return "TreasureAwardCard"; }
  void init() override;

  void resetData(const Value& drawItem);
  void setFront();
  void setBack();
  void showClickLabel();
  void setTurnAround();
  void setTurnReverse();
  void resetStatus();
  // The card's draw item as the manager now holds it; nothing on show changes.
  void setData(Value drawItem) { data_ = std::move(drawItem); }

  int getSlot() const { return slot_; }
  const Value& getData() const { return data_; }
  bool isFront() const { return isFront_; }
  bool isWon() const { return data_["status"].asInt(0) == 1; }
  const std::shared_ptr<RZButton>& getFace() const { return face_; }
  const std::shared_ptr<RZButton>& getBack() const { return back_; }
  const std::shared_ptr<eng::Label>& getClickLabel() const { return clickLabel_; }
  const std::shared_ptr<eng::Sprite>& getStamp() const { return stamp_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return item_; }

  // Set by the page: the face's and the back's touches.
  std::function<void(TreasureAwardCard&)> onFace;
  std::function<void(TreasureAwardCard&)> onBack;

 private:
  int slot_ = 1;
  Value data_;
  bool isFront_ = true;
  std::shared_ptr<RZButton> face_;
  std::shared_ptr<ItemNode> item_;
  std::shared_ptr<eng::Sprite> stamp_;
  std::shared_ptr<RZButton> back_;
  std::shared_ptr<eng::Label> clickLabel_;
};

class TreasureChestDrawNode : public NodeBase, public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{802, 376};
  static constexpr float kCardGap = 198.0f;
  static constexpr float kButtonOffset = 131.0f;
  static constexpr const char* kReadyLine = "恭喜您获得一次开奖机会";
  static constexpr const char* kNoFreeRefresh = "今日免费刷新次数为0";
  static constexpr const char* kGuestHint = "领取<div1 fontcolor=#ff0000>牌局宝箱</div1>";

  struct Params {
    std::int64_t boxLevel = 0;
    eng::Size size = kDefaultSize;
  };
  static std::shared_ptr<TreasureChestDrawNode> create(Params params) {
    return makeView<TreasureChestDrawNode>(params);
  }
  explicit TreasureChestDrawNode(Params params) : params_(params) {}
  const char* getDescription() const override { return "TreasureChestADrawNode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void updateProgress(const Value& record);
  void refreshOnClicked(RZButton& button);
  void drawOnClicked(RZButton& button);
  void openOnClicked(TreasureAwardCard& card);
  void doTurnAround(std::int64_t awardIndex, const Value& data);

  std::int64_t getBoxLevel() const { return params_.boxLevel; }
  const Value& getData() const { return data_; }
  bool getDrawEnable() const { return drawEnable_; }
  const std::array<std::shared_ptr<TreasureAwardCard>, 3>& getAwardNodes() const { return awardNodes_; }
  const std::shared_ptr<UiRichLabel>& getDescLabel() const { return descLabel_; }
  const std::shared_ptr<eng::Label>& getDrawLabel() const { return drawLabel_; }
  const std::shared_ptr<RZButton>& getRefreshButton() const { return btnRefresh_; }
  const std::shared_ptr<eng::Label>& getRefreshNote() const { return labRefresh_; }
  const std::shared_ptr<RZButton>& getDrawButton() const { return btnDraw_; }

 private:
  void cardFaceClicked(TreasureAwardCard& card);
  void handleTreasureInfo(const Value& msg);
  void handleGetTreasureAward(const Value& msg);
  void handleRefreshTreasureInfo(const Value& msg);
  void handleOnTreasureInfoChange(const Value& msg);

  Params params_;
  Value data_;
  bool drawEnable_ = true;
  std::shared_ptr<UiRichLabel> descLabel_;
  std::shared_ptr<eng::Label> drawLabel_;
  std::array<std::shared_ptr<TreasureAwardCard>, 3> awardNodes_{};
  std::shared_ptr<RZButton> btnRefresh_;
  std::shared_ptr<eng::Label> labRefresh_;
  std::shared_ptr<RZButton> btnDraw_;
  float fPosX0_ = 0.0f, fPosX1_ = 0.0f, fPosX2_ = 0.0f;
};

}  // namespace mj
