/*
 * Checks the picture cache against a local fake HTTP server: a URL is turned into a file name, its
 * bytes are fetched and stored under that name, and an event named after the URL is posted.
 * Downloads finish only while the HTTP service is polled, so the tests start one and then run the
 * peer loop until the event or the end of the download shows. File names are tested first without
 * any server. The last tests cover how the cache folder works together with the engine's search
 * paths.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/network/DownloadManager.h"
#include "app/network/NetworkTestSupport.h"
#include "engine/EngineFixture.h"
#include "engine/files/FileUtils.h"
#include "fakes/FakeHttpServer.h"
#include "platform/crypto/Md5.h"
#include "support/PeerWait.h"

namespace mj {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Names only, in whatever order the directory yields them. The tests compare the list only where
// at most one file is expected.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

// Identifies the file behind a path, to tell a replaced file from one written over. Returns 0 when
// the path does not exist.
ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(DownloadManagerNames, TheFileNameIsTheDigestOfTheWholeUrlWithAKnownImageExtension) {
  // Far longer than usual file systems allow for a name. The digest has a fixed length, so the
  // URL's length does not matter.
  const std::string longPart(5000, 'a');
  struct Case {
    std::string url;
    const char* extension;
  };
  // The extension comes from the path alone: it is put in lower case, one that is not a known
  // image type becomes .jpg, and pic.png in a query does not count.
  const Case cases[] = {
      {"http://h.example/a/b/pic.png", ".png"},
      {"https://h.example/pic.webp", ".webp"},
      {"http://h.example/x/" + longPart + ".JPEG", ".jpeg"},
      {"http://h.example/a/../../../../etc/passwd", ".jpg"},
      {"http://h.example/..%2F..%2Fevil.gif", ".gif"},
      {"http://h.example/img?name=pic.png", ".jpg"},
      {"http://h.example/download.exe", ".jpg"},
      {"http://h.example/noextension", ".jpg"},
      {"http://h.example", ".jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.substr(0, 60));
    const auto name = DownloadManager::fileNameForUrl(c.url);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, md5Hex(c.url) + c.extension);
    EXPECT_EQ(name->find('/'), std::string::npos);
  }
  // Both end in pic.png, but the digest covers host and folders too, so they cannot overwrite each
  // other.
  EXPECT_NE(DownloadManager::fileNameForUrl("http://a.example/x/pic.png"),
            DownloadManager::fileNameForUrl("http://b.example/y/pic.png"));
  for (const char* refused : {"", "file:///etc/passwd.png", "ftp://h.example/pic.png", "pic.png", "/abs/pic.png",
                              "http://h.example/kolt/res/", "http://h.example/kolt/res/?v=1", "https://h.example/#x"}) {
    EXPECT_FALSE(DownloadManager::fileNameForUrl(refused)) << refused;
  }
}

class DownloadManagerTest : public engtest::EngineTest {
 protected:
  // The base class goes first because it provides tempDir_. The folder ends in a slash since file
  // names are appended to it directly.
  void SetUp() override {
    EngineTest::SetUp();
    server_ = std::make_unique<fakes::FakeHttpServer>(nullptr);
    folder_ = (tempDir_ / "cache").string() + "/";
    cache_ = DownloadManager::create(folder_, service_);
  }

  std::unique_ptr<fakes::FakeHttpServer> server_;
  // Declared before peer_ and cache_, which both use it, so it is destroyed after them.
  HttpService service_;
  // A poll of the HTTP service, which waits up to 10 ms for an answer.
  testing::PeerLoop peer_{[this] { service_.waitAndPoll(10ms); }, 10s};
  std::string folder_;
  std::shared_ptr<DownloadManager> cache_;
};

TEST_F(DownloadManagerTest, ADownloadIsStoredUnderItsDigestAndAnnouncedOnce) {
  server_->setFile("pic.png", "PNG-BYTES-1");
  // The query carries a path; it must not decide where anything is written.
  const std::string url = server_->url("/file/pic.png?to=../../../evil.png");
  nettest::EventRecorder recorder{url};
  EXPECT_TRUE(fs::is_directory(folder_));
  const std::string target = folder_ + *DownloadManager::fileNameForUrl(url);
  // The path is known before the file exists: this is where the download will be put.
  EXPECT_EQ(cache_->getImageFullPathWithUrl(url), target);

  EXPECT_TRUE(cache_->downloadImage(url));
  EXPECT_TRUE(cache_->downloadImage(url));  // already running: no second request
  EXPECT_TRUE(cache_->isDownloading(url));
  ASSERT_TRUE(peer_.until([&] { return recorder.count(url) == 1; }));
  peer_.run(3);  // a moment for a late answer or a second post
  EXPECT_EQ(recorder.count(url), 1u);
  EXPECT_TRUE(recorder.events[0].msg.isAbsent());
  // Two calls to downloadImage led to a single request, because the second found the first still
  // running.
  EXPECT_EQ(server_->hits(), 1u);
  EXPECT_FALSE(cache_->isDownloading(url));
  EXPECT_EQ(readAll(target), "PNG-BYTES-1");
  EXPECT_EQ(filesIn(folder_), std::vector<std::string>{fs::path(target).filename().string()})
      << "no temporary file left";
  EXPECT_FALSE(fs::exists(tempDir_ / "evil.png"));
  EXPECT_FALSE(fs::exists(fs::path(folder_).parent_path().parent_path() / "evil.png"));

  // A new download replaces the file by a rename: readers keep the old file until the new one
  // is complete.
  const ino_t before = inodeOf(target);
  server_->setFile("pic.png", "PNG-BYTES-2-LONGER");
  // A finished download does not block a new one: the picture is fetched again although its file
  // is already there.
  EXPECT_TRUE(cache_->downloadImage(url));
  ASSERT_TRUE(peer_.until([&] { return recorder.count(url) == 2; }));
  EXPECT_EQ(readAll(target), "PNG-BYTES-2-LONGER");
  EXPECT_NE(inodeOf(target), before);
  EXPECT_EQ(filesIn(folder_).size(), 1u);
}

TEST_F(DownloadManagerTest, AFailedDownloadStoresAndPostsNothingAndMayBeTriedAgain) {
  // The answer has a body, but its status is 500, so the text "error page" must not end up stored
  // as a picture.
  server_->setFile("broken.png", "error page", 500);
  const std::string url = server_->url("/file/broken.png");
  nettest::EventRecorder recorder{url};
  ASSERT_TRUE(cache_->downloadImage(url));
  // Waits for the end of the download rather than for an event, because a failure posts none.
  ASSERT_TRUE(peer_.until([&] { return !cache_->isDownloading(url); }));
  peer_.run(3);  // a moment for a late answer or a second post
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_TRUE(filesIn(folder_).empty());

  server_->setFile("broken.png", "GOOD");
  ASSERT_TRUE(cache_->downloadImage(url));
  ASSERT_TRUE(peer_.until([&] { return recorder.count(url) == 1; }));
  // One failed request and one good one: the failure is not repeated by itself, and it does not
  // keep the URL marked as running.
  EXPECT_EQ(server_->hits(), 2u);
  EXPECT_EQ(readAll(*cache_->getImageFullPathWithUrl(url)), "GOOD");
}

TEST_F(DownloadManagerTest, UrlsWithoutAFileNameAreRefused) {
  EXPECT_FALSE(cache_->downloadImage(""));
  EXPECT_FALSE(cache_->downloadImage("file:///etc/hosts"));
  EXPECT_FALSE(cache_->getImageFullPathWithUrl(""));
  peer_.run(3);  // a moment for a late answer or a second post
  EXPECT_EQ(server_->hits(), 0u);
}

TEST_F(DownloadManagerTest, APictureFoundOnTheSearchPathsIsTakenFromThere) {
  const std::string url = "http://pictures.example/head/7.png";
  const std::string name = *DownloadManager::fileNameForUrl(url);
  const fs::path shipped = tempDir_ / "shipped";
  fs::create_directories(shipped);
  // Placed under the digest name, because that is the name looked up. The found file is then
  // returned instead of a path in the cache folder.
  std::ofstream(shipped / name) << "shipped";
  eng::FileUtils::instance().addSearchPath(shipped.string() + "/", true);
  EXPECT_EQ(cache_->getImageFullPathWithUrl(url), (shipped / name).string());
}

TEST_F(DownloadManagerTest, TheAppsCacheLivesInTheWritableImageFolderAtTheFrontOfTheSearchPaths) {
  // Creating the cache also makes its folder and puts it first among the search paths, which the
  // checks below rely on.
  const auto cache = DownloadManager::createInWritableFolder(service_);
  eng::FileUtils& files = eng::FileUtils::instance();
  EXPECT_EQ(cache->folder(), files.getWritablePath() + "image/");
  EXPECT_TRUE(fs::is_directory(cache->folder()));
  ASSERT_FALSE(files.getSearchPaths().empty());
  EXPECT_EQ(files.getSearchPaths().front(), cache->folder());
  // A downloaded picture is then found through the search paths.
  const std::string url = "http://pictures.example/p.png";
  // Writes the file by hand in place of a download, so that only the lookup is tested.
  std::ofstream(cache->folder() + *DownloadManager::fileNameForUrl(url)) << "x";
  EXPECT_EQ(cache->getImageFullPathWithUrl(url), files.fullPathForFilename(*DownloadManager::fileNameForUrl(url)));
  EXPECT_EQ(&DownloadManager::getInstance(), &DownloadManager::getInstance());
}

}  // namespace
}  // namespace mj
