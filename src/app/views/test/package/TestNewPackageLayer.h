#pragma once
// Debug panels of the gift packages the server offers:
//   TestNewPackageLayer  makes the server offer packages (trigger requests handed to the package
//                        engine, which sends nothing for a closed package), shows the
//                        returning-player dialog with a sample record, clears packages on the
//                        server ("package_clear") and takes the player's gold to zero
//                        ("package_test_zhuanyun") to provoke the luck-change package, whose
//                        dialog it shows when the engine announces it while the panel is shown
//   TestActivityLayer    read-only: the active-day and pay-day masks and the first 30 day
//                        statements of the package conditions record, as they were when the
//                        panel opened
// The uid sent is the stored one (kUid).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestActivityLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.activity.TestActivityLayer";
  static constexpr int kDays = 30;

  explicit TestActivityLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestActivityLayer"; }
  void init() override;

  // The seven lines shown, top to bottom, built from the conditions record held now.
  static std::vector<std::string> lineTexts();
  // The two mask lines alone (the gift package test panel shows them too).
  static std::string activeDaysLine();
  static std::string payDaysLine();
};

class TestNewPackageLayer : public TestLayerBase, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.package.TestNewPackageLayer";
  static constexpr const char* kClearMessage = "package_clear";
  static constexpr const char* kLuckChangeMessage = "package_test_zhuanyun";
  static constexpr std::int64_t kReturnGoodsId = 522;

  explicit TestNewPackageLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestNewPackageLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The returning-player record the dialog is shown with.
  static Value sampleReturnRecord();
  // The trigger request of a looped package at the grade the engine would offer now; nothing
  // while the engine cannot tell the grade or when the package lies in the box.
  static std::optional<Value> gradeTriggerRequest(std::int64_t pid);

  // The buttons' actions.
  void returnOnClicked();
  void triggerOnClicked(std::int64_t pid, const Value& gids, const std::string& toastText);
  void gradeOnClicked(std::int64_t pid);
  void clearOnClicked(std::int64_t pid);
  void luckChangeOnClicked();
  void brokeOnClicked();
  void activityOnClicked();

  bool requestTest(const std::string& name, const Value& request);
  void responseTest(RequestBase& answered);
  bool requestPackage07Test(std::int64_t deltaGold);
  void handleOnPackage07Achieve(const Value& event);

  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }
  std::shared_ptr<RZButton> buttonTitled(const std::string& title) const;

 private:
  std::vector<std::shared_ptr<RZButton>> buttons_;
};

}  // namespace mj
