// Process entry of the client: flag parsing, backend choice and the run loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/demo/DemoScene.h"
#include "engine/demo/WidgetDemoScene.h"

namespace {

void usage() {
  std::printf(
      "usage: mahjong [--headless] [--frames N] [--screenshot FILE] [--demo widgets]\n"
      "  --headless         run without a window (time advances 1/60 s a frame)\n"
      "  --frames N         run N frames, then exit\n"
      "  --screenshot FILE  write the last frame to FILE as a PNG\n"
      "  --demo widgets     show the engine's widget demonstration\n"
      "  --help             show this text\n");
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  long frames = 0;
  std::string screenshot;
  bool widgetDemo = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      usage();
      return 0;
    } else if (std::strcmp(arg, "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(arg, "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || frames < 0) {
        std::fprintf(stderr, "mahjong: --frames takes a whole number of frames\n");
        return 2;
      }
    } else if (std::strcmp(arg, "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (std::strcmp(arg, "--demo") == 0 && i + 1 < argc && std::strcmp(argv[i + 1], "widgets") == 0) {
      widgetDemo = true;
      ++i;
    } else {
      std::fprintf(stderr, "mahjong: unknown argument %s\n", arg);
      usage();
      return 2;
    }
  }

  eng::Director& director = eng::Director::instance();
  eng::HeadlessBackend* offscreen = nullptr;
  if (headless) {
    offscreen = &director.startHeadless();
  } else if (!director.startWindow("麻将")) {
    std::fprintf(stderr, "mahjong: no window could be opened (try --headless)\n");
    return 1;
  }
  director.runWithScene(widgetDemo ? eng::createWidgetDemoScene() : eng::createDemoScene());

  int status = 0;
  if (offscreen) {
    // Without a frame count a headless run shows one second.
    const long count = frames > 0 ? frames : 60;
    for (long f = 0; f < count && !director.isEndRequested(); ++f) offscreen->advance(1.0 / 60.0);
  } else {
    director.runLoop(frames);
  }
  if (!screenshot.empty() && !director.saveScreenshot(screenshot)) status = 1;
  director.shutdown();
  return status;
}
