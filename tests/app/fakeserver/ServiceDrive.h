#pragma once
// Steps of the drives against the loopback game service: the real client started at it, its
// screens looked at and tapped as a player does. The service keeps its delays by the client's
// clock (fakes/ServiceClock.h), so every wait is one on the client's clock (support/Probe.h).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../road/RoadSteps.h"
#include "app/configs/SettingKeyConfig.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PlayerStoreFile.h"
#include "support/ShippedSchema.h"

namespace mj::testing::service {

// The faced tiles of a seat's discards ("LeftOutCardsNode", ...), in that client's view.
inline std::size_t discardsShown(DriverSession& client, const std::string& area) {
  const DriveTree tree = client.tree();
  const auto faces = tileFaces(tree);
  std::size_t n = 0;
  for (const auto& node : tree.nodes()) {
    if (!DriveTree::isKind(node.type, "CardNode") || !faces.count(node.id)) continue;
    if (tree.ancestorOfKind(node, area)) ++n;
  }
  return n;
}

// Every seat's discards that client shows, in all.
inline std::size_t allDiscardsShown(DriverSession& client) {
  std::size_t n = 0;
  for (const char* area : {"BottomOutCardsNode", "RightOutCardsNode", "TopOutCardsNode", "LeftOutCardsNode"}) {
    n += discardsShown(client, area);
  }
  return n;
}

// Every text on the screen, for a failure's message.
inline std::string texts(DriverSession& client) { return shownTexts(client.tree()); }

// Types into the edit box named `name`, or showing `placeholder`.
inline bool typeInto(DriverSession& client, const std::string& nameOrPlaceholder, const std::string& value) {
  const DriveTree tree = client.tree();
  for (const auto& n : tree.nodes()) {
    if (n.type != "EditBox" || (n.name != nameOrPlaceholder && n.text != nameOrPlaceholder)) continue;
    if (!client.tap(n)) return false;
    return client.text(value);
  }
  return false;
}

// Replaces what the edit box named `name` holds by `value`: taps it, deletes what it holds (the
// back key of the keyboard), types.
inline bool retypeInto(DriverSession& client, const std::string& name, const std::string& value) {
  const auto box = client.findByName(name);
  if (!box || !client.tap(*box)) return false;
  // As many presses as the box shows characters (its placeholder, while empty, costs a few
  // presses that delete nothing).
  const std::string shown = box->text.value_or("");
  const auto characters = std::count_if(shown.begin(), shown.end(), [](char c) { return (c & 0xC0) != 0x80; });
  for (std::ptrdiff_t i = 0; i < characters; ++i) {
    if (!client.key("backspace")) return false;
  }
  return value.empty() || client.text(value);
}

// Closes what the home screen opens by itself (dialogs with a close button, the ranked-match
// reminder, the new player's guide, a gained award with its "确  定", a gained title's
// celebration with its "我收下了") until nothing of it is left; the newest on screen (drawn last) first, as it takes
// the touches.
inline void clearDialogs(DriverSession& client) {
  for (int i = 0; i < 10; ++i) {
    client.wait(1.0);
    const DriveTree tree = client.tree();
    auto touchableAround = [&](const DriveNode& n) -> std::optional<DriveNode> {
      for (auto up = std::optional<DriveNode>(n); up; up = tree.byId(up->parent)) {
        if (up->touchable) return up;
      }
      return std::nullopt;
    };
    std::optional<DriveNode> close;
    for (const auto& n : tree.nodes()) {
      const bool named =
          n.touchable && (n.name == "closeButton" || n.name == "btnClose" || n.name == "rankNoticeClose");
      const bool cross = n.image == "public_alert_btn_close.png";
      const bool way = n.text == "关闭引导" || n.text == "确  定" || n.text == "我收下了";
      if (!named && !cross && !way) continue;
      if (auto t = named ? std::optional<DriveNode>(n) : touchableAround(n)) close = t;
    }
    if (!close) return;
    client.tap(*close);
  }
}

inline bool untilHome(DriverSession& client, double seconds = 40) {
  return client.until([&] { return client.scene() == "HomeScene"; }, seconds, 0.5);
}

// The value written right of a profile row's name ("最高金币:" -> "205000"): the nearest label
// on the same line to its right.
inline std::optional<std::string> profileValue(DriverSession& client, const std::string& row) {
  const DriveTree tree = client.tree();
  const auto name = tree.byText(row);
  if (!name) return std::nullopt;
  std::optional<DriveNode> best;
  for (const auto& n : tree.nodes()) {
    if (!n.text || n.id == name->id || n.type != "Label") continue;
    if (std::abs(n.centreY() - name->centreY()) > 4 || n.x < name->x + name->width) continue;
    if (!best || n.x < best->x) best = n;
  }
  if (!best) return std::nullopt;
  return best->text;
}

// The home bar's guest mark: the "游客" label of the profile bar, when it shows.
inline bool guestMarkShows(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto bar = tree.byType("ProfileNode");
  if (!bar) return false;
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.text == "游客") return true;
  }
  return false;
}

