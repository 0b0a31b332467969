#pragma once
// The bean packages: goods that sell beans, the currency of offline play.
//
// BeanPackageNode: the small "金豆礼包" icon of the offline room list and table (a plate, the gift
// picture as a scale button over a turning glow, a shaking that repeats); a tap asks its
// target's beanPackageNodeDidClicked.
//
// BeanPackageCell (634 x 136.12): one package: its icon (0.72) with the rebate flag under it, the
// price box "N元购买 | 金豆 bean" and, while the store shows extra goods information, the box of
// the extra beans, the note line (with a daily limit: the limit and today's remainder filled in)
// and the buy button "购   买", disabled once today's purchases reach the limit. A tap asks its
// target's packageCellDidClicked.
//
// BeanPackageAlertLayer (706 x 564, "金豆礼包"): a one-column grid of the cells. A buy buys the
// goods as a package under "金豆礼包" and the dialog stays; a paid order of a package
// ("kUpdateBeanPackageBuyCount") updates that row's count and its shown cell.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/bean/BeanPackageData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"

namespace mj {

class BeanPackageNode;
class BeanPackageCell;

class BeanPackageNodeDidClicked {
 public:
  virtual ~BeanPackageNodeDidClicked() = default;
  virtual void beanPackageNodeDidClicked(BeanPackageNode& node) = 0;
};
class PackageCellDidClicked {
 public:
  virtual ~PackageCellDidClicked() = default;
  virtual void packageCellDidClicked(BeanPackageCell& cell) = 0;
};

using BeanPackagePtr = std::shared_ptr<BeanPackageData>;

class BeanPackageNode : public NodeBase {
 public:
  static std::shared_ptr<BeanPackageNode> create() { return makeView<BeanPackageNode>(); }
  const char* getDescription() const override { return "BeanPackageNode"; }
  void init() override;
  void playAnim();
  void stopAnim();
  const std::shared_ptr<RZButton>& getGiftButton() const { return gift_; }

 private:
  std::shared_ptr<RZButton> gift_;
};

class BeanPackageCell : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{634.0f, 136.12f};
  static constexpr eng::Color3B kTextColour{0x71, 0x38, 0x15};
  static std::shared_ptr<BeanPackageCell> create(eng::Size size = kDefaultSize) {
    return makeView<BeanPackageCell>(size);
  }
  explicit BeanPackageCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "BeanPackageCell"; }
  void init() override;

  // Shows a record; a cell already showing one keeps its price and bean boxes and refreshes
  // its note and button.
  void resetData(const BeanPackagePtr& record);
  const BeanPackagePtr& getData() const { return record_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::shared_ptr<eng::Node>& getNoteLabel() const { return note_; }
  const std::shared_ptr<eng::Node>& getRebateFlag() const { return rebate_; }
  const std::shared_ptr<eng::Node>& getExtraBox() const { return extra_; }
  // The note of a record: its info with the limit and today's remainder filled in.
  static std::string noteOf(const BeanPackageData& record);

 private:
  eng::Size size_;
  BeanPackagePtr record_;
  std::shared_ptr<eng::Node> icon_;
  std::shared_ptr<eng::Node> rebate_;
  std::shared_ptr<eng::Node> priceBox_;
  std::shared_ptr<eng::Node> extra_;
  std::shared_ptr<eng::Node> note_;
  std::shared_ptr<RZButton> buy_;
};

class BeanPackageAlertLayer : public AlertLayerBase,
                              public MsgListener,
                              public FrameNodeDidClickedClose,
                              public GridCellAtIndex,
                              public PackageCellDidClicked {
 public:
  static constexpr eng::Size kSize{706.0f, 564.0f};
  static constexpr std::string_view kReason = "金豆礼包";

  struct Params {
    std::vector<BeanPackagePtr> list;
    Value alertInfo;
  };
  // {list: the packages' goods ids, alertInfo}: the records are the package manager's.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<BeanPackageAlertLayer> create(Params params) {
    return makeView<BeanPackageAlertLayer>(std::move(params));
  }
  explicit BeanPackageAlertLayer(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "BeanPackageAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::vector<BeanPackagePtr>& getList() const { return params_.list; }
  const std::shared_ptr<GridViewLayer>& getGridView() const { return grid_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }

  void packageCellDidClicked(BeanPackageCell& cell) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void updateBuyCount(const Value& msg);

 private:
  Params params_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
