/*
 * Downloads activity templates from a fake HTTP server and checks when the client installs,
 * reuses, refuses or reads them. A test ships a local manifest that names the download folder,
 * publishes files with a signed manifest and starts the update through a list answer or directly.
 * It then runs the download loop until the finish or failure event arrives. The signing key, the
 * resource server and the local manifest's address must agree, so replacing the server means
 * shipping the manifest again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/configs/ProtoConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/ActivityTplSigning.h"
#include "engine/files/FileUtils.h"
#include "fakes/FakeHttpServer.h"
#include "launch/LaunchRegengUpdater.h"
#include "platform/crypto/Ed25519.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpService.h"
#include "platform/zlib/ZlibInflate.h"

namespace fs = std::filesystem;

namespace mj::liveopstest {
namespace {

// The publisher's key pair of these tests: made here, its public half given to the client.
const ed25519::KeyPair& publisherKeys() {
  // Generated once per run and then shared, so the key given to the client in `SetUp` matches
  // every signature made later from these keys.
  static const ed25519::KeyPair keys = *ed25519::generate();
  return keys;
}

// Adds a resource server, a folder of shipped manifests and a publisher's key to the common
// fixture.
class ActivityTemplateTest : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    http_ = std::make_unique<fakes::FakeHttpServer>(gSocketClient().schemas()->schema());
    shipped_ = tempDir_ / "shipped";
    // Makes the manifests that tests write into the shipped folder visible to the client's file
    // lookup.
    eng::FileUtils::instance().addSearchPath(shipped_.string() + "/", true);
    setActivityTemplateKey(publisherKeys().publicKeyPem);
  }
  // The template key is set through a free function and outlives the fixture, so it is put back
  // for tests that run afterwards. The HTTP server goes before the base fixture it was built on.
  void TearDown() override {
    resetActivityTemplateKey();
    http_.reset();
    LiveOpsTest::TearDown();
  }
  // The manifest and its signature on the resource server, signed with the publisher's key.
  void serveSigned(std::int64_t tplId, const std::string& manifest) {
    // The signature covers the exact bytes served, which are the compressed manifest and not the
    // JSON inside it. Compressing the same JSON differently would therefore need a new signature.
    http_->setFile("tpl" + std::to_string(tplId) + "/flist.zip", manifest);
    http_->setFile("tpl" + std::to_string(tplId) + "/flist.sig",
                   *ed25519::sign(publisherKeys().privateKeyPem, manifest));
  }

  ActivityManager& activity() { return gMgr().getActivityManager(); }

  // The app's own local manifest of template `tplId`.
  void shipLocalManifest(std::int64_t tplId) {
    // Template 7 gives manifest/activity_tpl/activity_tpl_7.manifest, whose `packageUrl` ends in
    // /file/tpl7/. The address contains the current server, so the file is out of date once
    // `http_` is replaced.
    const fs::path path = shipped_ / "manifest/activity_tpl" / (ActivityManager::templateName(tplId) + ".manifest");
    fs::create_directories(path.parent_path());
    std::ofstream(path) << Value::map({{"packageUrl", http_->url("/file/tpl" + std::to_string(tplId) + "/")}}).toJson();
  }
  // Template `tplId` of version `ver` on the resource server; `served` replaces the bytes of
  // files (by name) with others than the manifest's.
  void publish(std::int64_t tplId, std::int64_t ver, const std::map<std::string, std::string>& files,
               const std::map<std::string, std::string>& served = {}) {
    serveSigned(tplId, publishFiles(tplId, ver, files, served));
  }
  // The files alone; the manifest that lists them is returned, not served.
  std::string publishFiles(std::int64_t tplId, std::int64_t ver, const std::map<std::string, std::string>& files,
                           const std::map<std::string, std::string>& served = {}) {
    // Digest and size are always taken from `files`, while the server hands out the bytes in
    // `served` where a name appears there. That is how a test gets a correctly signed manifest
    // with a file that does not match it.
    RegengManifest m;
    m.appVersion = ActivityManager::templateName(tplId);
    m.resVersion = ver;
    for (const auto& [name, bytes] : files) {
      m.files.push_back({name, md5Hex(bytes), static_cast<std::int64_t>(bytes.size())});
      auto it = served.find(name);
      http_->setFile("tpl" + std::to_string(tplId) + "/" + name, it == served.end() ? bytes : it->second);
    }
    // The result is zlib-compressed JSON, in spite of being served under a .zip name.
    return zlibDeflate(regengManifestJson(m));
  }
  // The version is written into the layer's text, so reading the file back tells which version is
  // installed.
  static std::map<std::string, std::string> files(std::int64_t ver) {
    return {{"config/StyleConfig.json", R"({"bg":"#ffffff"})"},
            {"src/ActivityTemplateLayer.json", "layer v" + std::to_string(ver)}};
  }
  // `tplVer` is the version the activity needs, which may be lower than the one installed.
  static Value activityRow(std::int64_t aid, std::int64_t tplId, std::int64_t tplVer) {
    return Value::map({{"id", aid}, {"tplId", tplId}, {"tplVer", tplVer}, {"seq", 40}});
  }
  // Usable only while no template is loading, because the manager refuses to ask for the list
  // during an update and the first assertion would fail.
  void listAnswer(const Value& rows) {
    const std::size_t before = server_->count(std::string(REQUEST_ACTIVITY_LIST));
    answer(std::string(REQUEST_ACTIVITY_LIST), Value::map({{"code", 200}, {"activitys", rows}}));
    ASSERT_TRUE(activity().requestActivityList(Value(kPlayerUid)));
    ASSERT_TRUE(exchanged(std::string(REQUEST_ACTIVITY_LIST), before + 1));
  }
  // Counts requests for exactly this path since the current server was made, so a test can tell a
  // reused template from a fetched one.
  std::size_t gets(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& s : http_->seen()) n += s.path == path ? 1 : 0;
    return n;
  }
  static bool folderExists(std::int64_t tplId) { return fs::exists(ActivityManager::templateFolder(tplId)); }

  // Tests may replace this server to start with no files and no requests seen.
  std::unique_ptr<fakes::FakeHttpServer> http_;
  // The downloads' HTTP service polled, then a frame of no time.
  testing::PeerLoop downloads_{[this] {
                                 HttpService::shared().waitAndPoll(std::chrono::milliseconds(2));
                                 frames(1, 0);
                               },
                               std::chrono::seconds(10)};
  fs::path shipped_;
};

TEST_F(ActivityTemplateTest, QueuedTemplatesDownloadOneAtATimeInListOrderAndAreVerifiedBeforeUse) {
  shipLocalManifest(7);
  shipLocalManifest(8);
  publish(7, 3, files(3));
  publish(8, 1, files(1));
  EventRecorder events{"onActivityUpdateFinished", "ActivityTplUpdateFialed"};
  // 701 and 703 share template 7, so three activities need just two downloads.
  listAnswer(Value::list({activityRow(701, 7, 3), activityRow(702, 8, 1), activityRow(703, 7, 3)}));
  // Template 7 is loading, template 8 waits: the list is not asked for meanwhile.
  EXPECT_EQ(activity().getUpdateingActivityTplById(7), std::optional<std::int64_t>(7));
  EXPECT_EQ(activity().getUpdateingActivityTplById(8), std::optional<std::int64_t>(8));
  // The queue holds waiting templates and not the one being loaded: template 8 is in it, and 703
  // has not added template 7 a second time.
  ASSERT_EQ(activity().templateQueue().size(), 1u);
  const RequestResult busy = activity().requestActivityList(Value(kPlayerUid));
  EXPECT_FALSE(busy);
  EXPECT_EQ(busy.reason, "活动更新中");

  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 2; }));
  // The event names 701, the activity that started the download, and not 703, which needs the same
  // template.
  EXPECT_EQ(events.events[0].msg, Value::map({{"tplId", 7}, {"aid", 701}, {"ver", 3}}));
  EXPECT_EQ(events.events[1].msg["tplId"].asInt(), 8);
  EXPECT_EQ(gets("/file/tpl7/flist.zip"), 1u);  // two activities, one download
  // Template 8's manifest was asked for only after template 7 ended.
  std::vector<std::string> manifests;
  for (const auto& s : http_->seen()) {
    if (s.path.ends_with("flist.zip")) manifests.push_back(s.path);
  }
  EXPECT_EQ(manifests, (std::vector<std::string>{"/file/tpl7/flist.zip", "/file/tpl8/flist.zip"}));
  EXPECT_FALSE(activity().getUpdateingActivityTplById(7));
  EXPECT_EQ(activity().getActivityTplVer("activity_tpl_7"), std::optional<std::int64_t>(3));
  EXPECT_EQ(activity().readActivityTplFile(7, "src/ActivityTemplateLayer.json"),
            std::optional<std::string>("layer v3"));
  // This file exists in template 8's folder, but a path that climbs out of template 7's folder is
  // refused.
  EXPECT_FALSE(activity().readActivityTplFile(7, "../activity_tpl_8/config/StyleConfig.json"));
  // The name is not among the files of the template's manifest, so it cannot be read through this
  // method.
  EXPECT_FALSE(activity().readActivityTplFile(7, "RegengInfo.txt"));
  EXPECT_EQ(records(kLEActivityUpdateSucc).size(), 2u);
  EXPECT_NE(records(kLEActivityUpdateSucc)[0].label.find("update activity_tpl_7 succ;701;3;"), std::string::npos)
      << records(kLEActivityUpdateSucc)[0].label;
  // The list can be asked for again as soon as the queue has run empty.
  EXPECT_TRUE(activity().requestActivityList(Value(kPlayerUid)));

  // A file changed on the device after the update is never handed out.
  std::ofstream(ActivityManager::templateFolder(7) + "src/ActivityTemplateLayer.json") << "changed";
  EXPECT_FALSE(activity().readActivityTplFile(7, "src/ActivityTemplateLayer.json"));
}

TEST_F(ActivityTemplateTest, AFileThatDoesNotMatchItsDigestFailsTheTemplateAndARetryLoadsIt) {
  shipLocalManifest(7);
  // The signature and manifest are in order; the layer's bytes alone differ from the listed
  // digest, so the failure comes from the check of the file.
  publish(7, 2, files(2), {{"src/ActivityTemplateLayer.json", "tampered"}});
  EventRecorder events{"onActivityUpdateFinished", "ActivityTplUpdateFialed"};
  listAnswer(Value::list({activityRow(701, 7, 2)}));
  ASSERT_TRUE(downloads_.until([&] { return events.count("ActivityTplUpdateFialed") == 1; }));
  // A failure event keeps its fields under "data", while a finish event has them at the top of the
  // message.
  EXPECT_EQ(events.events[0].msg["data"], Value::map({{"tplId", 7}, {"aid", 701}, {"ver", 2}}));
  // One bad file discards the whole template: the style file matched its digest, yet no folder is
  // left behind.
  EXPECT_FALSE(folderExists(7));
  EXPECT_EQ(activity().getUpdateFialedTplId(7), std::optional<std::int64_t>(7));
  EXPECT_FALSE(activity().getUpdateingActivityTplById(7));
  EXPECT_FALSE(activity().getActivityTplVer("activity_tpl_7"));
  ASSERT_EQ(records(kLEActivityUpdateFail).size(), 1u);
  EXPECT_NE(records(kLEActivityUpdateFail)[0].label.find("update activity_tpl_7 fail;701;2;"), std::string::npos);

  // The same version is published again with matching bytes, so the retry differs from the first
  // attempt in nothing but the served file.
  publish(7, 2, files(2));
  // The retry takes the failed mark away at once, before the download has ended, which the next
  // line checks.
  activity().resetUpdateActivityTpl(7, 701, 2, std::nullopt);
  EXPECT_FALSE(activity().getUpdateFialedTplId(7));
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 1; }));
  EXPECT_EQ(activity().getActivityTplVer("activity_tpl_7"), std::optional<std::int64_t>(2));
}

TEST_F(ActivityTemplateTest, TemplatesWithoutALocalManifestOrWithABadManifestFailAndTheQueueMovesOn) {
  // Templates 8 and 9 get local manifests. Template 6 gets none, so the client has no address to
  // load it from.
  shipLocalManifest(8);
  shipLocalManifest(9);
  publish(8, 1, files(1));
  // Template 9's manifest names a file outside its folder.
  RegengManifest evil;
  evil.appVersion = "activity_tpl_9";
  evil.resVersion = 1;
  evil.files.push_back({"../escape.txt", md5Hex("x"), 1});
  // Signed with the publisher's own key, so it passes the signature check and is refused for what
  // it contains.
  serveSigned(9, zlibDeflate(regengManifestJson(evil)));
  EventRecorder events{"onActivityUpdateFinished", "ActivityTplUpdateFialed"};
  // Both failing templates stand ahead of the good one: if a failure stopped the queue, template 8
  // would never finish and the wait below would run out.
  listAnswer(Value::list({activityRow(700, 6, 1), activityRow(709, 9, 1), activityRow(708, 8, 1)}));
  ASSERT_TRUE(downloads_.until([&] { return events.events.size() == 3; }));
  EXPECT_EQ(events.events[0].name, "ActivityTplUpdateFialed");
  EXPECT_EQ(events.events[0].msg["data"]["tplId"].asInt(), 6);
  EXPECT_EQ(events.events[1].msg["data"]["tplId"].asInt(), 9);
  EXPECT_EQ(events.events[2].name, "onActivityUpdateFinished");
  EXPECT_NE(records(kLEActivityUpdateFail)[0].label.find("update activity_tpl_6 fail;700;1;nil;0"), std::string::npos)
      << records(kLEActivityUpdateFail)[0].label;
  EXPECT_FALSE(fs::exists(eng::FileUtils::instance().getWritablePath() + "escape.txt"));
}

// A manifest whose signature does not hold under the client's key is refused before anything of
// it is read: no file is fetched, nothing is written, the template is not installed and the
// failure is reported as for any other failed download.
TEST_F(ActivityTemplateTest, UnsignedWronglySignedAndAlteredManifestsAreRefusedWithNothingApplied) {
  // A second valid key pair that the client has not been given.
  const auto stranger = *ed25519::generate();
  struct Case {
    const char* what;
    std::function<void(const std::string& manifest, const std::string& signature)> serve;
  };
  // Each case receives the correct manifest and signature and spoils one thing about them.
  const Case cases[] = {
      {"no signature",
       [&](const std::string& manifest, const std::string&) { http_->setFile("tpl7/flist.zip", manifest); }},
      {"signed by another key",
       [&](const std::string& manifest, const std::string&) {
         http_->setFile("tpl7/flist.zip", manifest);
         http_->setFile("tpl7/flist.sig", *ed25519::sign(stranger.privateKeyPem, manifest));
       }},
      {"altered after signing",
       [&](const std::string& manifest, const std::string& signature) {
         // Changes one file's digest and compresses the manifest again, so it still parses but no
         // longer has the bytes that were signed.
         RegengManifest other = parseRegengManifest(manifest).manifest;
         other.files[0].md5 = md5Hex("something else");
         http_->setFile("tpl7/flist.zip", zlibDeflate(regengManifestJson(other)));
         http_->setFile("tpl7/flist.sig", signature);
       }},
      {"a signature cut short",
       [&](const std::string& manifest, const std::string& signature) {
         http_->setFile("tpl7/flist.zip", manifest);
         // The first 32 bytes are genuine, so a comparison that stopped at the shorter length
         // would accept them.
         http_->setFile("tpl7/flist.sig", signature.substr(0, 32));
       }},
  };
  shipLocalManifest(7);
  // Made once for all cases. The files do not change, so manifest and signature fit the copies
  // that each new server gets in the loop.
  const std::string manifest = publishFiles(7, 3, files(3));
  const std::string signature = *ed25519::sign(publisherKeys().privateKeyPem, manifest);
  std::size_t failures = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server forgets the manifest and signature of the previous case and starts its list of
    // requests afresh, so the count of fetched files below belongs to this case. The local
    // manifest has to be written again because it holds the server's address.
    http_ = std::make_unique<fakes::FakeHttpServer>(gSocketClient().schemas()->schema());
    shipLocalManifest(7);
    publishFiles(7, 3, files(3));
    c.serve(manifest, signature);
    EventRecorder events{"onActivityUpdateFinished", "ActivityTplUpdateFialed"};
    // Takes away the mark left by the previous case, so the mark found at the end was set by this
    // one.
    activity().removeUpdateFialedTplId(7);
    activity().updateActivityTpl(7, 701, 3, std::nullopt);
    ASSERT_TRUE(downloads_.until([&] { return events.count("ActivityTplUpdateFialed") == 1; }));
    EXPECT_EQ(events.count("onActivityUpdateFinished"), 0u);
    EXPECT_EQ(gets("/file/tpl7/src/ActivityTemplateLayer.json") + gets("/file/tpl7/config/StyleConfig.json"), 0u)
        << "no file of a refused manifest is fetched";
    EXPECT_FALSE(folderExists(7));
    EXPECT_FALSE(activity().getActivityTplVer("activity_tpl_7"));
    EXPECT_FALSE(activity().readActivityTplFile(7, "src/ActivityTemplateLayer.json"));
    EXPECT_EQ(activity().getUpdateFialedTplId(7), std::optional<std::int64_t>(7));
    // Records pile up over the cases, so each refusal must add exactly one: 1 after the first case
    // and 4 after the last.
    ASSERT_EQ(records(kLEActivityUpdateFail).size(), ++failures);
    // The label carries the error code, which tells a refused manifest from other failed
    // downloads.
    EXPECT_NE(records(kLEActivityUpdateFail)
                  .back()
                  .label.find(";" + std::to_string(ActivityTplUpdater::kErrorVerifyManifest)),
              std::string::npos)
        << records(kLEActivityUpdateFail).back().label;
  }
}

// An installed template stands only while the signed manifest kept with it still verifies.
TEST_F(ActivityTemplateTest, AnInstalledTemplateWhoseKeptManifestNoLongerVerifiesIsNotUsed) {
  shipLocalManifest(7);
  publish(7, 3, files(3));
  EventRecorder events{"onActivityUpdateFinished"};
  activity().updateActivityTpl(7, 701, 3, std::nullopt);
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 1; }));
  const std::string folder = ActivityManager::templateFolder(7);
  // The version is worked out from the folder itself, with the key in force at the time of the
  // call.
  EXPECT_EQ(ActivityTplUpdater::installedVersion(folder, "activity_tpl_7"), std::optional<std::int64_t>(3));
  // Another key: the same folder is no installed template any more.
  setActivityTemplateKey(ed25519::generate()->publicKeyPem);
  EXPECT_FALSE(ActivityTplUpdater::installedVersion(folder, "activity_tpl_7"));
  // With the right key back, the same folder counts as version 3 again: the failed check deleted
  // nothing and its result was not remembered.
  setActivityTemplateKey(publisherKeys().publicKeyPem);
  EXPECT_EQ(ActivityTplUpdater::installedVersion(folder, "activity_tpl_7"), std::optional<std::int64_t>(3));
  // The signature has to stay beside the installed files. Without it the template counts as not
  // installed, even though its files are untouched.
  fs::remove(fs::path(folder) / "flist.sig");
  EXPECT_FALSE(ActivityTplUpdater::installedVersion(folder, "activity_tpl_7"));
}

TEST_F(ActivityTemplateTest, AnUpToDateTemplateEndsAsSucceededWithoutAStatistic) {
  shipLocalManifest(7);
  publish(7, 3, files(3));
  EventRecorder events{"onActivityUpdateFinished"};
  activity().updateActivityTpl(7, 701, 3, std::nullopt);
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 1; }));
  // Version 3 is asked for while 3 is already installed.
  activity().updateActivityTpl(7, 701, 3, 3);
  // The finish event comes a second time, so callers waiting for it do not hang when there is
  // nothing to load.
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 2; }));
  // Both counts stay at 1: the second update neither adds a success record nor fetches the layer
  // again.
  EXPECT_EQ(records(kLEActivityUpdateSucc).size(), 1u);
  EXPECT_EQ(gets("/file/tpl7/src/ActivityTemplateLayer.json"), 1u);
}

TEST_F(ActivityTemplateTest, InstalledTemplatesAreReusedUnlessOutdatedOrFailedAndANewVersionReadsAtOnce) {
  shipLocalManifest(7);
  publish(7, 3, files(3));
  EventRecorder events{"onActivityUpdateFinished"};
  // The first installation, which the steps below build on.
  listAnswer(Value::list({activityRow(701, 7, 3)}));
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 1; }));
  EXPECT_EQ(activity().getActivityTplVer("activity_tpl_7"), std::optional<std::int64_t>(3));

  // Version 3 is enough for an activity that needs 2: nothing is fetched.
  listAnswer(Value::list({activityRow(701, 7, 2)}));
  EXPECT_TRUE(activity().templateQueue().empty());
  EXPECT_FALSE(activity().getUpdateingActivityTplById(7));
  EXPECT_EQ(gets("/file/tpl7/flist.zip"), 1u);

  // A template marked failed is fetched again although its version would do.
  activity().addUpdateFialedTplId(7);
  listAnswer(Value::list({activityRow(701, 7, 2)}));
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 2; }));
  // One manifest request from the installation and one from the repeated download; the reuse in
  // between added none.
  EXPECT_EQ(gets("/file/tpl7/flist.zip"), 2u);

  // A newer version replaces the installed one and reads as new in the same run.
  publish(7, 4, files(4));
  listAnswer(Value::list({activityRow(701, 7, 4)}));
  ASSERT_TRUE(downloads_.until([&] { return events.count("onActivityUpdateFinished") == 3; }));
  EXPECT_EQ(activity().getActivityTplVer("activity_tpl_7"), std::optional<std::int64_t>(4));
  // The file has the same name in both versions, so text kept from version 3 would show up here.
  EXPECT_EQ(activity().readActivityTplFile(7, "src/ActivityTemplateLayer.json"),
            std::optional<std::string>("layer v4"));
  // An update over an installed template reports the version it replaced.
  EXPECT_EQ(events.events.back().msg["oldVer"].asInt(), 3);
}

TEST_F(ActivityTemplateTest, OnlyTemplateNamesReachTheFileSystem) {
  // The first three names are refused for their form: a wrong prefix with a path, a missing
  // number, and a path after a valid start. The last is well formed but has no version because
  // nothing is installed.
  EXPECT_FALSE(activity().getActivityTplVer("../regeng"));
  EXPECT_FALSE(activity().getActivityTplVer("activity_tpl_"));
  EXPECT_FALSE(activity().getActivityTplVer("activity_tpl_7/../../x"));
  EXPECT_FALSE(activity().getActivityTplVer("activity_tpl_7"));
}

}  // namespace
}  // namespace mj::liveopstest
