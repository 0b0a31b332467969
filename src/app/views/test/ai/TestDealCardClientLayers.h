#pragma once
// The deal-model browsers, one per family of variants: a fresh random hand built by the
// variant's own dealer from one of its deal models, stepping to the previous or the next model
// (wrapping both ways), another hand from the same model, and the hand shown scored by the
// variant's rules in a dialog over the panel (the fan calculators' report).
//   TestDealCardClientDaZhongLayer       four-player GuoBiao
//   TestDealCardClientErRenLayer         two-player GuoBiao
//   TestDealCardClientRaVaravLayer       RaVarav
//   TestDealCardClientGuiYangZhuoJiLayer GuiYang ZhuoJi

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/models/seat/DealCardManager.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/ai/TestFanReport.h"

namespace eng {
class Label;
}

namespace mj {

class HandAndPairNode;

class TestDealCardClientLayer : public TestLayerBase, public AlertDidClickedClose {
 public:
  static constexpr const char* kNothingToScore = "无牌可算";
  static constexpr const char* kNoModels = "没有发牌模型";

  // One hand shown: the wrapped index (from 1), the model's name and the dealt ids in order.
  struct Sample {
    int id = 0;
    std::string name;
    std::vector<int> cards;
  };

  TestDealCardClientLayer(Value params, FanRules rules, std::unique_ptr<DealCardManager> dealer)
      : TestLayerBase(std::move(params)), rules_(rules), dealer_(std::move(dealer)) {}
  void init() override;

  std::int64_t getId() const { return id_; }
  int getModelCount() const { return static_cast<int>(models_.size()); }
  // The counter wrapped into 1 to the number of models (0 without models).
  int getIndex() const;
  std::optional<Sample> getData();
  void resetData(const Sample& sample);

  void frontOnClicked();
  void nextOnClicked();
  void randomOnClicked();
  void settleOnClicked();
  void alertDidClickedClose(AlertLayerBase& alert) override;

  const std::vector<int>& getShownCards() const { return shown_; }
  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }
  const std::shared_ptr<HandAndPairNode>& getHandView() const { return hand_; }
  std::shared_ptr<NormalAlertLayer> getResultAlert() const { return result_.lock(); }
  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }
  void setRandomSeed(std::uint32_t seed) { rng_.seed(seed); }

 private:
  FanRules rules_ = FanRules::GuoBiao;
  std::unique_ptr<DealCardManager> dealer_;
  std::vector<DealCardModelData> models_;
  std::int64_t id_ = 1;
  std::vector<int> shown_;
  std::shared_ptr<eng::Label> label_;
  std::shared_ptr<HandAndPairNode> hand_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
  std::weak_ptr<NormalAlertLayer> result_;
  excel::Random rng_{std::random_device{}()};
};

class TestDealCardClientDaZhongLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientDaZhongLayer";
  explicit TestDealCardClientDaZhongLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::GuoBiao, std::make_unique<DaZhongDealCardManager>()) {}
  const char* getDescription() const override { return "TestDealCardClientDaZhongLayer"; }
};

class TestDealCardClientErRenLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientErRenLayer";
  explicit TestDealCardClientErRenLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::GuoBiao, std::make_unique<ErRenDealCardManager>()) {}
  const char* getDescription() const override { return "TestDealCardClientErRenLayer"; }
};

class TestDealCardClientRaVaravLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientRaVaravLayer";
  explicit TestDealCardClientRaVaravLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::RaVarav, std::make_unique<RaVaravDealCardManager>()) {}
  const char* getDescription() const override { return "TestDealCardClientRaVaravLayer"; }
};

class TestDealCardClientGuiYangZhuoJiLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientGuiYangZhuoJiLayer";
  explicit TestDealCardClientGuiYangZhuoJiLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::GuiYangZhuoJi,
                                std::make_unique<GuiYangZhuoJiDealCardManager>()) {}
  const char* getDescription() const override { return "TestDealCardClientGuiYangZhuoJiLayer"; }
};

}  // namespace mj
