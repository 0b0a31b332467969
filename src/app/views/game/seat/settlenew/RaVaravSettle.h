#pragma once
// The settlement of the three RaVarav variants, FengKuangXueZhan, XueLiuChengHe and
// XueZhanDaoDi, which pay gangs, wins, refunds and end-of-hand checks while the hand is played.
// - The card's status line: the player's end-of-hand status ("叫牌", "大叫", "花猪", ...), in
//   (254, 247, 63) for a winner of the hand and (173, 212, 230) otherwise.
// - The payment list of the detail: one 34-point row per payment he took part in, oldest at the
//   top (name at x 70, "N倍" at the middle when the multiple is above 0, his gold right-aligned
//   at W - 160, "+" for a gain, and the other side at W - 130); rows he paid on the darker bar.
//   A list taller than its view opens scrolled to its end.
// - The total block: without win tiles the no-win image; else how often he won and on which
//   tiles (FengKuangXueZhan, XueLiuChengHe), or in XueZhanDaoDi his gold result of the whole
//   hand ("共赢" / "共输" and the amount in gold or bean words).

#include <memory>
#include <vector>

#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/views/game/seat/settlenew/SettleLayer.h"

namespace mj {

enum class RaVaravSettleKind { kFengKuang, kXueLiu, kXueZhan };

class RaVaravSettleCellGameUINode : public SettleCellGameUINode {
 public:
  RaVaravSettleCellGameUINode(SettleCellGameUIArgs args, RaVaravSettleKind kind)
      : SettleCellGameUINode(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  void initLayout(const SettleCellGameUIArgs& args) override;

 private:
  RaVaravSettleKind kind_;
};

// The style of XueZhanDaoDi's gold result.
struct WinCountNodeStyle {
  const char* digitPrefix;
  const char* firstImage;
  const char* resultImage;
  std::string unitImage;
};

class RaVaravPlayerSettleDetailNode : public PlayerSettleDetailNodeBase {
 public:
  RaVaravPlayerSettleDetailNode(PlayerSettleDetailArgs args, RaVaravSettleKind kind)
      : PlayerSettleDetailNodeBase(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  int getCellColumn() const override { return 1; }
  float getCellHeight() const override { return 34.0f; }
  eng::Color3B getPointLabelColor() const override { return {64, 37, 19}; }
  int getPointLineCount() const override { return static_cast<int>(payments().size()); }
  std::shared_ptr<eng::Node> newPointView(float width, float height) override;
  std::shared_ptr<eng::Node> newPointCell(std::optional<int> line, float width, float height) override;
  std::shared_ptr<eng::Node> newSettleTotalNode(const SeatLocalSettlePlayerData* row, eng::Size size) override;

  std::shared_ptr<eng::Node> newNoWinDataNode(eng::Size size);
  // FengKuangXueZhan and XueLiuChengHe: the win count and the win tiles.
  std::shared_ptr<eng::Node> newWinCardNode(eng::Size size, const std::vector<CardData>& tiles);
  std::shared_ptr<eng::Node> newWinCountNode(std::int64_t count);
  std::shared_ptr<eng::Node> newWinCardListNode(const std::vector<CardData>& tiles);
  // XueZhanDaoDi: the gold result.
  std::shared_ptr<eng::Node> newWinGoldNode(eng::Size size, std::int64_t gold);
  std::shared_ptr<eng::Node> newWinGoldCountNode(std::int64_t gold);
  WinCountNodeStyle getWinCountNodeStyle(std::int64_t gold) const;

  // The row's payment parts, oldest first.
  const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& payments() const;

 private:
  RaVaravSettleKind kind_;
};

class RaVaravSettleCellGroup : public SettleCellGroup {
 public:
  RaVaravSettleCellGroup(SettleCellGroupArgs args, RaVaravSettleKind kind)
      : SettleCellGroup(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SettleCellGameUIArgs& args) override;
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(const PlayerSettleDetailArgs& args) override;

 private:
  RaVaravSettleKind kind_;
};

class RaVaravSettleLayer : public SettleLayer {
 public:
  RaVaravSettleLayer(SettleLayerArgs args, RaVaravSettleKind kind) : SettleLayer(std::move(args)), kind_(kind) {}
  const char* getDescription() const override;
  std::shared_ptr<SettleCellGroup> newSettleCellGroup(const SettleCellGroupArgs& args) override;
  // The patterns of the wins he was paid for, named by the RaVarav pattern table, each with its
  // multiple; his detail writes them into the names of those payments.
  Value loggedPatternsOf(const SeatLocalSettlePlayerData& row) const override;
  RaVaravSettleKind getKind() const { return kind_; }

 private:
  RaVaravSettleKind kind_;
};

}  // namespace mj
