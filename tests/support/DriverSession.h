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
// The loopback servers of this process keep their delays by the client's clock while the
// session lives (fakes/ServiceClock.h): every command that runs the client's frames (`wait`,
// `until`, `drag`) moves the service's time with it, in steps of at most a quarter second of the
// client's clock, and each step returns once the servers sent what fell due in it; so a push
// due after N seconds reaches the client once its clock passes N, however slow the machine.
//
// A session whose arguments name no `--server` gets one at a local port that refuses every
// connection: the client plays offline as with no server anywhere, and its failed logins and
// posts fail at once instead of after however long the machine's name service takes.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fakes/ServiceClock.h"
#include "platform/value/Value.h"
#include "support/DriveTree.h"
#include "support/Probe.h"

namespace mj::testing {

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

// The probe's subprocess backend (support/Probe.h): the looks are the client's own `find`
// answers, a tap by node is the client's own tap at the node it knows by id.
class DriverSession final : public Probe {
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
  ~DriverSession() override;
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  bool running() const { return pid_ > 0; }
  const std::filesystem::path& folder() const override { return folder_; }
  std::filesystem::path writableFolder() const { return folder_ / "writable"; }
  std::string stderrText() const;

  // ---- raw commands (a `wait` or `until` runs in steps, the service's time moving with each)
  Value send(const Value& command);
  // A line sent as it stands (to test malformed input).
  Value sendLine(std::string_view line);

  // ---- the screen
  std::string scene();
  DriveTree tree() override;
  // The first visible node (in drawing order) of that name, text, class or kind (the class or a
  // variant's own, see DriveTree::isKind), showing a text that holds `part`, or drawing that
  // picture (DriveNode::image): the client
  // answers with that node alone, not the whole tree.
  std::optional<DriveNode> findByName(std::string_view name) override;
  std::optional<DriveNode> findByText(std::string_view text) override;
  std::optional<DriveNode> findByType(std::string_view type) override;
  std::optional<DriveNode> findByKind(std::string_view kind) override;
  std::optional<DriveNode> findHolding(std::string_view part) override;
  std::optional<DriveNode> findByImage(std::string_view image) override;
  // Every visible node of that name, or of that class.
  std::vector<DriveNode> findAllNamed(std::string_view name);
  std::vector<DriveNode> findAllOfType(std::string_view type);

  // ---- touches and keys (true when the client did it)
  bool tap(const DriveNode& node) override;
  bool tapAt(float x, float y) override;
  bool drag(float fromX, float fromY, float toX, float toY, double seconds = 0.25);
  bool key(std::string_view name);
  bool text(std::string_view value);

  // ---- the clock
  bool wait(double seconds) override;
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
  bool screenshot(const std::filesystem::path& path) override;
  std::vector<std::string> log();
  // Sends quit and waits for the client to end; its exit status (-1 when it had to be killed).
  int quit();
  // Closes the client's input (end of input) and waits; its exit status.
  int closeInput();
  // Ends the client at once (SIGKILL), as a player who swipes the app away or a dead battery
  // does: nothing it had not written yet reaches its folder.
  void kill();

  std::chrono::milliseconds answerTimeout{std::chrono::seconds(120)};
  // The longest step of the client's clock between two moves of the service's, in frames.
  static constexpr std::int64_t kFramesPerStep = 15;

 private:
  void launch(const std::vector<std::string>& args);
  // The line sent, the answer's line back (nothing when the client did not answer; it is killed).
  std::optional<std::string> exchange(std::string_view line);
  // The nodes a find command answers with, the criterion `field` being `value`.
  std::vector<DriveNode> find(std::string_view field, std::string_view value, bool all);
  std::optional<std::string> readLine();
  int waitForExit();
  // A `wait` or `until` as steps of at most kFramesPerStep frames, the service's time moved after
  // each; the answer as one command's.
  Value runInSteps(const Value& command);
  // The client ran `waited` (an answer's "waited") more seconds: the service's time follows.
  void ran(const Value& waited);
  // The client is gone: its clock moves no more.
  void clientEnded();

  std::filesystem::path folder_;
  // Empty: the dev build next to the test binary, told to leave its debug entry out.
  std::filesystem::path executable_;
  int pid_ = -1;
  int toClient_ = -1;
  int fromClient_ = -1;
  std::string pending_;
  std::size_t pendingScanned_ = 0;  // bytes of pending_ known to hold no line end
  // The service's time follows this client's clock while the client runs.
  std::unique_ptr<fakes::ServiceClock::Follower> clock_;
  std::int64_t framesRun_ = 0;
};

}  // namespace mj::testing
