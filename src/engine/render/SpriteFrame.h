#pragma once
// Sprite frames: named rectangles of a texture, loaded by atlas (a texture and its frame
// description) into the sprite-frame cache.
//
// Atlas description (the project's own JSON, whatever the file's extension):
//   { "format": "mj-atlas", "version": 1, "texture": "majiang.png",
//     "frames": { "majiang_1_01.png": { "rect": [x, y, w, h] }, ... } }
// `rect` is in texture pixels, origin top left. The texture is named relative to the
// description's folder; a caller may name it instead (the app picks .rz or .png itself).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Texture;
class TextureCache;

class SpriteFrame {
 public:
  static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, Rect rectInPixels,
                                             std::string name = {});

  const std::shared_ptr<Texture>& getTexture() const { return texture_; }
  // Pixel rectangle in the texture (origin top left).
  const Rect& getRect() const { return rect_; }
  Size getOriginalSize() const { return rect_.size; }
  const std::string& getName() const { return name_; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  std::string name_;
};

class SpriteFrameCache {
 public:
  explicit SpriteFrameCache(TextureCache& textures) : textures_(textures) {}

  // Loads an atlas: every frame of `description` is added, on the texture `textureFile` (empty:
  // the description's own "texture"). False (logged) when the description or its texture
  // cannot be read; nothing is added then. Loading the same description again does nothing.
  bool addSpriteFramesWithFile(const std::string& description, const std::string& textureFile = {});
  // Parses a description without loading anything: frame name to rectangle; nothing when
  // malformed.
  static std::optional<std::map<std::string, Rect>> parseDescription(const std::string& json,
                                                                     std::string* textureName = nullptr);
  // Removes the frames a description added (and, with `textureFile`, unloads that texture). A
  // frame name that another loaded description also holds stays drawable: it falls back to the
  // most recently loaded of those descriptions.
  void removeSpriteFramesFromFile(const std::string& description, const std::string& textureFile = {});
  bool isAtlasLoaded(const std::string& description) const;

  void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
  std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeAll();
  std::size_t frameCount() const { return frames_.size(); }

  // The size a frame is known to have even while its atlas is not loaded (from any atlas
  // loaded before, or registered), so a placeholder can take the right size.
  std::optional<Size> knownSize(const std::string& name) const;
  void registerKnownSize(const std::string& name, Size size) { knownSizes_[name] = size; }

 private:
  TextureCache& textures_;
  std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>> frames_;
  // A loaded description: the frames it made (two sheets may carry the same name) and when it
  // was loaded, so the newest still loaded wins a shared name.
  struct Atlas {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    std::uint64_t order = 0;
  };
  // description path -> what it added
  std::map<std::string, Atlas, std::less<>> atlases_;
  std::uint64_t loads_ = 0;
  std::map<std::string, Size, std::less<>> knownSizes_;
};

}  // namespace eng
