#pragma once
// The client's run: starts the engine (window or headless), runs the launch stage (logo,
// version check, updates), whose start-app step runs the app stage's start-up (which enters
// the first scene), all on one frame loop. src/main.cpp only parses the flags.

#include <cstdint>
#include <string>

namespace mj {

struct ClientOptions {
  bool headless = false;
  long frames = 0;          // 0: until the window closes (headless: kDefaultHeadlessFrames)
  std::string screenshot;   // write the last frame here as a PNG
  std::string demo;         // "engine" or "widgets": an engine demonstration instead of the app
  bool skipLaunch = false;  // straight to the app stage after the launcher's boot step
  long autoplay = 0;        // offline hands played by computer players (headless only)
  std::uint32_t seed = 1;   // the first hand's seed; hand i plays seed + i
  std::string screenshots;  // a folder for a PNG of each autoplayed hand's last frame
  bool drive = false;       // JSON commands on standard input, answers on standard output (headless)
  std::int64_t enterTable = 0;  // after the start-up, straight into an offline table of this hall
};

// A headless run without a frame count: five seconds, long enough to pass the launch stage
// when no server answers.
inline constexpr long kDefaultHeadlessFrames = 300;

// Returns the process exit status.
int runClient(const ClientOptions& options);

}  // namespace mj
