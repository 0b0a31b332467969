// mjtool fan / mjtool waits: JSON lines in, one answer per line out. With --bench the lines are
// all read first and answered in-process, repeatedly, for at least a second; one line of timing
// is printed instead of the answers.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Command.h"
#include "app/models/seat/mahjongLogic/RulesQuery.h"
#include "platform/value/Value.h"

namespace {

using mj::rules_query::BenchResult;

constexpr double kBenchSeconds = 1.0;

template <std::string (*Answer)(std::string_view), BenchResult (*Bench)(const std::vector<std::string>&, double)>
int answerLines(const std::vector<std::string>& args) {
  bool bench = false;
  for (const std::string& a : args) {
    if (a == "--bench") {
      bench = true;
    } else {
      std::fprintf(stderr, "unknown option %s (only --bench)\n", a.c_str());
      return 2;
    }
  }
  std::string line;
  if (!bench) {
    while (std::getline(std::cin, line)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      std::cout << Answer(line) << '\n' << std::flush;
    }
    return 0;
  }
  std::vector<std::string> lines;
  while (std::getline(std::cin, line)) lines.push_back(line);
  const BenchResult r = Bench(lines, kBenchSeconds);
  if (r.refused > 0) std::fprintf(stderr, "%zu malformed lines left out\n", r.refused);
  if (r.hands == 0) {
    std::fprintf(stderr, "no query to time\n");
    return 1;
  }
  std::cout << mj::Value::map(
                   {{"hands", mj::Value(static_cast<std::int64_t>(r.hands))}, {"nsPerHand", mj::Value(r.nsPerHand)}})
                   .toJson()
            << '\n';
  return 0;
}

const mjtool::Register kFan({"fan",
                             "score winning hands: JSON lines on stdin, {fans,total} per line; --bench times them",
                             &answerLines<&mj::rules_query::answerFanLine, &mj::rules_query::benchFanLines>});
const mjtool::Register kWaits(
    {"waits", "winning tiles of waiting hands: JSON lines on stdin, {waits} per line; --bench times them",
     &answerLines<&mj::rules_query::answerWaitsLine, &mj::rules_query::benchWaitsLines>});

}  // namespace
