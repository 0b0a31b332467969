#pragma once
// Debug panels that act on the player's own account:
//   TestAddItemsLayer        grants and takes items through the bag's debug grant
//                            ("backpack_add_items"); each answer toasts its code and reloads the
//                            bag
//   TestUIDRobotLayer        binds a server robot to a ranked-match round ("rankmatch_bind_robot")
//                            and opens the binding list and the report viewer above itself
//   TestBindRobotInfoLayer   the robot bindings of the account ("rankmatch_get_bind")
//   TestUuidBindLayer        the test device id (kTestUuid) the next login registers under
//   TestUpdateRankmatchInfo  what the ranked-match manager reports to the channel platform
//                            ("updateRankmatchInfo"), while the panel is open
// The uid sent is the stored one (kUid).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace eng {
class ScrollView;
}

namespace mj {

class TestAddItemsLayer : public TestLayerBase, public ItemPickerDidChangeValue, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.drive.TestAddItemsLayer";
  explicit TestAddItemsLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAddItemsLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The item rows offered (the item table without phone-credit cards and physical goods).
  static Value itemRows();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;
  void confirmOnClicked();
  void clearGoldOnClicked();
  void clearBeanOnClicked();
  void clearBagOnClicked();
  void fillBagOnClicked();
  void handleAddItems(const MsgEvent& event);

  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<TestInputNode>& getCountInput() const { return count_; }

 private:
  void grant(const Value& rows);

  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<TestInputNode> count_;
};

class TestUIDRobotLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestUIDRobotLayer";
  explicit TestUIDRobotLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestUIDRobotLayer"; }
  void init() override;

  // The city the input starts with: the player's, "北京" for "局域网" and "未知".
  static std::string startCity();
  void bindOnClicked();
  void handleBind(RequestBase& answered);
  void openBindsOnClicked();
  void openReportOnClicked();
  void modelOnClicked(std::int64_t modelId);

  const std::shared_ptr<TestInputNode>& getRankInput() const { return rank_; }
  const std::shared_ptr<TestInputNode>& getRoundInput() const { return round_; }
  const std::shared_ptr<TestInputNode>& getCityInput() const { return city_; }
  std::string getChosenRoundText() const;
  const std::vector<std::shared_ptr<RZButton>>& getModelButtons() const { return modelButtons_; }

 private:
  std::shared_ptr<TestInputNode> rank_;
  std::shared_ptr<TestInputNode> round_;
  std::shared_ptr<TestInputNode> city_;
  std::shared_ptr<eng::Label> chosenRound_;
  std::vector<std::shared_ptr<RZButton>> modelButtons_;
};

class TestBindRobotInfoLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestBindRobotInfoLayer";
  static constexpr float kRowHeight = 60.0f;
  static constexpr float kViewHeight = 540.0f;
  explicit TestBindRobotInfoLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestBindRobotInfoLayer"; }
  void init() override;

  void handleBinds(RequestBase& answered);
  // Shows the binding records (or the text that there are none).
  void showBinds(const Value& binds);
  static std::string bindText(const Value& bind);
  const std::shared_ptr<eng::ScrollView>& getList() const { return list_; }

 private:
  std::shared_ptr<eng::ScrollView> list_;
  std::shared_ptr<eng::Label> empty_;
};

class TestUuidBindLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestUuidBindLayer";
  explicit TestUuidBindLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestUuidBindLayer"; }
  void init() override;
  void confirmOnClicked();
  const std::shared_ptr<TestInputNode>& getInput() const { return input_; }

 private:
  std::shared_ptr<TestInputNode> input_;
};

class TestUpdateRankmatchInfo : public TestLayerBase, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.drive.TestUpdateRankmatchInfo";
  static constexpr const char* kEvent = "updateRankmatchInfo";
  enum Line { kRound, kRank, kValue, kJson, kLevel, kNickName, kLines };

  explicit TestUpdateRankmatchInfo(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestUpdateRankmatchInfo"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void handleReport(const Value& report);
  std::string lineText(Line line) const;

 private:
  void setLine(Line line, const Value& value);
  std::array<std::shared_ptr<eng::Label>, kLines> lines_;
};

}  // namespace mj
