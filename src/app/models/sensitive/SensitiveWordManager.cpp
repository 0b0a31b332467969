/*
 * Splits the table text into words, files their positions under a three-byte key and walks a text
 * once against that index. List and index are both built on first need, and replacing the list
 * marks the index stale for the next check. The index stores positions, not words, so it is valid
 * only for the list it was built from.
 */
#include "app/models/sensitive/SensitiveWordManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/utils/Log.h"

namespace mj {

MJ_DEFINE_MANAGER(SensitiveWordManager)

std::vector<std::string> SensitiveWordManager::splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // "a,,b" yields "a", "" and "b"; an empty text yields one empty word.
    words.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return words;
}

const std::vector<std::string>& SensitiveWordManager::getWordList() {
  if (!words_) {
    const Value& text = wordText_.isAbsent() ? excel::table(kModule) : wordText_;
    if (text.isString()) {
      words_ = splitWords(text.str());
    } else {
      // Without its table the filter passes every text; say so once.
      print_manager("SensitiveWordManager: no word table, nothing is banned");
      // An empty list, unlike an unset one, stops the lookup and the message from being repeated.
      words_.emplace();
    }
  }
  return *words_;
}

namespace {

constexpr std::size_t kPrefixBytes = 3;

// Needs three readable bytes. The unsigned casts keep bytes above 0x7F from sign-extending into
// the others; "abc" becomes 0x616263.
std::uint32_t prefixOf(const char* p) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[2]));
}

}  // namespace

void SensitiveWordManager::buildIndex() {
  byPrefix_.clear();
  shortWords_.clear();
  const std::vector<std::string>& words = getWordList();
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // An empty word occurs in every text and would ban them all.
    if (w.empty()) continue;
    if (w.size() < kPrefixBytes) {
      shortWords_.push_back(static_cast<std::uint32_t>(i));
    } else {
      byPrefix_[prefixOf(w.data())].push_back(static_cast<std::uint32_t>(i));
    }
  }
  indexed_ = true;
}

bool SensitiveWordManager::checkWord(std::string_view text) {
  const std::vector<std::string>& words = getWordList();
  if (!indexed_) buildIndex();
  for (std::uint32_t i : shortWords_) {
    if (text.find(words[i]) != std::string_view::npos) return true;
  }
  // Comes after the short words, which can still match in a text of one or two bytes.
  if (text.size() < kPrefixBytes || byPrefix_.empty()) return false;
  for (std::size_t at = 0; at + kPrefixBytes <= text.size(); ++at) {
    const auto bucket = byPrefix_.find(prefixOf(text.data() + at));
    if (bucket == byPrefix_.end()) continue;
    const std::string_view rest = text.substr(at);
    for (std::uint32_t i : bucket->second) {
      // A shared key proves only three bytes: in "xabcd" at position 1, "abcd" matches but "abce"
      // from the same bucket does not.
      if (rest.starts_with(words[i])) return true;
    }
  }
  return false;
}

}  // namespace mj
