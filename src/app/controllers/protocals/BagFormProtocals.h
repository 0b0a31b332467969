#pragma once
// The bag controller's answers to its item forms, as components (the controller forwards the
// forms' reports to them):
//
//   MergeFragmentProtocal: "合  成" / "合成一个" sends one merge and "全部合成" every merge the
//     fragments cover; fragments short of one merge give the fragment toast and the popup stays.
//     Close hides it.
//   ExchangeHuafeiProtocal: remembers the phone and sends the phone-credit exchange at once (the
//     failure dialog when it cannot be sent).
//   ExchangeRealProtocal / ExchangeHongBaoKaProtocal: remember what was typed and ask for a
//     confirmation, whose right button sends the exchange with the remembered values.
//
// Each hides its form (animated) once it has answered. What was typed stays in the settings
// store only (the forms open with it next time); it is never logged.

#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/views/bag/MergeFragmentLayer.h"
#include "app/views/exchange/ExchangeForms.h"

namespace mj {

class MergeFragmentProtocal : public ControllerComponent,
                              public MergeFragmentLayerDidClickedMerge,
                              public MergeFragmentLayerDidClickedBatchHe,
                              public MergeFragmentLayerDidClickedClose {
 public:
  std::string_view getName() const override { return "MergeFragmentProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"mergeFragmentLayerDidClickedMerge", "mergeFragmentLayerDidClickedBatchHe",
            "mergeFragmentLayerDidClickedClose"};
  }
  void mergeFragmentLayerDidClickedMerge(MergeFragmentLayer& popup) override { merge(popup, false); }
  void mergeFragmentLayerDidClickedBatchHe(MergeFragmentLayer& popup) override { merge(popup, true); }
  void mergeFragmentLayerDidClickedClose(MergeFragmentLayer& popup) override { popup.hide(true); }

 private:
  void merge(MergeFragmentLayer& popup, bool all);
};

class ExchangeHuafeiProtocal : public ControllerComponent, public ExchangeHuafeiLayerClickedConfirm {
 public:
  std::string_view getName() const override { return "ExchangeHuafeiProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"exchangeHuafeiLayerClickedConfirm"}; }
  void exchangeHuafeiLayerClickedConfirm(ExchangeHuafeiLayer& form, const std::string& phone) override;
};

class ExchangeRealProtocal : public ControllerComponent, public ExchangeRealLayerClickedConfirm {
 public:
  std::string_view getName() const override { return "ExchangeRealProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"exchangeRealLayerClickedConfirm"}; }
  void exchangeRealLayerClickedConfirm(ExchangeRealLayer& form, const std::string& phone, const std::string& name,
                                       const std::string& area, const std::string& address) override;
};

class ExchangeHongBaoKaProtocal : public ControllerComponent, public ExchangeHongBaoKaLayerClickedConfirm {
 public:
  std::string_view getName() const override { return "ExchangeHongBaoKaProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"exchangeHongBaoKaLayerClickedConfirm"}; }
  void exchangeHongBaoKaLayerClickedConfirm(ExchangeHongBaoKaLayer& form, const std::string& phone,
                                            const std::string& name) override;
};

}  // namespace mj
