// `mahjong --headless --check-layout` and `--gallery`, run as the build leaves them in bin/: the
// real start-up, then every screen and dialog of the catalogue opened and checked. The whole
// client has no layout finding, and the gallery's page shows every screen with its picture.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/configs/fromExcel/AlertTables.h"
#include "app/driver/DialogCatalogue.h"
#include "app/network/MessageSchemas.h"
#include "app/scenes/SceneBase.h"
#include "app/scenes/SceneRegistry.h"
#include "fakes/LoopbackGame.h"
#include "platform/value/Value.h"
#include "support/DriverSession.h"
#include "support/ScopedTempFolder.h"
#include "support/SharedRunFolder.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

struct ClientRun {
  int status = -1;
  std::vector<Value> lines;
  std::string output;
  std::string errors;
  fs::path dir;
  // The run's own folder, removed when the last copy of the run goes (a shared run's is not).
  std::shared_ptr<const testing::ScopedTempFolder> folder;
};

std::string readTourFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// A port nobody listens on: the client is offline at once, as with no server anywhere.
constexpr const char* kNoServer = "127.0.0.1:1";

// Runs the client in `dir` (made and empty): its answers in out.txt, its log in err.txt and its exit
// status in status.txt.
void startClientIn(const fs::path& dir, const std::string& flags, const std::string& server) {
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  const std::string line = "cd '" + dir.string() + "' && MJ_WRITABLE_PATH='" + (dir / "writable").string() + "' '" +
                           exe.string() + "' --headless --server " + server + " " + flags + " >out.txt 2>err.txt";
  const int status = std::system(line.c_str());
  std::ofstream(dir / "status.txt") << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "\n";
}

// What the client run in `dir` left there.
ClientRun readRun(const fs::path& dir) {
  ClientRun run;
  run.dir = dir;
  std::ifstream status(dir / "status.txt");
  if (!(status >> run.status)) run.status = -1;
  std::ifstream in(dir / "out.txt");
  for (std::string text; std::getline(in, text);) {
    run.output += text + "\n";
    if (auto v = Value::parseJson(text)) run.lines.push_back(*v);
  }
  run.errors = readTourFile(dir / "err.txt");
  return run;
}

// Runs the client in a folder of its own, kept as long as the run is.
ClientRun runClient(const std::string& tag, const std::string& flags, const std::string& server = kNoServer) {
  auto folder = std::make_shared<const testing::ScopedTempFolder>("mj-layout", tag);
  startClientIn(folder->path(), flags, server);
  ClientRun run = readRun(folder->path());
  run.folder = std::move(folder);
  return run;
}

// Findings known and not mended yet; each entry is "screen kind node", a screen "*" standing for
// every screen and a node "*/TAIL" for every node path ending in "/TAIL". An entry leaves as soon
// as its screen is mended (the tests below fail on an entry that is no longer found).
const std::vector<std::string>& expectedFindings() {
  static const std::vector<std::string> expected = {};
  return expected;
}

