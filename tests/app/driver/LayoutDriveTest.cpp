// The driver's layout command: the layout check of the screen of the moment, asked mid-drive.
#include <gtest/gtest.h>

#include "support/DriverSession.h"

namespace mj::testing {
namespace {

void expectWellFormed(const Value& findings, const std::string& screen) {
  for (const Value& f : findings.items()) {
    SCOPED_TRACE(f.toJson());
    EXPECT_EQ(f["screen"].asString(), screen);
    EXPECT_TRUE(f["node"].isString());
    EXPECT_TRUE(f["kind"].isString());
    EXPECT_EQ(f["rect"].size(), 4u);
    EXPECT_TRUE(f["detail"].isString());
  }
}

TEST(LayoutDriveTest, TheTopDialogCoversTheScreenBelowIt) {
  DriverSession client({"--skip-launch", "--open-dialog", "networkError"});
  ASSERT_TRUE(client.untilType("NormalAlertLayer", 60)) << client.stderrText();
  client.wait(1.0);
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  expectWellFormed(answer["findings"], "HomeScene");
  // The home screen lies under the dialog: nothing of it is a finding.
  for (const Value& f : answer["findings"].items()) {
    EXPECT_EQ(f["node"].asString().find("/HomeRootLayer/"), std::string::npos) << f.toJson();
  }
  // The dialog itself is clean.
  for (const Value& f : answer["findings"].items()) {
    EXPECT_EQ(f["node"].asString().find("/NormalAlertLayer/"), std::string::npos) << f.toJson();
  }
}

TEST(LayoutDriveTest, TheCheckRunsMidHandOnTheTable) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
  client.wait(3.0);
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  expectWellFormed(answer["findings"], "GameSingleScene");
  // The hand goes on after the check: the clock and the screen are the drive's as before.
  EXPECT_EQ(client.scene(), "GameSingleScene");
  EXPECT_TRUE(client.wait(1.0));
}

}  // namespace
}  // namespace mj::testing
