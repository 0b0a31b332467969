// mjtool fake-server --port N: a whole game service on this machine for trying the client's
// online features by hand (service/fakes/LoopbackGame.h says what it answers). HTTP (login,
// version, parameter, pay and log services) listens on 127.0.0.1:N, the game socket on
// 127.0.0.1:N+1; start the client with `--server 127.0.0.1:N`. Runs until interrupted (Ctrl-C or
// SIGTERM).
//
//   --start-delay MS   how long finding a table takes (1500; 0 for a driven client)
//   --gold N           gold of a new account (200000)
//   --humans N         real players seated together at the GuoBiao-family tables (1)
//   --data FILE        keep accounts, gold, open tables and the mini-game's books in FILE
//                      across restarts
//   --latency MS       every answer and push leaves MS late
//   --drop-rate P      each answer and push is lost with the chance P (0 to 1)
//   --seed S           the generator of the losses
//   --proto DIR        message schemas other than the shipped ones
//   --param KEY=VALUE  an online parameter the service answers (repeatable), e.g.
//                      guideOpen=-1 for a player past the home screen's guide
//   --no-table-props   the login's system information turns table props off
//   --no-coupons       ... turns coupons off (no coupon package at the table or first recharge)
//   --no-free-package  ... turns the shop's daily free package off
//   --no-item-update   the service's item catalogue is the shipped one (no newer row to fetch)

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Command.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackMiniGame.h"

