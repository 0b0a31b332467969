#pragma once
// The seat layers of the three RaVarav tables (XueLiuChengHe, FengKuangXueZhan, XueZhanDaoDi)
// over the generic seat layer. Each names its game type (the overlay's kong voices follow it),
// makes its overlay, its ting list (scores in 倍) and its settlement screen, and adds:
// - the lack picker rule: on every seat reset outside the deal the picker is open exactly while
//   the own player still has no lack in the lack phase (with the suggested suit; opened this way
//   it does not pick by itself when its countdown ends);
// - the batching of the real-time payments: the first record of a batch waits 0.1 s, then 1 s
//   more when the batch holds a kong payment or a win (the word of the action plays first); the
//   whole batch then goes to the overlay;
// - when the lack phase ends (a lack arrives and the table plays), the turn countdown restarts
//   and the recommended discard refreshes.
// XueZhanDaoDi also takes the fire off the heads at the end of the hand and at the next deal.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatTingGroupNode.h"

namespace mj {

class RaVaravSeatManagerPlayerLayer;

// The ting list of the RaVarav tables: scores read in multiples.
class RaVaravTingGroupNode : public SeatTingGroupNode {
 public:
  static std::shared_ptr<RaVaravTingGroupNode> create() { return makeView<RaVaravTingGroupNode>(); }
  const char* getDescription() const override { return "RaVaravTingGroupNode"; }
  std::string getPointUnit() const override { return "倍"; }
};

// The log line of every payment the table reports, followed by the record as JSON.
inline constexpr const char* kRealTimeSettleLogPrefix = "real-time payment: ";

class RaVaravSeatLayerBase : public GameSeatLayerBase {
 public:
  // The first wait of a batch, and the extra wait of a batch with a kong or a win.
  static constexpr double kBatchSeconds = 0.1;
  static constexpr double kWordSeconds = 1.0;

  using GameSeatLayerBase::GameSeatLayerBase;
  const char* getDescription() const override { return "RaVaravSeatLayerBase"; }

  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;
  void handleRealTimeSettle(const Value& record) override;
  void handleOnLack(std::int64_t uid, int lack) override;
  std::shared_ptr<SeatTingGroupNode> newTingGroupNode() override { return RaVaravTingGroupNode::create(); }
  std::shared_ptr<AlertLayerBase> newSettleLayer(const Value& params) override;

  static bool hasWinOrGang(const std::vector<RaVaravRealTimeSettleData::Ptr>& records);
  // The records gathered and not yet handed to the overlay.
  const std::vector<RaVaravRealTimeSettleData::Ptr>& getPendingRealTimeSettles() const { return batch_; }
  std::shared_ptr<RaVaravSeatManagerPlayerLayer> getRaVaravManagerLayer() const;

 private:
  void afterBatchWait();
  void handOverBatch();
  std::vector<RaVaravRealTimeSettleData::Ptr> batch_;
};

class XueLiuChengHeSeatLayer : public RaVaravSeatLayerBase {
 public:
  static std::shared_ptr<XueLiuChengHeSeatLayer> create(GameSeatLayerParams params) {
    return makeView<XueLiuChengHeSeatLayer>(std::move(params));
  }
  using RaVaravSeatLayerBase::RaVaravSeatLayerBase;
  const char* getDescription() const override { return "XueLiuChengHeSeatLayer"; }
  std::optional<int> getGameType() const override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer(const SeatManagerPlayerLayerParams& params) override;
};

class FengKuangXueZhanSeatLayer : public RaVaravSeatLayerBase {
 public:
  static std::shared_ptr<FengKuangXueZhanSeatLayer> create(GameSeatLayerParams params) {
    return makeView<FengKuangXueZhanSeatLayer>(std::move(params));
  }
  using RaVaravSeatLayerBase::RaVaravSeatLayerBase;
  const char* getDescription() const override { return "FengKuangXueZhanSeatLayer"; }
  std::optional<int> getGameType() const override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer(const SeatManagerPlayerLayerParams& params) override;
};

class XueZhanDaoDiSeatLayer : public RaVaravSeatLayerBase {
 public:
  static std::shared_ptr<XueZhanDaoDiSeatLayer> create(GameSeatLayerParams params) {
    return makeView<XueZhanDaoDiSeatLayer>(std::move(params));
  }
  using RaVaravSeatLayerBase::RaVaravSeatLayerBase;
  const char* getDescription() const override { return "XueZhanDaoDiSeatLayer"; }
  std::optional<int> getGameType() const override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer(const SeatManagerPlayerLayerParams& params) override;
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;
  void handleSeatEnd() override;
};

}  // namespace mj
