// The client pointed at one server for every HTTP service (`--server HOST:PORT`).
#include <gtest/gtest.h>

#include "app/configs/BuildConfig.h"
#include "launch/LaunchConfig.h"

namespace mj {
namespace {

// One address goes through the parser once, then through both endpoint builders, the running
// client's and the launcher's. Checking finished URLs rather than raw fields also covers the
// scheme, port and path that the URL functions add.
TEST(SingleServerDeployment, EveryHttpServiceUsesTheOneHostAndPort) {
  std::string why;
  const auto d = singleServerDeployment("127.0.0.1:9100", &why);
  // An ASSERT, because d is dereferenced from here on and an empty optional must stop the test.
  ASSERT_TRUE(d) << why;
  EXPECT_EQ(d->servicePort, 9100);
  const ServerEndpoints e = makeServerEndpoints(*d);
  // The list keeps two entries even when both are the same host.
  EXPECT_EQ(loginHostOrder(e, ""), (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));
  // Login, log and upload messages end at the same URL, so with one server the address doesn't
  // tell them apart.
  EXPECT_EQ(messageServerUrl(e.LoginHttpIp, e.LoginHttpPort, e.LoginHttpPath, "s"), "http://127.0.0.1:9100/pb?sign=s");
  EXPECT_EQ(messageServerUrl(e.LogHttpIp, e.LogHttpPort, e.LogHttpPath, "s"), "http://127.0.0.1:9100/pb?sign=s");
  EXPECT_EQ(messageServerUrl(e.UploadHttpIp, e.UploadHttpPort, e.UploadHttpPath, "s"),
            "http://127.0.0.1:9100/pb?sign=s");
  EXPECT_EQ(paramServiceUrl(e, "1", 5), "http://127.0.0.1:9100/client_parameter?type=1&time=5");
  EXPECT_EQ(payOrderUrl(e, "o1", 7), "http://127.0.0.1:9100/user/order?orderId=o1&uid=7");
  EXPECT_EQ(iconImageUrl(e, "a.png"), "http://127.0.0.1:9100/kolt/res/icon_img/a.png");
  EXPECT_EQ(userHeadImageUrl(e, "h/1.png"), "http://127.0.0.1:9100/kolt/res/h/1.png");

  const LaunchEndpoints l = makeLaunchEndpoints(*d);
  EXPECT_EQ(versionServiceUrl(l.LaunchVersionHttpUrl, "p", 3, "1.0"),
            "http://127.0.0.1:9100/version_update?platform=p&channel=3&appVer=1.0");
  EXPECT_EQ(launchParamServiceUrl(l.LaunchParamHttpUrl, "t", 0),
            "http://127.0.0.1:9100/client_parameter?type=t&time=0");
  EXPECT_EQ(l.LaunchLogHttpIp, "127.0.0.1");
  EXPECT_EQ(l.LaunchLogHttpPort, 9100);
  EXPECT_EQ(regengBaseUrl(l.LaunchResHttpUrl, "1.0", 2), "http://127.0.0.1:9100/regeng/1.0/2/");
}

// Here servicePort keeps its default, so login and log fall back to their build ports. The
// parameter host gains :8080, while the download host gets no port.
TEST(SingleServerDeployment, WithoutTheOnePortEachServiceKeepsItsBuildPort) {
  DeploymentSettings d;
  d.paramHost = "param.test";
  d.downloadHost = "dl.test";
  const ServerEndpoints e = makeServerEndpoints(d);
  EXPECT_EQ(e.LoginHttpPort, kBuildLoginHttpPort);
  EXPECT_EQ(e.LogHttpPort, kBuildLogHttpPort);
  EXPECT_EQ(e.ParamHttpUrl, "param.test:8080");
  EXPECT_EQ(e.IconBaseUrl, "http://dl.test/kolt/res/");
  const LaunchEndpoints l = makeLaunchEndpoints(d);
  EXPECT_EQ(l.LaunchVersionHttpUrl, "param.test:8080");
  EXPECT_EQ(l.LaunchResHttpUrl, "dl.test");
  EXPECT_EQ(l.LaunchLogHttpPort, kBuildLogHttpPort);
}

// Ports run from 1 to 65535: 0 and 65536 are refused below, and both ends stand in the accepted
// list. Each refusal must also fill in the reason.
TEST(SingleServerDeployment, MalformedAddressesAreRefusedWithAReason) {
  const char* refused[] = {
      "",                  // nothing
      "127.0.0.1",         // no port
      ":9100",             // no host
      "127.0.0.1:",        // empty port
      "127.0.0.1:0",       // port 0
      "127.0.0.1:65536",   // above the last port
      "127.0.0.1:123456",  // too many digits
      "127.0.0.1:91a0",    // not digits
      "127.0.0.1:-5",      // a sign
      "host/evil:9100",    // a path in the host
      "a b:9100",          // a space
      "[::1]:9100",        // brackets are not host characters here
      "user@host:9100",    // credentials
  };
  for (const char* address : refused) {
    std::string why;
    EXPECT_FALSE(singleServerDeployment(address, &why)) << address;
    EXPECT_FALSE(why.empty()) << address;
  }
  // Called without the second argument, since a caller may leave out the reason.
  for (const char* address : {"localhost:1", "my-box.lan:65535", "10.0.0.2:8001"}) {
    EXPECT_TRUE(singleServerDeployment(address)) << address;
  }
}

}  // namespace
}  // namespace mj