namespace {

bool wholeNumber(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && text[0] != '-' && text[0] != '+' && out >= low && out <= high;
}

// The whole usage, options and what they do: printed by --help and after a refused argument.
constexpr const char* kUsage =
    "usage: mjtool fake-server --port N [options]\n"
    "  a whole game service on this machine: HTTP (login, version, parameter, pay and log services)\n"
    "  on 127.0.0.1:N, the game socket on 127.0.0.1:N+1; start the client with --server 127.0.0.1:N\n"
    "  --port N           the HTTP port, 1 to 65534 (the game socket takes N+1)\n"
    "  --start-delay MS   how long finding a table takes (1500; 0 for a client under the\n"
    "                     headless driver, whose clock runs ahead of the service's)\n"
    "  --gold N           gold of a new account (200000)\n"
    "  --humans N         real players seated together at the GuoBiao-family tables (1)\n"
    "  --data FILE        keep accounts, gold, open tables and the mini-game's books in FILE\n"
    "                     across restarts\n"
    "  --latency MS       every answer and push leaves MS late\n"
    "  --drop-rate P      each answer and push is lost with the chance P (0 to 1)\n"
    "  --seed S           the generator of the losses\n"
    "  --proto DIR        message schemas other than the shipped ones\n"
    "  --param KEY=VALUE  an online parameter the service answers (repeatable), e.g.\n"
    "                     guideOpen=-1 for a player past the home screen's guide\n"
    "  --no-table-props   the login's system information turns table props off\n"
    "  --no-coupons       ... turns coupons off (no coupon package at the table or first recharge)\n"
    "  --no-free-package  ... turns the shop's daily free package off\n"
    "  --no-item-update   the service's item catalogue is the shipped one (no newer row to fetch)\n"
    "  --help             this text\n";

int usageError(const char* why) {
  std::fprintf(stderr, "mjtool fake-server: %s\n%s", why, kUsage);
  return 2;
}

bool fraction(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && out >= 0.0 && out <= 1.0;
}

int runFakeServer(const std::vector<std::string>& args) {
  long long port = 0;
  long long delay = 1500;
  long long gold = 200000;
  long long humans = 1;
  long long latency = 0;
  long long seed = 1;
  double dropRate = 0.0;
  std::string dataFile;
  std::string protoFolder;
  std::map<std::string, std::string> params;
  mj::fakes::LoopbackGameOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--port" && hasValue) {
      if (!wholeNumber(args[++i], 1, 65534, port)) return usageError("--port takes a port from 1 to 65534");
    } else if (a == "--start-delay" && hasValue) {
      if (!wholeNumber(args[++i], 0, 60000, delay)) return usageError("--start-delay takes 0 to 60000 ms");
    } else if (a == "--gold" && hasValue) {
      if (!wholeNumber(args[++i], 0, 1000000000000LL, gold)) return usageError("--gold takes a whole number");
    } else if (a == "--humans" && hasValue) {
      if (!wholeNumber(args[++i], 1, 4, humans)) return usageError("--humans takes 1 to 4");
    } else if (a == "--data" && hasValue) {
      dataFile = args[++i];
      if (dataFile.empty()) return usageError("--data takes a file name");
    } else if (a == "--latency" && hasValue) {
      if (!wholeNumber(args[++i], 0, 60000, latency)) return usageError("--latency takes 0 to 60000 ms");
    } else if (a == "--drop-rate" && hasValue) {
      if (!fraction(args[++i], dropRate)) return usageError("--drop-rate takes a chance from 0 to 1");
    } else if (a == "--seed" && hasValue) {
      if (!wholeNumber(args[++i], 0, 1000000000000LL, seed)) return usageError("--seed takes a whole number");
    } else if (a == "--proto" && hasValue) {
      protoFolder = args[++i];
    } else if (a == "--param" && hasValue) {
      const std::string& pair = args[++i];
      const auto eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) return usageError("--param takes KEY=VALUE");
      params[pair.substr(0, eq)] = pair.substr(eq + 1);
    } else if (a == "--no-table-props") {
      options.tableProps = false;
    } else if (a == "--no-coupons") {
      options.coupons = false;
    } else if (a == "--no-free-package") {
      options.shopFreePackage = false;
    } else if (a == "--no-item-update") {
      options.itemCatalogueUpdate = false;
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

  options.httpPort = static_cast<int>(port);
  options.gamePort = static_cast<std::uint16_t>(port + 1);
  options.startGold = gold;
  options.startDelay = std::chrono::milliseconds(delay);
  options.humansPerTable = static_cast<int>(humans);
  options.dataFile = dataFile;
  options.latency = std::chrono::milliseconds(latency);
  options.dropRate = dropRate;
  options.seed = static_cast<std::uint64_t>(seed);
  for (const auto& [key, value] : params) options.onlineParams[key] = value;
  mj::fakes::LoopbackGame game(schemas->schema(), options);
  if (!game.ok()) {
    std::fprintf(stderr, "mjtool fake-server: cannot listen on 127.0.0.1:%lld and :%lld (in use?)\n", port, port + 1);
    return 1;
  }
  // The mini-game's answers (game 202: its list entry, prizes and settlements).
  mj::fakes::LoopbackMiniGame miniGame(game);
  if (!game.dataLoaded()) {
    std::fprintf(stderr, "mjtool fake-server: %s is not a state this server wrote; it is left as it is\n",
                 dataFile.c_str());
    return 1;
  }
  std::printf("fake server: http 127.0.0.1:%d, game 127.0.0.1:%u\n", game.httpPort(),
              static_cast<unsigned>(game.gamePort()));
  std::printf("start the client with: mahjong --server %s\n", game.address().c_str());
  std::printf("the exchange centre's gift code: %.*s (text message codes: %.*s)\n",
              static_cast<int>(mj::fakes::LoopbackGame::kGiftCode.size()), mj::fakes::LoopbackGame::kGiftCode.data(),
              static_cast<int>(mj::fakes::LoopbackGame::kSmsCode.size()), mj::fakes::LoopbackGame::kSmsCode.data());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::printf("fake server: stopped (%d hands started, %d settled)\n", game.handsStarted(), game.handsSettled());
  return 0;
}

const mjtool::Register kFakeServer{
    {"fake-server", "--port N: login and game servers on 127.0.0.1:N and N+1", runFakeServer}};

}  // namespace
