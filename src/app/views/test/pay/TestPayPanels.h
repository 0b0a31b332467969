#pragma once
// The purchase road's debug panels (TestLayerBase panels):
//   TestPayAlertLayer  opens every shortage and quick-recharge dialog of the alert stack with a
//                      goods chosen in its picker (else the goods the manager offers for the
//                      situation's currency), fakes the purchase and payment outcome dialogs,
//                      and resets the stored default pay type
//   TestPayLayer       steps round the goods the manager sells, starts the game's own purchase
//                      of the shown goods, and adds or clears diamonds through the server's debug
//                      grant (each answer toasts its code and reads the bag again)
// Every dialog they open is the game's own; the panels answer none of the dialogs' calls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace eng {
class Label;
}

namespace mj {

class AlertLayerBase;
class OrderData;

class TestPayAlertLayer : public TestLayerBase, public ItemPickerDidChangeValue {
 public:
  static constexpr const char* kViewName = "test.pay.TestPayAlertLayer";
  // The goods the outcome buttons show when the picker names none the manager knows.
  static constexpr std::int64_t kOutcomeGoodsId = 12;

  // The currency of the goods a situation offers by default.
  enum class Currency { kGold, kDiamond, kBean };
  struct Situation {
    const char* title;
    int alertId;
    Currency currency;
  };
  static const std::vector<Situation>& situations();

  explicit TestPayAlertLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPayAlertLayer"; }
  void init() override;

  // The goods-table rows this build sells on (App Store builds: platform 2 or 3, others 1 or 3).
  static Value goodsRows();
  // The goods the picker's input names, when the goods manager knows it.
  GoodsDataPtr pickedGoods() const;
  // The quick-recharge dialog of the situation with the picked goods, else the currency's offer.
  std::shared_ptr<AlertLayerBase> showSituation(const Situation& situation);
  std::shared_ptr<AlertLayerBase> buySuccessOnClicked();
  std::shared_ptr<AlertLayerBase> buyFailedOnClicked();
  std::shared_ptr<AlertLayerBase> paySuccessOnClicked();
  std::shared_ptr<AlertLayerBase> payFailedOnClicked();
  std::shared_ptr<AlertLayerBase> brokePackageOnClicked();
  void previousOnClicked();
  void nextOnClicked();
  void clearDefaultPayOnClicked();

  // The fake orders of the outcome buttons (a fresh random order id each time).
  static std::shared_ptr<OrderData> paidOrder(const GoodsDataPtr& goods);
  static std::shared_ptr<OrderData> failedOrder(const GoodsDataPtr& goods);

  void itemPickerDidChangeValue(TestPickerNode&, const Value&) override {}
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const Value& getRows() const { return rows_; }

 private:
  GoodsDataPtr outcomeGoods() const;
  // The panel becomes the dialog's delegate target.
  std::shared_ptr<AlertLayerBase> adopt(std::shared_ptr<AlertLayerBase> dialog);

  Value rows_ = Value::list();
  std::shared_ptr<TestPickerNode> picker_;
};

class TestPayLayer : public TestLayerBase, public ItemPickerDidChangeValue, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.pay.TestPayLayer";
  static constexpr std::int64_t kDiamondId = 201;

  explicit TestPayLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPayLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The goods shown: position ((index - 1) mod count) + 1, wrapping both ways; none when empty.
  GoodsDataPtr shownGoods() const;
  void previousOnClicked();
  void nextOnClicked();
  void buyOnClicked();
  void addDiamondOnClicked();
  void clearDiamondOnClicked();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;
  void handleAddItems(const MsgEvent& event);

  const std::vector<GoodsDataPtr>& getGoods() const { return goods_; }
  std::int64_t getIndex() const { return index_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<TestInputNode>& getAmountInput() const { return amount_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return name_; }

 private:
  void showGoods();
  void grantDiamonds(std::int64_t count);

  std::vector<GoodsDataPtr> goods_;
  std::int64_t index_ = 1;
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<TestInputNode> amount_;
  std::shared_ptr<eng::Label> name_;
};

}  // namespace mj
