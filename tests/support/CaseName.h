// Test names for parameterised cases. gtest accepts only letters, digits and underscores in a case
// name, and a case left unnamed is listed as a bare index, which says nothing in a failure report.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace mj::testing {

// The description with every run of other characters turned into one underscore.
inline std::string caseNameOf(std::string_view description) {
  std::string name;
  bool gap = false;
  for (const char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? std::string("Unnamed") : name;
}

}  // namespace mj::testing
