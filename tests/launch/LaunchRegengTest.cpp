// The hot update: manifest checks, the boot rule of the hot-update folder, and downloads from a
// loopback resource server with right and wrong digests.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/network/MessageSchemas.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/files/FileUtils.h"
#include "fakes/FakeHttpServer.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchRegengManager.h"
#include "launch/LaunchRegengUpdater.h"
#include "launch/LaunchTestSupport.h"

namespace mj::launchtest {
namespace {

std::string md5Of(const std::string& s) { return md5Hex(s); }

// The list goes in as raw JSON and the braces are written by hand, so a test can pass a malformed
// list. The defaults, app 2.0.0 and resource version 5, are what the parse checks below expect.
std::string manifestText(const std::string& filesJson, const std::string& app = "2.0.0", int res = 5) {
  return R"({"appVersion":")" + app + R"(","resVersion":)" + std::to_string(res) + R"(,"files":)" + filesJson + "}";
}

// Digest and size are worked out from `bytes`, so an entry with a bad name is wrong in its name
// alone. The name is not escaped: the caller must write it as it stands inside a JSON string,
// which is why the backslash case has four backslashes in C++ for one in the parsed name.
std::string entry(const std::string& name, const std::string& bytes) {
  return R"({"name":")" + name + R"(","md5":")" + md5Of(bytes) + R"(","size":)" + std::to_string(bytes.size()) + "}";
}

// Each refused row spoils one property of an otherwise well-formed manifest, so a row that starts
// to pass points at the one check that was lost. The accepted rows show that the checks don't
// refuse an ordinary list or an empty one.
TEST(RegengManifest, AcceptsAPlainListAndRefusesWhatCouldEscapeOrLie) {
  struct Case {
    const char* label;
    std::string compressed;
    bool ok;
  };
  const std::string good = "[" + entry("res/equip/a.json", "aaa") + "," + entry("texture/b.png", "bb") + "]";
  // Kept in a variable because the truncated and trailing rows are cut from, or added to, this
  // same valid stream.
  const std::string whole = zlibDeflate(manifestText(good));
  // The size row goes one byte past kRegengMaxFileSize, and the negative row uses -1 with a
  // well-formed digest, so neither can be refused for its digest format. The two colliding rows
  // need the whole list to be looked at: "a" is fine alone, but not twice, nor together with
  // "a/b", which would need "a" to be a folder.
  const Case cases[] = {
      {"plain list", whole, true},
      {"empty list", zlibDeflate(manifestText("[]")), true},
      {"parent segment", zlibDeflate(manifestText("[" + entry("../evil.lua", "x") + "]")), false},
      {"parent inside", zlibDeflate(manifestText("[" + entry("res/../../evil", "x") + "]")), false},
      {"absolute", zlibDeflate(manifestText("[" + entry("/etc/passwd", "x") + "]")), false},
      {"backslash", zlibDeflate(manifestText("[" + entry("res\\\\evil", "x") + "]")), false},
      {"empty segment", zlibDeflate(manifestText("[" + entry("res//a", "x") + "]")), false},
      {"dot segment", zlibDeflate(manifestText("[" + entry("./a", "x") + "]")), false},
      {"own record", zlibDeflate(manifestText("[" + entry("RegengInfo.txt", "x") + "]")), false},
      {"temporary name", zlibDeflate(manifestText("[" + entry("a.part", "x") + "]")), false},
      {"duplicate", zlibDeflate(manifestText("[" + entry("a", "x") + "," + entry("a", "x") + "]")), false},
      {"file below a file", zlibDeflate(manifestText("[" + entry("a", "x") + "," + entry("a/b", "x") + "]")), false},
      {"short digest", zlibDeflate(manifestText(R"([{"name":"a","md5":"abc","size":1}])")), false},
      {"negative size", zlibDeflate(manifestText(R"([{"name":"a","md5":")" + md5Of("") + R"(","size":-1}])")), false},
      {"size beyond the bound",
       zlibDeflate(manifestText(R"([{"name":"a","md5":")" + md5Of("") + R"(","size":)" +
                                std::to_string(kRegengMaxFileSize + 1) + "}]")),
       false},
      {"truncated stream", whole.substr(0, whole.size() - 5), false},
      {"trailing bytes", whole + "xx", false},
      {"not compressed", manifestText(good), false},
      {"not JSON", zlibDeflate("flist"), false},
      {"no resource version", zlibDeflate(R"({"appVersion":"2.0.0","files":[]})"), false},
  };
  for (const Case& c : cases) {
    const ManifestParseResult r = parseRegengManifest(c.compressed);
    EXPECT_EQ(r.ok, c.ok) << c.label << ": " << r.error;
  }
  // The loop compares only the ok flag, so the fields are checked here on the good stream. Its
  // files hold "aaa" and "bb", which gives sizes 3 and 2 and a total of 5.
  const ManifestParseResult r = parseRegengManifest(whole);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.manifest.appVersion, "2.0.0");
  EXPECT_EQ(r.manifest.resVersion, 5);
  ASSERT_EQ(r.manifest.files.size(), 2u);
  EXPECT_EQ(r.manifest.files[0], (RegengFileEntry{"res/equip/a.json", md5Of("aaa"), 3}));
  EXPECT_EQ(r.manifest.totalSize, 5);
}

// An installed folder written by hand: files and, unless told otherwise, its record.
void install(const fs::path& folder, const ResourceSet& set, bool withRecord = true) {
  for (const auto& [name, bytes] : set.files) writeFile(folder / name, bytes);
  // The record is made from the same set as the files, so its digests and sizes agree with the
  // disk. Leaving it out imitates a download that was interrupted, because the record is what
  // marks a folder as complete.
  if (withRecord) {
    const RegengManifest m = set.manifest();
    writeFile(folder / "RegengInfo.txt", formatRegengInfo({m.appVersion, m.resVersion, m.files}));
  }
}

// Drives the boot rule with folders written straight to disk, without a server or an updater. Each
// test arranges the installed and download folders, calls boot with the shipped app and resource
// versions, then checks both the outcome and what is left on disk.
class RegengBootTest : public ::testing::Test {
 protected:
  // The manager finds its folders below this path, so it has to be set before boot is called.
  void SetUp() override { regeng_.setWritablePath(dir_.folder()); }
  fs::path installed() const { return dir_.path() / "regeng"; }
  // A finished update waits here until boot moves it to the installed folder.
  fs::path download() const { return dir_.path() / "regeng_download"; }
  // The test's name is part of the folder's name, so tests of this fixture don't meet each other's
  // files. It is declared before the manager and therefore outlives it.
  TempFolder dir_{"boot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  LaunchRegengManager regeng_;
};

TEST_F(RegengBootTest, KeepsOnlyAFolderOfThisAppVersionNewerThanTheShippedOne) {
  using O = LaunchRegengManager::BootOutcome;
  struct Case {
    const char* label;
    std::string appVersion;
    std::int64_t resVersion;
    bool withRecord;
    bool dropAFile;
    O outcome;
  };
  // Every row boots with app version 2.0.0 and shipped resource version 5. Version 7 is kept,
  // while 5 and 3 are not: an equal version is no reason to prefer the installed copy. The app
  // version has to be equal, so 1.9.0 is refused although its resources are newer.
  const Case cases[] = {
      {"same app, newer", "2.0.0", 7, true, false, O::kInstalled},
      {"other app version", "1.9.0", 7, true, false, O::kAppVersion},
      {"same resource version as shipped", "2.0.0", 5, true, false, O::kNotNewer},
      {"older than shipped", "2.0.0", 3, true, false, O::kNotNewer},
      {"no record", "2.0.0", 7, false, false, O::kDamaged},
      {"a listed file is missing", "2.0.0", 7, true, true, O::kDamaged},
  };
  for (const Case& c : cases) {
    // The same manager and folder serve all rows, so what the row before left behind has to go
    // first.
    fs::remove_all(installed());
    install(installed(), {c.appVersion, c.resVersion, {{"res/equip/a.json", "new"}, {"b.txt", "bb"}}}, c.withRecord);
    // Removed after the record was written, so the record lists a file that the disk lacks.
    if (c.dropAFile) fs::remove(installed() / "b.txt");
    const auto result = regeng_.boot("2.0.0", 5);
    EXPECT_EQ(result.outcome, c.outcome) << c.label;
    const bool kept = c.outcome == O::kInstalled;
    EXPECT_EQ(regeng_.isInstalled(), kept) << c.label;
    // A refused folder is deleted and not merely skipped, and the version reported falls back to
    // the shipped 5.
    EXPECT_EQ(fs::exists(installed()), kept) << c.label;
    EXPECT_EQ(regeng_.getResVersion(), kept ? c.resVersion : 5) << c.label;
  }
}

// The update stores its file as res/equip/a.json and the shipped root has equip/a.json. Because
// the search path put in front ends in /res/, readers reach both by the same relative name, and a
// file the update lacks is still found in the shipped root.
TEST_F(RegengBootTest, InstalledFolderGoesInFrontOfTheShippedFiles) {
  TempFolder shipped("boot-shipped");
  writeFile(shipped.path() / "equip/a.json", "shipped");
  writeFile(shipped.path() / "only_shipped.txt", "s");
  install(installed(), {"2.0.0", 7, {{"res/equip/a.json", "new"}}});
  eng::FileUtils& files = eng::FileUtils::instance();
  // FileUtils is one instance for the whole process, so the root changed here is set back to the
  // res folder beside the test binary at the end.
  files.setDefaultResourceRoot(shipped.path().string());
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  regeng_.applySearchPaths(files);
  EXPECT_EQ(files.getSearchPaths().front(), installed().string() + "/res/");
  EXPECT_EQ(files.getStringFromFile("equip/a.json"), "new");
  EXPECT_EQ(files.getStringFromFile("only_shipped.txt"), "s");
  files.setDefaultResourceRoot(fs::read_symlink("/proc/self/exe").parent_path().string() + "/res");
}

TEST_F(RegengBootTest, AnInstalledFolderReplacesAShippedTableForItsReaders) {
  // The banned-word list of an installed update, read by the table reader as it reads every
  // table: the update's words ban, the shipped ones no longer do.
  install(installed(), {"2.0.0", 7, {{"res/configs/fromExcel/SensitiveWordConfig.json", "\"信王,刷分\""}}});
  eng::FileUtils& files = eng::FileUtils::instance();
  excel::setFileReader(nullptr);
  excel::resetForTests();
  {
    // The shipped list is tried first, to show that the two sample words really change sides once
    // the update is in front. The block ends this manager before the update is booted.
    SensitiveWordManager shipped;
    EXPECT_TRUE(shipped.checkWord("官方客服"));
    EXPECT_FALSE(shipped.checkWord("阿信王"));
  }
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  regeng_.applySearchPaths(files);
  // The tables are reset after the search paths have changed and before the next manager reads its
  // list. In the other order the list could still be the shipped one.
  excel::resetForTests();
  SensitiveWordManager updated;
  // The update's table is one JSON string, "信王,刷分", which is split at the comma into two words.
  EXPECT_EQ(updated.getWordList(), (std::vector<std::string>{"信王", "刷分"}));
  // The banned word is found inside a longer text: 阿信王 is not on the list itself but contains 信王.
  EXPECT_TRUE(updated.checkWord("阿信王"));
  EXPECT_FALSE(updated.checkWord("官方客服"));
  // Other tables still come from the shipped folder.
  EXPECT_TRUE(excel::exists("HallConfig"));
  // Search paths and table cache belong to the process, so both are put back for the tests that
  // follow.
  files.resetSearchPaths();
  excel::resetForTests();
}

// Three boots follow one another on the same folders, each starting from what the last one left: a
// download without a record, the same download with one, and a complete download for another app
// version.
TEST_F(RegengBootTest, ACompleteDownloadReplacesTheInstalledFolderAndAHalfOneDoesNot) {
  install(installed(), {"2.0.0", 7, {{"a.txt", "seven"}}});
  // Half a download: files but no record.
  install(download(), {"2.0.0", 8, {{"a.txt", "eight"}}}, false);
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  EXPECT_EQ(regeng_.getResVersion(), 7);
  EXPECT_EQ(readFile(installed() / "a.txt"), "seven");
  EXPECT_TRUE(fs::exists(download() / "a.txt"));  // kept for the next attempt

  // The files are the same as before and the record is now there, which alone turns the outcome
  // from kInstalled to kPromoted.
  install(download(), {"2.0.0", 8, {{"a.txt", "eight"}}});
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kPromoted);
  EXPECT_EQ(regeng_.getResVersion(), 8);
  EXPECT_EQ(readFile(installed() / "a.txt"), "eight");
  EXPECT_FALSE(fs::exists(download()));
  // Nothing may be left of the replaced version under this name once the swap is over.
  EXPECT_FALSE(fs::exists(dir_.path() / "regeng_old"));

