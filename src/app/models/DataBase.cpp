/*
 * Folds table keys into property names, builds accessor names, and holds the nickname switch and
 * refusal log used by the record templates. foldPropertyName and foldsTo walk a key by the same
 * steps. A change to the folding rule must therefore go into both, or setProperty would match
 * other keys than the folded text suggests.
 */
#include "app/models/DataBase.h"

#include <cstdio>

#include "app/utils/Seam.h"

namespace mj::data {
namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Bound by the stores' accessors step (the debug setting "testShowUid").
Seam<bool()> showUidSource{"DataBase.showUidInsteadOfNickname", SeamOwner::kStores};

}  // namespace

std::string foldPropertyName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  bool first = true;
  std::size_t i = 0;
  while (i < name.size()) {
    // With no further "_", find gives npos and min cuts it to the key's end, so the last piece is
    // taken too.
    const std::size_t end = std::min(name.find('_', i), name.size());
    if (end > i) {
      std::string_view piece = name.substr(i, end - i);
      out.push_back(first ? piece[0] : upperAscii(piece[0]));
      out.append(piece.substr(1));
      first = false;
    }
    i = end + 1;
  }
  return out;
}

bool foldsTo(std::string_view key, std::string_view folded) {
  std::size_t at = 0;  // position in `folded`
  bool first = true;
  std::size_t i = 0;
  while (i < key.size()) {
    const std::size_t end = std::min(key.find('_', i), key.size());
    if (end > i) {
      const std::size_t len = end - i;
      // Keeps folded[at] and substr(at + 1) below in range, as len is at least 1.
      if (at + len > folded.size()) return false;
      const char lead = first ? key[i] : upperAscii(key[i]);
      if (folded[at] != lead || key.substr(i + 1, len - 1) != folded.substr(at + 1, len - 1)) return false;
      at += len;
      first = false;
    }
    i = end + 1;
  }
  // Rejects a mere prefix: "goods" against "goodsName" stops at 5 of 9, while "goods_name" reaches
  // 9.
  return at == folded.size();
}

std::string getPropertyName(std::string_view name) { return std::string(name) + "_"; }

std::string getGetterName(std::string_view name) {
  std::string out = "get" + std::string(name);
  if (out.size() > 3) out[3] = upperAscii(out[3]);
  return out;
}

std::string getSetterName(std::string_view name) {
  std::string out = "set" + std::string(name);
  if (out.size() > 3) out[3] = upperAscii(out[3]);
  return out;
}

void setShowUidInsteadOfNickname(std::function<bool()> source) { showUidSource = std::move(source); }

bool showUidInsteadOfNickname() { return showUidSource && showUidSource(); }

namespace detail {

void logRefused(std::string_view className, std::string_view what, std::string_view why) {
  // The views need not end in a null character, hence the explicit lengths.
  std::fprintf(stderr, "[manager] %.*s:%.*s - refused %.*s\n", static_cast<int>(className.size()), className.data(),
               static_cast<int>(what.size()), what.data(), static_cast<int>(why.size()), why.data());
}

}  // namespace detail
}  // namespace mj::data
