// The real-name form ("实名认证") as a player fills it, in the real client against the loopback
// service: opened from the profile, it refuses a name that is no legal name (an emoji among the
// characters, full-width letters, a dot at an end) with "请输入正确的真实姓名" and stays open; a
// name in Chinese characters, parts joined by "·", with a valid number is saved, the form closes
// and the profile no longer offers the registration.
#include <gtest/gtest.h>

#include <string>

#include "../../fakeserver/ServiceDrive.h"
#include "app/views/pay/certification/CertificationAlertLayer.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::certification_drive_test {
namespace {

using testing::DriverSession;
using namespace testing::service;

constexpr const char* kNumber = "11010519491231002X";

TEST(CertificationDrive, ANameThatIsNoLegalNameIsRefusedAndAChineseNameIsSaved) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(client.tapNamed("certification")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType("CertificationAlertLayer").has_value(); }, 3));
  client.wait(1.0);
  ASSERT_TRUE(retypeInto(client, "certificationNumber", kNumber));

  const std::string refused(CertificationAlertLayer::kNameRefused);
  struct Case {
    const char* what;
    const char* name;
  };
  const Case cases[] = {
      {"an emoji between the characters", "张\xF0\x9F\x98\x80三"},
      {"an emoji alone", "\xF0\x9F\x98\x80"},
      {"full-width letters", "Ｚｈａｎｇ"},
      {"a dot at the end", "张三·"},
      {"a dot at the start", "·张三"},
      {"two dots in a row", "阿依古丽··买买提"},
      {"a full-width sign", "张三！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(retypeInto(client, "certificationName", c.name));
    ASSERT_TRUE(client.tapText("保  存"));
    EXPECT_TRUE(client.untilShows(refused, 2)) << texts(client);
    EXPECT_TRUE(client.findByType("CertificationAlertLayer")) << "the form stays open";
    // The toast goes before the next try.
    client.wait(2.5);
  }

  ASSERT_TRUE(retypeInto(client, "certificationName", "阿依古丽·买买提"));
  ASSERT_TRUE(client.tapText("保  存"));
  EXPECT_TRUE(client.until([&] { return !client.findByType("CertificationAlertLayer").has_value(); }, 3))
      << texts(client);
  EXPECT_FALSE(client.shows(refused));
  EXPECT_TRUE(client.until([&] { return !client.findByName("certification").has_value(); }, 2))
      << "the profile no longer offers the registration";
  client.quit();
}

}  // namespace
}  // namespace mj::certification_drive_test