// The same, for the tour logged in to the loopback service.
const std::vector<std::string>& expectedOnlineFindings() {
  static const std::vector<std::string> expected = expectedFindings();
  return expected;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The entry of the expected list a finding matches, or nothing.
std::optional<std::string> expectedEntryOf(const Value& finding, const std::vector<std::string>& list) {
  const std::string screen = finding["screen"].asString();
  const std::string kind = finding["kind"].asString();
  const std::string node = finding["node"].asString();
  for (const std::string& entry : list) {
    // The screen name may hold spaces ("mail box"); the kind and the node hold none.
    const auto lastSpace = entry.rfind(' ');
    const auto kindSpace = entry.rfind(' ', lastSpace - 1);
    const std::string eScreen = entry.substr(0, kindSpace);
    const std::string eKind = entry.substr(kindSpace + 1, lastSpace - kindSpace - 1);
    const std::string eNode = entry.substr(lastSpace + 1);
    if (eKind != kind || (eScreen != "*" && eScreen != screen)) continue;
    if (eNode.rfind("*/", 0) == 0 ? endsWith(node, eNode.substr(1)) : eNode == node) return entry;
  }
  return std::nullopt;
}

// One run of the whole tour serves the tests below: it opens a few hundred screens. Under ctest,
// where each test is a process of its own, the tests of one ctest run read the same run.
const ClientRun& wholeTour() {
  static const ClientRun run = readRun(testing::sharedRunFolder(
      "layout-tour", [](const fs::path& dir) { startClientIn(dir, "--check-layout --gallery gallery", kNoServer); }));
  return run;
}

// Every line is a finding of the five fields, each one known (or the test fails on it); every
// known finding is still found (or its entry goes).
void expectOnlyKnownFindings(const ClientRun& run, const std::vector<std::string>& known) {
  ASSERT_NE(run.status, 2) << run.errors.substr(run.errors.size() > 4000 ? run.errors.size() - 4000 : 0);
  std::set<std::string> found;
  for (const Value& line : run.lines) {
    SCOPED_TRACE(line.toJson());
    ASSERT_TRUE(line["screen"].isString());
    ASSERT_TRUE(line["node"].isString());
    ASSERT_TRUE(line["kind"].isString());
    ASSERT_EQ(line["rect"].size(), 4u);
    ASSERT_TRUE(line["detail"].isString());
    const auto entry = expectedEntryOf(line, known);
    EXPECT_TRUE(entry) << "layout finding: " << line.toJson();
    if (entry) found.insert(*entry);
  }
  // An expected finding that no longer shows was mended: its entry goes.
  for (const std::string& key : known) EXPECT_TRUE(found.count(key)) << key << " is no longer found";
  EXPECT_EQ(run.status, run.lines.empty() ? 0 : 1);
}

TEST(LayoutTourRunTest, EveryScreenAndDialogOfTheClientHasNoLayoutFinding) {
  expectOnlyKnownFindings(wholeTour(), expectedFindings());
}

// Logged in to the service as a player past the tutorial and the home screen's guide (whose
// overlay would lie over every dialog): the home screen with the account's gold and the day's
// sign-in wheel, the dialogs over the logged-in home screen, the ranked page signed up for its
// running round, the online table.
TEST(LayoutTourRunTest, EveryScreenAndDialogLoggedInToTheServiceHasNoLayoutFinding) {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  options.onlineParams["guideOpen"] = "-1";
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  const ClientRun run = runClient("online", "--check-layout --gallery gallery", service.address());
  // The tour ran logged in: the service made the guest's account and saw its socket login.
  EXPECT_GT(service.lastUid(), 0) << run.errors.substr(run.errors.size() > 4000 ? run.errors.size() - 4000 : 0);
  EXPECT_GT(service.game().count("usr_auth_token"), 0u) << "the client never logged in on the socket";
  expectOnlyKnownFindings(run, expectedOnlineFindings());
  // The pages that need the login were visited (one that never got its content is a
  // not-opened finding above).
  const std::string page = readTourFile(run.dir / "gallery" / "index.html");
  for (const char* name : {"settings about page", "mail box with mail", "ranked match signed up"}) {
    EXPECT_NE(page.find(std::string("<section id=\"") + name + "\""), std::string::npos) << name;
  }
}

// Every picture the tour's screens ask for is drawn from its sheet: the log names none missing
// (a screen that asked before its sheet was loaded, or after a sheet left that still shared the
// frame's name, would draw the placeholder and say so).
TEST(LayoutTourRunTest, NoScreenOfTheTourAsksForAMissingPicture) {
  const ClientRun& run = wholeTour();
  ASSERT_NE(run.status, 2);
  std::istringstream log(run.errors);
  std::string missing;
  for (std::string line; std::getline(log, line);) {
    if (line.find("missing picture") != std::string::npos) missing += line + "\n";
  }
  EXPECT_EQ(missing, "");
}

// No screen of the tour asks for a picture without a name, looks up a node its layout lacks, or
// comes up empty: the mini-game scene is visited with a game it plays.
TEST(LayoutTourRunTest, NoScreenOfTheTourAsksForANamelessPictureAnAbsentNodeOrAGameItCannotPlay) {
  const ClientRun& run = wholeTour();
  ASSERT_NE(run.status, 2);
  std::istringstream log(run.errors);
  std::string found;
  for (std::string line; std::getline(log, line);) {
    for (const char* says : {"cannot make a sprite", "can not find :", "no play layer"}) {
      if (line.find(says) != std::string::npos) found += line + "\n";
    }
  }
  EXPECT_EQ(found, "");
  // The mini-game scene was seen playing: its picture shows the play layer's red "-" button.
  std::optional<fs::path> picture;
  for (const auto& entry : fs::directory_iterator(run.dir / "gallery")) {
    if (endsWith(entry.path().filename().string(), "-MiniGameScene.png")) picture = entry.path();
  }
  ASSERT_TRUE(picture) << "the tour did not picture the mini-game scene";
  auto image = testing::PngImage::load(*picture);
  ASSERT_TRUE(image);
  const SDL_Color minus = image->mean(468, 46, 8, 8);
  EXPECT_TRUE(minus.r > 180 && minus.r - minus.g > 60 && minus.r - minus.b > 60)
      << "no play layer on the mini-game scene: " << int(minus.r) << "," << int(minus.g) << "," << int(minus.b);
}

TEST(LayoutTourRunTest, TheGalleryPageShowsEveryScreenWithItsPicture) {
  const ClientRun& run = wholeTour();
  const fs::path gallery = run.dir / "gallery";
  const std::string page = readTourFile(gallery / "index.html");
  ASSERT_FALSE(page.empty()) << run.errors.substr(run.errors.size() > 4000 ? run.errors.size() - 4000 : 0);
  // Every section names its screen and shows a picture that was written.
  std::vector<std::string> sections;
  for (std::size_t at = page.find("<section id=\""); at != std::string::npos;
       at = page.find("<section id=\"", at + 1)) {
    const std::size_t start = at + 13;
    sections.push_back(page.substr(start, page.find('"', start) - start));
    const std::size_t img = page.find("<img src=\"", at);
    ASSERT_NE(img, std::string::npos) << sections.back() << " has no picture";
    const std::size_t file = img + 10;
    const fs::path picture = gallery / page.substr(file, page.find('"', file) - file);
    ASSERT_TRUE(fs::exists(picture)) << picture;
    EXPECT_GT(fs::file_size(picture), 1000u) << picture;
    auto image = testing::PngImage::load(picture);
    ASSERT_TRUE(image) << picture;
  }
  const std::set<std::string> shown(sections.begin(), sections.end());
  EXPECT_EQ(shown.size(), sections.size()) << "a screen is shown twice";
  // Every scene, every dialog of the catalogue, and the rows of the alert table.
  // (Other tests of this process may register scenes of their own: the page is asked about the
  // fourteen scenes the client registers.)
  registerAppScenes();
  std::size_t scenes = 0;
  for (const std::string& name : shown) scenes += hasScene(name) ? 1 : 0;
  EXPECT_EQ(scenes, 14u);
  for (const char* scene : {"HomeScene", "GameSingleScene", "StoreScene", "BagScene", "RoomScene", "LoginScene"}) {
    EXPECT_TRUE(shown.count(scene)) << scene;
  }
  for (const DialogVisit& dialog : dialogCatalogue(run.dir.string()))
    EXPECT_TRUE(shown.count(dialog.name)) << dialog.name;
  const std::vector<std::int64_t> ids = excel::AlertTable::load().ids();
  const std::set<std::int64_t> rows(ids.begin(), ids.end());
  std::size_t alerts = 0;
  for (const auto& name : shown) {
    if (name.rfind("alert:", 0) != 0) continue;
    ++alerts;
    EXPECT_TRUE(rows.count(std::stoll(name.substr(6)))) << name << " is no row of the alert table";
  }
  // Rows with a dialog class of their own are opened by the catalogue instead.
  EXPECT_GT(alerts, 70u);
  // The page counts what it shows.
  EXPECT_NE(page.find("<h1>" + std::to_string(sections.size()) + " screens"), std::string::npos);
}

TEST(LayoutTourRunTest, NamedScreensAreTheOnlyOnesVisitedAndAnUnknownNameIsRefused) {
  const ClientRun named = runClient("named", "--check-layout HomeScene showNetworkError --gallery shots");
  EXPECT_EQ(named.status, named.lines.empty() ? 0 : 1)
      << named.errors.substr(named.errors.size() > 3000 ? named.errors.size() - 3000 : 0);
  for (const Value& line : named.lines) {
    EXPECT_TRUE(line["screen"].asString() == "HomeScene" || line["screen"].asString() == "showNetworkError")
        << line.toJson();
  }
  std::vector<std::string> pictures;
  for (const auto& entry : fs::directory_iterator(named.dir / "shots"))
    pictures.push_back(entry.path().filename().string());
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(pictures, (std::vector<std::string>{"001-HomeScene.png", "002-showNetworkError.png", "index.html"}));

  const ClientRun unknown = runClient("unknown", "--check-layout HomeScene NoSuchScreen");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.errors.find("no screen is named NoSuchScreen"), std::string::npos) << unknown.errors;
}

