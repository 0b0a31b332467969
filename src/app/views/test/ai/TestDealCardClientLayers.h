#pragma once
// The deal-model browsers, one per family of variants: a fresh random hand built by the
// variant's own dealer from one of its deal models, stepping to the previous or the next model
// (wrapping both ways), another hand from the same model, and the hand shown scored by the
// variant's rules in a dialog over the panel (the fan calculators' report).
// The GuoBiao and RaVarav browsers also carry a batch self-test: hands dealt from the models in
// turn, one a frame, each scored and appended as one line ("ids;fan ids") to a file in the
// user-data folder; and a re-check that scores every winning line of that file again, writes
// the new lines to a time-stamped second file and logs each line whose result changed, so a
// change of the hand analysis shows against stored results.
//   TestDealCardClientDaZhongLayer       four-player GuoBiao
//   TestDealCardClientErRenLayer         two-player GuoBiao
//   TestDealCardClientRaVaravLayer       RaVarav
//   TestDealCardClientGuiYangZhuoJiLayer GuiYang ZhuoJi

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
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

// The files of one browser's self-test: the stored results and the pattern of the re-check's
// time-stamped name (a "%s" for the stamp). Null for a browser without a self-test.
struct DealSelfTestFiles {
  const char* test = nullptr;
  const char* recheck = nullptr;
};

class TestDealCardClientLayer : public TestLayerBase, public AlertDidClickedClose {
 public:
  static constexpr const char* kNothingToScore = "无牌可算";
  static constexpr const char* kNoModels = "没有发牌模型";
  static constexpr const char* kNoWin = "没法胡";
  static constexpr const char* kTestTitle = "批量测试";
  static constexpr const char* kRecheckTitle = "复查";
  static constexpr int kSelfTestHands = 10000;

  // One hand shown: the wrapped index (from 1), the model's name and the dealt ids in order.
  struct Sample {
    int id = 0;
    std::string name;
    std::vector<int> cards;
  };

  TestDealCardClientLayer(Value params, FanRules rules, std::unique_ptr<DealCardManager> dealer,
                          DealSelfTestFiles files = {})
      : TestLayerBase(std::move(params)), rules_(rules), dealer_(std::move(dealer)), files_(files) {}
  ~TestDealCardClientLayer() override;
  void init() override;

  // The result line of a hand: the ids joined by ",", ";" and the ids of the patterns matched,
  // pooled over every grouping and sorted (a pattern two groupings match is listed twice);
  // "没法胡" and a line end for a hand that has no grouping.
  static std::string resultLine(FanRules rules, std::span<const int> cards);
  std::string doData(const Sample& sample) const { return resultLine(rules_, sample.cards); }

  bool hasSelfTest() const { return files_.test != nullptr; }
  // The self-test: `hands` hands from the models after the one shown, one a frame. The sender
  // (the control that started it) is hidden while it runs. False when this browser has none or
  // a run is going on.
  bool testOnClicked(const std::shared_ptr<eng::Node>& sender, int hands = kSelfTestHands);
  // The re-check of the stored results, one used line a frame.
  bool test2();
  bool isTesting() const { return timer_ != 0; }
  // The file's whole content through the file search, or nothing when no file is found.
  static std::optional<std::string> readFile(const std::string& path);
  static bool isFileExists(const std::string& path);
  // Where the stored results lie, and the re-check file (named at its first use in the run).
  std::string getFilePath() const;
  std::string getFile2Path() const;
  // The counts of the last re-check: lines scored again and lines whose result changed.
  int getRecheckLines() const { return recheckLines_; }
  int getRecheckChanged() const { return recheckChanged_; }
  const std::shared_ptr<eng::Label>& getStatusLabel() const { return status_; }
  // The open result files stay open for the run; a test that moves the user-data folder closes
  // them so the next use opens them where the folder now is.
  static void closeFilesForTests();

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
  const std::shared_ptr<RZButton>& getTestButton() const { return testButton_; }
  const std::shared_ptr<RZButton>& getRecheckButton() const { return recheckButton_; }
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
  DealSelfTestFiles files_;
  std::shared_ptr<eng::Label> status_;
  std::shared_ptr<RZButton> testButton_;
  std::shared_ptr<RZButton> recheckButton_;

  // The run going on: the hands still to deal, or the stored lines still to score again.
  struct Run {
    bool recheck = false;
    int total = 0;
    int done = 0;
    std::vector<std::pair<int, std::string>> lines;  // the used lines with their numbers
    std::weak_ptr<eng::Node> sender;
    std::int64_t startedAt = 0;
  };
  void startRun(Run run);
  void stepRun();
  void endRun();
  Run run_;
  std::uint64_t timer_ = 0;
  int recheckLines_ = 0;
  int recheckChanged_ = 0;
};

class TestDealCardClientDaZhongLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientDaZhongLayer";
  explicit TestDealCardClientDaZhongLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::GuoBiao, std::make_unique<DaZhongDealCardManager>(),
                                {"fenzu_dz_test.txt", "fenzu_dz_%s.txt"}) {}
  const char* getDescription() const override { return "TestDealCardClientDaZhongLayer"; }
};

class TestDealCardClientErRenLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientErRenLayer";
  explicit TestDealCardClientErRenLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::GuoBiao, std::make_unique<ErRenDealCardManager>(),
                                {"fenzu_er_test.txt", "fenzu_er_%s.txt"}) {}
  const char* getDescription() const override { return "TestDealCardClientErRenLayer"; }
};

class TestDealCardClientRaVaravLayer : public TestDealCardClientLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardClientRaVaravLayer";
  explicit TestDealCardClientRaVaravLayer(Value params)
      : TestDealCardClientLayer(std::move(params), FanRules::RaVarav, std::make_unique<RaVaravDealCardManager>(),
                                {"fenzu_sc_test.txt", "fenzu_sc_%s.txt"}) {}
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
