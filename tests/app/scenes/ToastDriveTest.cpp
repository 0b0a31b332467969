// Toasts a player causes on the home screen, seen through the driver on the client's clock: each
// stands with its bottom edge on the screen's centre line, centred across the screen (also at
// home, over the hall buttons), for its own time (the offline start's 3 s, a configured toast's
// row time, an unconfigured one's 1 s), then fades in 0.3 s and is gone.
#include <gtest/gtest.h>

#include <string>

#include "app/views/home/HomeDriveSupport.h"

namespace mj::toast_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

enum class Cause { kOfflineStart, kEmptyFeedback, kUnsentFeedback };

struct ToastCase {
  const char* name;
  const char* text;
  double seconds;  // how long it stands before it fades
  Cause cause;
};

void PrintTo(const ToastCase& c, std::ostream* os) { *os << c.name; }

constexpr float kCentreX = 1138.0f / 2.0f;
constexpr float kCentreY = 640.0f / 2.0f;
constexpr double kFadeSeconds = 0.3;

// Opens the feedback dialog from the home screen and sends `text` (nothing: the empty box).
::testing::AssertionResult sendFeedback(DriverSession& client, const std::string& text) {
  auto kefu = testing::byImage(client.tree(), "public_topbar_kefu.png");
  if (!kefu || !client.tap(*kefu)) return ::testing::AssertionFailure() << "no feedback button";
  if (!client.untilType("FeedbackAlertLayer", 2) || !client.wait(0.5))
    return ::testing::AssertionFailure() << "no feedback dialog";
  if (!text.empty()) {
    std::optional<DriveNode> box;
    const DriveTree dialog = client.tree();
    for (const DriveNode& n : dialog.nodes()) {
      if (DriveTree::isKind(n.type, "EditBox")) box = n;
    }
    if (!box || !client.tap(*box) || !client.text(text) || !client.wait(0.3))
      return ::testing::AssertionFailure() << "no text box";
  }
  auto send = client.findByText("提  交");
  if (!send || !client.tap(*send)) return ::testing::AssertionFailure() << "no send button";
  return ::testing::AssertionSuccess();
}

// The toast that shows `text`.
std::optional<DriveNode> toastShowing(DriverSession& client, const std::string& text) {
  const DriveTree tree = client.tree();
  const auto label = tree.byText(text);
  return label ? tree.ancestorOfType(*label, "ToastNode") : std::nullopt;
}

class ToastDriveTest : public ::testing::TestWithParam<ToastCase> {};

TEST_P(ToastDriveTest, StandsAtTheScreensCentreForItsTimeThenFades) {
  const ToastCase c = GetParam();
  DriverSession client({"--skip-launch"});
  if (c.cause == Cause::kOfflineStart) {
    ASSERT_TRUE(client.untilScene("HomeScene", 20)) << client.stderrText();
  } else {
    ASSERT_TRUE(hometest::untilHomeReady(client, 3.5)) << "past the offline start's own toast";
    ASSERT_TRUE(sendFeedback(client, c.cause == Cause::kUnsentFeedback ? "打不开商城" : ""));
  }
  // From the frame it shows, on the client's clock.
  ASSERT_TRUE(client.untilText(c.text, 5)) << client.stderrText();
  ASSERT_TRUE(client.wait(0.35));  // the stack's 0.3 s rise
  const auto toast = toastShowing(client, c.text);
  ASSERT_TRUE(toast) << "the text stands in a toast";
  EXPECT_NEAR(toast->centreX(), kCentreX, 1.0) << toast->describe();
  EXPECT_NEAR(toast->y, kCentreY, 1.0) << "the newest toast's bottom on the centre line " << toast->describe();

  ASSERT_TRUE(client.wait(c.seconds - 0.45));
  EXPECT_TRUE(toastShowing(client, c.text)) << "still up " << c.seconds - 0.1 << " s after it showed";
  ASSERT_TRUE(client.wait(kFadeSeconds + 0.25));
  EXPECT_FALSE(client.findByText(c.text)) << "gone " << c.seconds + kFadeSeconds + 0.15 << " s after it showed";
}

INSTANTIATE_TEST_SUITE_P(
    Toasts, ToastDriveTest,
    ::testing::Values(ToastCase{"OfflineStart", hometest::kOfflineToast, 3.0, Cause::kOfflineStart},
                      // The toast table's row of kInputFeedback: 2 s.
                      ToastCase{"ConfiguredEmptyFeedback", "请输入您要反馈的内容", 2.0, Cause::kEmptyFeedback},
                      // A toast given no time: the toast's own 1 s.
                      ToastCase{"UnsentFeedback", "反馈失败，稍后再试", 1.0, Cause::kUnsentFeedback}),
    [](const ::testing::TestParamInfo<ToastCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::toast_drive_test
