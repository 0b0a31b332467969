// `mahjong --headless --drive`, run as the build leaves it in bin/: one answer per command line,
// errors answered without stopping the client, a clock that moves only when told, the tree,
// screenshots, the log, and the ways a drive ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::PngImage;

TEST(DriverRunTest, BadCommandsAreAnsweredWithAnErrorAndTheClientGoesOn) {
  DriverSession client;
  const char* bad[] = {
      "not json",
      "[1, 2]",
      "",
      R"({"cmd": 7})",
      R"({"cmd": "fly"})",
      R"({"cmd": "tap"})",
      R"({"cmd": "tap", "id": 99999999})",
      R"({"cmd": "tap", "id": "3"})",
      R"({"cmd": "drag", "from": [1], "to": [2, 3]})",
      R"({"cmd": "key", "name": "hyperspace"})",
      R"({"cmd": "text"})",
      R"({"cmd": "wait", "seconds": -1})",
      R"({"cmd": "wait", "seconds": "1"})",
      R"({"cmd": "wait", "seconds": 100000})",
      R"({"cmd": "until", "timeout": 1})",
      R"({"cmd": "screenshot"})",
  };
  for (const char* line : bad) {
    const Value answer = client.sendLine(line);
    EXPECT_TRUE(answer["error"].isString() && !answer["error"].str().empty()) << line << " -> " << answer.toJson();
  }
  EXPECT_EQ(client.scene(), "LoginScene") << client.stderrText();
  EXPECT_EQ(client.quit(), 0);
}

// Someone new to the driver asks it what it takes: `help` lists every command with its form, each
// listed command is one the driver runs, and an unknown command's error names them too.
TEST(DriverRunTest, HelpListsEveryCommandItRuns) {
  DriverSession client;
  const Value help = client.send(Value::map({{"cmd", "help"}}));
  ASSERT_TRUE(help["commands"].isList()) << help.toJson();
  std::set<std::string> listed;
  for (const Value& entry : help["commands"].items()) {
    ASSERT_TRUE(entry["cmd"].isString() && entry["usage"].isString()) << entry.toJson();
    EXPECT_NE(entry["usage"].str().find("\"" + entry["cmd"].str() + "\""), std::string::npos) << entry.toJson();
    listed.insert(entry["cmd"].str());
  }
  // A point read off a screenshot is tapped the other way up: help says which way points go.
  EXPECT_NE(help["points"].str().find("bottom-left"), std::string::npos) << help.toJson();
  for (const char* name : {"scene", "tree", "find", "tap", "drag", "key", "text", "wait", "until", "screenshot",
                           "layout", "log", "audio", "quit", "help"}) {
    EXPECT_EQ(listed.count(name), 1u) << name;
  }
  // Every listed command is dispatched: sent bare, none answers "unknown command" (quit last, it ends the client).
  for (const std::string& name : listed) {
    if (name == "quit") continue;
    const Value answer = client.send(Value::map({{"cmd", name}}));
    EXPECT_EQ(answer.toJson().find("unknown command"), std::string::npos) << name << " -> " << answer.toJson();
  }
  const Value unknown = client.send(Value::map({{"cmd", "fly"}}));
  ASSERT_TRUE(unknown["error"].isString());
  EXPECT_NE(unknown["error"].str().find("screenshot"), std::string::npos) << unknown.toJson();
  EXPECT_NE(unknown["error"].str().find("help"), std::string::npos) << unknown.toJson();
  EXPECT_EQ(client.quit(), 0);
}

TEST(DriverRunTest, TheClockMovesOnlyWhenACommandSaysSo) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  // The table is entered on the first frame after the start-up; no frame runs until asked.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(client.scene(), "LoginScene");
    client.tree();
    client.log();
  }
  const Value reached = client.send(Value::map({{"cmd", "until"}, {"scene", "GameSingleScene"}, {"timeout", 5}}));
  EXPECT_TRUE(reached["ok"].asBool()) << client.stderrText();
  EXPECT_GT(reached["waited"].asDouble(), 0.0);
  EXPECT_EQ(client.scene(), "GameSingleScene");

  const Value waited = client.send(Value::map({{"cmd", "wait"}, {"seconds", 0.5}}));
  EXPECT_EQ(waited["waited"].asDouble(), 0.5);
  const Value never = client.send(Value::map({{"cmd", "until"}, {"type", "NoSuchView"}, {"timeout", 0.5}}));
  EXPECT_FALSE(never["ok"].asBool());
  EXPECT_EQ(never["waited"].asDouble(), 0.5);
  const Value already = client.send(Value::map({{"cmd", "until"}, {"scene", "GameSingleScene"}, {"timeout", 2}}));
  EXPECT_TRUE(already["ok"].asBool());
  EXPECT_EQ(already["waited"].asDouble(), 0.0);
}

