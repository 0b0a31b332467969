// Process entry of the client: flag parsing, backend choice and the run loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/ClientMain.h"
#include "app/configs/BuildConfig.h"
#include "app/utils/DebugTrace.h"
#include "app/views/public/DialogOpener.h"

namespace {

// Called for --help, where the exit status is 0, and after an unknown argument, where it is 2; the
// text goes to standard output in both cases. The text is itself the printf format string, so a
// percent sign added to it has to be written twice.
void usage() {
  std::printf(
      "usage: mahjong [--headless] [--frames N] [--screenshot FILE] [--demo NAME] [--skip-launch]\n"
      "               [--autoplay N [--seed S] [--screenshots DIR]] [--drive [--seed S]] [--enter-table HALL]\n"
      "               [--enter-tutorial HALL] [--online-param KEY=VALUE] [--check-wiring] [--open-dialog SPEC]\n"
      "               [--server HOST:PORT] [--check-layout [NAME...]] [--gallery DIR]\n"
      "  --headless         run without a window (time advances 1/60 s a frame; 300 frames by default)\n"
      "  --frames N         run N frames, then exit\n"
      "  --screenshot FILE  write the last frame to FILE as a PNG\n"
      "  --demo engine      show the engine's demonstration scene instead of the game\n"
      "  --demo widgets     show the engine's widget demonstration\n"
      "  --skip-launch      skip the logo and the version check: straight to the game\n"
      "  --autoplay N       play N offline hands with computer players in every seat (headless),\n"
      "                     one JSON line per hand; starts with the app stage (no launch stage)\n"
      "  --seed S           the first autoplayed hand's seed (hand i plays S + i; default 1)\n"
      "  --screenshots DIR  play each autoplayed hand on the table screen and write a PNG of its\n"
      "                     settlement into DIR (made when missing)\n"
      "  --drive            (headless) one JSON command a line on standard input, one JSON answer a\n"
      "                     line on standard output; the clock moves only on wait, until and drag\n"
      "  --online-param KEY=VALUE  (debug builds and headless runs) the online parameter KEY reads VALUE\n"
      "                    for this run, as the debug overrides give it (repeatable)\n"
      "  --enter-tutorial HALL  (debug builds and headless runs) once the home screen shows, enter online\n"
      "                    hall HALL as far as its tutorial check: the tutorial is offered when due\n"
      "  --enter-table HALL after the start-up, straight into an offline table of that hall (101, 102,\n"
      "                     103, 105, 106); debug builds, or headless\n"
      "  --no-debug-entry   (debug builds) no \"调试\" button on the scenes, as in a release build;\n"
      "                     --debug-entry puts it back (the default)\n"
      "  --open-dialog SPEC after the start-up, one dialog on the home screen: alert:N (a row of the\n"
      "                     alert table), dialog:N or view:PATH (registered), networkError\n"
      "  --check-wiring     start as the client does (headless, no server needed), then print every\n"
      "                     unbound seam as a JSON line; exit 1 when one has no allowed reason\n"
      "  --check-layout [NAME...]  (headless) open every screen and dialog of the catalogue (or the\n"
      "                     named ones: HomeScene, alert:N, dialog:N, view:PATH, networkError, a scene\n"
      "                     name), print each layout finding as a JSON line; exit 1 when there is one\n"
      "  --gallery DIR      (headless) a PNG of every screen and dialog of the catalogue and an\n"
      "                     index.html showing them with their names and findings, into DIR\n"
      "  --server HOST:PORT the login, log, parameter and version services are the one server at\n"
      "                     HOST:PORT (the login names the game server), e.g. mjtool fake-server\n"
      "  --help             show this text\n");
}

}  // namespace

