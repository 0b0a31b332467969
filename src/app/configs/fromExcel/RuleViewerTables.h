#pragma once
// The rules viewer: one tab per variant (`GameRuleTabConfig`, with the rules text file of each),
// the content tabs across the top (`GameRuleContentTabConfig`) and the two line styles of the
// rules files (`GameRuleFormatConfig`).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct RuleTab {
  std::int64_t tid = 0;  // the variant's game type
  std::string name;
  std::int64_t seq = 0;
  std::string config;  // rules text file, read from "txt/" + config
  std::string filePath() const { return "txt/" + config; }
};

struct ContentTab {
  std::int64_t tid = 0;
  std::int64_t seq = 0;
  std::string name;  // also the name of the tab's section in a rules file
};

class RuleTabTables {
 public:
  static constexpr std::string_view kTabModule = "GameRuleTabConfig";
  static constexpr std::string_view kContentModule = "GameRuleContentTabConfig";
  // The content tab that shows the picture pages of the variant instead of text.
  static constexpr std::int64_t kPictureTabId = 3;

  // Sorts both shared tables by `seq` in place, then reads them.
  static RuleTabTables load();
  RuleTabTables(const Value& tabs, const Value& contentTabs);

  const std::vector<RuleTab>& tabs() const { return tabs_; }
  const RuleTab* find(std::int64_t tid) const;
  // The content tabs of a variant; the picture tab only when the variant has picture pages.
  std::vector<const ContentTab*> contentTabs(bool hasPicturePages) const;
  // The tab the dialog opens on: the caller's, else the last shown, else tab 1.
  std::int64_t openingTab(std::optional<std::int64_t> requested, std::optional<std::int64_t> lastShown) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<RuleTab> tabs_;
  std::vector<ContentTab> content_;
  Problems problems_;
};

// The text of section `name` of a rules file: between "<name>" and "</name>"; nothing when the
// file lacks the section.
std::optional<std::string> ruleSection(std::string_view fileText, std::string_view name);

struct RuleLineStyle {
  std::string contents;  // the style's tag, written "<contents>" in a line
  std::string color = "713815";
  std::int64_t size = 20;
  bool bold = false;
};

class RuleFormatTable {
 public:
  static constexpr std::string_view kModule = "GameRuleFormatConfig";
  static RuleFormatTable load();
  explicit RuleFormatTable(const Value& rows);

  struct StyledLine {
    const RuleLineStyle* style = nullptr;  // nothing when the table has no "text" row either
    std::string text;                      // the line, trimmed, without its tag
  };
  // A line takes the style of the first row whose tag it holds, else the "text" style.
  StyledLine styleLine(std::string_view line) const;
  const std::vector<RuleLineStyle>& styles() const { return styles_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<RuleLineStyle> styles_;
  Problems problems_;
};

}  // namespace mj::excel
