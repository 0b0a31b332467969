// mjtool fan / mjtool waits: JSON lines in, one answer per line out.
#include <iostream>
#include <string>

#include "Command.h"
#include "app/models/seat/mahjongLogic/RulesQuery.h"

namespace {

template <std::string (*Answer)(std::string_view)>
int answerLines(const std::vector<std::string>&) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << Answer(line) << '\n' << std::flush;
  }
  return 0;
}

const mjtool::Register kFan({"fan", "score winning hands: JSON lines on stdin, {fans,total} per line",
                             &answerLines<&mj::rules_query::answerFanLine>});
const mjtool::Register kWaits({"waits", "winning tiles of waiting hands: JSON lines on stdin, {waits} per line",
                               &answerLines<&mj::rules_query::answerWaitsLine>});

}  // namespace
