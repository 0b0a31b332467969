#pragma once
// The lucky pick-one-of-three dialog (package 38, alert 1086, view "package.Package38AlertLayer"):
// the package title over the shared pick-one-of-three panel (Package38Mediator.h) and a close
// button. Opened by number from the package's record (the table's package button among others);
// a paid order leaves it open, showing the new progress once the package's information comes.
// Closing reports "关闭" and closes it animated, without a close event; neither the back key nor
// a tap outside closes it. Taps are reported with stLEPackage38ButtonClicked (the label, isAbleBuy,
// the goods' recommended pay type, "progress/maxProgress" of the record it was opened with).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/package/PackageHelperBase.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/views/package/Package38Mediator.h"
#include "app/views/package/PackageDialogSteps.h"

namespace mj {

// stLEPackage38ButtonClicked of a tap on a package-38 panel's host, from the host's record.
void reportPackage38Tap(std::string_view label, const Value& record, const GoodsDataPtr& goods);

class Package38AlertLayer : public AlertLayerBase, public PackageDialog, public Package38MediatorOnPayButtonOnClicked {
 public:
  static constexpr eng::Size kSize{700.0f, 500.0f};

  explicit Package38AlertLayer(PackageAlertData data) : data_(std::move(data)) {}
  const char* getDescription() const override { return "Package38AlertLayer"; }
  void init() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override {
    return data_.fields["name"].isString() ? data_.fields["name"].asString() : "";
  }
  const PackageAlertData& getData() const { return data_; }
  const GoodsDataPtr& getGoodsData() const { return data_.goodsData; }
  Package38Mediator* getMediator() const { return mediator_.get(); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

  void package38MediatorOnPayButtonOnClicked(RZButton& button) override;
  void closeOnClicked();

 private:
  PackageAlertData data_;
  std::unique_ptr<Package38Mediator> mediator_;
  std::shared_ptr<RZButton> close_;
};

void registerPackage38Dialog();

}  // namespace mj
