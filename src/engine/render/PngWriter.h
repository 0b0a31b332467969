#pragma once
// Writing RGBA pixels as a PNG file, quickly: screenshots and saved render textures are written
// far more often than they are kept, so each row goes through the cheap "sub" filter and the
// fastest deflate level. Any PNG reader gives back exactly the pixels written; only the file is
// larger than a slow encoder's (about a quarter, for the screens of this client).

#include <cstdint>
#include <string>

namespace eng {

// Writes `height` rows of `width` RGBA8 pixels, rows `pitch` bytes apart, to `path`. On failure
// the reason goes to `error` (when given), and no partial file is left behind.
bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int pitch,
              std::string* error = nullptr);

}  // namespace eng