  // A complete download made for another app version never replaces the installed folder.
  install(download(), {"1.0.0", 9, {{"a.txt", "other app"}}});
  // Version 9 is higher than the installed 8, yet the app version decides first. This download is
  // deleted, unlike the half one above, since it can't become usable for this app.
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  EXPECT_EQ(regeng_.getResVersion(), 8);
  EXPECT_EQ(readFile(installed() / "a.txt"), "eight");
  EXPECT_FALSE(fs::exists(download()));
}

// ---- downloads from a loopback resource server

class RegengUpdaterTest : public ::testing::Test {
 protected:
  // Booting on an empty folder gives the manager its starting state, shipped resource version 5.
  // Tests that need an installed version write the folder and boot again before they update.
  void SetUp() override {
    regeng_.setWritablePath(dir_.folder());
    regeng_.boot("2.0.0", 5);
  }
  // Publishes the manifest and its files. Setting a name again replaces what was served, so a test
  // calls this first and then spoils single files, and calling it again restores the good set.
  void serve(const ResourceSet& set) {
    server_.setFile("regeng/flist.zip", set.flist());
    for (const auto& [name, bytes] : set.files) server_.setFile("regeng/" + name, bytes);
  }
  // Counts requests over the whole test and not per update, so a count that stays the same after a
  // second update means that the file was not asked for again.
  std::size_t fileHits(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& s : server_.seen()) n += s.path == "/file/regeng/" + name ? 1 : 0;
    return n;
  }
  // Runs one update of `resVersion` to its end; true when it succeeded.
  bool update(std::int64_t resVersion, RegengDebugOptions debug = {},
              std::shared_ptr<DelayScheduler> scheduler = nullptr) {
    // The request names the app and resource version the caller expects. A manifest that states
    // others makes the update fail.
    updater_ = LaunchRegengUpdater::create(regeng_, HttpService::shared(),
                                           {server_.url("/file/regeng/"), "2.0.0", resVersion}, debug, scheduler);
    updater_->start();
    // The polls, and half a second of a test's own scheduler between them.
    const testing::PeerLoop polls{[&scheduler] {
                                    pollSharedHttp();
                                    // With no scheduler given the pointer is null, the cast gives
                                    // null too, and only the network is polled.
                                    if (auto* manual = dynamic_cast<testing::ManualScheduler*>(scheduler.get()))
                                      manual->advance(0.5);
                                  },
                                  std::chrono::milliseconds(10000)};
    // The wait ends on success and on failure alike, so the state read afterwards is what tells
    // them apart.
    EXPECT_TRUE(polls.until([this] { return !updater_->isRunning(); }));
    return updater_->state() == LaunchRegengUpdater::State::kDone;
  }
  fs::path installed() const { return dir_.path() / "regeng"; }
  fs::path download() const { return dir_.path() / "regeng_download"; }

