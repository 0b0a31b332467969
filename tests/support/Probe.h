#pragma once
// A test's one way to look at the client's screen and touch it, whichever way the client runs:
// as its own process under the driver (DriverSession, `mahjong --headless --drive`) or in this
// process, on a scene the test built on the headless engine (ScreenProbe). Both backends see the
// same thing, the visible nodes as the driver describes them (DriveTree), tap where a node is
// drawn, and move only the client's clock: a wait runs the client's frames and never pauses the
// machine, so a loaded machine (the sanitizer build, a parallel run) sees the frames an idle one
// does and a wait cannot pass or fail by the machine's speed.
//
//   ASSERT_TRUE(probe.until([&] { return probe.shows("确  定"); }, 5)) << shownTexts(probe.tree());
//   ASSERT_TRUE(probe.tapText("确  定"));
//   EXPECT_FALSE(a->sharesAreaWith(*b)) << a->describe();   // overlap
//   auto image = probe.shot("after.png");                  // pixels
//   EXPECT_GT(image->at(b->centreX(), b->centreY()).r, 100);
//
// The driver answers a look by itself (the `find` command, the one node and not the whole tree);
// the in-process backend reads its tree.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/DriveTree.h"

namespace mj::testing {

class Probe {
 public:
  virtual ~Probe() = default;

  // ---- what a backend does
  // The visible tree now.
  virtual DriveTree tree() = 0;
  // A press and release at a design point (origin at the bottom left).
  virtual bool tapAt(float x, float y) = 0;
  // Runs the client's frames for `seconds` of its clock (frames of 1/60 s).
  virtual bool wait(double seconds) = 0;
  // Writes the screen as a PNG.
  virtual bool screenshot(const std::filesystem::path& path) = 0;
  // Where the probe keeps its screenshots.
  virtual const std::filesystem::path& folder() const = 0;

  // ---- looks: the first visible node (in drawing order) of that name, whole text, class,
  // kind (the class or a variant's own, DriveTree::isKind), holding `part` in its text, or
  // drawing that picture.
  virtual std::optional<DriveNode> findByName(std::string_view name) { return tree().byName(name); }
  virtual std::optional<DriveNode> findByText(std::string_view text) { return tree().byText(text); }
  virtual std::optional<DriveNode> findByType(std::string_view type) { return tree().byType(type); }
  virtual std::optional<DriveNode> findByKind(std::string_view kind) { return tree().byKind(kind); }
  virtual std::optional<DriveNode> findHolding(std::string_view part);
  virtual std::optional<DriveNode> findByImage(std::string_view image);
  // A visible text holds `part` (a rich text's whole line counts, not its letters).
  bool shows(std::string_view part) { return findHolding(part).has_value(); }

  // ---- touches (true when the touch was made)
  // At the centre of the node as drawn.
  virtual bool tap(const DriveNode& node) { return tapAt(node.centreX(), node.centreY()); }
  // The button a player means by these words or this picture (not a heading of the same words):
  // the nearest node that takes touches at or around the newest node (drawn last, so on top)
  // that shows `text` or draws `image`.
  bool tapText(std::string_view text);
  bool tapImage(std::string_view image);
  // The first visible node of that name (the driver names its buttons).
  bool tapNamed(std::string_view name);
  // What `look` finds, tapped once it finds it within `seconds` of the client's clock (a button
  // of a panel still opening); whether it was tapped.
  bool tapOnceShown(const std::function<std::optional<DriveNode>()>& look, double seconds);
  // The button tapText means, once it shows.
  bool tapTextOnceShown(std::string_view text, double seconds);
  // The button named `name` inside the newest visible node of class `type` (tapWithin): a panel's
  // own button where another panel or the screen below has one of the same name.
  bool tapNamedInside(std::string_view type, std::string_view name);
  // Inside the newest visible node of class `type` (a counter of the profile bar, a dialog): the
  // nearest node that takes touches at or around its newest node `wanted` takes (its button, the
  // picture of its cross).
  bool tapWithin(std::string_view type, const std::function<bool(const DriveNode&)>& wanted);
  // The close button (the frame's cross, a "btn_close" picture) of the newest dialog of class `type`.
  bool tapCloseOf(std::string_view type);

  // ---- the client's clock
  // Frames of `step` seconds of the client's clock until `done` holds, for `seconds` of it at
  // most; whether `done` held.
  bool until(const std::function<bool()>& done, double seconds, double step = 0.25);
  // Until a visible text holds `part`.
  bool untilShows(std::string_view part, double seconds) {
    return until([&] { return shows(part); }, seconds);
  }
  // Until a node of that name, whole text or class is visible; the node.
  std::optional<DriveNode> untilNamed(std::string_view name, double seconds);
  std::optional<DriveNode> untilTextShown(std::string_view text, double seconds);
  std::optional<DriveNode> untilTypeShown(std::string_view type, double seconds);

  // ---- pixels: the screen written to `name` in folder() (and copied under MJ_SCREENSHOT_DIR
  // when that names a folder, to look at after the run), read back.
  std::optional<PngImage> shot(const std::string& name);
};

// Runs two clients' clocks together (each reads a shared service only in its own frames), in
// steps of `step` seconds, until `done` holds or `seconds` passed; whether `done` held.
bool untilTogether(Probe& a, Probe& b, const std::function<bool()>& done, double seconds, double step = 0.25);

// A clock a test moves by itself, with no probe on it and no peer in its process (a table's
// step timer, a scheduler of the test's own): `frame` moves it by one frame, bound once and held
// by the fixture. Its waits count frames and never pause the machine.
class FrameLoop {
 public:
  explicit FrameLoop(std::function<void()> frame) : frame_(std::move(frame)) {}
  // Frames until `done` holds, `frames` at most; whether `done` held.
  bool until(const std::function<bool()>& done, int frames) const;
  // `frames` frames.
  void run(int frames) const;

 private:
  std::function<void()> frame_{};
};

// The node that takes touches at `node`: it, or its nearest ancestor that does.
std::optional<DriveNode> touchableAround(const DriveTree& tree, const DriveNode& node);
// The newest node (drawn last, so on top) of that name or whole text: the one of a panel opened
// over another that has the same.
std::optional<DriveNode> newestNamed(const DriveTree& tree, std::string_view name);
std::optional<DriveNode> newestWithText(const DriveTree& tree, std::string_view text);
// The first node named `name` below `outer` (not `outer` itself).
std::optional<DriveNode> namedInside(const DriveTree& tree, const DriveNode& outer, std::string_view name);
// The button a player means by these words or this picture, as tapText and tapImage find it.
std::optional<DriveNode> touchableWithText(const DriveTree& tree, std::string_view text);
std::optional<DriveNode> touchableWithImage(const DriveTree& tree, std::string_view image);
// The first node of that name that takes touches itself (a name the screen gives a drawn frame
// as well as its button).
std::optional<DriveNode> touchableNamed(const DriveTree& tree, std::string_view name);
// Every pair of a node of `a` and one of `b` that share an area (DriveNode::sharesAreaWith), one
// line each, for a failure's message; empty when none do.
std::string overlapsBetween(const std::vector<DriveNode>& a, const std::vector<DriveNode>& b, float slack = 0);
// Every touchable node with the pictures and texts inside it, for a failure's message.
std::string touchables(const DriveTree& tree);
// Every text on the screen, for a failure's message.
std::string shownTexts(const DriveTree& tree);

}  // namespace mj::testing
