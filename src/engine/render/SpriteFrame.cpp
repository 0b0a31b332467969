/*
 * Loads atlas descriptions into named sprite frames and settles which sheet owns a name that
 * several carry. addSpriteFramesWithFile parses and checks the whole description and its texture
 * before it changes any map, then records the frames twice: by name in frames_ for lookup, and by
 * sheet in atlases_. That second record lets removeSpriteFramesFromFile tell a sheet's own frames
 * from later replacements and bring back ones they had hidden. Sizes go into knownSizes_, which no
 * removal here touches.
 */
#include "engine/render/SpriteFrame.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture.h"

namespace eng {

// Checks nothing: the rectangle's fit inside the texture is tested by addSpriteFramesWithFile, not
// here.
std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture, Rect rectInPixels,
                                                 std::string name) {
  auto frame = std::make_shared<SpriteFrame>();
  frame->texture_ = std::move(texture);
  frame->rect_ = rectInPixels;
  frame->name_ = std::move(name);
  return frame;
}

// All or nothing: one bad frame rejects the whole description. An empty "frames" object is still
// valid and gives an empty map. textureName is written only on success, and is set empty when the
// description names no texture.
std::optional<std::map<std::string, Rect>> SpriteFrameCache::parseDescription(const std::string& text,
                                                                              std::string* textureName) {
  // The false turns exceptions off, so broken JSON comes back as a discarded value to test for.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto frames = doc.find("frames");
  if (frames == doc.end() || !frames->is_object()) return std::nullopt;
  std::map<std::string, Rect> out;
  for (const auto& [name, value] : frames->items()) {
    if (!value.is_object()) return std::nullopt;
    const auto rect = value.find("rect");
    if (rect == value.end() || !rect->is_array() || rect->size() != 4) return std::nullopt;
    float r[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!(*rect)[i].is_number()) return std::nullopt;
      r[i] = (*rect)[i].get<float>();
    }
    // A position of zero is fine but a size of zero is not: [0, 0, 1, 1] passes and [10, 20, 0, 5]
    // is refused.
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) return std::nullopt;
    out.emplace(name, Rect{r[0], r[1], r[2], r[3]});
  }
  if (textureName) {
    const auto texture = doc.find("texture");
    *textureName = texture != doc.end() && texture->is_string() ? texture->get<std::string>() : std::string();
  }
  return out;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& description, const std::string& textureFile) {
  // Tested by description alone, so a second call with another textureFile still keeps the first
  // texture.
  if (atlases_.contains(description)) return true;
  const std::optional<std::string> text = FileUtils::instance().getDataFromFile(description);
  if (!text) {
    logErrorOnce("atlas:" + description, "atlas description not found: " + description);
    return false;
  }
  std::string ownTexture;
  auto rects = parseDescription(*text, &ownTexture);
  if (!rects) {
    logErrorOnce("atlas:" + description, "atlas description malformed: " + description);
    return false;
  }
  std::string texturePath = textureFile;
  if (texturePath.empty()) {
    const auto slash = description.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : description.substr(0, slash + 1);
    // For "res/a.json" a "texture" of "b.png" gives "res/b.png", and none gives "res/a.png". A
    // path passed by the caller is used as it stands, without the folder.
    texturePath = ownTexture.empty() ? description.substr(0, description.rfind('.')) + ".png" : folder + ownTexture;
  }
  std::shared_ptr<Texture> texture = textures_.addImage(texturePath);
  if (!texture) {
    logErrorOnce("atlas:" + description, "atlas texture not loaded: " + texturePath);
    return false;
  }
  // A pass of its own before anything is stored, so a bad last frame cannot leave half a sheet
  // behind. An edge exactly on the texture's border is accepted.
  for (const auto& [name, rect] : *rects) {
    if (rect.getMaxX() > static_cast<float>(texture->getPixelsWide()) ||
        rect.getMaxY() > static_cast<float>(texture->getPixelsHigh())) {
      logErrorOnce("atlas:" + description, "atlas frame outside its texture: " + name + " in " + description);
      return false;
    }
  }
  Atlas atlas;
  // Counts up and is never reused, so a sheet removed and loaded again ranks as the newest.
  atlas.order = ++loads_;
  for (const auto& [name, rect] : *rects) {
    auto frame = SpriteFrame::create(texture, rect, name);
    // Replaces any frame of that name in the lookup. If it came from another sheet, that sheet's
    // Atlas still holds it, ready to return later.
    frames_[name] = frame;
    knownSizes_[name] = rect.size;
    atlas.frames.push_back(std::move(frame));
  }
  atlases_.emplace(description, std::move(atlas));
  return true;
}

// Say sheets A, B and C, loaded in that order, all hold "x". C's frame is shown; removing C erases
// it and brings back B's, whose order 2 beats A's 1. Removing A instead changes nothing for "x",
// because the frame shown is not A's.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& description, const std::string& textureFile) {
  if (auto it = atlases_.find(description); it != atlases_.end()) {
    const Atlas gone = std::move(it->second);
    // The sheet leaves atlases_ before the fallback search, or it would be found as the newest
    // holder of its own names.
    atlases_.erase(it);
    std::set<std::string, std::less<>> erased;
    for (const auto& frame : gone.frames) {
      // Frames are compared by pointer, since an equal name does not prove that this sheet made
      // the frame.
      auto shown = frames_.find(frame->getName());
      // A frame put there since (by another sheet or by hand) is not this sheet's to take away.
      if (shown == frames_.end() || shown->second != frame) continue;
      frames_.erase(shown);
      erased.insert(frame->getName());
    }
    // One pass over the sheets still loaded gives each erased name back its newest holder.
    std::map<std::string, std::pair<std::uint64_t, std::shared_ptr<SpriteFrame>>, std::less<>> fallbacks;
    if (!erased.empty()) {
      for (const auto& [other, atlas] : atlases_) {
        for (const auto& f : atlas.frames) {
          if (!erased.contains(f->getName())) continue;
          auto& best = fallbacks[f->getName()];
          // A new map element starts with a null frame, so the first holder found is taken
          // whatever its order.
          if (!best.second || atlas.order > best.first) best = {atlas.order, f};
        }
      }
    }
    for (auto& [name, best] : fallbacks) frames_[name] = std::move(best.second);
  }
  // Runs even when the description was not loaded, and also drops a frame registered under the
  // texture's own file name.
  if (!textureFile.empty()) {
    frames_.erase(textureFile);
    textures_.removeTextureForKey(textureFile);
  }
}

bool SpriteFrameCache::isAtlasLoaded(const std::string& description) const { return atlases_.contains(description); }

// The frame is stored under the given name, which may differ from its own getName(). Its size has
// to be read before the move on the last line empties the pointer.
void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
  if (!frame) return;
  knownSizes_[name] = frame->getOriginalSize();
  frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

// Only the lookup entry goes. The sheet stays loaded and no other sheet's frame takes the name
// over.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

// Textures stay in the texture cache, and loads_ and the known sizes are kept, so knownSize still
// answers afterwards.
void SpriteFrameCache::removeAll() {
  frames_.clear();
  atlases_.clear();
}

std::optional<Size> SpriteFrameCache::knownSize(const std::string& name) const {
  auto it = knownSizes_.find(name);
  if (it == knownSizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace eng
