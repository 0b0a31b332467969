// mjtool fake-server --port N: a whole game service on this machine for trying the client's
// online road by hand. HTTP (login, version, parameter and log services) listens on
// 127.0.0.1:N, the game socket on 127.0.0.1:N+1; start the client with `--server 127.0.0.1:N`.
// Guests get an account and gold; every online room seats them with computer players. Runs
// until interrupted (Ctrl-C or SIGTERM).

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Command.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"

namespace {

bool wholeNumber(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && text[0] != '-' && text[0] != '+' && out >= low && out <= high;
}

int usageError(const char* why) {
  std::fprintf(stderr,
               "mjtool fake-server: %s\n"
               "usage: mjtool fake-server --port N [--start-delay MS] [--gold N] [--proto DIR]\n",
               why);
  return 2;
}

int runFakeServer(const std::vector<std::string>& args) {
  long long port = 0;
  long long delay = 1500;
  long long gold = 200000;
  std::string protoFolder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--port" && hasValue) {
      if (!wholeNumber(args[++i], 1, 65534, port)) return usageError("--port takes a port from 1 to 65534");
    } else if (a == "--start-delay" && hasValue) {
      if (!wholeNumber(args[++i], 0, 60000, delay)) return usageError("--start-delay takes 0 to 60000 ms");
    } else if (a == "--gold" && hasValue) {
      if (!wholeNumber(args[++i], 0, 1000000000000LL, gold)) return usageError("--gold takes a whole number");
    } else if (a == "--proto" && hasValue) {
      protoFolder = args[++i];
    } else {
      return usageError(("unknown argument " + a).c_str());
    }
  }
  if (port == 0) return usageError("--port is required");

  auto schemas = protoFolder.empty() ? mj::MessageSchemas::loadShipped() : mj::MessageSchemas::loadFolder(protoFolder);
  if (!schemas->schema() || !schemas->hasMessage("usr_register")) {
    std::fprintf(stderr, "mjtool fake-server: no message schemas in %s (%s)\n",
                 protoFolder.empty() ? mj::MessageSchemas::shippedFolder().c_str() : protoFolder.c_str(),
                 schemas->error().c_str());
    return 1;
  }

  // The servers' threads inherit the blocked signals, so only sigwait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  mj::fakes::LoopbackGameOptions options;
  options.httpPort = static_cast<int>(port);
  options.gamePort = static_cast<std::uint16_t>(port + 1);
  options.startGold = gold;
  options.startDelay = std::chrono::milliseconds(delay);
  mj::fakes::LoopbackGame game(schemas->schema(), options);
  if (!game.ok()) {
    std::fprintf(stderr, "mjtool fake-server: cannot listen on 127.0.0.1:%lld and :%lld (in use?)\n", port, port + 1);
    return 1;
  }
  std::printf("fake server: http 127.0.0.1:%d, game 127.0.0.1:%u\n", game.httpPort(),
              static_cast<unsigned>(game.gamePort()));
  std::printf("start the client with: mahjong --server %s\n", game.address().c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::printf("fake server: stopped (%d hands started, %d settled)\n", game.handsStarted(), game.handsSettled());
  return 0;
}

const mjtool::Register kFakeServer{{"fake-server", "--port N: login and game servers on 127.0.0.1:N and N+1",
                                    runFakeServer}};

}  // namespace
