#include "app/driver/Driver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <memory>
#include <ostream>

#include "app/driver/LayoutCheck.h"
#include "app/engineExt/RandomSeed.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/network/Network.h"
#include "app/uikit/NodeTree.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/events/Events.h"
#include "engine/nodes/Scene.h"

namespace mj {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The longest real wait for the network before a frame; a server slower than this answers
// whenever it does.
// Generous: on a loaded machine (the sanitizer build, a parallel test run) a refused connection can
// take well over a second to come back, and a late one would reach another frame.
constexpr std::chrono::milliseconds kNetworkSettleLimit{5000};

Value error(std::string reason) { return Value::map({{"error", std::move(reason)}}); }
Value ok() { return Value::map({{"ok", true}}); }

double rounded(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// Whole frames in `seconds` (a number from 0 to the limit), or nothing.
std::optional<std::int64_t> framesIn(const Value& seconds) {
  if (!seconds.isNumber()) return std::nullopt;
  const double s = seconds.asDouble();
  if (!(s >= 0.0) || s > DriveSession::kMaxSeconds) return std::nullopt;
  return static_cast<std::int64_t>(std::llround(s * 60.0));
}

std::optional<eng::Vec2> pointOf(const Value& list) {
  if (!list.isList() || list.size() != 2 || !list[0].isNumber() || !list[1].isNumber()) return std::nullopt;
  return eng::Vec2{static_cast<float>(list[0].asDouble()), static_cast<float>(list[1].asDouble())};
}

std::optional<eng::KeyCode> keyNamed(std::string_view name) {
  using K = eng::KeyCode;
  static constexpr std::pair<std::string_view, K> keys[] = {
      {"back", K::Back}, {"menu", K::Menu}, {"enter", K::Enter}, {"space", K::Space}, {"backspace", K::Backspace},
      {"tab", K::Tab},   {"up", K::Up},     {"down", K::Down},   {"left", K::Left},   {"right", K::Right}};
  for (const auto& [n, code] : keys) {
    if (n == name) return code;
  }
  return std::nullopt;
}

eng::Scene* runningScene() { return eng::Director::instance().getRunningScene(); }

}  // namespace

DriveSession::DriveSession(eng::HeadlessBackend& backend, DriveOptions options) : backend_(backend) {
  // Both logs come to the session; the engine's lines still reach standard error.
  eng::setLogSink([this](eng::LogLevel, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    keepLogLine(line);
  });
  log::setLineTap([this](std::string_view line) { keepLogLine(std::string(line)); });

  // Everything a hand draws from is seeded, and the computer players' thinking time is read
  // off the simulated clock, so the machine's load never changes what happens.
  // The app stage may start later in the drive (after the launch stage): its start-up seeds
  // the shared generator with this seed too, not with the clock.
  fixGlobalRandomSeed(options.seed);
  zn::ZnEngine::setShared(std::make_unique<zn::ZnEngine>(std::make_shared<zn::zn_adapter>(), options.seed));
  // The device clock runs on the simulated clock from the moment the session began, so
  // countdowns, timeouts and the times of actions follow the drive, not the machine.
  const std::int64_t start = RZTime::deviceTime();
  const double startFrameTime = eng::Director::instance().getTotalTime();
  RZTime::setDeviceClock([start, startFrameTime] {
    return start + static_cast<std::int64_t>(std::floor(eng::Director::instance().getTotalTime() - startFrameTime));
  });
  AiServices ai = aiServices();
  ai.processorSeconds = [] { return eng::Director::instance().getTotalTime(); };
  setAiServices(std::move(ai));
}

DriveSession::~DriveSession() {
  fixGlobalRandomSeed(std::nullopt);
  RZTime::setDeviceClock(nullptr);
  eng::setLogSink({});
  log::setLineTap({});
}

void DriveSession::keepLogLine(std::string line) {
  log_.push_back(std::move(line));
  while (log_.size() > kMaxLogLines) log_.pop_front();
}

void DriveSession::advanceFrame() {
  // An answer already on its way (a refused connection, a server on this machine) is taken in
  // before the frame, so it reaches the client at the same simulated moment in every run, not
  // whenever the machine's clock lets it arrive.
  network::settle(kNetworkSettleLimit);
  backend_.advance(kFrame);
  ++frames_;
}

std::string DriveSession::handle(std::string_view line) {
  std::string reason;
  auto command = Value::parseJson(line, &reason);
  if (!command) return error("not JSON: " + reason).toJson();
  // The looks at the screen are written straight to text, without a value in between.
  if (const Command* known = commandOf(*command); known && known->text) return known->text(*this, *command);
  return run(*command).toJson();
}

namespace {
// Taps, drags and node rectangles speak the screen's design points; a screenshot speaks its
// pixel rows from the top, so a point read off a picture is turned over before it is tapped.
constexpr std::string_view kPointsNote =
    "x, y and rect are design points from the screen's bottom-left corner, y upward; a screenshot's "
    "first row is the screen's top (a point read off a screenshot at row r, at the content scale s, "
    "is y = (frame height - r) / s)";
}  // namespace

std::span<const DriveSession::Command> DriveSession::commands() {
  // Every command with the form it takes: the one list both the dispatch and `help` read.
  static constexpr Command kCommands[] = {
      {"scene", R"({"cmd":"scene"})",
       [](DriveSession&, const Value&) {
         eng::Scene* scene = runningScene();
         return Value::map({{"scene", scene ? Value(scene->getName()) : Value()}});
       }},
      {"tree", R"({"cmd":"tree"})", nullptr, [](DriveSession& session, const Value&) { return session.treeText(); }},
      {"find", R"({"cmd":"find","type":T|"kind":K|"name":N|"text":X|"holds":PART|"image":PICTURE,"all":false})",
       nullptr, [](DriveSession& session, const Value& c) { return session.findText(c); }},
      {"tap", R"({"cmd":"tap","x":X,"y":Y} or {"cmd":"tap","id":N})",
       [](DriveSession& session, const Value& c) { return session.tap(c); }},
      {"drag", R"({"cmd":"drag","from":[x,y],"to":[x,y],"seconds":s})",
       [](DriveSession& session, const Value& c) { return session.drag(c); }},
      {"key", R"({"cmd":"key","name":"back"|"menu"|"enter"|"space"|"backspace"|"tab"|"up"|"down"|"left"|"right"})",
       [](DriveSession& session, const Value& c) { return session.key(c); }},
      {"text", R"({"cmd":"text","value":"..."})",
       [](DriveSession& session, const Value& c) {
         if (!c["value"].isString()) return error("text needs a \"value\"");
         return Value::map({{"ok", session.backend_.typeText(c["value"].str())}});
       }},
      {"wait", R"({"cmd":"wait","seconds":s})", [](DriveSession& session, const Value& c) { return session.wait(c); }},
      {"until",
       R"({"cmd":"until","scene":NAME|"type":T|"kind":K|"name":N|"text":X|"holds":PART|"image":PICTURE,"timeout":s})",
       [](DriveSession& session, const Value& c) { return session.until(c); }},
      {"screenshot", R"({"cmd":"screenshot","path":FILE})",
       [](DriveSession& session, const Value& c) {
         const Value& path = c["path"];
         if (!path.isString() || path.str().empty()) return error("screenshot needs a \"path\"");
         return Value::map({{"ok", session.backend_.saveScreenshot(path.str())}});
       }},
      {"layout", R"({"cmd":"layout"})",
       [](DriveSession& session, const Value&) {
         Value findings = Value::list();
         for (const auto& finding : drive::checkRunningScreen(session.backend_)) findings.push(finding.toValue());
         return Value::map({{"findings", std::move(findings)}});
       }},
      {"log", R"({"cmd":"log"})", [](DriveSession& session, const Value&) { return session.takeLog(); }},
      {"audio", R"({"cmd":"audio"})", [](DriveSession& session, const Value&) { return session.takeAudio(); }},
      {"quit", R"({"cmd":"quit"})",
       [](DriveSession& session, const Value&) {
         session.quit_ = true;
         return ok();
       }},
  };
  return kCommands;
}

const DriveSession::Command* DriveSession::commandOf(const Value& command) {
  if (!command.isMap() || !command["cmd"].isString()) return nullptr;
  for (const Command& known : commands()) {
    if (known.name == command["cmd"].str()) return &known;
  }
  return nullptr;
}

Value DriveSession::run(const Value& command) {
  if (!command.isMap()) return error("a command is a JSON object");
  const Value& cmd = command["cmd"];
  if (!cmd.isString()) return error("a command names its \"cmd\"");
  if (const Command* known = commandOf(command)) {
    if (known->run) return known->run(*this, command);
    return Value::parseJson(known->text(*this, command)).value_or(Value());
  }
  const std::string& name = cmd.str();
  if (name == "help") {
    Value list = Value::list();
    for (const Command& known : commands()) {
      list.push(Value::map({{"cmd", std::string(known.name)}, {"usage", std::string(known.usage)}}));
    }
    list.push(Value::map({{"cmd", "help"}, {"usage", R"({"cmd":"help"})"}}));
    return Value::map({{"commands", std::move(list)}, {"points", std::string(kPointsNote)}});
  }
  std::string names;
  for (const Command& known : commands()) names += std::string(names.empty() ? "" : ", ") + std::string(known.name);
  return error("unknown command: " + name + " (commands: " + names + ", help)");
}

namespace {

// The node criteria a find or an until names (none named: an empty query).
drive::NodeQuery queryOf(const Value& command) {
  drive::NodeQuery query;
  query.type = command["type"].asString();
  query.kind = command["kind"].asString();
  query.name = command["name"].asString();
  query.text = command["text"].asString();
  query.holds = command["holds"].asString();
  query.image = command["image"].asString();
  return query;
}

}  // namespace

std::string DriveSession::treeText() const { return nodesText({}, static_cast<std::size_t>(-1)); }

std::string DriveSession::nodesText(const drive::NodeQuery& only, std::size_t limit) const {
  std::string out = "{\"nodes\":";
  if (eng::Scene* scene = runningScene()) {
    drive::writeVisibleNodes(*scene, drive::touchableNodeIds(), out, only, limit);
  } else {
    out += "[]";
  }
  out += '}';
  return out;
}

std::string DriveSession::findText(const Value& command) const {
  const drive::NodeQuery query = queryOf(command);
  if (query.empty())
    return error("find needs a \"type\", \"kind\", \"name\", \"text\", \"holds\" or \"image\"").toJson();
  return nodesText(query, command["all"].asBool(false) ? static_cast<std::size_t>(-1) : 1);
}

Value DriveSession::tap(const Value& command) {
  eng::Vec2 at;
  if (command.has("id")) {
    const Value& id = command["id"];
    if (!id.isInt() || id.asInt() < 0) return error("tap: \"id\" is a node id");
    eng::Scene* scene = runningScene();
    eng::Node* node = scene ? drive::findShownNode(*scene, static_cast<std::uint64_t>(id.asInt())) : nullptr;
    if (!node) return error("tap: no visible node has id " + id.toString());
    const eng::Rect r = drive::worldRect(*node);
    at = {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  } else if (command["x"].isNumber() && command["y"].isNumber()) {
    at = {static_cast<float>(command["x"].asDouble()), static_cast<float>(command["y"].asDouble())};
  } else {
    return error("tap needs \"x\" and \"y\", or an \"id\"");
  }
  backend_.tap(at);
  return Value::map({{"ok", true}, {"x", static_cast<double>(at.x)}, {"y", static_cast<double>(at.y)}});
}

Value DriveSession::drag(const Value& command) {
  const auto from = pointOf(command["from"]);
  const auto to = pointOf(command["to"]);
  if (!from || !to) return error("drag needs \"from\" and \"to\" as [x, y]");
  const Value& seconds = command.has("seconds") ? command["seconds"] : Value(0.25);
  const auto frames = framesIn(seconds);
  if (!frames) return error("drag: \"seconds\" is a number from 0 to 3600");
  const std::int64_t steps = std::max<std::int64_t>(1, *frames);
  backend_.touchBegan(*from);
  for (std::int64_t i = 1; i <= steps; ++i) {
    advanceFrame();
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    backend_.touchMoved({from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
  }
  backend_.touchEnded(*to);
  return Value::map({{"ok", true}, {"waited", rounded(static_cast<double>(steps) * kFrame)}});
}

Value DriveSession::key(const Value& command) {
  const Value& name = command["name"];
  const auto code = name.isString() ? keyNamed(name.str()) : std::nullopt;
  if (!code) return error("key: unknown key " + name.toString());
  backend_.pressKey(*code);
  return ok();
}

Value DriveSession::wait(const Value& command) {
  const auto frames = framesIn(command["seconds"]);
  if (!frames) return error("wait: \"seconds\" is a number from 0 to 3600");
  for (std::int64_t i = 0; i < *frames && !eng::Director::instance().isEndRequested(); ++i) advanceFrame();
  return Value::map({{"ok", true}, {"waited", rounded(static_cast<double>(*frames) * kFrame)}});
}

Value DriveSession::until(const Value& command) {
  const Value& timeout = command.has("timeout") ? command["timeout"] : Value(10);
  const auto limit = framesIn(timeout);
  if (!limit) return error("until: \"timeout\" is a number from 0 to 3600");
  const std::string scene = command["scene"].asString();
  const drive::NodeQuery query = queryOf(command);
  if (scene.empty() && query.empty())
    return error("until needs a \"scene\", \"type\", \"kind\", \"name\", \"text\", \"holds\" or \"image\"");
  auto reached = [&] {
    eng::Scene* running = runningScene();
    if (!running) return false;
    if (!scene.empty() && running->getName() != scene) return false;
    return query.empty() || drive::hasShownNode(*running, query);
  };
  std::int64_t waited = 0;
  bool done = reached();
  while (!done && waited < *limit && !eng::Director::instance().isEndRequested()) {
    advanceFrame();
    ++waited;
    done = reached();
  }
  return Value::map({{"ok", done}, {"waited", rounded(static_cast<double>(waited) * kFrame)}});
}

Value DriveSession::takeLog() {
  Value lines = Value::list();
  for (auto& line : log_) lines.push(std::move(line));
  log_.clear();
  return Value::map({{"lines", std::move(lines)}});
}

Value DriveSession::takeAudio() {
  eng::RecordingAudio& audio = backend_.recordingAudio();
  Value calls = Value::list();
  for (auto& line : audio.describedCalls()) calls.push(std::move(line));
  audio.clearCalls();
  return Value::map(
      {{"calls", std::move(calls)}, {"music", audio.isMusicPlaying() ? Value(audio.currentMusic()) : Value()}});
}

int runDrive(eng::HeadlessBackend& backend, std::istream& in, std::ostream& out, DriveOptions options) {
  DriveSession session(backend, options);
  for (std::string line; !session.quitRequested() && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << session.handle(line) << '\n';
    out.flush();
    if (eng::Director::instance().isEndRequested()) break;
  }
  return 0;
}

}  // namespace mj
