#pragma once
// The activity centre's choice tab (activity 1000024, "ActivityPackage38Layer"): the package-38
// pick-one-of-three panel (Package38Mediator.h) framed in the centre, centred on (345, 228) of the
// tab. Made with {size, data = the package's record as the bus carries it}; the goods is the goods
// table's entry of the record's goods. The mediator keeps the record current and buys; the tab
// reports its pay taps ("购买") with stLEPackage38ButtonClicked. Without a record the tab shows its
// frame only.

#include <memory>

#include "app/models/goods/GoodsData.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/package/Package38Mediator.h"

namespace mj {

class ActivityPackage38Layer : public NodeBase, public Package38MediatorOnPayButtonOnClicked {
 public:
  static constexpr const char* kClassName = "ActivityPackage38Layer";
  static constexpr eng::Vec2 kCentre{345.0f, 228.0f};

  static std::shared_ptr<ActivityPackage38Layer> create(const Value& args = Value()) {
    return makeView<ActivityPackage38Layer>(args);
  }
  explicit ActivityPackage38Layer(const Value& args);
  const char* getDescription() const override { return "ActivityPackage38Layer"; }
  void init() override;

  const Value& getData() const { return data_; }
  const GoodsDataPtr& getGoodsData() const { return goods_; }
  Package38Mediator* getMediator() const { return mediator_.get(); }

  void package38MediatorOnPayButtonOnClicked(RZButton& button) override;
  void stButtonClicked(std::string_view label) const;

 private:
  Value data_;
  GoodsDataPtr goods_;
  std::unique_ptr<Package38Mediator> mediator_;
};

void registerActivityPackage38Panel();

}  // namespace mj
