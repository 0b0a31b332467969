/*
 * Finds nodes in a snapshot of the client's screen and turns them into taps, waits, pictures and
 * failure messages. The Probe methods build on the backend's tree, tapAt, wait and screenshot,
 * while the free functions read a DriveTree handed to them and leave the client alone. A tap by
 * words or picture takes one tree, searches it from the last node back, climbs to a touchable
 * ancestor and taps that node's centre as the snapshot had it, so a screen that moves needs a
 * fresh look. The waits check a condition, advance the clock by a step and check once more at the
 * end.
 */
#include "support/Probe.h"

#include <cstdlib>
#include <system_error>

namespace mj::testing {

std::optional<DriveNode> Probe::findHolding(std::string_view part) {
  const DriveTree whole = tree();  // held: a loop over a temporary's nodes reads freed memory
  for (const auto& n : whole.nodes()) {
    if (n.text && n.text->find(part) != std::string::npos) return n;
  }
  return std::nullopt;
}

std::optional<DriveNode> Probe::findByImage(std::string_view image) {
  const DriveTree whole = tree();
  for (const auto& n : whole.nodes()) {
    if (n.image && *n.image == image) return n;
  }
  return std::nullopt;
}

namespace {
// The touchable node at or around the newest node `wanted` takes.
template <class Wanted>
std::optional<DriveNode> newestTouchable(const DriveTree& tree, Wanted wanted) {
  // Nodes come in drawing order, so walking backwards meets the topmost match first. A match with
  // nothing touchable around it, such as a heading with the button's words, is passed over and the
  // search goes on to older nodes.
  for (auto it = tree.nodes().rbegin(); it != tree.nodes().rend(); ++it) {
    if (!wanted(*it)) continue;
    if (auto button = touchableAround(tree, *it)) return button;
  }
  return std::nullopt;
}
}  // namespace

bool Probe::tapText(std::string_view text) {
  const auto button = touchableWithText(tree(), text);
  return button && tap(*button);
}

bool Probe::tapNamed(std::string_view name) {
  const auto node = findByName(name);
  return node && tap(*node);
}

bool Probe::tapImage(std::string_view image) {
  const auto button = touchableWithImage(tree(), image);
  return button && tap(*button);
}

// The condition stores each look's result in `found`, and until returns true only straight after a
// look that found something, so `*found` is set by the time it is tapped.
bool Probe::tapOnceShown(const std::function<std::optional<DriveNode>()>& look, double seconds) {
  std::optional<DriveNode> found;
  return until([&] { return (found = look()).has_value(); }, seconds) && tap(*found);
}

bool Probe::tapTextOnceShown(std::string_view text, double seconds) {
  // A tap that finds no button yet leaves the screen as it was, so it is tried on every step.
  return until([&] { return tapText(text); }, seconds);
}

bool Probe::tapNamedInside(std::string_view type, std::string_view name) {
  return tapWithin(type, [&](const DriveNode& n) { return n.name == name; });
}

bool Probe::tapWithin(std::string_view type, const std::function<bool(const DriveNode&)>& wanted) {
  const DriveTree whole = tree();
  const auto all = whole.allOfType(type);
  if (all.empty()) return false;
  // The last node of the class is the newest panel, and matches are sought only below it. The
  // climb to a touchable node uses the whole tree, though, so it may end at an ancestor outside
  // the panel.
  const auto inside = whole.subtree(all.back().id);
  for (auto it = inside.rbegin(); it != inside.rend(); ++it) {
    if (!wanted(*it)) continue;
    if (auto button = touchableAround(whole, *it)) return tap(*button);
  }
  return false;
}

bool Probe::tapCloseOf(std::string_view type) {
  return tapWithin(type, [](const DriveNode& n) { return n.image && n.image->find("btn_close") != std::string::npos; });
}

// With `seconds` 1 and `step` 0.25 there are four waits and five checks, the last one after the
// full second. Zero seconds still gives one check, and 0.3 seconds runs two whole steps, 0.5 in
// all. `step` must be above zero, or `waited` never reaches the limit.
bool Probe::until(const std::function<bool()>& done, double seconds, double step) {
  for (double waited = 0; waited < seconds; waited += step) {
    if (done()) return true;
    // A failed wait ends the loop early, but what is already on the screen still counts.
    if (!wait(step)) return done();
  }
  return done();
}

std::optional<DriveNode> Probe::untilNamed(std::string_view name, double seconds) {
  std::optional<DriveNode> found;
  // `found` keeps the result of the last look, so it is empty after a timeout.
  until([&] { return (found = findByName(name)).has_value(); }, seconds);
  return found;
}

std::optional<DriveNode> Probe::untilTextShown(std::string_view text, double seconds) {
  std::optional<DriveNode> found;
  until([&] { return (found = findByText(text)).has_value(); }, seconds);
  return found;
}

std::optional<DriveNode> Probe::untilTypeShown(std::string_view type, double seconds) {
  std::optional<DriveNode> found;
  until([&] { return (found = findByType(type)).has_value(); }, seconds);
  return found;
}

std::optional<PngImage> Probe::shot(const std::string& name) {
  const auto path = folder() / name;
  if (!screenshot(path)) return std::nullopt;
  // The extra copy is a convenience: its error lands in `ec` and is dropped, so a missing folder
  // does not change what the test gets back.
  if (const char* keep = std::getenv("MJ_SCREENSHOT_DIR"); keep && *keep) {
    std::error_code ec;
    std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  return PngImage::load(path);
}

bool untilTogether(Probe& a, Probe& b, const std::function<bool()>& done, double seconds, double step) {
  for (double waited = 0; waited < seconds; waited += step) {
    if (done()) return true;
    // The clocks move in turn, so neither runs more than one step ahead; when `a` fails, `b` is
    // not stepped.
    if (!a.wait(step) || !b.wait(step)) return done();
  }
  return done();
}

bool FrameLoop::until(const std::function<bool()>& done, int frames) const {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    frame_();
  }
  return done();
}

void FrameLoop::run(int frames) const {
  for (int i = 0; i < frames; ++i) frame_();
}

std::optional<DriveNode> touchableAround(const DriveTree& tree, const DriveNode& node) {
  // Climbs by parent id until an id has no node in the tree, so `tree` must be the snapshot `node`
  // came from.
  for (const DriveNode* up = &node; up; up = tree.nodeWithId(up->parent)) {
    if (up->touchable) return *up;
  }
  return std::nullopt;
}

std::optional<DriveNode> newestNamed(const DriveTree& tree, std::string_view name) {
  for (auto it = tree.nodes().rbegin(); it != tree.nodes().rend(); ++it) {
    if (it->name == name) return *it;
  }
  return std::nullopt;
}

std::optional<DriveNode> touchableWithText(const DriveTree& tree, std::string_view text) {
  return newestTouchable(tree, [&](const DriveNode& n) { return n.text && *n.text == text; });
}

std::optional<DriveNode> touchableWithImage(const DriveTree& tree, std::string_view image) {
  return newestTouchable(tree, [&](const DriveNode& n) { return n.image && *n.image == image; });
}

std::optional<DriveNode> touchableNamed(const DriveTree& tree, std::string_view name) {
  for (const auto& node : tree.nodes()) {
    if (node.touchable && node.name == name) return node;
  }
  return std::nullopt;
}

std::optional<DriveNode> newestWithText(const DriveTree& tree, std::string_view text) {
  for (auto it = tree.nodes().rbegin(); it != tree.nodes().rend(); ++it) {
    if (it->text && *it->text == text) return *it;
  }
  return std::nullopt;
}

std::optional<DriveNode> namedInside(const DriveTree& tree, const DriveNode& outer, std::string_view name) {
  for (const auto& node : tree.subtree(outer.id)) {
    if (node.id != outer.id && node.name == name) return node;
  }
  return std::nullopt;
}

std::string overlapsBetween(const std::vector<DriveNode>& a, const std::vector<DriveNode>& b, float slack) {
  std::string out;
  for (const auto& one : a) {
    for (const auto& other : b) {
      if (one.sharesAreaWith(other, slack)) out += one.describe() + " over " + other.describe() + "\n";
    }
  }
  return out;
}

std::string touchables(const DriveTree& tree) {
  std::string out;
  for (const auto& node : tree.nodes()) {
    if (!node.touchable) continue;
    out += std::to_string(node.id) + " " + node.type + " [" + std::to_string(int(node.x)) + "," +
           std::to_string(int(node.y)) + "]";
    int shown = 0;
    for (const auto& inner : tree.subtree(node.id)) {
      // Three pictures or texts are enough to recognise a button; a node with both counts once, by
      // its picture.
      if (shown == 3) break;
      if (inner.image) {
        out += " " + *inner.image;
        ++shown;
      } else if (inner.text && !inner.text->empty()) {
        out += " '" + *inner.text + "'";
        ++shown;
      }
    }
    out += "\n";
  }
  return out;
}

std::string shownTexts(const DriveTree& tree) {
  std::string all;
  for (const auto& n : tree.nodes()) {
    // The size is in bytes: "7" is left out, "10" is listed, and a single Chinese character in
    // UTF-8 takes three bytes and stays.
    if (n.text && n.text->size() > 1) all += *n.text + " | ";
  }
  return all;
}

}  // namespace mj::testing
