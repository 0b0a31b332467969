/*
 * Checks how image names become download addresses, how addresses become local file names, and
 * which images are then fetched. A short name is tested for plainness and put behind a server
 * base, while a full address is kept as it is. checkDownloadImage() builds on this: it resolves
 * the name first and asks the download service only about the result. Deployment settings and the
 * service are global, so the fixture resets them around the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/configs/BuildConfig.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/utils/Crypto.h"

namespace mj {
namespace {

class ImageHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { setDeploymentSettings(DeploymentSettings{}); }
  void TearDown() override {
    // Dropping the service keeps a later test from reaching the fake of an earlier one.
    setImageDownloadService(nullptr);
    setDeploymentSettings(DeploymentSettings{});
  }
};

TEST_F(ImageHelpersTest, IconAddresses) {
  const std::string base = serverEndpoints().IconBaseUrl;
  // With an empty base the expected addresses below would shrink to bare paths and prove little,
  // so that ends the test at once.
  ASSERT_FALSE(base.empty());
  struct Case {
    const char* url;
    const char* fallback;
    std::string expected;
  };
  // The first argument wins when it is not empty, otherwise the fallback is used. Either may be a
  // full address, which gets no base in front.
  const Case cases[] = {
      {"", "", ""},
      {"", "a.png", base + "icon_img/a.png"},
      {"b.png", "a.png", base + "icon_img/b.png"},
      {"http://cdn.example.invalid/x.png", "a.png", "http://cdn.example.invalid/x.png"},
      {"", "https://cdn.example.invalid/y.png", "https://cdn.example.invalid/y.png"},
      {"banner/spring_01.jpg", "", base + "icon_img/banner/spring_01.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(NetImageUrl(c.url, c.fallback), c.expected) << c.url << " | " << c.fallback;
}

TEST_F(ImageHelpersTest, HeadAddresses) {
  const std::string host = serverEndpoints().UserHeadUrl;
  EXPECT_EQ(NetHeadImageUrl("", ""), "");
  EXPECT_EQ(NetHeadImageUrl("", "head/1.png"), "http://" + host + "/kolt/res/head/1.png");
  EXPECT_EQ(NetHeadImageUrl("u/7.jpg", "head/1.png"), "http://" + host + "/kolt/res/u/7.jpg");
  EXPECT_EQ(NetHeadImageUrl("http://qq.example.invalid/h.jpg"), "http://qq.example.invalid/h.jpg");
}

TEST_F(ImageHelpersTest, NamesThatWouldChangeTheAddressAreRefused) {
  // The names hold what could lead the address elsewhere: steps upwards, a query, a fragment, a
  // leading or double slash, a percent escape, or characters outside the plain set.
  for (const char* name : {"../admin.png", "a/../../b.png", "a.png?x=1", "a.png#f", "/abs.png", "a//b.png", "./a.png",
                           "a b.png", "a\\b.png", "a%2e.png", "img/", "名字.png"}) {
    EXPECT_FALSE(isPlainImageName(name)) << name;
    EXPECT_EQ(NetImageUrl(name), "") << name;
    // Here the name comes in as the fallback, which has to pass the same check as the first
    // argument.
    EXPECT_EQ(NetHeadImageUrl("", name), "") << name;
  }
  for (const char* name : {"a.png", "icon_default-1.jpg", "dir/sub/x.webp"})
    EXPECT_TRUE(isPlainImageName(name)) << name;
}

TEST_F(ImageHelpersTest, StoredNamesComeFromTheDigestOfTheAddressOnly) {
  // The digest covers the whole address, query included, but the ending is taken from the path
  // alone and in lower case: ".PNG?v=2" gives ".png".
  const std::string url = "http://cdn.example.invalid/path/../../etc/passwd.PNG?v=2";
  const std::string name = localImageFileName(url);
  EXPECT_EQ(name, crypto::md5(url) + ".png");
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(localImageFileName("http://a.invalid/x"), crypto::md5("http://a.invalid/x") + ".jpg");
  // Only image endings are carried over, so ".exe" becomes ".jpg", just as an address without an
  // ending does.
  EXPECT_EQ(localImageFileName("http://a.invalid/x.exe"), crypto::md5("http://a.invalid/x.exe") + ".jpg");
  EXPECT_EQ(localImageFileName("http://a.invalid/p.jpeg#top"), crypto::md5("http://a.invalid/p.jpeg#top") + ".jpeg");
  EXPECT_NE(localImageFileName("http://a.invalid/1/x.png"), localImageFileName("http://a.invalid/2/x.png"))
      << "two images of the same file name are kept apart";
  EXPECT_EQ(localImageFileName(""), "");
}

// Records the addresses it is asked to fetch but does not add them to the stored ones, so a test
// decides by itself what counts as present.
struct FakeDownloads : ImageDownloadService {
  std::vector<std::string> stored;
  std::vector<std::string> started;
  bool isImageStored(const std::string& url) override {
    return std::find(stored.begin(), stored.end(), url) != stored.end();
  }
  bool downloadImage(const std::string& url) override {
    started.push_back(url);
    return true;
  }
};

TEST_F(ImageHelpersTest, CheckDownloadImageFetchesOnlyWhatIsNotStored) {
  auto downloads = std::make_shared<FakeDownloads>();
  setImageDownloadService(downloads);
  const std::string base = serverEndpoints().IconBaseUrl;
  // The stored entry is the full address, because the service is asked after the name has been
  // resolved.
  downloads->stored.push_back(base + "icon_img/have.png");
  checkDownloadImage("have.png");
  checkDownloadImage("want.png");
  checkDownloadImage("");
  checkDownloadImage("../evil.png");
  checkDownloadImage("http://cdn.example.invalid/b.jpg");
  // Of the five calls two get through: "have.png" is stored already, and the empty and the
  // climbing name resolve to nothing.
  EXPECT_EQ(downloads->started,
            (std::vector<std::string>{base + "icon_img/want.png", "http://cdn.example.invalid/b.jpg"}));
  setImageDownloadService(nullptr);
  checkDownloadImage("want.png");  // without a service nothing happens (and nothing breaks)
  // The test still owns the fake, so it can see that the last call did not reach it.
  EXPECT_EQ(downloads->started.size(), 2u);
}

}  // namespace
}  // namespace mj