TEST(DriverRunTest, TheTreeDescribesTheVisibleScreen) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5));
  const auto tree = client.tree();
  ASSERT_FALSE(tree.empty());
  const auto& root = tree.nodes().front();
  EXPECT_EQ(root.name, "GameSingleScene");
  EXPECT_EQ(root.parent, 0);
  EXPECT_EQ(root.width, 1138);
  EXPECT_EQ(root.height, 640);
  std::set<std::int64_t> seen;
  for (const auto& node : tree.nodes()) {
    EXPECT_FALSE(node.type.empty()) << node.id;
    if (node.id != root.id) {
      EXPECT_TRUE(seen.count(node.parent)) << node.type << " " << node.id << " before its parent";
    }
    EXPECT_TRUE(seen.insert(node.id).second) << "id " << node.id << " twice";
  }
  // Views answer their own class names.
  EXPECT_TRUE(tree.byType("GameSingleController"));
  EXPECT_TRUE(tree.byType("AlertRootLayer"));
}

// A find answers what a look at the whole tree would pick, without the tree: for a node of the
// screen by each criterion, the first node the tree's own lookup finds, and every node of a name.
TEST(DriverRunTest, AFindTakesWhatTheTreesLookupsTakeAndAnUntilWaitsForIt) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5));
  ASSERT_TRUE(client.wait(1.0));
  const auto tree = client.tree();
  auto firstWith = [&](auto wanted) -> std::optional<testing::DriveNode> {
    for (const auto& n : tree.nodes())
      if (wanted(n)) return n;
    return std::nullopt;
  };
  const auto text = firstWith([](const testing::DriveNode& n) { return n.text && n.text->size() > 3; });
  const auto image = firstWith([](const testing::DriveNode& n) { return n.image && !n.image->empty(); });
  const auto named = firstWith([](const testing::DriveNode& n) { return !n.name.empty() && n.parent != 0; });
  ASSERT_TRUE(text && image && named) << "the table shows texts, pictures and named nodes";

  struct Case {
    const char* what;
    std::optional<testing::DriveNode> found;
    std::optional<testing::DriveNode> looked;
  };
  // A part of a text: its last character (a whole UTF-8 sequence).
  std::size_t last = text->text->size() - 1;
  while (last > 0 && (static_cast<unsigned char>((*text->text)[last]) & 0xC0) == 0x80) --last;
  const std::string part = text->text->substr(last);
  const Case cases[] = {
      {"name", client.findByName(named->name), tree.byName(named->name)},
      {"text", client.findByText(*text->text), tree.byText(*text->text)},
      {"type", client.findByType("Label"), tree.byType("Label")},
      {"kind", client.findByKind("BottomPlayerCardsNode"), tree.byKind("BottomPlayerCardsNode")},
      {"holds", client.findHolding(part),
       firstWith([&](const testing::DriveNode& n) { return n.text && n.text->find(part) != std::string::npos; })},
      {"image", client.findByImage(*image->image),
       firstWith([&](const testing::DriveNode& n) { return n.image == image->image; })},
      {"absent", client.findByName("noSuchNodeAnywhere"), tree.byName("noSuchNodeAnywhere")},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.found.has_value(), c.looked.has_value()) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(c.found->id, c.looked->id) << c.what;
    EXPECT_EQ(c.found->describe(), c.looked->describe()) << c.what;
    EXPECT_EQ(c.found->parent, c.looked->parent) << c.what;
    EXPECT_EQ(c.found->touchable, c.looked->touchable) << c.what;
  }
  std::vector<std::int64_t> all;
  std::vector<std::int64_t> looked;
  for (const auto& n : client.findAllOfType("Sprite")) all.push_back(n.id);
  for (const auto& n : tree.allOfType("Sprite")) looked.push_back(n.id);
  EXPECT_EQ(all, looked);
  EXPECT_GT(all.size(), 1u);

  EXPECT_TRUE(client.sendLine(R"({"cmd":"find","all":true})")["error"].isString()) << "a find names what it looks for";
  const Value present = client.send(Value::map({{"cmd", "until"}, {"holds", part}, {"timeout", 1}}));
  EXPECT_TRUE(present["ok"].asBool());
  EXPECT_EQ(present["waited"].asDouble(), 0.0);
  EXPECT_FALSE(client.untilHolding("no such words on any screen", 0.5));
}

