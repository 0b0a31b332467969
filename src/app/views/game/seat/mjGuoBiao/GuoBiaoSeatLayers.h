#pragma once
// The seat layers of the two GuoBiao tables over the generic seat layer.
// - DaZhongSeatLayer (four players): its game type and its settlement screen, nothing more.
// - ErRenSeatLayer (two players): adds the hand's task panel (hidden, centred at (269, 400) on
//   the bottom layer at depth 2), refilled on every seat reset, the deal's too, with a done mark
//   for each player who fulfilled the task (lower: the player, upper: the opponent); and the
//   overlay ERSeatManagerPlayerLayer, which shows how many times each of the two players doubled
//   ("加倍 N 次" under the own head, over the opponent's), changed only by resets outside the deal.

#include <map>
#include <memory>
#include <optional>

#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"

namespace mj {

class ErRenSeatTaskNode;
class SeatDoubleNode;

class DaZhongSeatLayer : public GameSeatLayerBase {
 public:
  static std::shared_ptr<DaZhongSeatLayer> create(GameSeatLayerParams params) {
    return makeView<DaZhongSeatLayer>(std::move(params));
  }
  using GameSeatLayerBase::GameSeatLayerBase;
  const char* getDescription() const override { return "DaZhongSeatLayer"; }
  std::optional<int> getGameType() const override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const Value& params) override;
};

class ERSeatManagerPlayerLayer : public SeatManagerPlayerLayer {
 public:
  using SeatManagerPlayerLayer::SeatManagerPlayerLayer;
  const char* getDescription() const override { return "ERSeatManagerPlayerLayer"; }
  void init() override;
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;

  // The count of a direction; only a two-seat table has counts (bottom and top).
  std::shared_ptr<SeatDoubleNode> getDoubleNode(int direction) const;
  // Point, scale and text alignment of a count, from the seat's head rectangle.
  struct DoublePlace {
    Place place;
    eng::Vec2 anchor;
  };
  static DoublePlace getDoubleNodeCenter(int direction);
  void resetDoubleNode(const SeatData::Ptr& seat);

 protected:
  virtual std::shared_ptr<SeatDoubleNode> newDoubleNode();

 private:
  std::map<int, std::shared_ptr<SeatDoubleNode>> doubleNodes_;
};

class ErRenSeatLayer : public GameSeatLayerBase {
 public:
  static constexpr float kTaskX = 269.0f;
  static constexpr float kTaskY = 400.0f;

  static std::shared_ptr<ErRenSeatLayer> create(GameSeatLayerParams params) {
    return makeView<ErRenSeatLayer>(std::move(params));
  }
  using GameSeatLayerBase::GameSeatLayerBase;
  const char* getDescription() const override { return "ErRenSeatLayer"; }
  void init() override;
  std::optional<int> getGameType() const override;
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;
  void resetTaskData(const SeatData::Ptr& seat);
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer(const SeatManagerPlayerLayerParams& params) override;
  std::shared_ptr<AlertLayerBase> newSettleLayer(const Value& params) override;
  const std::shared_ptr<ErRenSeatTaskNode>& getTaskNode() const { return taskNode_; }

 protected:
  virtual std::shared_ptr<ErRenSeatTaskNode> newTaskNode();

 private:
  std::shared_ptr<ErRenSeatTaskNode> taskNode_;
};

}  // namespace mj
