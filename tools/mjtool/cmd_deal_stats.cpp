// mjtool deal-stats: what a new player's starting hand holds at an offline table, over many
// seeded deals, as the player sees it. Each deal is a client of its own (`--headless --drive`, a
// fresh writable folder, the given seed, every server refused) entered straight into the hall's
// table; the own hand is read off the screen's node tree (the tile faces' pictures name the
// tiles) once the deal has played. One JSON line of averages comes out:
//
//   mjtool deal-stats --client build/dev/bin/mahjong --hall 102 --deals 200 [--seed 1]
//
// dragons: red, green and white tiles a hand (a random 13 or 14 of the 136 tiles of 大众麻将 hold
// 1.15 to 1.24); pungs: tiles held three or four times (0.1 by chance); orphansShaped: hands
// holding eleven or more of the thirteen terminals and honours.
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Command.h"
#include "platform/value/Value.h"

extern char** environ;

// Named apart: mjtool's commands are compiled together, a few to a unit.
namespace deal_stats {

namespace fs = std::filesystem;
using mj::Value;

struct Options {
  std::string client;
  std::string hall = "102";
  long deals = 100;
  long seed = 1;
};

// "127.0.0.1:PORT" of a port this process holds bound and never listens on: the client's logins
// are refused at once and it plays offline.
std::string refusingServer() {
  static const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
  return "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
}

// The own hand's tile ids of one deal; nothing when the client gave no table.
std::optional<std::vector<int>> dealOnce(const Options& o, long seed) {
  const fs::path writable =
      fs::temp_directory_path() / ("mj-deal-stats-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  fs::remove_all(writable);
  fs::create_directories(writable);
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  std::vector<std::string> args{o.client,        "--headless",    "--drive", "--seed",           std::to_string(seed),
                                "--skip-launch", "--enter-table", o.hall,    "--no-debug-entry", "--server",
                                refusingServer()};
  std::vector<std::string> env{"MJ_WRITABLE_PATH=" + writable.string()};
  for (char** e = environ; *e; ++e) {
    if (std::string_view(*e).rfind("MJ_WRITABLE_PATH=", 0) != 0) env.emplace_back(*e);
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  FILE* to = ::fdopen(in[1], "w");
  FILE* from = ::fdopen(out[0], "r");
  std::optional<std::vector<int>> hand;
  if (spawned == 0 && to && from) {
    std::string line;
    auto ask = [&](const char* command) {
      std::fputs(command, to);
      std::fputc('\n', to);
      std::fflush(to);
      line.clear();
      for (int c; (c = std::fgetc(from)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
      return Value::parseJson(line).value_or(Value());
    };
    ask(R"({"cmd":"until","type":"BottomPlayerCardsNode","timeout":20})");
    ask(R"({"cmd":"wait","seconds":4})");  // the deal's animation
    const Value tree = ask(R"({"cmd":"tree"})");
    ask(R"({"cmd":"quit"})");
    std::map<std::int64_t, const Value*> byId;
    for (const Value& n : tree["nodes"].items()) byId[n["id"].asInt()] = &n;
    auto above = [&](const Value& n) -> const Value* {
      auto it = byId.find(n["parent"].asInt());
      return it == byId.end() ? nullptr : it->second;
    };
    static const std::regex face(R"(majiang_\d+_(\d+)\.png)");
    std::vector<int> tiles;
    for (const Value& n : tree["nodes"].items()) {
      std::smatch m;
      const std::string image = n["image"].isString() ? n["image"].str() : std::string();
      if (!std::regex_match(image, m, face)) continue;
      const Value* tile = above(n);
      while (tile && (*tile)["type"].asString().find("CardNode") == std::string::npos) tile = above(*tile);
      const Value* row = tile ? above(*tile) : nullptr;
      if (row && (*row)["type"].asString().find("BottomHandCardsNode") != std::string::npos)
        tiles.push_back(std::stoi(m[1]));
    }
    if (!tiles.empty()) hand = std::move(tiles);
  }
  if (to) std::fclose(to);
  if (from) std::fclose(from);
  if (spawned == 0) ::waitpid(pid, nullptr, 0);
  std::error_code ec;
  fs::remove_all(writable, ec);
  return hand;
}

int dealStats(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    const std::string& a = args[i];
    if (a == "--client") {
      o.client = args[i + 1];
    } else if (a == "--hall") {
      o.hall = args[i + 1];
    } else if (a == "--deals") {
      o.deals = std::strtol(args[i + 1].c_str(), nullptr, 10);
    } else if (a == "--seed") {
      o.seed = std::strtol(args[i + 1].c_str(), nullptr, 10);
    } else {
      std::fprintf(stderr, "deal-stats: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (o.client.empty() || o.deals < 1 || args.size() % 2 != 0) {
    std::fprintf(stderr, "usage: mjtool deal-stats --client MAHJONG --hall HALL --deals N [--seed S]\n");
    return 2;
  }
  long hands = 0, tiles = 0, dragons = 0, pungs = 0, orphansShaped = 0;
  for (long d = 0; d < o.deals; ++d) {
    const auto hand = dealOnce(o, o.seed + d);
    if (!hand) continue;
    std::array<int, 35> count{};
    for (int t : *hand) {
      if (t >= 1 && t <= 34) ++count[static_cast<std::size_t>(t)];
    }
    ++hands;
    tiles += static_cast<long>(hand->size());
    dragons += count[32] + count[33] + count[34];
    int orphans = 0;
    for (int t = 1; t <= 34; ++t) {
      pungs += count[static_cast<std::size_t>(t)] >= 3 ? 1 : 0;
      const bool terminal = t >= 28 || t == 1 || t == 9 || t == 10 || t == 18 || t == 19 || t == 27;
      orphans += terminal && count[static_cast<std::size_t>(t)] > 0 ? 1 : 0;
    }
    orphansShaped += orphans >= 11 ? 1 : 0;
  }
  if (hands == 0) {
    std::fprintf(stderr, "deal-stats: no deal came to the table\n");
    return 1;
  }
  const double perHand = static_cast<double>(tiles) / static_cast<double>(hands);
  const Value line = Value::map({{"hall", o.hall},
                                 {"hands", Value(static_cast<std::int64_t>(hands))},
                                 {"tilesPerHand", perHand},
                                 {"dragons", static_cast<double>(dragons) / static_cast<double>(hands)},
                                 {"pungs", static_cast<double>(pungs) / static_cast<double>(hands)},
                                 {"orphansShaped", Value(static_cast<std::int64_t>(orphansShaped))}});
  std::printf("%s\n", line.toJson().c_str());
  return 0;
}

}  // namespace deal_stats

namespace {
const mjtool::Register kDealStats({"deal-stats",
                                   "a new player's starting hands at an offline table over seeded deals (JSON line)",
                                   &deal_stats::dealStats});

}  // namespace
