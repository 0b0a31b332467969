#pragma once
// Decoded image files, kept for the process: a texture dropped when its screen closes is often
// made again from the same file when a later screen opens (the home screen's sheets after every
// dialog tour, the table's after every hand), and decoding a large sheet costs far more than
// reading its file. A kept image is handed out only while the file holds the very bytes it was
// decoded from, so a file replaced on disk (a hot update, a new head picture) is decoded anew.
// The least recently used images go once the kept pixels pass a budget.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// An image's pixels as an RGBA32 surface (SDL_PIXELFORMAT_RGBA32), only ever read.
class DecodedImage {
 public:
  explicit DecodedImage(SDL_Surface* rgba) : surface_(rgba, SDL_FreeSurface) {}
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The surface to read (upload, copy) from; whoever reads it leaves its pixels as they are.
  SDL_Surface* surface() const { return surface_.get(); }
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface_->pitch);
  }
  std::size_t bytes() const {
    return static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h);
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

// `loaded` as an RGBA32 surface: itself when it is one already, else a converted copy (and
// `loaded` is freed). Null for null or when the conversion fails.
SDL_Surface* asRgbaSurface(SDL_Surface* loaded);

// The pixels decoded from `bytes`, a whole image file whose name is `fileName` (its extension
// names formats without a signature); null, with SDL's error set, when they are not an image.
std::shared_ptr<const DecodedImage> decodeImage(const std::string& bytes, const std::string& fileName);

// The whole file at `path` in one read into `out`; false when it cannot be opened or read.
bool readImageFile(const std::string& path, std::string& out);

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size the header of a whole PNG or JPEG file declares (the size its decoding has), without
// decoding it; nothing for any other bytes, or for a file that does not end as a whole one of
// those does (a truncated file is only found out by decoding it).
std::optional<ImageSize> declaredImageSize(std::string_view bytes);

class DecodedImageCache {
 public:
  static DecodedImageCache& instance();

  // The pixels of the image file at `fullPath`, decoded when the file's bytes are not those of a
  // kept image; null, with SDL's error set, when it cannot be read or is no image.
  std::shared_ptr<const DecodedImage> load(const std::string& fullPath);
  // The same for the bytes read from that file already (readImageFile).
  std::shared_ptr<const DecodedImage> loadBytes(const std::string& fullPath, std::string bytes);

  // What decoding the kept images may hold at most (the files' bytes they were read from count too).
  void setByteBudget(std::size_t bytes);
  std::size_t byteBudget() const;
  std::size_t bytesHeld() const;
  std::size_t imagesHeld() const;
  // Images decoded (not handed out from what was kept) since the process started.
  std::uint64_t decodes() const;
  void clear();

  static constexpr std::size_t kDefaultByteBudget = std::size_t{64} << 20;

 private:
  struct Entry {
    std::string fileBytes;
    std::shared_ptr<const DecodedImage> image;
    std::list<std::string>::iterator use{};
    std::size_t bytes() const { return fileBytes.size() + image->bytes(); }
  };
  void trimTo(std::size_t budget);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  // Paths from the most recently used to the least.
  std::list<std::string> uses_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = kDefaultByteBudget;
  std::uint64_t decodes_ = 0;
};

}  // namespace eng