TEST(LayoutTourRunTest, PictureFoldersAreMadeWhenMissingAndRefusedWhenTheyCannotBe) {
  const ClientRun made = runClient("made", "--autoplay 1 --screenshots hands/first");
  EXPECT_EQ(made.status, 0) << made.errors.substr(made.errors.size() > 3000 ? made.errors.size() - 3000 : 0);
  ASSERT_TRUE(fs::is_directory(made.dir / "hands" / "first"));
  EXPECT_FALSE(fs::is_empty(made.dir / "hands" / "first")) << "the hand's picture was not written";

  struct Case {
    const char* flags;
    const char* says;
  };
  const Case cases[] = {
      {"--autoplay 1 --screenshots afile", "--screenshots afile: exists and is not a folder"},
      {"--gallery afile", "--gallery afile: exists and is not a folder"},
      {"--autoplay 1 --screenshots afile/below", "--screenshots afile/below: the folder cannot be made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const testing::ScopedTempFolder folder("mj-layout", "refused");
    const fs::path& dir = folder.path();
    std::ofstream(dir / "afile") << "not a folder";
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
    const std::string line = "cd '" + dir.string() + "' && MJ_WRITABLE_PATH='" + (dir / "w").string() + "' '" +
                             exe.string() + "' --headless " + c.flags + " >out.txt 2>err.txt";
    const int status = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_NE(readTourFile(dir / "err.txt").find(c.says), std::string::npos) << readTourFile(dir / "err.txt");
    EXPECT_TRUE(readTourFile(dir / "out.txt").empty()) << "a hand was played";
  }
}

}  // namespace
}  // namespace mj
