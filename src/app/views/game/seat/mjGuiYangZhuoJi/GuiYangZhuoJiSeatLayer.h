#pragma once
// The seat layer of the GuiYang ZhuoJi table over the generic seat layer: the GuiYang seat
// groups and overlay, the catch-chicken reveal of a won hand, and the chicken marks at the end.
//
// A won hand with tiles left in the wall turns the chicken tile (EVENT_ZHUO_JI): the layer
// stops the countdown, hides the recommended discard, closes the open dialogs and pushes the
// reveal (ZhuoJiAlertLayer), whose finish 6 s later closes it and shows the end of the hand. An
// end of the hand that arrives while the reveal shows only hides the panels and stops the
// countdown; the fall of the hands, the marks and the end alert wait for the reveal's finish.
// The end of the hand lays the hands down, paints every seat's chicken marks (by whether the
// player was ready and whether his chickens count, against the table's chicken tile) and opens
// the own result alert, which plays 1 s later. The settlement screen gets the chicken tile.

#include <memory>
#include <optional>

#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"

namespace mj {

// The log line of a reveal, followed by its {zhuoJiCard, zhuoJiArr} as JSON.
inline constexpr const char* kZhuoJiLogPrefix = "catch-chicken reveal: ";

class GuiYangZhuoJiSeatLayer : public GameSeatLayerBase, public ZhuoJiAnimateDidFinished {
 public:
  static constexpr double kEndAlertDelay = 0.8;

  static std::shared_ptr<GuiYangZhuoJiSeatLayer> create(GameSeatLayerParams params) {
    return makeView<GuiYangZhuoJiSeatLayer>(std::move(params));
  }
  using GameSeatLayerBase::GameSeatLayerBase;
  const char* getDescription() const override { return "GuiYangZhuoJiSeatLayer"; }

  std::optional<int> getGameType() const override;
  std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer(const SeatManagerPlayerLayerParams& params) override;
  std::shared_ptr<PlayerCardsNodeBase> newPlayerCardsNode(int direction) override;
  // The settlement screen of the table with the chicken tile (zhuoJiId) added.
  std::shared_ptr<AlertLayerBase> newSettleLayer(const Value& params) override;

  void handleZhuoJi(const Value& params) override;
  void zhuoJiAnimateDidFinished(ZhuoJiAlertLayer& reveal) override;
  void handleSeatEnd() override;
  void showSeatEnd();
  void showSeatEndAnimate() override;
  void setEndCardStatus(const SeatData::Ptr& seat);
  bool getIsShowingZhuoJi() const { return showingZhuoJi_; }

 private:
  bool showingZhuoJi_ = false;
};

}  // namespace mj
