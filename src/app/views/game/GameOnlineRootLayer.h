#pragma once
// GameOnlineRootLayer: the root layer of online tables. It adds the banner advertisement of
// position 6 over the top of the table (540 x 90, its top edge at the screen's top), answers the
// offer hooks with gold relief, and replaces the flow after a hand with one that offers a move
// to a higher room (the hint dialog kSeatUpRoomHint once per table scene, else the start menu's
// move-up button). Its settlement row is OnlineSettleCell.

#include "app/views/game/GameRootLayerBase.h"

namespace mj {

class GameOnlineRootLayer : public GameRootLayerBase {
 public:
  static constexpr std::int64_t kBannerPosition = 6;
  static constexpr eng::Size kBannerSize{540, 90};
  static constexpr const char* kRequestingReliefToast = "正在领取救济";

  static std::shared_ptr<GameOnlineRootLayer> create(GameRootLayerParams params) {
    return makeView<GameOnlineRootLayer>(std::move(params));
  }
  using GameRootLayerBase::GameRootLayerBase;
  const char* getDescription() const override { return "GameOnlineRootLayer"; }

  void reloadAdvertisement(std::int64_t position);
  bool showRelief(double delay = 0.0) override;
  void resetGame(bool startAfter = false) override;
  bool isNeedShowUpRoomHintAlert() const;
  std::int64_t getRegisterDay() const;
  std::string getSettleCellName() const override { return "OnlineSettleCell"; }
  const std::shared_ptr<eng::Node>& getAdLayer() const { return adLayer_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  std::shared_ptr<eng::Node> adLayer_;
};

}  // namespace mj
