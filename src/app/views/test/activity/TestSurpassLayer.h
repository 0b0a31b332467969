#pragma once
// TestSurpassLayer: plays the robot challenge through locally. It shows the challenge record the
// challenge manager holds and changes that record in place, posting the bus events the server's
// flow posts, so the challenge screens react as in a real challenge:
//   1 invite       status 1, invitation end = now + invite time, counts 0; EVENT_ON_SURPASS_INVITE
//   2 sign up      status 2, counts 0, end = now + challenge time; EVENT_RESPONSE_SURPASS_SIGN_UP
//   3 player wins  (status 2 only) player's count + 1, ending the challenge (status 3, winFlg 1)
//                  at a lead of surpassCnt; EVENT_ON_SURPASS_INFO
//   4 robot wins   the same for the robot (winFlg -1)
//   5 store        the typed parameters into the record (only with local editing)
//   6, 7           the server's debug requests: clear the challenge, set the games of the last
//                  seven active days (each then asks for the record again)
// Actions 1 to 4 need a triggered challenge (a hall id); "now" is the server-synchronised clock.
// The screen is the layout file app/test/layer_surpass_test.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class Button;
class EditBox;
}  // namespace eng

namespace mj {

class TestSurpassLayer : public TestLayerBase, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.activity.TestSurpassLayer";
  static constexpr const char* kLayout = "app/test/layer_surpass_test";
  // Local editing of the record's parameters: off, as the panel ships.
  static constexpr bool kLocalEditing = false;
  static constexpr const char* kDefaultRobotName = "超越小能手";
  enum Action { kInvite = 1, kSignUp, kPlayerWins, kRobotWins, kStore, kClear, kSetDays };

  explicit TestSurpassLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestSurpassLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void initLayout();
  void reloadData();
  void funOnClicked(int action);
  void setSurpassParam();
  // The edit box that replaces the layout's text field `name`, showing `text`.
  std::shared_ptr<eng::EditBox> getEditBox(const std::string& name, const std::string& text);
  void setButtonEvent(const std::shared_ptr<eng::Button>& button, int action, float scaleStep = 0.05f);

  std::string inputText(const std::string& name) const;
  std::string labelText(const std::string& name) const;
  const std::shared_ptr<eng::Node>& getLayout() const { return layout_; }

 private:
  std::int64_t inviteSeconds_ = 30;
  std::int64_t challengeSeconds_ = 300;
  std::shared_ptr<eng::Node> layout_;
  std::map<std::string, std::shared_ptr<eng::EditBox>, std::less<>> inputs_;
  std::map<std::string, std::shared_ptr<eng::Label>, std::less<>> labels_;
};

}  // namespace mj