  TempFolder dir_{"upd-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  fakes::FakeHttpServer server_{MessageSchemas::loadShipped()->schema()};
  LaunchRegengManager regeng_;
  std::shared_ptr<LaunchRegengUpdater> updater_;
  // The sizes are 7, 7 and 1 bytes, 15 together. The one-byte c.txt comes last, and several tests
  // spoil or change it so that the two files before it show what is kept.
  const ResourceSet set6_{
      "2.0.0", 6, {{"res/equip/a.json", "{\"a\":1}"}, {"texture/b.png", "PNGDATA"}, {"c.txt", "c"}}};
};

TEST_F(RegengUpdaterTest, AnUpdateInstallsAndItsFolderGoesInFrontOfTheSearchPaths) {
  serve(set6_);
  ASSERT_TRUE(update(6)) << updater_->failReason();
  // All 15 bytes of the three files are counted as well, so progress ends exactly at its total.
  EXPECT_EQ(updater_->progress().filesDone, 3u);
  EXPECT_EQ(updater_->progress().bytesDone, updater_->progress().bytesTotal);
  // Complete in the download folder, not yet in use.
  EXPECT_TRUE(fs::exists(download() / "RegengInfo.txt"));
  // The updater fills only the download folder. The swap waits for the next boot, so files in use
  // are not replaced while the app runs.
  EXPECT_FALSE(fs::exists(installed()));
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kPromoted);
  EXPECT_EQ(regeng_.getResVersion(), 6);
  EXPECT_EQ(readFile(installed() / "res/equip/a.json"), "{\"a\":1}");
  // The res folder comes before the folder itself, so equip/a.json is found through the first path
  // and a file beside res, such as c.txt, through the second.
  EXPECT_EQ(regeng_.regengSearchPaths(),
            (std::vector<std::string>{installed().string() + "/res/", installed().string() + "/"}));
  // Nothing but the listed files and the records.
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(installed())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 4u);  // three files and RegengInfo.txt
}

