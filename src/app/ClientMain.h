#pragma once
// The client's run: starts the engine (window or headless), runs the app stage's start-up
// (which enters the first scene) and then the frame loop. src/main.cpp only parses the flags.

#include <string>

namespace mj {

struct ClientOptions {
  bool headless = false;
  long frames = 0;          // 0: until the window closes (headless: one second)
  std::string screenshot;   // write the last frame here as a PNG
  std::string demo;         // "engine" or "widgets": an engine demonstration instead of the app
};

// Returns the process exit status.
int runClient(const ClientOptions& options);

}  // namespace mj
