#pragma once
// The bag's sale popups, each built from {data = the bag entry} (nothing without one):
//
//   SaleItemLayer ("bag.SaleItemLayer"): an item held in pieces. Under "物品出售": the icon, the
//     name in its quality's colour, "拥有：%d个", the unit price, a count stepper (minus, the
//     number, plus, "最大") and what the chosen number brings. It starts at one piece; minus is
//     enabled above one, plus and "最大" below what is held. "出  售" reports
//     saleItemLayerDidClickedSale.
//   SaleTimeItemLayer ("bag.SaleTimeItemLayer"): a timed item, whose count is its days left; it
//     is sold whole ("剩余%d天", "出售可获得:" price times the days) and "出  售" reports
//     saleItemLayerDidClickedSaleAll.
//
// "取  消" reports saleItemLayerDidClickedCancel; a touch outside the frame and the back key
// report saleItemLayerDidClickedClose. A target without the report hides the popup at once.
// Gold amounts are the gold icon followed by the number. The sale answers read what the popup
// offers through SaleItemDialog.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/controllers/ControllerReports.h"
#include "app/models/bag/BagRecords.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class RZButton;
class UiRichLabel;

inline constexpr const char* kSaleItemView = "bag.SaleItemLayer";
inline constexpr const char* kSaleTimeItemView = "bag.SaleTimeItemLayer";

// "<img .../>%d": the gold icon and an amount, as the sale popups write it.
std::string saleGoldText(std::int64_t gold);

class SaleItemLayer : public AlertLayerBase, public SaleItemDialog {
 public:
  static constexpr eng::Size kSize{520, 440};
  static constexpr const char* kGoldIcon = "icon_item_small_b_101.png";

  static std::shared_ptr<SaleItemLayer> create(const Value& params) { return makeView<SaleItemLayer>(params); }
  explicit SaleItemLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "SaleItemLayer"; }
  void init() override;

  // The chosen number and the controls that follow it.
  void setSaleCount(std::int64_t count);
  void minusOnClicked(RZButton& button);
  void plusOnClicked(RZButton& button);
  void maxOnClicked(RZButton& button);
  virtual void saleOnClicked(RZButton& button);
  void cancelOnClicked(RZButton& button);
  void close() override;

  const std::shared_ptr<BagItemData>& getData() const { return data_; }
  std::optional<std::int64_t> getItemId() const override;
  std::optional<std::int64_t> getItemBid() const override;
  std::optional<std::int64_t> getPrice() const override { return price_; }
  std::int64_t getSaleCount() const override { return saleCount_; }
  std::int64_t getMaxCount() const override { return maxCount_; }
  const std::shared_ptr<RZButton>& getMinusButton() const { return minus_; }
  const std::shared_ptr<RZButton>& getPlusButton() const { return plus_; }
  const std::shared_ptr<RZButton>& getMaxButton() const { return max_; }
  const std::shared_ptr<RZButton>& getSaleButton() const { return sale_; }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return countLabel_; }
  const std::shared_ptr<UiRichLabel>& getTotalLabel() const { return totalLabel_; }

 protected:
  // The popup's body under the frame title, in the root node of kSize.
  virtual void buildBody(eng::Node& root);
  // The item's icon and its name in the colour of its quality.
  void addHeader(eng::Node& root, float iconScale, eng::Vec2 iconAt, float nameSize, eng::Vec2 nameAt) const;
  void addActionButtons(eng::Node& root);

  Value params_;
  std::shared_ptr<BagItemData> data_;
  std::int64_t price_ = 0;
  std::int64_t maxCount_ = 0;
  std::int64_t saleCount_ = 0;
  std::shared_ptr<RZButton> minus_;
  std::shared_ptr<RZButton> plus_;
  std::shared_ptr<RZButton> max_;
  std::shared_ptr<RZButton> sale_;
  std::shared_ptr<RZButton> cancel_;
  std::shared_ptr<eng::Label> countLabel_;
  std::shared_ptr<UiRichLabel> totalLabel_;
};

class SaleTimeItemLayer : public SaleItemLayer {
 public:
  static std::shared_ptr<SaleTimeItemLayer> create(const Value& params) { return makeView<SaleTimeItemLayer>(params); }
  using SaleItemLayer::SaleItemLayer;
  const char* getDescription() const override { return "SaleTimeItemLayer"; }
  void saleOnClicked(RZButton& button) override;

 protected:
  void buildBody(eng::Node& root) override;
};

}  // namespace mj
