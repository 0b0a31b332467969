/*
 * Turns the client's JSON answer into a flat list of nodes, answers lookups on that list, and
 * reads screenshots back by design point. nodesOfAnswer() streams the text through NodesReader,
 * and the DriveTree constructor then indexes the nodes by id. Lookups by name, text, type or kind
 * scan the list in its order, while walks up the ancestors go through the id index. PngImage
 * stands apart: it owns one SDL surface in RGBA byte order and converts coordinates from a
 * bottom-left origin.
 */
#include "support/DriveTree.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/uikit/NodeTree.h"

namespace mj::testing {
namespace fs = std::filesystem;

// Each extent is the nearer far edge minus the farther near edge, and is negative when the
// rectangles lie apart. Spans 0 to 10 and 9.5 to 20 overlap by 0.5, which counts with a slack of 0
// but not with 1. Edges that just touch give 0 and never count without a negative slack.
bool DriveNode::sharesAreaWith(const DriveNode& other, float slack) const {
  const float w = std::min(x + width, other.x + other.width) - std::max(x, other.x);
  const float h = std::min(y + height, other.y + other.height) - std::max(y, other.y);
  return w > slack && h > slack;
}

std::string DriveNode::describe() const {
  return type + " '" + name + "' " + image.value_or("") + text.value_or("") + " (" + std::to_string(int(x)) + ", " +
         std::to_string(int(y)) + ", " + std::to_string(int(width)) + " x " + std::to_string(int(height)) + ")";
}

DriveNode DriveNode::fromValue(const Value& v) {
  DriveNode n;
  n.id = v["id"].asInt();
  n.parent = v["parent"].asInt(0);
  n.type = v["type"].asString();
  n.name = v["name"].asString();
  // Text and image are set only from strings, so a node without a text stays distinct from one
  // whose text is empty.
  if (v["text"].isString()) n.text = v["text"].str();
  if (v["image"].isString()) n.image = v["image"].str();
  n.missing = v["missing"].asBool(false);
  const Value& r = v["rect"];
  n.x = static_cast<float>(r[0].asDouble());
  n.y = static_cast<float>(r[1].asDouble());
  n.width = static_cast<float>(r[2].asDouble());
  n.height = static_cast<float>(r[3].asDouble());
  n.touchable = v["touchable"].asBool(false);
  return n;
}

// The lookups that return a DriveNode hand out copies, which stay valid after the tree is gone.
std::optional<DriveNode> DriveTree::byName(std::string_view name) const {
  for (const auto& n : nodes_)
    if (n.name == name) return n;
  return std::nullopt;
}
std::optional<DriveNode> DriveTree::byText(std::string_view text) const {
  for (const auto& n : nodes_)
    if (n.text && *n.text == text) return n;
  return std::nullopt;
}
std::optional<DriveNode> DriveTree::byType(std::string_view type) const {
  for (const auto& n : nodes_)
    if (n.type == type) return n;
  return std::nullopt;
}
std::vector<DriveNode> DriveTree::allOfType(std::string_view type) const {
  std::vector<DriveNode> out;
  for (const auto& n : nodes_)
    if (n.type == type) out.push_back(n);
  return out;
}
std::vector<DriveNode> DriveTree::allNamed(std::string_view name) const {
  std::vector<DriveNode> out;
  for (const auto& n : nodes_)
    if (n.name == name) out.push_back(n);
  return out;
}
DriveTree::DriveTree(std::vector<DriveNode> nodes) : nodes_(std::move(nodes)) {
  byId_.reserve(nodes_.size());
  // Indices rather than pointers are kept, so a copied tree's index refers to its own nodes.
  for (std::size_t i = 0; i < nodes_.size(); ++i) byId_.emplace_back(nodes_[i].id, i);
  std::sort(byId_.begin(), byId_.end());
}

const DriveNode* DriveTree::nodeWithId(std::int64_t id) const {
  // Index 0 is the smallest second member, so the search lands on the first entry with this id;
  // should an id occur twice, the node earlier in the list wins. The pointer returned points into
  // nodes_ and lives no longer than the tree.
  const auto at = std::lower_bound(byId_.begin(), byId_.end(), std::pair<std::int64_t, std::size_t>{id, 0});
  return at != byId_.end() && at->first == id ? &nodes_[at->second] : nullptr;
}

std::optional<DriveNode> DriveTree::byId(std::int64_t id) const {
  if (const DriveNode* n = nodeWithId(id)) return *n;
  return std::nullopt;
}
std::vector<DriveNode> DriveTree::subtree(std::int64_t id) const {
  // Parents come before their children, so one pass collects the whole subtree.
  std::vector<DriveNode> out;
  // Kept sorted for the binary search below. Ids need not ascend in drawing order, so each new one
  // is inserted at its place instead of appended.
  std::vector<std::int64_t> inside;
  for (const auto& n : nodes_) {
    // For id 7 and nodes 7, 3 (parent 7) and 4 (parent 3), 7 matches itself, 3 is taken because 7
    // is inside, and then 4 because 3 is. An unknown id collects nothing.
    const bool in = n.id == id || std::binary_search(inside.begin(), inside.end(), n.parent);
    if (!in) continue;
    inside.insert(std::upper_bound(inside.begin(), inside.end(), n.id), n.id);
    out.push_back(n);
  }
  return out;
}
const DriveNode* DriveTree::nearestAbove(const DriveNode& node,
                                         const std::function<bool(const DriveNode&)>& wanted) const {
  // The walk starts at the parent, so the node itself is never tested. It ends at parent 0 or at a
  // parent id the tree does not hold.
  for (const DriveNode* up = node.parent == 0 ? nullptr : nodeWithId(node.parent); up;
       up = up->parent == 0 ? nullptr : nodeWithId(up->parent)) {
    if (wanted(*up)) return up;
  }
  return nullptr;
}
std::optional<DriveNode> DriveTree::ancestorOfType(const DriveNode& node, std::string_view type) const {
  if (const DriveNode* up = nearestAbove(node, [&](const DriveNode& n) { return n.type == type; })) return *up;
  return std::nullopt;
}

bool DriveTree::isKind(std::string_view type, std::string_view kind) { return drive::isKindOf(type, kind); }
std::optional<DriveNode> DriveTree::byKind(std::string_view kind) const {
  for (const auto& n : nodes_)
    if (isKind(n.type, kind)) return n;
  return std::nullopt;
}
std::vector<DriveNode> DriveTree::allOfKind(std::string_view kind) const {
  std::vector<DriveNode> out;
  for (const auto& n : nodes_)
    if (isKind(n.type, kind)) out.push_back(n);
  return out;
}
std::optional<DriveNode> DriveTree::ancestorOfKind(const DriveNode& node, std::string_view kind) const {
  if (const DriveNode* up = nearestAbove(node, [&](const DriveNode& n) { return isKind(n.type, kind); })) return *up;
  return std::nullopt;
}

namespace {

// The nodes of a `tree` or `find` answer read straight into DriveNodes as the parser meets
// them, without a document in between: the tree is the largest answer, read after most steps.
// Any other answer (an error) gives no nodes.
class NodesReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<DriveNode> nodes;

