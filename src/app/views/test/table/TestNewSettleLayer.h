#pragma once
// TestNewSettleLayer: every variant's settlement screen and the three result animations without
// a hand being played. A variant button builds a settlement record of made-up values (drawn anew
// at each tap), opens that variant's settlement view over it and answers its buttons: share only
// logs, continue hides the view. An animation button plays a result alert without a record and
// hides it at once when it has played. Stores and sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class NetImage;

class TestNewSettleLayer : public TestLayerBase,
                           public SettleLayerDidClickedShare,
                           public SettleLayerDidClickedContinue,
                           public SettleEndAnimateDidFinished {
 public:
  static constexpr const char* kViewName = "test.table.TestNewSettleLayer";
  static constexpr const char* kNickname = "名字五个字";
  static constexpr const char* kFromName = "您";

  explicit TestNewSettleLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestNewSettleLayer"; }
  void init() override;

  // ---- the fake records (each call draws its random values anew)
  static SeatLocalSettleData::Ptr newErRenSettleData(RandomEngine& rng);
  static SeatLocalSettleData::Ptr newDaZhongSettleData(RandomEngine& rng);
  static SeatLocalSettleData::Ptr newGuiYangZhuoJiSettleData(RandomEngine& rng);
  static SeatLocalSettleData::Ptr newXueLiuChengHeSettleData(RandomEngine& rng);
  static SeatLocalSettleData::Ptr newFengKuangXueZhanSettleData(RandomEngine& rng);

  // A variant button's tap: the record, then the settlement view of that path over it, pushed
  // with the panel as its target. Nothing without a record or a view.
  std::shared_ptr<AlertLayerBase> openSettle(const std::string& viewPath, SeatLocalSettleData::Ptr record);
  // An animation button's tap: the result alert of the status (1, 0, -1), pushed and played.
  std::shared_ptr<AlertLayerBase> playEndAnimation(int winStatus);

  void settleLayerDidClickedShare(AlertLayerBase& layer) override;
  void settleLayerDidClickedContinue(AlertLayerBase& layer, bool autoStart) override;
  void settleEndAnimateDidFinished(AlertLayerBase& alert) override;

  const std::shared_ptr<NetImage>& getBackground() const { return background_; }

 private:
  std::shared_ptr<NetImage> background_;
};

}  // namespace mj
