#include "engine/render/DecodedImages.h"

#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <utility>

namespace eng {

namespace {

std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3);
}

std::uint32_t bigEndian16(std::string_view bytes, std::size_t at) {
  return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

// Sizes past this are refused by the decoders (and the surfaces) anyway.
constexpr std::uint32_t kLargestSide = 1u << 16;

std::optional<ImageSize> sizeIfSound(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// A PNG: the signature, the header chunk first (its width and height), and the end chunk last.
std::optional<ImageSize> pngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // The end chunk: no data, its type and its (fixed) check value.
  static constexpr std::string_view kEnd{"\0\0\0\0IEND\xae\x42\x60\x82", 12};
  if (bytes.size() < 8 + 25 + kEnd.size() || !bytes.starts_with(kSignature) || !bytes.ends_with(kEnd)) {
    return std::nullopt;
  }
  if (bigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return sizeIfSound(bigEndian32(bytes, 16), bigEndian32(bytes, 20));
}

// A JPEG: the start marker, segments up to the first frame header (its height and width), and
// the end marker last.
std::optional<ImageSize> jpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || bigEndian16(bytes, 0) != 0xffd8 || bigEndian16(bytes, bytes.size() - 2) != 0xffd9) {
    return std::nullopt;
  }
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (byteAt(bytes, at) != 0xff) return std::nullopt;
    const std::uint32_t marker = byteAt(bytes, at + 1);
    if (marker == 0xff) {  // fill byte before a marker
      ++at;
      continue;
    }
    // The markers without a length: start of image, the temporary marker and the restarts.
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    const std::uint32_t length = bigEndian16(bytes, at + 2);
    if (length < 2) return std::nullopt;
    // Frame headers are C0-CF but for the Huffman tables (C4), the reserved C8 and the
    // arithmetic conditioning (CC): precision, height, width.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      if (length < 8 || at + 9 > bytes.size()) return std::nullopt;
      return sizeIfSound(bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5));
    }
    // The scan or the end before any frame header: no size to be had.
    if (marker == 0xda || marker == 0xd9) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> declaredImageSize(std::string_view bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

// Every load reads the whole file, kept image or not.
bool readImageFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(out.data(), size)) || size == 0;
}

std::shared_ptr<const DecodedImage> decodeImage(const std::string& bytes, const std::string& fileName) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  // The extension as IMG_Load takes it from a file name: it matters only to formats without a
  // signature of their own.
  const auto dot = fileName.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
  SDL_Surface* rgba =
      asRgbaSurface(IMG_LoadTyped_RW(source, 1, dot == std::string::npos ? nullptr : extension.c_str()));
  if (!rgba) return nullptr;
  return std::make_shared<const DecodedImage>(rgba);
}

SDL_Surface* asRgbaSurface(SDL_Surface* loaded) {
  if (!loaded) return nullptr;
  // A picture decoded as RGBA already is taken as it is; anything else (RGB, a palette, a colour
  // key) is converted as SDL converts it.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded)) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

DecodedImageCache& DecodedImageCache::instance() {
  static DecodedImageCache cache;
  return cache;
}

std::shared_ptr<const DecodedImage> DecodedImageCache::load(const std::string& fullPath) {
  std::string bytes;
  if (!readImageFile(fullPath, bytes)) {
    SDL_SetError("Couldn't open %s", fullPath.c_str());
    return nullptr;
  }
  return loadBytes(fullPath, std::move(bytes));
}

std::shared_ptr<const DecodedImage> DecodedImageCache::loadBytes(const std::string& fullPath, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(fullPath); it != entries_.end()) {
      if (it->second.fileBytes == bytes) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.image;
      }
      // The file changed since: its old pixels are of no use any more.
      bytes_ -= it->second.bytes();
      uses_.erase(it->second.use);
      entries_.erase(it);
    }
  }
  std::shared_ptr<const DecodedImage> image = decodeImage(bytes, fullPath);
  std::lock_guard lock(mutex_);
  ++decodes_;
  if (!image) return nullptr;
  Entry entry{std::move(bytes), image, {}};
  if (entry.bytes() > budget_) return image;
  if (auto it = entries_.find(fullPath); it != entries_.end()) {
    // Another thread decoded it meanwhile: keep the newer.
    bytes_ -= it->second.bytes();
    uses_.erase(it->second.use);
    entries_.erase(it);
  }
  trimTo(budget_ - entry.bytes());
  uses_.push_front(fullPath);
  entry.use = uses_.begin();
  bytes_ += entry.bytes();
  entries_.emplace(fullPath, std::move(entry));
  return image;
}

void DecodedImageCache::trimTo(std::size_t budget) {
  while (bytes_ > budget && !uses_.empty()) {
    const auto it = entries_.find(uses_.back());
    uses_.pop_back();
    if (it == entries_.end()) continue;
    bytes_ -= it->second.bytes();
    entries_.erase(it);
  }
}

void DecodedImageCache::setByteBudget(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  budget_ = bytes;
  trimTo(budget_);
}

std::size_t DecodedImageCache::byteBudget() const {
  std::lock_guard lock(mutex_);
  return budget_;
}

std::size_t DecodedImageCache::bytesHeld() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

std::size_t DecodedImageCache::imagesHeld() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::uint64_t DecodedImageCache::decodes() const {
  std::lock_guard lock(mutex_);
  return decodes_;
}

void DecodedImageCache::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  uses_.clear();
  bytes_ = 0;
}

}  // namespace eng
