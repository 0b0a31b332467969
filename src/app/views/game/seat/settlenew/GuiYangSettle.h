#pragma once
// The settlement of GuiYang ZhuoJi.
// - The card's win line names how the player won ("天听", "自摸", "抢杠胡", "热炮" highlighted,
//   "捉炮" plain), found by walking his receiving lines in point-id order (the row's list is
//   sorted by id once, here, and the detail shows it in that order); without a win, whether his
//   hand was ready at the end ("叫嘴" / "未叫嘴", from the running table).
// - The scoring list: one 34-point row per line (name, the count with "只" for chickens and "个"
//   for gang beans, the signed fans and the other side), paid lines on the darker bar.
// - The total block: his net fans ("合计" in yellow digits, blue with the minus image below 0).
// - The screen shows the hand's chicken tile in a panel marked "翻牌鸡" ("chickenPanel") in the
//   strip above the cards, right of the return arrow and of the table's top-left badge, clear
//   of the own hand along the bottom, 2.2 s after it opened; no panel when no tile was flipped.

#include <memory>

#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "app/views/game/seat/settlenew/SettleLayer.h"

namespace mj {

class GuiYangZhuoJiSettleCellGameUINode : public SettleCellGameUINode {
 public:
  using SettleCellGameUINode::SettleCellGameUINode;
  const char* getDescription() const override { return "GuiYangZhuoJiSettleCellGameUINode"; }
  void initLayout(const SettleCellGameUIArgs& args) override;
};

class GuiYangZhuoJiPlayerSettleDetailNode : public PlayerSettleDetailNodeBase {
 public:
  using PlayerSettleDetailNodeBase::PlayerSettleDetailNodeBase;
  const char* getDescription() const override { return "GuiYangZhuoJiPlayerSettleDetailNode"; }
  int getCellColumn() const override { return 1; }
  float getCellHeight() const override { return 34.0f; }
  eng::Color3B getPointLabelColor() const override { return {64, 37, 19}; }
  int getPointLineCount() const override { return static_cast<int>(lines().size()); }
  std::shared_ptr<eng::Node> newPointView(float width, float height) override;
  std::shared_ptr<eng::Node> newPointCell(std::optional<int> line, float width, float height) override;
  std::shared_ptr<eng::Node> newSettleTotalNode(const SeatLocalSettlePlayerData* row, eng::Size size) override;
  std::shared_ptr<eng::Node> newNoWinDataNode(eng::Size size);
  std::shared_ptr<eng::Node> newAllPointNode(std::int64_t netPoints);

  const GuiYangZhuoJiSeatLocalSettlePlayerData::Rows& lines() const;
};

class GuiYangZhuoJiSettleCellGroup : public SettleCellGroup {
 public:
  using SettleCellGroup::SettleCellGroup;
  const char* getDescription() const override { return "GuiYangZhuoJiSettleCellGroup"; }
  std::shared_ptr<SettleCellGameUINode> newGameUINode(const SettleCellGameUIArgs& args) override;
  std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(const PlayerSettleDetailArgs& args) override;
};

class GuiYangZhuoJiSettleLayer : public SettleLayer {
 public:
  static constexpr double kChickenDelay = 2.2;
  // The chicken panel: its gap from the return arrow and between picture and label, its inset
  // in the strip above the cards, and the box of its tile picture at full size.
  static constexpr float kChickenPanelGap = 8.0f;
  static constexpr float kChickenPanelInset = 3.0f;
  static constexpr eng::Rect kChickenIconBox{8.0f, -8.0f, 120.0f, 152.0f};
  using SettleLayer::SettleLayer;
  const char* getDescription() const override { return "GuiYangZhuoJiSettleLayer"; }
  std::shared_ptr<SettleCellGroup> newSettleCellGroup(const SettleCellGroupArgs& args) override;
  std::shared_ptr<eng::Node> newGameUI(const SettleLayerArgs& args) override;
  void showGameUI() override;
  // The scoring lines he receives (wins, chickens, beans, the ready check), by the names of the
  // GuiYang point table, each with its fans, as his detail lists them.
  Value loggedPatternsOf(const SeatLocalSettlePlayerData& row) const override;
};

// The way of winning a point id names, and whether it is highlighted; nothing for any other id.
struct GuiYangWinWay {
  const char* text;
  bool highlighted;
};
std::optional<GuiYangWinWay> guiYangWinWayOf(int pointId);

}  // namespace mj
