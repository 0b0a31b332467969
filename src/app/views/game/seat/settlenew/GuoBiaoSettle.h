#pragma once
// The settlement of the two GuoBiao variants, two-player ErRen and four-player DaZhong: the
// common screen, cards and detail panel with three specialisations.
// - The card's win-action line: the player's part in the win ("自摸", "被自摸", "捉炮胡",
//   "点炮" or nothing) in (173, 212, 230); a winner's line in (254, 247, 63) ends with two
//   blanks and the fan total: "共计" and fans x 2^doublings x task in ErRen when that multiplier
//   is above 1, else (and always in DaZhong) "合计" and the fans, then "番".
// - The grid of the detail: each pattern of a winning hand with its fans, two to a row, on
//   34-point bars; free places stay empty bars.
// - The total block: the no-win image without patterns; the "合计" total alone when nothing
//   multiplied it; else the product ("共") on the right and, on the left, the all-fan row, the
//   doubling row (ErRen only) and the task row.

#include <memory>

#include "app/views/game/seat/settlenew/SettleLayer.h"

namespace mj {

class GuoBiaoSeatLocalSettlePlayerData;

enum class GuoBiaoSettleKind { kErRen, kDaZhong };

class GuoBiaoSettleCellGameUINode : public SettleCellGameUINode {
 public:
  GuoBiaoSettleCellGameUINode(SettleCellGameUIArgs args, GuoBiaoSettleKind kind)
      : SettleCellGameUINode(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  void initLayout(const SettleCellGameUIArgs& args) override;

 private:
  GuoBiaoSettleKind kind_;
};

class GuoBiaoPlayerSettleDetailNode : public PlayerSettleDetailNodeBase {
 public:
  GuoBiaoPlayerSettleDetailNode(PlayerSettleDetailArgs args, GuoBiaoSettleKind kind)
      : PlayerSettleDetailNodeBase(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  int getCellColumn() const override { return 2; }
  float getCellHeight() const override { return 34.0f; }
  eng::Color3B getPointLabelColor() const override { return {64, 37, 19}; }
  std::shared_ptr<eng::Node> newPointCell(std::optional<int> line, float width, float height) override;
  std::shared_ptr<eng::Node> newSettleTotalNode(const SeatLocalSettlePlayerData* row, eng::Size size) override;

  // ---- builders of the total block
  std::shared_ptr<eng::Node> newNoWinDataNode(eng::Size size);
  std::shared_ptr<eng::Node> newAllPointNode(std::int64_t allPoint);
  std::shared_ptr<eng::Node> newSumTimesNode(std::int64_t sumTimes);
  std::shared_ptr<eng::Node> newHejiNode(eng::Size size, std::int64_t allPoint, int doubleCount,
                                         std::int64_t doubleTimes, std::int64_t taskTimes);
  std::shared_ptr<eng::Node> newSmallAllPointNode(std::int64_t allPoint);
  std::shared_ptr<eng::Node> newDoubleCountNode(int count);
  std::shared_ptr<eng::Node> newDoubleTimesNode(std::int64_t times);
  std::shared_ptr<eng::Node> newTaskTitleNode();
  std::shared_ptr<eng::Node> newTaskTimesNode(std::int64_t times);

 private:
  GuoBiaoSettleKind kind_;
};

class GuoBiaoSettleCellGroup : public SettleCellGroup {
 public:
  GuoBiaoSettleCellGroup(SettleCellGroupArgs args, GuoBiaoSettleKind kind)
      : SettleCellGroup(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SettleCellGameUIArgs& args) override;
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(const PlayerSettleDetailArgs& args) override;

 private:
  GuoBiaoSettleKind kind_;
};

class GuoBiaoSettleLayer : public SettleLayer {
 public:
  GuoBiaoSettleLayer(SettleLayerArgs args, GuoBiaoSettleKind kind) : SettleLayer(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  std::shared_ptr<SettleCellGroup> newSettleCellGroup(const SettleCellGroupArgs& args) override;
  GuoBiaoSettleKind getKind() const { return kind_; }

 private:
  GuoBiaoSettleKind kind_;
};

}  // namespace mj