  // A null in a rect counts as 0 and still uses up its position, so the numbers after it keep
  // their places. Elsewhere it changes nothing, so a null text stays absent.
  bool null() override { return scalar(0.0); }
  bool boolean(bool v) override {
    if (atMember() && field_ == Field::Missing) node().missing = v;
    if (atMember() && field_ == Field::Touchable) node().touchable = v;
    return true;
  }
  bool number_integer(number_integer_t v) override { return integer(v); }
  // The parser reports integers without a minus sign here and negative ones through
  // number_integer, so both must reach the same code.
  bool number_unsigned(number_unsigned_t v) override { return integer(static_cast<std::int64_t>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return scalar(v); }
  bool string(string_t& v) override {
    if (!atMember()) return true;
    switch (field_) {
      // The parser lets a handler move from the string it passes, which saves a copy for each
      // text.
      case Field::Type: node().type = std::move(v); break;
      case Field::Name: node().name = std::move(v); break;
      case Field::Text: node().text = std::move(v); break;
      case Field::Image: node().image = std::move(v); break;
      default: break;
    }
    return true;
  }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    ++depth_;
    // Depth counts open objects and arrays alike: 1 is the answer, 2 the nodes array, 3 a node, 4
    // its rect. An object opened deeper, such as one inside an unknown member, therefore starts no
    // node.
    if (depth_ == 3 && inNodes_) {
      nodes.emplace_back();
      field_ = Field::Other;
    }
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) {
      // Set anew for each top-level key, so only what lies under "nodes" is collected.
      inNodes_ = k == "nodes";
    } else if (atMember()) {
      // Keys deeper down belong to members the reader does not know, and change nothing.
      field_ = fieldNamed(k);
      rectAt_ = 0;
    }
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    if (depth_ == 1) inNodes_ = false;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // Nodes read before the error are dropped, so a cut-off answer does not pass for a smaller
    // tree.
    nodes.clear();
    return false;
  }

