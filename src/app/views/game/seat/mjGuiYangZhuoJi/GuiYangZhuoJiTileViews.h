#pragma once
// The tiles of the GuiYang ZhuoJi table. Chicken tiles are painted with a tint (the 1 of bamboo,
// the copies of the hand's chicken tile, and the 1 of bamboo that is both), and the fourth tile
// of a kong claimed from a discard carries an arrow turned towards the seat that discarded it.
//
// GuiYangZhuoJiCardNode is the tile view with the tint and the arrow. The groups are the generic
// groups of each direction (their slots, states and layout unchanged) with GuiYang tile views in
// their slots and the chicken marking added:
// - hand groups: setEndCardStatus(chicken) marks the laid-down hand of a ready player whose
//   chickens count;
// - discard areas: every refresh marks each filled slot (1 of bamboo or normal) unless the table
//   has ended, so the end-of-hand marks stay; setEndCardStatus(mode, chicken) applies them;
//   a new card back keeps every slot's tint;
// - meld lists: setGamePaifCardStatus(mode, chicken) marks every meld tile; refreshJianTou puts
//   the arrows on the claimed kongs; a new card back keeps every tint.
//
// Marking modes: -1 a player whose hand was not ready at the end, 0 a ready player whose
// chickens do not count, 1 a ready player whose chickens count (in-play marking uses mode 1 with
// no chicken tile, so only the 1 of bamboo is tinted).

#include <memory>
#include <optional>
#include <vector>

#include "app/configs/MjConfig.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/HandCardsNodeBase.h"
#include "app/views/seat/OutCardsNodeBase.h"
#include "app/views/seat/PairListNode.h"
#include "app/views/seat/PairNode.h"

namespace mj {

// The tile id of the 1 of bamboo, a chicken in every GuiYang hand.
inline constexpr int kYaoJiCardId = 10;

// The chicken status of tile `tileId` for a marking mode and the hand's chicken tile.
int guiYangChickenStatus(int mode, int tileId, int chickenId);
// The tint of a chicken status (any unknown value: the normal colour).
eng::Color3B guiYangChickenTint(int status);

class GuiYangZhuoJiCardNode : public CardNode {
 public:
  static constexpr const char* kArrowFrame = "#majiang_icon_jt.png";
  static constexpr const char* kMarksSheet = "texture/gyzj_marks.plist";

  static std::shared_ptr<GuiYangZhuoJiCardNode> create(std::optional<CardData> tile = std::nullopt,
                                                       std::optional<int> state = std::nullopt);
  const char* getDescription() const override { return "GuiYangZhuoJiCardNode"; }
  void init() override;

  // An empty tile drops its arrow.
  void setCardData(const std::optional<CardData>& tile) override;
  // The arrow towards a seat direction, placed by the tile's state; once made it stays as it is
  // until the tile is emptied. A negative direction does nothing.
  void setCardJianTouDirection(int direction);
  // Paints the tint of the status on the back and the face; an empty tile keeps its status.
  void setGameCardStatus(int status);
  // Paints the recorded status again (after a redraw).
  void reapplyGameCardStatus();
  const std::optional<int>& getGameCardStatus() const { return gameCardStatus_; }
  const std::shared_ptr<eng::Sprite>& getJianTou() const { return jianTou_; }
  void setJianTou(std::shared_ptr<eng::Sprite> arrow) { jianTou_ = std::move(arrow); }

 private:
  std::shared_ptr<eng::Sprite> jianTou_;
  std::optional<int> gameCardStatus_;
};

// ---- the groups, each over its generic twin of the same direction

template <class Twin>
class GuiYangZhuoJiHandCards : public Twin {
 public:
  using Twin::Twin;
  // Every tile marked as a ready player whose chickens count.
  void setEndCardStatus(int chickenId) {
    for (const auto& tile : this->getCardNodeArr()) {
      auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get());
      if (gy && tile->getCardData())
        gy->setGameCardStatus(guiYangChickenStatus(1, tile->getCardData()->getId(), chickenId));
    }
  }

 protected:
  std::shared_ptr<CardNode> newCardNode() override { return GuiYangZhuoJiCardNode::create(); }
};

