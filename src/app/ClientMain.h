#pragma once
// The client's run: starts the engine (window or headless), runs the launch stage (logo,
// version check, updates), whose start-app step runs the app stage's start-up (which enters
// the first scene), all on one frame loop. src/main.cpp only parses the flags.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mj {

struct ClientOptions {
  bool headless = false;
  long frames = 0;              // 0: until the window closes (headless: kDefaultHeadlessFrames)
  std::string screenshot;       // write the last frame here as a PNG
  std::string demo;             // "engine" or "widgets": an engine demonstration instead of the app
  bool skipLaunch = false;      // straight to the app stage after the launcher's boot step
  long autoplay = 0;            // offline hands played by computer players (headless only)
  std::uint32_t seed = 1;       // the first hand's seed; hand i plays seed + i
  std::string screenshots;      // a folder for a PNG of each autoplayed hand's last frame
  bool drive = false;           // JSON commands on standard input, answers on standard output (headless)
  std::int64_t enterTable = 0;  // after the start-up, straight into an offline table of this hall
  // After the start-up, one dialog of the catalogue on the home screen ("alert:N", "dialog:N",
  // "view:PATH" or "networkError"; see app/views/public/DialogOpener.h).
  std::string openDialog;

  std::int64_t enterTutorial = 0;  // once home shows, this online hall's tutorial check (the offer)
  // Online parameters read as given for the run (debug builds and headless runs): written to the
  // debug overrides of the player store once start-up has bound it.
  std::vector<std::pair<std::string, std::string>> onlineParams;
  // Runs the real start-up (no server needed) until the first scene shows, then prints every
  // unbound seam as a JSON line; the status is 1 when one lacks an allowed reason (headless only).
  bool checkWiring = false;
  // Opens every screen and dialog of the catalogue (or the ones named in `layoutScreens`) and
  // prints each layout finding as a JSON line; the status is 1 when there is one (headless only).
  bool checkLayout = false;
  std::vector<std::string> layoutScreens;
  // A folder for a picture of every screen of the catalogue and an index.html showing them all
  // with their findings (headless only).
  std::string gallery;
  // Debug builds: whether every scene gets the debug layer with its "调试" button.
  bool debugEntry = true;
};

// Frames the wiring check waits at most for the first scene of the app stage.
inline constexpr long kWiringCheckMaxFrames = 1800;

// A headless run without a frame count: five seconds, long enough to pass the launch stage
// when no server answers.
inline constexpr long kDefaultHeadlessFrames = 300;

// Makes `dir` (and its parents) when missing; false with the reason when it cannot be made or
// is not a folder.
bool prepareOutputFolder(const std::string& dir, std::string* why);

// Returns the process exit status.
int runClient(const ClientOptions& options);

class AppStartup;
// The launcher's boot step, then the app stage's real start-up (every step, every seam bound as
// the client binds them, the first scene entered), as `--skip-launch` runs them, on an engine
// that is already started; the caller drives the frames. The object lives for the run.
std::unique_ptr<AppStartup> bootAndStartAppStage();

}  // namespace mj
