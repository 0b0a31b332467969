#pragma once
// SensitiveWordManager: the banned words that nicknames and feedback must not contain. The word
// table is one text of words separated by ASCII commas; the list is made by splitting it at
// every comma (empty entries stay and are skipped when matching), on first use, and kept for the
// run. A text is banned when some non-empty word occurs in it as an exact byte substring; no
// character has a special meaning. An empty list bans nothing.
//
// The check runs on every nickname, feedback text and chat line, and a resource update may bring
// a list of tens of thousands of words; so the words are indexed by their first three bytes (a
// Chinese character), and a text is checked by looking up each of its positions, not by trying
// every word on it. Words shorter than three bytes are tried one by one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "platform/value/Value.h"

namespace mj {

class SensitiveWordManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSensitiveWordManager;
  static constexpr std::string_view kModule = "SensitiveWordConfig";

  SensitiveWordManager() = default;
  // With the text of a word table instead of the shipped one.
  explicit SensitiveWordManager(Value wordText) : wordText_(std::move(wordText)) {}

  const std::vector<std::string>& getWordList();
  void setWordList(std::vector<std::string> words) {
    words_ = std::move(words);
    indexed_ = false;
  }
  bool checkWord(std::string_view text);

  // The words of a table text split at every comma, empty entries kept.
  static std::vector<std::string> splitWords(std::string_view text);

 private:
  void buildIndex();

  Value wordText_;
  std::optional<std::vector<std::string>> words_;
  bool indexed_ = false;
  // Word indices by the word's first three bytes, and the words of one or two bytes.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> byPrefix_;
  std::vector<std::uint32_t> shortWords_;
};

}  // namespace mj
