#pragma once
// GameOnlineRootLayer: the root layer of online tables. It adds the banner advertisement of
// position 6 over the top of the table (540 x 90, its top edge at the screen's top), answers the
// offer hooks with gold relief, the broke package or broke quick recharge and the down-room quick
// recharge, offers package 39 during a charge status, and replaces the flow after a hand with one
// that first shows the due packages (37, then 07) and then offers a move to a higher room (the
// hint dialog kSeatUpRoomHint once per table scene, else the start menu's move-up button). Its UI
// layer is GameOnlineUiLayer, its settlement row OnlineSettleCell.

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

  // The luck-change package's dialog (registered by the package screens).
  static constexpr const char* kPackage07View = "Package07AlertLayer";
  static constexpr const char* kBrokeReason = "常规-联机破产快充";
  static constexpr const char* kDownRoomReason = "常规-联机降场快充";
  // The package-39 offer of a charge status opens this long after the status came and declines
  // itself this long after it opened (server clock).
  static constexpr double kPackage39Delay = 1.5;
  static constexpr std::int64_t kPackage39Seconds = 18;

  void reloadAdvertisement(std::int64_t position);
  bool showRelief(double delay = 0.0) override;
  bool showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) override;
  bool showDownRoomCharge(const std::shared_ptr<const RoomData>& room) override;
  void resetGame(bool startAfter = false) override;
  bool isNeedShowUpRoomHintAlert() const;
  std::int64_t getRegisterDay() const;
  std::string getSettleCellName() const override { return "OnlineSettleCell"; }
  const std::shared_ptr<eng::Node>& getAdLayer() const { return adLayer_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
  bool offerPackage39(const std::shared_ptr<SeatData>& seat) override;

 private:
  // Package 37 (the super ATM) after a hand, once, while unbought; true when it opened.
  bool offerPackage37(bool startAfter);
  // Package 07 (the luck change) after a hand when its data is due; true when it opened.
  bool offerPackage07();
  void openPackage39(std::int64_t goodsId);

  std::shared_ptr<eng::Node> adLayer_;
};

}  // namespace mj