TEST_F(RegengUpdaterTest, AFileThatDoesNotMatchItsDigestFailsAndLeavesThePreviousState) {
  // Version 6, one above the shipped 5, so that boot accepts it as the previous state.
  install(installed(), {"2.0.0", 5 + 1, {{"old.txt", "old"}}});
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  ResourceSet set7{"2.0.0", 7, {{"a.txt", "right"}, {"b.txt", "also right"}}};
  serve(set7);
  // The manifest already served holds the digest of "also right". Both texts are ten bytes long,
  // so the size check passes and the digest check has to catch the difference.
  server_.setFile("regeng/b.txt", "tampered!!");  // same size, other bytes
  EXPECT_FALSE(update(7));
  EXPECT_NE(updater_->failReason().find("digest"), std::string::npos) << updater_->failReason();
  // Without the record boot can't promote the folder, however many good files it holds. The bad
  // file is left neither under its own name nor under its temporary one.
  EXPECT_FALSE(fs::exists(download() / "RegengInfo.txt"));
  EXPECT_FALSE(fs::exists(download() / "b.txt"));
  EXPECT_FALSE(fs::exists(download() / "b.txt.part"));
  // The next start keeps the installed version.
  EXPECT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  EXPECT_EQ(regeng_.getResVersion(), 6);
  EXPECT_EQ(readFile(installed() / "old.txt"), "old");
}

