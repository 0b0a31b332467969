#pragma once
// What a test sees of the client's screen, whichever way the client runs (support/Probe.h): the
// visible nodes as the driver describes them (app/driver/NodeTree.h), with the lookups tests need,
// and the screenshot read back for pixel checks.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

namespace mj::testing {

// One node of the client's `tree` answer.
struct DriveNode {
  std::int64_t id = 0;
  std::int64_t parent = 0;  // 0 for the scene
  std::string type;
  std::string name;
  std::optional<std::string> text;
  std::optional<std::string> image;
  bool missing = false;                       // a missing picture's placeholder is drawn
  float x = 0, y = 0, width = 0, height = 0;  // design points, origin at the bottom left
  bool touchable = false;

  float centreX() const { return x + width / 2; }
  float centreY() const { return y + height / 2; }
  bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
  // Whether the two rectangles share a strip wider and taller than `slack` points (a slack of 1
  // forgives edges that touch after rounding).
  bool sharesAreaWith(const DriveNode& other, float slack = 0) const;
  // The node for a failure message: class, name, picture or text, and rectangle.
  std::string describe() const;
  static DriveNode fromValue(const Value& v);
};

// The visible tree of one moment, with the lookups tests need.
class DriveTree {
 public:
  DriveTree() = default;
  explicit DriveTree(std::vector<DriveNode> nodes);
  // The nodes of a `tree` or `find` answer's JSON text (none for an error or a text that is no
  // answer).
  static std::vector<DriveNode> nodesOfAnswer(std::string_view answer);
  const std::vector<DriveNode>& nodes() const { return nodes_; }
  bool empty() const { return nodes_.empty(); }

  // The first node (in drawing order) with that name, text or class.
  std::optional<DriveNode> byName(std::string_view name) const;
  std::optional<DriveNode> byText(std::string_view text) const;
  std::optional<DriveNode> byType(std::string_view type) const;
  std::vector<DriveNode> allOfType(std::string_view type) const;
  std::vector<DriveNode> allNamed(std::string_view name) const;
  // The node and everything below it.
  std::vector<DriveNode> subtree(std::int64_t id) const;
  // The nearest ancestor of that class, or nothing.
  std::optional<DriveNode> ancestorOfType(const DriveNode& node, std::string_view type) const;
  std::optional<DriveNode> byId(std::int64_t id) const;
  // The node of that id in this tree (no copy), or nullptr.
  const DriveNode* nodeWithId(std::int64_t id) const;
  // A variant's own view class is named after the view it extends with the variant's prefix
  // ("GuiYangZhuoJiCardNode" is a tile view, "GuiYangZhuoJiBottomHandCardsNode" the own hand):
  // these lookups take the class and every variant's own.
  static bool isKind(std::string_view type, std::string_view kind);
  std::optional<DriveNode> byKind(std::string_view kind) const;
  std::vector<DriveNode> allOfKind(std::string_view kind) const;
  std::optional<DriveNode> ancestorOfKind(const DriveNode& node, std::string_view kind) const;

 private:
  // The nearest ancestor `wanted` takes, or nullptr.
  const DriveNode* nearestAbove(const DriveNode& node, const std::function<bool(const DriveNode&)>& wanted) const;

  std::vector<DriveNode> nodes_;
  // (id, index in nodes_), by id: the lookups by id walk up from tiles and texts on every look.
  std::vector<std::pair<std::int64_t, std::size_t>> byId_;
};

// A PNG written by the client, read back for pixel checks.
class PngImage {
 public:
  static std::optional<PngImage> load(const std::filesystem::path& path);
  PngImage(PngImage&& other) noexcept;
  PngImage& operator=(PngImage&& other) noexcept;
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage();

  int width() const;
  int height() const;
  // The pixel at a design point (origin at the bottom left; the frame is 1138 x 640 headless).
  SDL_Color at(float x, float y) const;
  // The mean colour of a design-point rectangle.
  SDL_Color mean(float x, float y, float w, float h) const;

 private:
  explicit PngImage(SDL_Surface* surface) : surface_(surface) {}
  SDL_Surface* surface_ = nullptr;
};

}  // namespace mj::testing
