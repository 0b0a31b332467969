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
      words_.emplace();
    }
  }
  return *words_;
}

bool SensitiveWordManager::checkWord(std::string_view text) {
  for (const std::string& word : getWordList()) {
    if (!word.empty() && text.find(word) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace mj
