#pragma once
// Pictures drawn at another size than their own, kept stretched to that size. The software
// renderer stretches a blended picture again on every draw (through a temporary surface when
// filtering); a kept copy at the drawn size is blended straight, several times faster. A copy
// is made the second frame a picture is drawn at a size, so pictures whose scale animates make
// none; copies not drawn for a second are dropped, and past a pixel budget no more are made
// (those pictures are stretched as before).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace eng {

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* sdl) : sdl_(sdl) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy of the `source` rect of picture `pictureId` (unique for the texture's life) at
  // width x height pixels, or null when there is none (yet): draw the source stretched then.
  SDL_Texture* find(std::uint64_t pictureId, SDL_Texture* source, const SDL_Rect& rect, int width, int height);
  // Called once a frame: ages the copies and drops the idle ones.
  void endFrame();
  std::size_t copies() const { return copies_; }
  std::size_t pixels() const { return pixels_; }

  static constexpr std::size_t kPixelBudget = 4u << 20;  // 16 MB of RGBA
  static constexpr std::uint32_t kIdleFrames = 60;

 private:
  struct Key {
    std::uint64_t picture = 0;
    std::int32_t x = 0, y = 0, w = 0, h = 0, width = 0, height = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* copy = nullptr;
    std::uint32_t lastFrame = 0;
  };

  SDL_Texture* make(SDL_Texture* source, const SDL_Rect& rect, int width, int height);

  SDL_Renderer* sdl_ = nullptr;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::size_t pixels_ = 0;
  std::size_t copies_ = 0;
  std::uint32_t frame_ = 0;
};

}  // namespace eng
