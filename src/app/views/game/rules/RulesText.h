#pragma once
// The written rules of the variants: the rules text files ("txt/" followed by a variant tab's
// `config`), their sections and lines, and the check of a file against the viewer's format.
//
// A file is UTF-8 text. The section of a content tab is the text between "<name>" and "</name>"
// (excel::ruleSection). A section is read line by line: a line ends with "\n" and is trimmed at
// both ends; text after the last line break is not shown. A line takes the style of the first
// format row whose tag ("<title>") it holds, with every occurrence of the tag removed, else the
// "text" style (excel::RuleFormatTable::styleLine).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/RuleViewerTables.h"

namespace mj {

// The next line of `remaining` (trimmed), which loses that line and its break; nothing when no
// line break is left (what follows the last break is not a line).
std::optional<std::string> takeRuleLine(std::string& remaining);

// The whole file "txt/<config>" through the engine's file utilities; an empty text when missing.
std::string readRulesFile(const std::string& config);

// What is wrong with a rules file for the viewer: one text per problem (a missing or empty
// section, a section without a title line, markup in a line that no format row knows, text after
// a section's last line break, a file that does not end with a line break). Empty: the file is
// fit to be shown.
std::vector<std::string> checkRulesText(std::string_view text, const std::vector<std::string>& sections,
                                        const excel::RuleFormatTable& formats);

}  // namespace mj
