#pragma once
// The launch stage's print: its lines go to the app's log (tagged "[launch]"), so one file tells
// the whole start of a run. Release builds format nothing.

#include <string>
#include <string_view>

#include "app/utils/Log.h"

namespace mj {

inline void print_launch(std::string_view message) { print_app("[launch] " + std::string(message)); }

template <class... A>
void print_launch(std::string_view format, const A&... values) {
  print_app("[launch] " + std::string(format), values...);
}

}  // namespace mj
