#pragma once
// Steps of the mini-game drives: the real client (`mahjong --headless --drive`) against the
// loopback service with its mini-game answers (LoopbackMiniGame), played as a player plays it:
// into the scene from the home screen's "小游戏", the balance read off the play layer, and shots
// aimed at the coming prize or at the empty space between two.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../fakeserver/ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackMiniGame.h"
#include "support/DriverSession.h"

namespace mj::minigamedrive {

using testing::DriverSession;
using namespace testing::service;

inline constexpr std::int64_t kStartGold = 5000;
inline constexpr float kCrosshair1 = 369.0f;

inline fakes::LoopbackGameOptions serviceOptions() {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  options.startGold = kStartGold;
  return options;
}

// One prize the hit test always passes (its odds far above any drop ratio's reach), rate 2.
inline fakes::LoopbackMiniGameOptions surePrize() {
  fakes::LoopbackMiniGameOptions options;
  options.awards = Value::list({Value::map({{"id", 1},
                                            {"normalWeight", 1},
                                            {"newPlayerWeight", 1},
                                            {"normalOdds", 100000000},
                                            {"rate", 2},
                                            {"message", "恭喜您打落了2倍金币，获得%s金币奖励。"},
                                            {"lianziId", 1},
                                            {"newPlayerOdds", 100000000}})});
  return options;
}

inline std::optional<std::string> textOf(DriverSession& client, const std::string& name) {
  const auto node = client.findByName(name);
  if (!node || !node->text) return std::nullopt;
  return node->text;
}

// The balance the play layer shows.
inline std::optional<std::int64_t> shownStars(DriverSession& client) {
  const auto text = textOf(client, "txtGameStar");
  if (!text || text->empty()) return std::nullopt;
  return std::stoll(*text);
}

inline bool showsStars(DriverSession& client, std::int64_t stars, double seconds) {
  return client.until([&] { return shownStars(client) == stars; }, seconds);
}

inline void enterMiniGame(DriverSession& client) {
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  // The bottom bar's entry is drawn with the words "小游戏".
  ASSERT_TRUE(
      client.until([&] { return testing::byImage(client.tree(), "home_bottom_menu_title_game.png").has_value(); }, 10))
      << texts(client);
  ASSERT_TRUE(client.tapNamed("miniGamesOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "MiniGameScene"; }, 5)) << client.scene() << texts(client);
  // The prizes come from the service: the row fills once they have arrived.
  ASSERT_TRUE(client.until([&] { return client.tree().byType("Game202AwardNode").has_value(); }, 10))
      << client.stderrText();
}

// The prize centres on the row, right to left as they are listed.
inline std::vector<float> prizeCentres(DriverSession& client) {
  std::vector<float> xs;
  for (const auto& n : client.tree().allOfType("Game202AwardNode")) {
    if (n.name.rfind("award_", 0) == 0) xs.push_back(n.centreX());
  }
  return xs;
}

enum class Aim { Strike, Miss };

// Fires cannon 1 so that the bullet lands with the nearest coming prize on the crosshair
// (Strike) or halfway between two prizes (Miss). The prizes move 100 points a second and a
// bullet flies 0.1 s.
inline void fire(DriverSession& client, Aim aim) {
  const float target = aim == Aim::Strike ? kCrosshair1 - 8.0f : kCrosshair1 - 100.0f;
  std::optional<float> coming;
  for (int tries = 0; tries < 40 && !coming; ++tries) {
    for (float x : prizeCentres(client)) {
      // Far enough that the wait is positive after the bullet's flight.
      if (x < target - 15.0f && (!coming || x > *coming)) coming = x;
    }
    if (!coming) client.wait(0.25);
  }
  ASSERT_TRUE(coming) << texts(client);
  const double wait = (target - *coming) / 100.0 - 0.1;
  ASSERT_GT(wait, 0.0);
  client.wait(wait);
  auto shoot = client.findByName("btnShoot1");
  ASSERT_TRUE(shoot);
  ASSERT_TRUE(client.tap(*shoot));
}

}  // namespace mj::minigamedrive