TEST_F(RegengUpdaterTest, WrongSizeUnsafeNameTruncatedManifestAndOtherVersionsFailBeforeAnythingIsKept) {
  struct Case {
    const char* label;
    std::function<void()> arrange;
    const char* reason;
  };
  // Each row spoils one thing on top of the good set and names a word that the failure reason must
  // contain, so an update that fails for some other reason doesn't pass. In the size row the
  // manifest lists one byte and the server sends two.
  const Case cases[] = {
      {"size",
       [&] {
         serve(set6_);
         server_.setFile("regeng/c.txt", "cc");
       },
       "bytes"},
      {"parent name",
       [&] {
         server_.setFile("regeng/flist.zip",
                         zlibDeflate(manifestText("[" + entry("../../evil.so", "x") + "]", "2.0.0", 6)));
       },
       "unsafe"},
      {"truncated manifest",
       [&] {
         const std::string z = set6_.flist();
         server_.setFile("regeng/flist.zip", z.substr(0, z.size() / 2));
       },
       "inflate"},
      {"manifest of another app version",
       [&] {
         server_.setFile("regeng/flist.zip", ResourceSet{"1.0.0", 6, set6_.files}.flist());
       },
       "app version"},
      {"manifest of another resource version",
       [&] {
         // The update asks for version 6 and this manifest says 9. It is refused although it is
         // newer, because the two have to be equal.
         server_.setFile("regeng/flist.zip", ResourceSet{"2.0.0", 9, set6_.files}.flist());
       },
       "resource version"},
      {"no manifest", [&] { server_.setFile("regeng/flist.zip", "", 404); }, "status 404"},
  };
  for (const Case& c : cases) {
    // Puts the manifest and all files back before the row spoils its own part. Without it a file
    // broken by an earlier row could be what makes a later row fail.
    serve(set6_);
    c.arrange();
    EXPECT_FALSE(update(6)) << c.label;
    EXPECT_NE(updater_->failReason().find(c.reason), std::string::npos) << c.label << ": " << updater_->failReason();
    EXPECT_FALSE(fs::exists(download() / "RegengInfo.txt")) << c.label;
    EXPECT_FALSE(fs::exists(dir_.path() / "evil.so")) << c.label;
    EXPECT_FALSE(fs::exists(installed())) << c.label;
  }
  // The unsafe manifest fetched no file at all.
  EXPECT_EQ(fileHits("../../evil.so"), 0u);
}