TEST(DriverRunTest, ScreenshotsAndTheLog) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5));
  const auto shot = client.folder() / "shot.png";
  ASSERT_TRUE(client.screenshot(shot));
  auto image = PngImage::load(shot);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 1138);
  EXPECT_EQ(image->height(), 640);
  EXPECT_FALSE(client.screenshot(client.folder() / "no" / "such" / "folder" / "x.png"));

  const auto first = client.log();
  EXPECT_FALSE(first.empty()) << "the start-up logs";
  EXPECT_TRUE(client.log().empty()) << "only the lines since the last call";
  client.wait(0.1);
  client.send(Value::map({{"cmd", "tap"}, {"id", 424242424}}));
  EXPECT_EQ(client.scene(), "GameSingleScene");
}

TEST(DriverRunTest, TheEndOfTheInputAndQuitEndTheClient) {
  {
    DriverSession client;
    EXPECT_EQ(client.closeInput(), 0) << client.stderrText();
  }
  {
    DriverSession client;
    EXPECT_TRUE(client.send(Value::map({{"cmd", "quit"}}))["ok"].asBool());
    EXPECT_EQ(client.closeInput(), 0);
  }
}

// The engine's widget screen has a button, a scrolling list and edit boxes at known places.
TEST(DriverRunTest, TapsDragsAndTextReachTheScreen) {
  DriverSession client({"--demo", "widgets"});
  client.wait(0.1);
  auto guided = client.findByText("被引导的按钮");
  ASSERT_TRUE(guided) << client.stderrText();
  ASSERT_TRUE(client.findByText("点击洞内的按钮"));
  EXPECT_TRUE(client.tap(*guided));
  client.wait(0.1);
  EXPECT_TRUE(client.findByText("按钮被点击 1 次")) << "a tap by id presses the node's centre";
  EXPECT_TRUE(client.tapAt(guided->centreX(), guided->centreY()));
  client.wait(0.1);
  EXPECT_TRUE(client.findByText("按钮被点击 2 次"));

  // A drag moves the list's rows with it.
  auto row = client.findByText("第 3 项");
  ASSERT_TRUE(row);
  ASSERT_TRUE(client.drag(row->centreX(), row->centreY(), row->centreX(), row->centreY() + 60, 0.5));
  client.wait(1.0);
  auto moved = client.findByText("第 3 项");
  ASSERT_TRUE(moved);
  EXPECT_GT(moved->centreY(), row->centreY() + 20);

  // No edit box has the keyboard until one is tapped.
  EXPECT_FALSE(client.text("麻将"));
  auto box = client.tree().byType("EditBox");
  ASSERT_TRUE(box);
  client.tap(*box);
  EXPECT_TRUE(client.text("麻将"));
  auto typed = client.tree().byType("EditBox");
  ASSERT_TRUE(typed && typed->text);
  EXPECT_EQ(*typed->text, "麻将");
}

TEST(DriverRunTest, RefusedFlags) {
  const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  for (const char* flags : {"--drive", "--headless --enter-table x", "--headless --enter-table -3"}) {
    const std::string line = "'" + exe.string() + "' " + flags + " </dev/null >/dev/null 2>&1";
    const int status = std::system(line.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << flags;
    EXPECT_EQ(WEXITSTATUS(status), 2) << flags;
  }
}

}  // namespace
}  // namespace mj
