// Precompiled for the libraries: the standard containers and algorithms, and the media library's
// headers, which the engine's render and text headers bring into nearly every source.
// The string, stream, smart pointer and clock headers stay out: they include the standard
// library's character traits, which silence gcc's out-of-bounds warnings on their inlined string
// copies with `#pragma GCC diagnostic`, and gcc 12 does not carry such pragmas into a
// precompiled header (the copies would then stop a -Werror build wherever a unit inlines a
// concatenation). Read as text in each unit, they keep their pragmas, and the project's own code
// keeps every warning.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