// Reads the flags from left to right into one ClientOptions, then hands it to runClient, whose
// result becomes the exit status. A refused argument ends the process with 2 before the client
// starts, and an exception that escapes runClient ends it with 1. Flags match by whole-string
// comparison, so "--frames=10" is unknown while "--frames 10" works.
int main(int argc, char** argv) {
  mj::ClientOptions options;
  // A flag that takes a value also tests i + 1 < argc. When it is the last word that test fails
  // and the flag drops through to the final else, so a trailing "--frames" is reported as an
  // unknown argument. The ++i inside each such branch steps over the value, which keeps the loop
  // from reading it as a flag.
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      // Acts at once, so words after --help are never looked at, while a bad value before it has
      // already ended the run with 2.
      usage();
      return 0;
    } else if (std::strcmp(arg, "--headless") == 0) {
      options.headless = true;
    } else if (std::strcmp(arg, "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      options.frames = std::strtol(argv[++i], &end, 10);
      // strtol stops at the first character it cannot use, and *end shows whether that was the end
      // of the word: "12x" leaves end at 'x' and is refused. Zero passes here, unlike for
      // --autoplay.
      if (!end || *end != '\0' || options.frames < 0) {
        std::fprintf(stderr, "mahjong: --frames takes a whole number of frames\n");
        return 2;
      }
    } else if (std::strcmp(arg, "--screenshot") == 0 && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else if (std::strcmp(arg, "--skip-launch") == 0) {
      options.skipLaunch = true;
    } else if (std::strcmp(arg, "--autoplay") == 0 && i + 1 < argc) {
      char* end = nullptr;
      options.autoplay = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || options.autoplay < 1) {
        std::fprintf(stderr, "mahjong: --autoplay takes a number of hands (1 or more)\n");
        return 2;
      }
      // Autoplay implies --skip-launch. No flag sets skipLaunch back to false, so the order of the
      // two on the command line does not matter.
      options.skipLaunch = true;
    } else if (std::strcmp(arg, "--seed") == 0 && i + 1 < argc) {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(argv[++i], &end, 10);
      // strtoul accepts a minus sign and wraps the result: with a 64-bit unsigned long,
      // "-18446744073709551615" reads as 1 and would pass the range test. The sign is therefore
      // checked on the text itself. The upper bound keeps the cast to 32 bits below from dropping
      // bits.
      if (!end || *end != '\0' || argv[i][0] == '-' || seed > 0xffffffffUL) {
        std::fprintf(stderr, "mahjong: --seed takes a whole number from 0 to 4294967295\n");
        return 2;
      }
      options.seed = static_cast<std::uint32_t>(seed);
    } else if (std::strcmp(arg, "--screenshots") == 0 && i + 1 < argc) {
      options.screenshots = argv[++i];
    } else if (std::strcmp(arg, "--drive") == 0) {
      options.drive = true;
    } else if (std::strcmp(arg, "--enter-table") == 0 && i + 1 < argc) {
      char* end = nullptr;
      options.enterTable = std::strtoll(argv[++i], &end, 10);
      // Only the form and the sign are checked here: 7 passes just as 101 does, and whether such a
      // hall exists is not decided in this loop.
      if (!end || *end != '\0' || options.enterTable <= 0) {
        std::fprintf(stderr, "mahjong: --enter-table takes a hall id\n");
        return 2;
      }
    } else if (std::strcmp(arg, "--open-dialog") == 0 && i + 1 < argc) {
      options.openDialog = argv[++i];
      // The parsed result serves only as a yes or no, so that a mistyped spec fails before
      // start-up; options keeps the text itself.
      if (!mj::parseDialogSpec(options.openDialog)) {
        std::fprintf(stderr, "mahjong: --open-dialog takes alert:N, dialog:N, view:PATH or networkError\n");
        return 2;
      }
    } else if (std::strcmp(arg, "--enter-tutorial") == 0 && i + 1 < argc) {
      char* end = nullptr;
      options.enterTutorial = std::strtoll(argv[++i], &end, 10);
      if (!end || *end != '\0' || options.enterTutorial <= 0) {
        std::fprintf(stderr, "mahjong: --enter-tutorial takes a hall id\n");
        return 2;
      }
    } else if (std::strcmp(arg, "--online-param") == 0 && i + 1 < argc) {
      const std::string pair = argv[++i];
      // The pair is split at the first '=', so a value may contain more of them: "a=b=c" gives key
      // "a" and value "b=c". "KEY=" is accepted with an empty value, while "=x" is refused for its
      // empty key. Repeated flags are appended in command-line order, and duplicate keys are all
      // kept.
      const auto eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) {
        std::fprintf(stderr, "mahjong: --online-param takes KEY=VALUE\n");
        return 2;
      }
      options.onlineParams.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    } else if (std::strcmp(arg, "--check-wiring") == 0) {
      options.checkWiring = true;
    } else if (std::strcmp(arg, "--check-layout") == 0) {
      // With no names after it layoutScreens gains nothing, and the flag alone is set.
      // "--check-layout HomeScene alert:3 --gallery out" collects two names and leaves --gallery
      // to the next turn of the loop. Only a double dash ends the list, so a word such as "-h" is
      // taken as a name.
      options.checkLayout = true;
      // The screens named after it, up to the next flag.
      while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) options.layoutScreens.emplace_back(argv[++i]);
    } else if (std::strcmp(arg, "--gallery") == 0 && i + 1 < argc) {
      options.gallery = argv[++i];
    } else if (std::strcmp(arg, "--no-debug-entry") == 0) {
      // This flag and --debug-entry write the same field, so the later one on the command line
      // wins.
      options.debugEntry = false;
    } else if (std::strcmp(arg, "--debug-entry") == 0) {
      options.debugEntry = true;
    } else if (std::strcmp(arg, "--server") == 0 && i + 1 < argc) {
      std::string why;
      // The index has already moved on to the value here, which is why the message below prints
      // argv[i] as the refused address, with the reason from why.
      auto deployment = mj::singleServerDeployment(argv[++i], &why);
      if (!deployment) {
        std::fprintf(stderr, "mahjong: --server %s refused: %s\n", argv[i], why.c_str());
        return 2;
      }
      // Unlike the other flags this one does not go through options: the settings are put in place
      // during parsing, and so before runClient starts.
      mj::setDeploymentSettings(std::move(*deployment));
    } else if (std::strcmp(arg, "--demo") == 0 && i + 1 < argc) {
      options.demo = argv[++i];
    } else {
      std::fprintf(stderr, "mahjong: unknown argument %s\n", arg);
      usage();
      return 2;
    }
  }
  // Everything from here on runs under the error handler: an error that escapes is reported
  // with its traceback and the process ends with a failure status.
  try {
    return mj::runClient(options);
  } catch (...) {
    // The call is given only a label, not the exception, so it has to stay inside this handler,
    // where the exception is still the current one.
    mj::reportCurrentException("process entry");
    return 1;
  }
}
