/*
 * Reads a variant's rules file, cuts its text into lines and checks that its sections can be
 * displayed. The checker walks each section with takeRuleLine and collects every problem it meets
 * instead of stopping at the first.
 */
#include "app/views/game/rules/RulesText.h"

#include "app/UpdateAgentFix.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Only text ending in a line break counts as a line: "a \r\nb" yields "a" and leaves "b", and the
// next call returns nothing and keeps "b". A blank line yields an empty string, so a loop over
// this does not end there.
std::optional<std::string> takeRuleLine(std::string& remaining) {
  const auto end = remaining.find('\n');
  if (end == std::string::npos) return std::nullopt;
  // Copied into its own string before the erase, which would invalidate a view into remaining.
  std::string line(trimmed(std::string_view(remaining).substr(0, end + 1)));
  remaining.erase(0, end + 1);
  return line;
}

std::string readRulesFile(const std::string& config) {
  const std::string full = eng::FileUtils::instance().fullPathForFilename("txt/" + config);
  // A file not found and one that cannot be read both give empty text, so callers cannot tell them
  // apart.
  if (full.empty()) return {};
  return readfile(full).value_or(std::string());
}

std::vector<std::string> checkRulesText(std::string_view text, const std::vector<std::string>& sections,
                                        const excel::RuleFormatTable& formats) {
  std::vector<std::string> problems;
  if (text.empty() || text.back() != '\n') problems.push_back("the file does not end with a line break");
  for (const std::string& name : sections) {
    const auto section = excel::ruleSection(text, name);
    if (!section) {
      problems.push_back("no section " + name);
      continue;
    }
    std::string remaining = *section;
    int lines = 0;
    int titles = 0;
    while (auto line = takeRuleLine(remaining)) {
      const auto styled = formats.styleLine(*line);
      if (!styled.style) {
        problems.push_back(name + ": a line without a style");
        // A line without a style is not counted, so a section made only of such lines is also
        // reported as empty and without a title.
        continue;
      }
      if (!styled.text.empty()) ++lines;
      if (styled.style->contents == "title" && !styled.text.empty()) ++titles;
      // Brackets still present after styling mean markup the format table did not consume.
      if (styled.text.find('<') != std::string::npos || styled.text.find('>') != std::string::npos)
        problems.push_back(name + ": unknown markup in \"" + styled.text + "\"");
    }
    // What takeRuleLine left behind is the tail with no line break; blanks alone are accepted.
    if (!trimmed(remaining).empty()) problems.push_back(name + ": text after the last line break is not shown");
    if (lines == 0) problems.push_back("section " + name + " is empty");
    if (titles == 0) problems.push_back("section " + name + " has no title line");
  }
  return problems;
}

}  // namespace mj
