#pragma once
// GameOnlineUiLayer: the user-interface layer of the online table. Beyond the base it holds the
// treasure chest, the ranked-match badge, the robot-challenge node and the props panel offered
// during a hand; the table gift-package, winnable-tiles and recommended-discard buttons of the
// table menu; the coupon button (while an unclaimed table coupon package runs); and it reacts to
// the end of a hand with the rank change tip, the buff tip and the buff count on the own head.
//
// The end of a hand is told twice: by the result dialog as its animation shows
// ("settle_end_anim_showing") and, at a weak-network table, by the per-player settlement answer
// ("responseUserSettle"). The first of the two in a hand reacts, the other is ignored; the start
// of the next hand clears the mark.
//
// While the ranked-match manager reports a rise, the profile answers and pushes leave the badge
// as it is; the end of the rank change animation reloads it.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/models/package/PackageHelperBase.h"
#include "app/views/game/online/CouponPackageNode.h"
#include "app/views/game/online/GameBuffInfoNode.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/home/HomeMenuReports.h"

namespace mj {

class EquipButtonNode;

class GameRankmatchInfoNode;
class GoldenEggsIconNode;
class HomePackage37Node;
class RankChangeTipNode;
class SeatPropsUseNode;

class GameOnlineUiLayer : public GameUiLayerBase,
                          public RemoveCouponPackageNode,
                          public RemovePackage37Node,
                          public GoldenEggsIconNodeOnClick {
 public:
  static constexpr const char* kSettleEndAnimShowing = "settle_end_anim_showing";
  static constexpr const char* kResponseUserSettle = "responseUserSettle";
  static constexpr std::int64_t kFanEquipItemId = 3301;
  static constexpr std::int64_t kCouponShowWayTable = 2;

  static std::shared_ptr<GameOnlineUiLayer> create(GameUiLayerParams params) {
    return makeView<GameOnlineUiLayer>(std::move(params));
  }
  using GameUiLayerBase::GameUiLayerBase;
  const char* getDescription() const override { return "GameOnlineUiLayer"; }
  void initLayout() override;

  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override;
  std::shared_ptr<GameRankmatchInfoNode> newRankmatchInfoNode();
  // The home screen's super-ATM button, built with {scale, data}.
  std::shared_ptr<HomePackage37Node> newPackage37Button(float scale, const Value& data);

  void reloadData(bool needDeal = false) override;
  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) override;
  void tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) override;
  void clear() override;

  // The props panel at the deal's end and after each answer to an own action.
  void reloadSeatProps();
  // The end of a hand: the props panel closes.
  void handleSeatEnd();

  void kehupaiOnClicked(RZButton& button);
  void reloadSeatPacakgeState();
  void seatPackageOnClicked(RZButton& button);
  void reloadRankmatchInfo();
  void rankmatchInfoOnClicked();
  void reloadTreasureInfo(bool showNotice);
  void reloadCouponInfo();
  void couponGetOnClicked(CouponPackageNode& button);
  void removeCouponPackageNode(CouponPackageNode& node) override;
  // Without a report, the end steps of the button itself.
  void removeCouponPackageNode();

  // The super-ATM gift package's button, right of the badge when the badge shows.
  void reloadPackage37();
  void package37OnClicked(HomePackage37Node& button);
  void removePackage37Node() override;
  // The golden-egg icon of the activity, while the activity has a record.
  void refreshGoldenEggsIconNode();
  void goldenEggsIconNodeOnClick(GoldenEggsIconNode& icon, bool expired) override;
  void removeGoldenEggsIconNode();

  // The two reactions to the end of a hand.
  void handleSettleEndAnimShowing(const Value& msg);
  void handleResponseUserSettle(const Value& msg);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::shared_ptr<GameRankmatchInfoNode>& getRankmatchInfoNode() const { return rankmatchNode_; }
  const std::shared_ptr<SeatPropsUseNode>& getSeatPropsUseNode() const { return propsNode_; }
  const std::shared_ptr<CouponPackageNode>& getCouponPackageNode() const { return couponNode_; }
  const std::shared_ptr<HomePackage37Node>& getPackage37Node() const { return package37Node_; }
  const std::shared_ptr<GoldenEggsIconNode>& getGoldenEggsIconNode() const { return goldenEggsNode_; }
  const std::shared_ptr<eng::Node>& getTreasureChestNode() const { return treasureNode_; }
  // The button of the equipment dialog.
  const std::shared_ptr<EquipButtonNode>& getEquipButtonNode() const { return equipNode_; }
  const std::shared_ptr<eng::Node>& getSurpassNode() const { return surpassNode_; }
  const std::optional<PackageAlertData>& getSeatPackageAlertData() const { return seatPackage_; }
  bool getIsSettled() const { return settled_; }

  // The screen's left edge in table points (56 further in on screens wider than 2:1).
  static float leftEdge();

 private:
  // Where the buff tip and the rank change tip stand: the toast layer of the screen.
  eng::Node* toastLayer() const;
  void reportPackage37Shown(const Value& data);
  void listen();

  std::shared_ptr<eng::Node> treasureNode_;
  std::shared_ptr<EquipButtonNode> equipNode_;
  std::shared_ptr<GameRankmatchInfoNode> rankmatchNode_;
  std::shared_ptr<eng::Node> surpassNode_;
  std::shared_ptr<SeatPropsUseNode> propsNode_;
  std::shared_ptr<CouponPackageNode> couponNode_;
  std::shared_ptr<HomePackage37Node> package37Node_;
  std::shared_ptr<GoldenEggsIconNode> goldenEggsNode_;
  std::optional<PackageAlertData> seatPackage_;
  bool settled_ = false;
};

}  // namespace mj
