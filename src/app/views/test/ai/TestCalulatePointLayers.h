#pragma once
// The fan calculators: a hand typed tile id by tile id (melded chows by their middle tile,
// pungs, exposed and concealed kongs, then the concealed tiles with the winning tile last),
// scored by a rule family's own analysis and calculator, every grouping listed with its fans
// and total ("确定"), or the waits of the concealed tiles listed ("听"). The result shows in a
// dialog over the panel; the edit boxes, which the platform draws above everything, hide while
// it shows. Nothing is stored.
//   TestCalulateGuoBiaoPointLayer  the national rules, the special forms tried first
//   TestCalulateRaVaravPointLayer  RaVarav, the dots the void suit

#include <array>
#include <memory>
#include <string>

#include "app/uikit/NormalAlertLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/ai/TestFanReport.h"

namespace eng {
class EditBox;
}

namespace mj {

class TestCalulatePointLayer : public TestLayerBase,
                               public AlertDidClickedClose,
                               public AlertDidClickedLeft,
                               public AlertDidClickedRight {
 public:
  // The boxes, top to bottom.
  enum Box { kChow, kPeng, kMingGang, kAnGang, kHand, kBoxCount };
  static constexpr const char* kHint = "牌用英文逗号“,”隔开";
  static constexpr const char* kNote = "注：手牌的最后一个是胡的牌";
  static constexpr const char* kNoHand = "没有手牌，不能胡牌";

  TestCalulatePointLayer(Value params, FanRules rules) : TestLayerBase(std::move(params)), rules_(rules) {}
  void init() override;

  FanRules getRules() const { return rules_; }
  const std::shared_ptr<eng::EditBox>& getEditBox(Box box) const { return boxes_[box]; }
  // The dialog showing the last result, while it shows.
  std::shared_ptr<NormalAlertLayer> getResultAlert() const { return result_.lock(); }
  const std::shared_ptr<RZButton>& getTingButton() const { return ting_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirm_; }

  void confirmOnClicked();
  void tingOnClicked();

  void alertDidClickedClose(AlertLayerBase& alert) override;
  void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, RZButton& button) override;

 protected:
  virtual std::string startingHand() const = 0;
  virtual std::string confirmTitle() const = 0;
  virtual std::string legend() const = 0;

 private:
  std::string boxText(Box box) const;
  void showResult(const std::string& text);
  void showBoxes(bool on);

  FanRules rules_ = FanRules::GuoBiao;
  std::array<std::shared_ptr<eng::EditBox>, kBoxCount> boxes_{};
  std::shared_ptr<RZButton> ting_;
  std::shared_ptr<RZButton> confirm_;
  std::weak_ptr<NormalAlertLayer> result_;
};

class TestCalulateGuoBiaoPointLayer : public TestCalulatePointLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestCalulateGuoBiaoPointLayer";
  static constexpr const char* kStartingHand = "1,1,1,1,2,2,2,2,3,3,3,3,4,4";
  explicit TestCalulateGuoBiaoPointLayer(Value params) : TestCalulatePointLayer(std::move(params), FanRules::GuoBiao) {}
  const char* getDescription() const override { return "TestCalulateGuoBiaoPointLayer"; }

 protected:
  std::string startingHand() const override { return kStartingHand; }
  std::string confirmTitle() const override { return "确 定"; }
  std::string legend() const override;
};

class TestCalulateRaVaravPointLayer : public TestCalulatePointLayer {
 public:
  static constexpr const char* kViewName = "test.ai.TestCalulateRaVaravPointLayer";
  static constexpr const char* kStartingHand = "5,5,7,7,8,8,11,11,13,13,13,13,16,16";
  explicit TestCalulateRaVaravPointLayer(Value params) : TestCalulatePointLayer(std::move(params), FanRules::RaVarav) {}
  const char* getDescription() const override { return "TestCalulateRaVaravPointLayer"; }

 protected:
  std::string startingHand() const override { return kStartingHand; }
  std::string confirmTitle() const override { return "确定"; }
  std::string legend() const override;
};

}  // namespace mj