 private:
  enum class Field { Other, Id, Parent, Type, Name, Text, Image, Missing, Rect, Touchable };
  static Field fieldNamed(std::string_view k) {
    static constexpr std::pair<std::string_view, Field> kFields[] = {
        {"id", Field::Id},           {"parent", Field::Parent}, {"type", Field::Type},
        {"name", Field::Name},       {"text", Field::Text},     {"image", Field::Image},
        {"missing", Field::Missing}, {"rect", Field::Rect},     {"touchable", Field::Touchable}};
    for (const auto& [name, field] : kFields) {
      if (name == k) return field;
    }
    return Field::Other;
  }
  // A node's own members are one level inside its object; its rect's numbers one further.
  bool inNode() const { return inNodes_ && !nodes.empty(); }
  // The depth test keeps values inside nested members from overwriting the node's own fields.
  bool atMember() const { return inNode() && depth_ == 3; }
  DriveNode& node() { return nodes.back(); }
  bool integer(std::int64_t v) {
    if (atMember() && field_ == Field::Id) node().id = v;
    if (atMember() && field_ == Field::Parent) node().parent = v;
    return scalar(static_cast<double>(v));
  }
  bool scalar(double v) {
    // Only numbers directly inside the rect array pass. For [10.5, -2.25, 300, 80], rectAt_ runs
    // from 0 to 3 and fills x, y, width and height; any further number is counted but not stored.
    if (!inNode() || depth_ != 4 || field_ != Field::Rect) return true;
    float* const rect[] = {&node().x, &node().y, &node().width, &node().height};
    if (rectAt_ < 4) *rect[rectAt_] = static_cast<float>(v);
    ++rectAt_;
    return true;
  }

  int depth_ = 0;
  bool inNodes_ = false;
  Field field_ = Field::Other;
  std::size_t rectAt_ = 0;
};

}  // namespace

std::vector<DriveNode> DriveTree::nodesOfAnswer(std::string_view answer) {
  NodesReader reader;
  // The parser also rejects text after the closing brace. An error answer that is valid JSON
  // parses well but has no "nodes", so the list comes back empty too.
  if (!nlohmann::json::sax_parse(answer.begin(), answer.end(), &reader)) return {};
  return std::move(reader.nodes);
}

// ---- PngImage

std::optional<PngImage> PngImage::load(const fs::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  // RGBA32 puts the bytes in the order r, g, b, a on any machine, which at() relies on when it
  // reads them one by one.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  return PngImage(rgba);
}

// The source is left with a null surface, so it frees nothing, reports a size of 0 and reads as
// transparent black.
PngImage::PngImage(PngImage&& other) noexcept : surface_(other.surface_) { other.surface_ = nullptr; }

PngImage& PngImage::operator=(PngImage&& other) noexcept {
  if (this != &other) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = other.surface_;
    other.surface_ = nullptr;
  }
  return *this;
}

PngImage::~PngImage() {
  if (surface_) SDL_FreeSurface(surface_);
}

int PngImage::width() const { return surface_ ? surface_->w : 0; }
int PngImage::height() const { return surface_ ? surface_->h : 0; }

SDL_Color PngImage::at(float x, float y) const {
  if (!surface_) return {0, 0, 0, 0};
  // Design points to pixels: the headless frame is the design size, or scaled to it.
  const float scale = static_cast<float>(surface_->w) / 1138.0f;
  // Floor, not a plain cast: x = -0.5 becomes -1 and is rejected below, where a cast would give
  // column 0.
  const int px = static_cast<int>(std::floor(x * scale));
  // Image rows run from the top. In a frame 640 high at scale 1, y = 0 reads row 639, y = 639
  // reads row 0, and y = 640 gives -1, outside the picture.
  const int py = surface_->h - 1 - static_cast<int>(std::floor(y * scale));
  if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) return {0, 0, 0, 0};
  // Rows are stepped by pitch because a surface may pad them beyond width times 4.
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Takes one sample per design point, starting at the corner itself: 10 x 10 points give 100
// samples, whatever the frame's scale. Points outside the picture count as transparent black and
// pull the mean down.
SDL_Color PngImage::mean(float x, float y, float w, float h) const {
  long r = 0, g = 0, b = 0, a = 0, n = 0;
  for (float yy = y; yy < y + h; yy += 1.0f) {
    for (float xx = x; xx < x + w; xx += 1.0f) {
      const SDL_Color c = at(xx, yy);
      r += c.r;
      g += c.g;
      b += c.b;
      a += c.a;
      ++n;
    }
  }
  // An empty rectangle takes no sample; returning here avoids dividing by 0.
  if (n == 0) return {0, 0, 0, 0};
  return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
          static_cast<std::uint8_t>(a / n)};
}

}  // namespace mj::testing
