#pragma once
// A test's hold on the real client: DriverSession starts `bin/mahjong --headless --drive` (the
// executable next to the test binary) with a fresh writable folder of its own, sends it one
// JSON command a line and reads its one-line answers. The helpers below look at the screen as a
// person does (nodes by name, text or class) and touch it.
//
//   DriverSession client({"--skip-launch", "--enter-table", "101"});
//   ASSERT_TRUE(client.untilScene("GameSingleScene", 10));
//   auto start = client.findByText("开   始");
//   ASSERT_TRUE(start);
//   client.tap(*start);
//   ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 5));
//   client.screenshot(client.folder() / "mid.png");
//   auto image = PngImage::load(client.folder() / "mid.png");
//   EXPECT_GT(image->at(569, 60).r, 100);   // design points, origin at the bottom left
//
// Every command waits at most `answerTimeout` of real time for its answer; a client that does
// not answer is killed and the command fails (answers {"error": ...}), so a hung client fails
// the test instead of hanging it. The client's standard error (its log) goes to
// folder() / "stderr.txt"; `stderrText()` reads it for a failure message.
//
// A session whose arguments name no `--server` gets one at a local port that refuses every
// connection: the client plays offline as with no server anywhere, and its failed logins and
// posts fail at once instead of after however long the machine's name service takes.

#include <SDL.h>

#include <chrono>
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
  bool missing = false;  // a missing picture's placeholder is drawn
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

// A server at "127.0.0.1:PORT" that takes connections and never answers, as a server far away
// on a bad network does: the client's requests wait until it is released. release() drops the
// waiting connections (they fail at once) and refuses every later one.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  void release();

 private:
  int fd_ = -1;
  int port_ = 0;
};

class DriverSession {
 public:
  // Another build of the client than the one next to the test binary (the player's build, say),
  // started as it is: without the `--no-debug-entry` a drive of the dev build gets.
  struct Executable {
    std::filesystem::path path;
  };

  // Starts the client with `--headless --drive` followed by `args`, and `--no-debug-entry` unless
  // `args` name `--debug-entry` (the debug menu's own drives).
  explicit DriverSession(std::vector<std::string> args = {"--skip-launch"});
  DriverSession(const Executable& client, std::vector<std::string> args);
  // The same; `prepare` first gets the client's empty writable folder, for files the client is
  // to find there when it starts (a player store, say).
  using Prepare = std::function<void(const std::filesystem::path& writable)>;
  DriverSession(std::vector<std::string> args, const Prepare& prepare);

  // A later run on the same device: the new session's writable folder starts as a copy of
  // `writableFrom` (an earlier session's writableFolder(), after it quit).
  DriverSession(std::vector<std::string> args, const std::filesystem::path& writableFrom);
  ~DriverSession();
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  bool running() const { return pid_ > 0; }
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path writableFolder() const { return folder_ / "writable"; }
  std::string stderrText() const;

  // ---- raw commands
  Value send(const Value& command);
  // A line sent as it stands (to test malformed input).
  Value sendLine(std::string_view line);

  // ---- the screen
  std::string scene();
  DriveTree tree();
  // The first visible node (in drawing order) of that name, text, class or kind (the class or a
  // variant's own, see DriveTree::isKind), showing a text that holds `part`, or drawing that
  // picture (DriveNode::image): the client
  // answers with that node alone, not the whole tree.
  std::optional<DriveNode> findByName(std::string_view name);
  std::optional<DriveNode> findByText(std::string_view text);
  std::optional<DriveNode> findByType(std::string_view type);
  std::optional<DriveNode> findByKind(std::string_view kind);
  std::optional<DriveNode> findHolding(std::string_view part);
  std::optional<DriveNode> findByImage(std::string_view image);
  // Every visible node of that name, or of that class.
  std::vector<DriveNode> findAllNamed(std::string_view name);
  std::vector<DriveNode> findAllOfType(std::string_view type);

  // ---- touches and keys (true when the client did it)
  bool tap(const DriveNode& node);
  bool tapAt(float x, float y);
  bool drag(float fromX, float fromY, float toX, float toY, double seconds = 0.25);
  bool key(std::string_view name);
  bool text(std::string_view value);

  // ---- the clock
  bool wait(double seconds);
  bool untilScene(std::string_view scene, double timeout);
  bool untilType(std::string_view type, double timeout);
  // Frames of a quarter second until a node of that kind (the class or a variant's own, see
  // DriveTree::isKind) shows, or `timeout` seconds passed.
  bool untilKind(std::string_view kind, double timeout);
  bool untilName(std::string_view name, double timeout);
  bool untilText(std::string_view text, double timeout);
  // Until a visible text holds `part`.
  bool untilHolding(std::string_view part, double timeout);

  // ---- output
  bool screenshot(const std::filesystem::path& path);
  std::vector<std::string> log();
  // Sends quit and waits for the client to end; its exit status (-1 when it had to be killed).
  int quit();
  // Closes the client's input (end of input) and waits; its exit status.
  int closeInput();
  // Ends the client at once (SIGKILL), as a player who swipes the app away or a dead battery
  // does: nothing it had not written yet reaches its folder.
  void kill();

  std::chrono::milliseconds answerTimeout{std::chrono::seconds(120)};

 private:
  void launch(const std::vector<std::string>& args);
  // The line sent, the answer's line back (nothing when the client did not answer; it is killed).
  std::optional<std::string> exchange(std::string_view line);
  // The nodes a find command answers with, the criterion `field` being `value`.
  std::vector<DriveNode> find(std::string_view field, std::string_view value, bool all);
  std::optional<std::string> readLine();
  int waitForExit();

  std::filesystem::path folder_;
  // Empty: the dev build next to the test binary, told to leave its debug entry out.
  std::filesystem::path executable_;
  int pid_ = -1;
  int toClient_ = -1;
  int fromClient_ = -1;
  std::string pending_;
  std::size_t pendingScanned_ = 0;  // bytes of pending_ known to hold no line end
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