// The profile dialog, opened by the head of the home screen's profile bar.
inline void openProfile(DriverSession& client) {
  auto head = client.findByType("SceneHeadNode");
  ASSERT_TRUE(head) << texts(client);
  ASSERT_TRUE(client.tap(*head));
  ASSERT_TRUE(client.until([&] { return client.findByType("DetailedInfoAlertLayer").has_value(); }, 5))
      << texts(client);
  client.wait(1.0);
}

// The profile's "设置密码" form, filled with `password` twice and confirmed, up to its answer.
inline void setPasswordFromTheProfile(DriverSession& client, const std::string& password) {
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(client.tapNamed("password"));
  ASSERT_TRUE(client.until([&] { return client.findByName("passwordInput1").has_value(); }, 3));
  ASSERT_TRUE(typeInto(client, "passwordInput1", password));
  ASSERT_TRUE(typeInto(client, "passwordInput2", password));
  ASSERT_TRUE(client.tapNamed("passwordConfirm"));
  ASSERT_TRUE(client.untilShows("设置成功", 5)) << texts(client);
}

// The player store of a device that logged in before as `uid` with `password`, as an older
// version wrote it: the password itself beside the account. The first login uses it and leaves
// the token in its place. (The debug build's test device id stands for the device.)
inline DriverSession::Prepare deviceOf(std::int64_t uid, const std::string& password) {
  return [uid, password](const std::filesystem::path& writable) {
    writePlayerStore(writable, [&] {
      setValue(kTestUuid, "loopback-device");
      setValue(kUuid, "loopback-device");
      setValue(kUid, uid);
      setValue(kPassword, password);
      setValue("testPay", false);  // the debug build's test pay types stay out of the offer
    });
  };
}

// A player past the tutorial, with the online parameters of a deployment otherwise.
inline fakes::LoopbackGameOptions pastTheTutorial() {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  return options;
}

// A player past the tutorial and the home screen's guide.
inline fakes::LoopbackGameOptions pastTheGuides() {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.onlineParams["guideOpen"] = "-1";
  return options;
}

// Closes the home screen's other automatic dialogs until the ranked-match notice shows.
inline bool untilRankmatchNotice(DriverSession& client) {
  return client.until(
      [&] {
        const DriveTree tree = client.tree();
        if (tree.byType("RankmatchNoticeAlertLayer")) return true;
        for (const auto& n : tree.nodes()) {
          const bool close = (n.touchable && (n.name == "closeButton" || n.name == "btnClose")) ||
                             n.image == "public_alert_btn_close.png" || n.text == "关闭引导" || n.text == "确  定";
          if (!close) continue;
          for (auto up = std::optional<DriveNode>(n); up; up = tree.byId(up->parent)) {
            if (up->touchable) {
              client.tap(*up);
              return false;
            }
          }
        }
        return false;
      },
      40, 0.5);
}

// Whether the profile bar's gold reads `gold`.
inline bool profileBarShows(DriverSession& client, std::int64_t gold) {
  const DriveTree tree = client.tree();
  const auto bar = tree.byType("GoldButtonNode");
  if (!bar) return false;
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.text == std::to_string(gold)) return true;
  }
  return false;
}

// From a purchase started (a goods card or the quick recharge tapped) on until `done`: the offer
// taken, the real-name form passed by and the payment confirmed when asked, one step at a time
// with `done` asked before each. False when `done` did not come within 20 s.
template <class Done>
bool payUntil(DriverSession& client, Done done) {
  for (int i = 0; i < 40; ++i) {
    client.wait(0.5);
    if (done()) return true;
    if (client.findByType("QuickRechargeAlertLayer")) {
      client.tapText("立即购买");
    } else if (client.shows("实名认证")) {
      client.tapText("取  消");
    } else if (client.shows("是否确认")) {
      client.tapText("确认支付");
    }
  }
  return false;
}

// The same up to the purchase's success dialog.
inline bool payUpToTheSuccessDialog(DriverSession& client) {
  return payUntil(client, [&] { return client.findByType("PaySuccessAlertLayer").has_value(); });
}

