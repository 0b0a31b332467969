#pragma once
// RealTimeSettleLayer: the dialog that lists, for the player at the bottom of a RaVarav table,
// every payment of the running hand he has a part in (name, multiple, his gold, the other side)
// with the sum below, opened from the table menu's settlement button. While it is on screen it
// rebuilds itself on every "onRealTimeSettle" the table sends, scrolled to the newest payment.
//
// A 768 x 482 frame titled "我的结算信息" (or "<nickname>的结算信息" when the bottom seat is not
// the own player), centred 40 points above the screen centre, with a 700 x 300 list of 52-point
// rows, the empty text "当前没有任何结算信息哦~" while there is no payment, and the "合计" row
// otherwise. Amounts carry the bean icon offline and the gold icon elsewhere, green with "+"
// from 0 up and red below. The frame's close button, the back key and a touch outside close it:
// the target's onRealTimeSettleClose when it has one, else the dialog hides itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "engine/nodes/Label.h"

namespace mj {

class UiRichLabel;

class RealTimeSettleLayer : public AlertLayerBase,
                            public GridCellAtIndex,
                            public FrameNodeDidClickedClose,
                            public MsgListener {
 public:
  static constexpr eng::Size kSize{768, 482};
  static constexpr eng::Size kCellSize{700, 52};

  explicit RealTimeSettleLayer(std::optional<int> modeType = std::nullopt) : modeType_(modeType) {}
  const char* getDescription() const override { return "RealTimeSettleLayer"; }
  void init() override;

  void initLayout();
  void reloadView();
  void resetTotalLabel(std::size_t count, const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& parts);
  // "icon_item_middle_b_901.png" offline, "icon_item_middle_b_101.png" otherwise.
  std::string getSourceType() const;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<RaVaravRealTimeSettlePlayerData::Ptr> parts) { dataSource_ = std::move(parts); }
  std::optional<int> getModeType() const { return modeType_; }
  void setModeType(std::optional<int> mode) { modeType_ = mode; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<eng::Label>& getNilTip() const { return nilTip_; }
  const std::shared_ptr<eng::Label>& getTotalLabel() const { return totalLabel_; }
  const std::shared_ptr<UiRichLabel>& getTotalCount() const { return totalCount_; }
  const std::shared_ptr<GridViewLayer>& getGridView() const { return gridViewLayer_; }

 private:
  std::optional<int> modeType_;
  std::vector<RaVaravRealTimeSettlePlayerData::Ptr> dataSource_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<AlertFrameNode> frameNode_;
  std::shared_ptr<eng::Label> nilTip_;
  std::shared_ptr<eng::Label> totalLabel_;
  std::shared_ptr<UiRichLabel> totalCount_;
  std::shared_ptr<eng::Node> totalBg_;
  std::shared_ptr<eng::Node> totalCountBg_;
  std::shared_ptr<GridViewLayer> gridViewLayer_;
};

}  // namespace mj
