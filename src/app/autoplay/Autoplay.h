#pragma once
// Autoplay: offline hands played by computer players in every seat, as the app plays them (the
// offline game mode enters a hall's room and starts the hand, the table manager applies the
// actions on the engine's scheduler, the robot and trustee driver moves every seat, the user's
// under trusteeship). Each hand is seeded, so a run with the same seed plays the same hands.
// A developer and test tool: `mahjong --headless --autoplay N --seed S [--screenshots DIR]`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mj {

struct AutoplayOptions {
  long hands = 0;
  std::uint32_t seed = 1;
  std::string screenshotDir;  // a PNG of the last frame of each hand, when not empty
  // Frames of 1/60 s a hand may take before it is given up (ten simulated minutes).
  long maxFramesPerHand = 60L * 600;
};

// One played hand as a JSON line: hand number, hall, game type, seed, applied actions, frames,
// whether it ended, and per player its uid, win status, gold change and scoring patterns.
struct AutoplayHand {
  long index = 0;
  std::int64_t hallId = 0;
  int gameType = 0;
  std::uint32_t seed = 0;
  std::int64_t actions = 0;
  long frames = 0;
  bool ended = false;
  struct Player {
    std::int64_t uid = 0;
    int winStatus = 0;
    std::int64_t deltaGold = 0;
    std::vector<int> points;
  };
  std::vector<Player> players;

  std::string toJsonLine() const;
};

// The offline halls the hands cycle through, one per offline variant.
const std::vector<std::int64_t>& autoplayHalls();

// Plays the hands; `advanceFrame` moves the client on by one frame of 1/60 s and `saveFrame`
// writes the current frame to a PNG. With `advanceFrame` each hand is played on the table
// screen: the offline table of its hall is entered, the deal plays, the trustee and the computer
// players play the hand, and the picture is taken on its settlement screen. Without it the hands
// are played on the table model and its computer players alone, the table's clock jumping to its
// next call: the same lines, much faster. Each hand's line goes to `report` as it ends. False
// when a hand could not be started (or, on the table screen, its table not entered or its deal
// never finished).
bool runAutoplay(const AutoplayOptions& options, const std::function<void()>& advanceFrame,
                 const std::function<bool(const std::string& path)>& saveFrame,
                 const std::function<void(const AutoplayHand&)>& report);

}  // namespace mj