// On the ranked page: its rules closed if a first opening shows them, the running round signed
// up for, up to "报名成功".
inline void signUpOnTheRankedPage(DriverSession& client) {
  client.wait(1.0);
  if (client.until([&] { return client.findByName("rankmatchRulesClose").has_value(); }, 2)) {
    ASSERT_TRUE(client.tapNamed("rankmatchRulesClose"));
    client.wait(1.0);
  }
  ASSERT_TRUE(client.tapNamed("rankmatchSelfSignup")) << texts(client);
  ASSERT_TRUE(client.untilShows("报名成功", 5)) << texts(client);
}

// A tap on the "+" of the profile bar's gold, whatever it opens.
inline void tapTheGoldBarsPlus(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto bar = tree.byType("GoldButtonNode");
  ASSERT_TRUE(bar) << texts(client);
  std::optional<DriveNode> plus;
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.type == "RZButton") plus = n;
  }
  ASSERT_TRUE(plus);
  ASSERT_TRUE(client.tap(*plus));
}

// The "+" of the profile bar's gold: the quick purchase of gold.
inline void tapGoldPlus(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(tapTheGoldBarsPlus(client));
  ASSERT_TRUE(client.untilShows("快速充值", 5)) << texts(client);
}

// The client's arguments to start at the service.
inline std::vector<std::string> argsFor(const fakes::LoopbackGame& service) {
  return {"--skip-launch", "--server", service.address()};
}

// Home, with what it opens by itself closed; fails the test when home does not come.
inline void atHome(DriverSession& client) {
  ASSERT_TRUE(client.untilScene("HomeScene", 40)) << client.stderrText();
  clearDialogs(client);
}

// From a hand's settlement back to its table between hands, as a player who wants to leave
// does: the settlement's return arrow, then the dialogs the hand's end raised over the table
// closed by their crosses.
inline void backToTheTable(DriverSession& client) {
  std::optional<DriveNode> back;
  ASSERT_TRUE(client.until([&] { return (back = client.findByImage("public_topbar_return.png")).has_value(); }, 10))
      << touchables(client.tree());
  client.tap(*back);
  client.wait(1.5);
  closeTableDialogs(client);
}

// A player who made an account on the service earlier, whose device the client starts as.
struct ReturningPlayer {
  std::string nickname;
  std::string password;
  std::int64_t gold = 0;
};

// How an online drive opens: the loopback service and the real client started at it, on a new
// device or on a returning player's. The steps below take the client from its start to where
// the drive begins, failing the test when the service did not start or a screen does not come.
//
//   OnlineDrive drive;
//   auto& [service, client] = drive;
//   ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
struct OnlineDrive {
  explicit OnlineDrive(fakes::LoopbackGameOptions options = pastTheTutorial())
      : service(shippedSchema(), std::move(options)), client(argsFor(service)) {}
  OnlineDrive(fakes::LoopbackGameOptions options, const ReturningPlayer& player)
      : service(shippedSchema(), std::move(options)),
        client(argsFor(service),
               deviceOf(service.makeAccount(player.nickname, player.password, player.gold), player.password)) {}

  // Home, with what it opens by itself closed.
  void toHome() {
    ASSERT_TRUE(service.ok());
    ASSERT_NO_FATAL_FAILURE(atHome(client));
  }

  // At the own seat of a table of the home's hall card `hall` (a driver name such as
  // "hall_202"), by the mode picker's quick start, the hand dealt.
  void toTable(std::string_view hall) {
    ASSERT_TRUE(service.ok());
    ASSERT_NO_FATAL_FAILURE(quickStartOnlineTable(client, hall));
    ASSERT_TRUE(untilOwnHand());
  }

  // At the own seat of a table of a hall the home's "more modes" lists (`hall` such as
  // "hall_205", whose picker shows the room `room` once it is open), by the picker's quick start.
  void toTableOfMoreModes(std::string_view hall, std::string_view room) {
    ASSERT_NO_FATAL_FAILURE(toHome());
    ASSERT_TRUE(client.tapNamed("moreModes")) << texts(client);
    ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
    client.wait(1.0);
    ASSERT_TRUE(client.tapNamed(std::string(hall))) << touchables(client.tree());
    ASSERT_TRUE(client.until([&] { return client.findByName(room).has_value(); }, 3)) << touchables(client.tree());
    client.wait(1.0);
    ASSERT_TRUE(client.tapNamed("quickStart")) << touchables(client.tree());
    ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 25)) << client.scene();
    ASSERT_TRUE(untilOwnHand());
  }

  fakes::LoopbackGame service;
  DriverSession client;

 private:
  bool untilOwnHand() {
    return client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 10);
  }
};

}  // namespace mj::testing::service