template <class Twin>
class GuiYangZhuoJiOutCards : public Twin {
 public:
  using Twin::Twin;
  void resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                 std::optional<int> breakpoint, bool lastDiscardWasWon) override {
    Twin::resetData(discards, wins, breakpoint, lastDiscardWasWon);
    if (isEnd_) return;
    // In play: a discarded 1 of bamboo is tinted, every other filled slot normal.
    for (const auto& tile : this->getCardNodeArr()) {
      auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get());
      if (gy && tile->getCardData()) {
        gy->setGameCardStatus(tile->getCardData()->getId() == kYaoJiCardId ? GYZJCardStatus::YAOJI
                                                                           : GYZJCardStatus::NORMAL);
      }
    }
  }
  // The refresh with the end flag: an ended table keeps the end marks.
  void resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                 std::optional<int> breakpoint, bool lastDiscardWasWon, bool isEnd) {
    isEnd_ = isEnd;
    resetData(discards, wins, breakpoint, lastDiscardWasWon);
  }
  void setIsEnd(bool isEnd) { isEnd_ = isEnd; }
  void setEndCardStatus(int mode, int chickenId) {
    for (const auto& tile : this->getCardNodeArr()) {
      auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get());
      if (gy)
        gy->setGameCardStatus(
            guiYangChickenStatus(mode, tile->getCardData() ? tile->getCardData()->getId() : 0, chickenId));
    }
  }
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin) override {
    Twin::setCardBackground(std::move(skin));
    for (const auto& tile : this->getCardNodeArr()) {
      if (auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get())) gy->reapplyGameCardStatus();
    }
  }

 protected:
  std::shared_ptr<CardNode> newCardNode() override { return GuiYangZhuoJiCardNode::create(); }

 private:
  bool isEnd_ = false;
};

template <class Twin>
class GuiYangZhuoJiPair : public Twin {
 public:
  using Twin::Twin;
  // Every tile with data marked by the mode.
  void setGameCardStatus(int mode, int chickenId) {
    for (const auto& tile : this->getCardNodeArr()) {
      auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get());
      if (gy && tile->getCardData())
        gy->setGameCardStatus(guiYangChickenStatus(mode, tile->getCardData()->getId(), chickenId));
    }
  }
  // The direction of the player the fourth tile of a claimed kong came from, or -1.
  int getJianTouWithIndex(int slot) const;
  // The arrow on the fourth tile of a claimed kong.
  void refreshJianTou() {
    const auto& tiles = this->getCardNodeArr();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tiles[i].get())) {
        gy->setCardJianTouDirection(getJianTouWithIndex(static_cast<int>(i) + 1));
      }
    }
  }
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
    if (!skin) return;
    Twin::setCardBackground(skin);
    for (const auto& tile : this->getCardNodeArr()) {
      if (auto* gy = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get())) gy->reapplyGameCardStatus();
    }
  }

 protected:
  std::shared_ptr<CardNode> newCardNode() override { return GuiYangZhuoJiCardNode::create(); }
};

// The seat direction of the player a claimed kong's tile came from, -1 when there is none.
int guiYangJianTouDirection(const std::optional<PairData>& pair, int slot);

template <class Twin>
int GuiYangZhuoJiPair<Twin>::getJianTouWithIndex(int slot) const {
  return guiYangJianTouDirection(this->getPairData(), slot);
}

template <class Twin, class PairTwin>
class GuiYangZhuoJiPairList : public Twin {
 public:
  using Pair = GuiYangZhuoJiPair<PairTwin>;
  GuiYangZhuoJiPairList() {
    this->pairNodeClass_ = [] { return std::static_pointer_cast<PairNode>(makeView<Pair>()); };
  }
  void setGamePaifCardStatus(int mode, int chickenId) {
    for (const auto& pair : this->getPairNodeArr()) {
      if (auto* gy = dynamic_cast<Pair*>(pair.get())) gy->setGameCardStatus(mode, chickenId);
    }
  }
  void refreshJianTou() {
    for (const auto& pair : this->getPairNodeArr()) {
      if (auto* gy = dynamic_cast<Pair*>(pair.get())) gy->refreshJianTou();
    }
  }
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin) override {
    for (const auto& pair : this->getPairNodeArr()) {
      if (auto* gy = dynamic_cast<Pair*>(pair.get())) {
        gy->setCardBackground(skin);
      } else {
        pair->setCardBackground(skin);
      }
    }
  }
};

}  // namespace mj
