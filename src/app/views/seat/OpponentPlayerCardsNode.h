#pragma once
// The seat group of an opponent (left, right or top): its hand group, discard area and meld
// list in one holder, the refresh from the player's tiles, and the throw of each discard with
// the seat's animated hand and the discard area's carried-tile node. The three direction
// classes below give the layout.

#include <functional>
#include <memory>

#include "app/views/seat/PlayerCardsNodeBase.h"

namespace mj {

class OpponentPlayerCardsNode : public PlayerCardsNodeBase {
 public:
  const char* getDescription() const override { return "OpponentPlayerCardsNode"; }
  // Where the holder sits and how the throwing nodes rest, per direction.
  struct Layout {
    eng::Vec2 holderAnchor;
    eng::Vec2 holderPosition;
    float holderScale = 1;
    int handZ = 2;
    int meldZ = 1;
  };

  OpponentPlayerCardsNode(int direction, Layout layout);
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;
  // Throws the tile into the next free discard slot; `done` runs when it lies there.
  void playHandOutCardAnim(const std::optional<CardData>& tile, std::function<void()> done);
  const std::shared_ptr<eng::Node>& getHolder() const { return holder_; }

 protected:
  void initLayout() override;
  virtual std::shared_ptr<HandCardsNodeBase> newHandCardsNode() = 0;
  virtual std::shared_ptr<PairListNode> newPairListNode() = 0;
  virtual std::shared_ptr<OutCardsNodeBase> newOutCardsNode() = 0;
  // The rest position of both throwing nodes (in the group's space) for a hand of that size.
  virtual eng::Vec2 restPosition(eng::Size hand) const = 0;

 private:
  Layout layout_;
  std::shared_ptr<eng::Node> holder_;
};

class LeftPlayerCardsNode : public OpponentPlayerCardsNode {
 public:
  // The melds over the hand: the column's first standing tile reaches up into the slots the
  // first meld lies in and would hide its nearest tile's face; the backs it covers tell nothing.
  static constexpr Layout kLayout{{0, 0}, {50, 165}, 1, 1, 2};

  LeftPlayerCardsNode();
  static std::shared_ptr<LeftPlayerCardsNode> create();
  const char* getDescription() const override { return "LeftPlayerCardsNode"; }
  // Where the tiles of the first meld lie on the table (design points): the top of the column,
  // which the widgets of the table's top-left corner keep clear of.
  static eng::Rect getFirstMeldRect();

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newOutCardsNode() override;
  eng::Vec2 restPosition(eng::Size hand) const override { return {-hand.width / 2, 320}; }
};

class RightPlayerCardsNode : public OpponentPlayerCardsNode {
 public:
  RightPlayerCardsNode();
  static std::shared_ptr<RightPlayerCardsNode> create();
  const char* getDescription() const override { return "RightPlayerCardsNode"; }

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newOutCardsNode() override;
  eng::Vec2 restPosition(eng::Size hand) const override { return {1138 + hand.width / 2, 320}; }
};

class TopPlayerCardsNode : public OpponentPlayerCardsNode {
 public:
  TopPlayerCardsNode();
  static std::shared_ptr<TopPlayerCardsNode> create();
  const char* getDescription() const override { return "TopPlayerCardsNode"; }

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newOutCardsNode() override;
  eng::Vec2 restPosition(eng::Size hand) const override { return {569, 640 + hand.height / 2}; }
};

}  // namespace mj
