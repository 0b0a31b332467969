#pragma once
// The driver: the client used as a person uses it, by looking at the screen and touching it.
// `mahjong --headless --drive` reads one JSON command a line on standard input and writes one
// JSON answer a line on standard output (nothing else goes to standard output; the log goes to
// standard error and to the `log` command). The simulated clock moves only on `wait`, `until`
// and `drag`, one frame of 1/60 s at a time, so a drive with the same commands and seed plays
// the same game.
//
// Commands and answers:
//   {"cmd":"scene"}                                  {"scene": registered name of the running scene}
//   {"cmd":"tree"}                                   {"nodes": [{"id","parent","type","name","text",
//                                                     "image","missing","rect":[x,y,w,h],"touchable"}]}
//   {"cmd":"tap","x":X,"y":Y} / {"cmd":"tap","id":N} {"ok":true,"x","y"} (a press and release;
//                                                     by id at the centre of a visible node)
//   {"cmd":"drag","from":[x,y],"to":[x,y],"seconds":s}  press, moves over s seconds, release
//   {"cmd":"key","name":"back"}                      also "menu", "enter", "space", "backspace",
//                                                     "tab", "up", "down", "left", "right"
//   {"cmd":"text","value":"..."}                     {"ok": whether a focused edit box took it}
//   {"cmd":"wait","seconds":s}                       {"ok":true,"waited":s}
//   {"cmd":"find","type":T | "kind":K | "name":N | "text":X | "holds":PART | "image":P,"all":false}
//                                                    {"nodes": [the first visible node that meets
//                                                     every criterion given, as "tree" lists it;
//                                                     with "all":true every such node]}
//   {"cmd":"until","scene":name | "type":T | "kind":K | "name":N | "text":X | "holds":PART | "image":P,
//    "timeout":s}
//                                                    {"ok": bool,"waited": s}
// "kind" is a class or a variant's own class of it ("CardNode" takes "GuiYangZhuoJiCardNode"),
// "text" the whole text a node shows, "holds" a part of it, "image" the picture it draws.
//   {"cmd":"screenshot","path":file}                 {"ok": bool}
//   {"cmd":"layout"}                                 {"findings": [the layout check's findings on the
//                                                     running screen (driver/LayoutCheck.h), each
//                                                     {"screen","node","kind","rect","detail"}]}
//   {"cmd":"log"}                                    {"lines": [the log lines since the last call]}
//   {"cmd":"audio"}                                  {"calls": [the audio engine's calls since the last
//                                                     call, "playEffect sound/dapai.mp3 loop=0 id=7"],
//                                                     "music": the track playing, or null}
//   {"cmd":"quit"}                                   {"ok":true}, then the client ends
//   {"cmd":"help"}                                   {"commands": [{"cmd","usage"}] of every command,
//                                                     "points": how points and screenshots differ}
// Points (taps, drags, rects) are design points from the bottom-left corner, y upward; a
// screenshot's first row is the top of the screen.
// A line that is not a JSON object, an unknown command or a command missing what it needs
// answers {"error": reason} and the client keeps running. The end of the input quits.

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace eng {
class HeadlessBackend;
}

namespace mj {

namespace drive {
struct NodeQuery;
}

struct DriveOptions {
  // Seeds the app's shared generator (which also deals the offline tables) and the dealing
  // engine, so a drive replays the same hands.
  std::uint32_t seed = 1;
};

class DriveSession {
 public:
  // The longest a single wait, until or drag may run, in simulated seconds.
  static constexpr double kMaxSeconds = 3600.0;
  // Log lines kept for the next `log` command; older ones are dropped.
  static constexpr std::size_t kMaxLogLines = 20000;

  explicit DriveSession(eng::HeadlessBackend& backend, DriveOptions options = {});
  ~DriveSession();
  DriveSession(const DriveSession&) = delete;
  DriveSession& operator=(const DriveSession&) = delete;

  // One command line in, its one-line JSON answer out.
  std::string handle(std::string_view line);
  // The answer as a value (what `handle` prints).
  Value run(const Value& command);
  bool quitRequested() const { return quit_; }
  // Simulated seconds since the session began.
  double simulatedSeconds() const { return frames_ / 60.0; }

 private:
  // A command: its answer as a value, or (for the looks at the screen, the largest answers)
  // as text written without one.
  struct Command {
    std::string_view name;
    std::string_view usage;
    Value (*run)(DriveSession& session, const Value& command) = nullptr;
    std::string (*text)(DriveSession& session, const Value& command) = nullptr;
  };
  static std::span<const Command> commands();
  static const Command* commandOf(const Value& command);

  void advanceFrame();
  Value tap(const Value& command);
  Value drag(const Value& command);
  Value key(const Value& command);
  Value wait(const Value& command);
  Value until(const Value& command);
  // The answers written as text: the whole visible tree, and the nodes a find picks.
  std::string treeText() const;
  std::string findText(const Value& command) const;
  std::string nodesText(const drive::NodeQuery& only, std::size_t limit) const;
  Value takeLog();
  Value takeAudio();
  void keepLogLine(std::string line);

  eng::HeadlessBackend& backend_;
  std::deque<std::string> log_;
  std::int64_t frames_ = 0;
  bool quit_ = false;
};

// The command loop over two streams; returns the process exit status (0).
int runDrive(eng::HeadlessBackend& backend, std::istream& in, std::ostream& out, DriveOptions options = {});

}  // namespace mj
