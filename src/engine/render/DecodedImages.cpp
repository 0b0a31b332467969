#include "engine/render/DecodedImages.h"

#include <SDL_image.h>

#include <fstream>

namespace eng {

namespace {

// The whole file in one read (every load reads it, kept image or not), or false when it cannot
// be opened or read.
bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(out.data(), size)) || size == 0;
}

}  // namespace

std::shared_ptr<const DecodedImage> decodeImage(const std::string& bytes, const std::string& fileName) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  // The extension as IMG_Load takes it from a file name: it matters only to formats without a
  // signature of their own.
  const auto dot = fileName.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
  SDL_Surface* rgba = asRgbaSurface(IMG_LoadTyped_RW(source, 1, dot == std::string::npos ? nullptr : extension.c_str()));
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
  if (!readWhole(fullPath, bytes)) {
    SDL_SetError("Couldn't open %s", fullPath.c_str());
    return nullptr;
  }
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
