#pragma once
// Pictures drawn at another size than their own, mirrored, tinted or turned, kept as they are
// drawn. The software renderer stretches a blended picture again on every draw (through a
// temporary surface when filtering), mirrors it through a rotation surface, tints it through a
// generic per-pixel blit and turns it pixel by pixel as two triangles; a kept copy as it is
// drawn is blended straight, several times faster. A copy is made the second frame a picture
// is drawn the same way, so pictures whose scale, turn or opacity animates make none; copies
// not drawn for a second are dropped, and past a pixel budget no more are made (those pictures
// are drawn as before).
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/base/Geometry.h"

namespace eng {

// Where the picture's top-left and top-right corners lie on the drawn box, as box corners
// (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right): {0, 1} is the picture upright,
// {1, 0} mirrored left to right, {2, 3} upside down. The two lie on one row.
struct CopyOrientation {
  std::uint8_t topLeft = 0;
  std::uint8_t topRight = 1;
  bool upright() const { return topLeft == 0 && topRight == 1; }
  bool valid() const { return topLeft < 4 && topRight < 4 && (topLeft ^ topRight) == 1; }
  bool operator==(const CopyOrientation&) const = default;
};

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* sdl) : sdl_(sdl) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy of the `source` rect of picture `pictureId` (unique for the texture's life) at
  // width x height pixels, mirrored as `orientation` says and with its colour and alpha
  // multiplied by `tint`, or null when there is none (yet): draw the source as before then. A
  // kept copy is drawn untinted.
  SDL_Texture* find(std::uint64_t pictureId, SDL_Texture* source, const SDL_Rect& rect, int width, int height,
                    CopyOrientation orientation = {}, Color4B tint = {});
  // The copy of picture `pictureId` drawn as the textured quad `quad` (triangles 0 1 2 and
  // 0 2 3, in pixels of a width x height box), or null when there is none (yet). Drawn at the
  // box's place moved by whole pixels, the copy holds the very pixels the quad covers there.
  SDL_Texture* findQuad(std::uint64_t pictureId, SDL_Texture* source, const std::array<SDL_Vertex, 4>& quad, int width,
                        int height);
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
    CopyOrientation orientation;
    std::uint32_t tint = 0xFFFFFFFFu;  // r, g, b, a from the high byte down
    // A quad's corners (x, y, u, v each, in its box) and colour; all zero for a rect copy.
    std::array<float, 16> quad{};
    std::uint32_t quadColor = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* copy = nullptr;
    std::uint32_t lastFrame = 0;
  };

  // The key's copy, made the second frame it is asked for by `draw` (which draws the source
  // with its blending off onto a fresh width x height target); null before and past the budget.
  template <typename Draw>
  SDL_Texture* lookup(const Key& key, SDL_Texture* source, int width, int height, const Draw& draw);
  // A streaming texture holding the current target's width x height pixels (the copy just
  // drawn), which the renderer can read to blend it itself; null when that fails (the target
  // is kept as the copy then).
  SDL_Texture* readBack(Uint32 format, int width, int height);
  template <typename Draw>
  SDL_Texture* make(SDL_Texture* source, int width, int height, const Draw& draw);

  SDL_Renderer* sdl_ = nullptr;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::size_t pixels_ = 0;
  std::size_t copies_ = 0;
  std::uint32_t frame_ = 0;
};

}  // namespace eng