TEST_F(RegengUpdaterTest, AResumedDownloadKeepsVerifiedFilesAndFetchesOnlyTheRest) {
  serve(set6_);
  server_.setFile("regeng/c.txt", "X");  // right size, wrong digest
  // The two files before c.txt were already fetched and verified when the digest of c.txt failed,
  // and they stay in the download folder.
  EXPECT_FALSE(update(6));
  EXPECT_EQ(fileHits("res/equip/a.json"), 1u);
  // Only the server's copy of c.txt changes here. The download folder is left as the failed
  // attempt left it.
  serve(set6_);
  ASSERT_TRUE(update(6)) << updater_->failReason();
  EXPECT_EQ(fileHits("res/equip/a.json"), 1u);  // kept from the first attempt
  // One request for the wrong byte and one for the right one.
  EXPECT_EQ(fileHits("c.txt"), 2u);
}

// Version 7 differs from the installed 6 in one file, so one request is enough and the unchanged
// files come from the installed folder. The promoted folder must still be complete, which the last
// two checks show for a fetched and a copied file.
TEST_F(RegengUpdaterTest, FilesAlreadyInstalledAreCopiedInsteadOfFetched) {
  install(installed(), {"2.0.0", 6, set6_.files});
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kInstalled);
  ResourceSet set7 = set6_;
  set7.resVersion = 7;
  // Index 2 is c.txt. The manifest is computed from the changed set, so its digest no longer
  // matches the installed copy.
  set7.files[2].second = "c, changed";
  serve(set7);
  ASSERT_TRUE(update(7)) << updater_->failReason();
  EXPECT_EQ(fileHits("res/equip/a.json"), 0u);
  EXPECT_EQ(fileHits("c.txt"), 1u);
  ASSERT_EQ(regeng_.boot("2.0.0", 5).outcome, LaunchRegengManager::BootOutcome::kPromoted);
  EXPECT_EQ(readFile(installed() / "c.txt"), "c, changed");
  EXPECT_EQ(readFile(installed() / "texture/b.png"), "PNGDATA");
}

TEST_F(RegengUpdaterTest, DebugFailurePointsAndWaitsApplyOnlyWhenEnabled) {
  serve(set6_);
  RegengDebugOptions debug;
  debug.failIndex1 = 1;  // fails after the second of three files
  EXPECT_TRUE(update(6, debug)) << "not enabled: no failure point";
  // The first run completed its download. Left in place, its verified files would be kept and
  // nothing would be fetched again.
  fs::remove_all(download());
  debug.enabled = true;
  EXPECT_FALSE(update(6, debug));
  // The index counts from zero, so 1 is the second file, and that file is finished before the
  // failure strikes.
  EXPECT_EQ(updater_->progress().filesDone, 2u);
  EXPECT_NE(updater_->failReason().find("debug"), std::string::npos);

  fs::remove_all(download());
  debug.failIndex1 = -1;
  debug.minDownloadDuration = 2.0;
  auto manual = std::make_shared<testing::ManualScheduler>();
  // Built by hand because update() advances the scheduler at each poll and would run through the
  // wait that is to be observed.
  updater_ = LaunchRegengUpdater::create(regeng_, HttpService::shared(), {server_.url("/file/regeng/"), "2.0.0", 6},
                                         debug, manual);
  updater_->start();
  ASSERT_TRUE(kSharedHttpPolls.until([this] { return updater_->progress().filesDone == 1; }));
  // The second file waits two seconds of the scheduler's time.
  for (int i = 0; i < 20; ++i) HttpService::shared().waitAndPoll(std::chrono::milliseconds(2));
  EXPECT_EQ(updater_->progress().filesDone, 1u);
  // 1.9 seconds is just short of the required 2.0, and the 0.2 that follow bring the total to 2.1,
  // so the wait is pinned from both sides.
  manual->advance(1.9);
  for (int i = 0; i < 20; ++i) HttpService::shared().waitAndPoll(std::chrono::milliseconds(2));
  EXPECT_EQ(updater_->progress().filesDone, 1u);
  manual->advance(0.2);
  ASSERT_TRUE(kSharedHttpPolls.until([this] { return updater_->progress().filesDone == 2; }));
}

}  // namespace
}  // namespace mj::launchtest
