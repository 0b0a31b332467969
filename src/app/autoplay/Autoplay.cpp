#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/seat/settlenew/SettleLayer.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"
#include "engine/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"

namespace mj {
namespace {

// Enough beans for the highest room of every hall, so each hand starts in the same room.
constexpr std::int64_t kAutoplayBeans = 100'000'000;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kFramesPerSecond = 60.0;

// The table's own clock: the table manager, the robots and the seat actions run on it, so a hand
// sees the same timers whether the client around it runs frame by frame or not at all.
struct SeededTable {
  excel::Random random;
  eng::Scheduler clock;
  SeatServices previous;
  AiServices previousAi;
  GameModeLinks previousModes;
  double simulatedSeconds = 0;  // into the hand being played
  long hand = 0;
};

// The table's clock time: a release build takes an offline game's id (which seeds its deal) from
// it, so a run read off the wall clock would not replay. Each hand starts an hour after the last.
constexpr std::int64_t kAutoplayEpoch = 1700000000;

// Frames until the table clock's next call, at least one and at most `limit`.
long framesToNextCall(const eng::Scheduler& clock, long limit) {
  // Multiplied, not divided: a division is a long wait at every jump. The two differ by a unit
  // in the last place at most, and the epsilon keeps the wait well clear of a whole frame. No
  // call ever (an endless wait) is the limit.
  const double frames = (clock.secondsToNextCall() - eng::kTimeEpsilon) * kFramesPerSecond;
  if (!(frames < static_cast<double>(limit))) return limit;
  // Rounded up by hand: std::ceil is a long sequence on the baseline processor, and this runs at
  // every jump. Below the limit the whole part fits a long; at or below zero it is one frame.
  const long whole = static_cast<long>(frames);
  return std::max(1L, static_cast<double>(whole) < frames ? whole + 1 : whole);
}

void appendNumber(std::string& out, std::int64_t number) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

}  // namespace

const std::vector<std::int64_t>& autoplayHalls() {
  static const std::vector<std::int64_t> halls{101, 102, 103, 105, 106};
  return halls;
}

// Written straight out: building a Value tree to serialise it cost many times the line itself.
// The text is what the Value serialiser writes for the same fields (no spaces, a map's keys in
// their sorted order), so a line reads back as the same Value.
std::string AutoplayHand::toJsonLine() const {
  std::string out;
  out.reserve(128 + players.size() * 96);
  out += "{\"actions\":";
  appendNumber(out, actions);
  out += ended ? ",\"ended\":true" : ",\"ended\":false";
  out += ",\"frames\":";
  appendNumber(out, frames);
  out += ",\"gameType\":";
  appendNumber(out, gameType);
  out += ",\"hall\":";
  appendNumber(out, hallId);
  out += ",\"hand\":";
  appendNumber(out, index);
  out += ",\"players\":[";
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Player& p = players[i];
    out += i == 0 ? "{\"deltaGold\":" : ",{\"deltaGold\":";
    appendNumber(out, p.deltaGold);
    out += ",\"points\":[";
    for (std::size_t k = 0; k < p.points.size(); ++k) {
      if (k > 0) out += ',';
      appendNumber(out, p.points[k]);
    }
    out += "],\"uid\":";
    appendNumber(out, p.uid);
    out += ",\"winStatus\":";
    appendNumber(out, p.winStatus);
    out += '}';
  }
  out += "],\"seed\":";
  appendNumber(out, seed);
  out += '}';
  return out;
}

namespace {

// Frames the client may take to let a table in, to play the deal, and to bring the settlement
// screen up after the hand's end (ten, twenty and thirty seconds).
constexpr long kEntryFrames = 60L * 10;
constexpr long kDealFrames = 60L * 20;
constexpr long kSettleFrames = 60L * 30;
// The settlement's buttons slide in after it reports itself shown; the picture waits for them.
constexpr long kSettleButtonFrames = 30;

constexpr const char* kTableScene = "GameSingleScene";

// The table screen around the hands of the screenshot mode. Each hand enters the offline table
// of its hall; the deal plays on the client's clock while the table clock stands still, and the
// deal's end starts the computer players as it does for a person, so the table clock sees the
// hand the model-only mode plays. After the end the client alone runs on to the settlement.
class TableScreen : public MsgListener {
 public:
  explicit TableScreen(std::function<void()> advanceFrame) : advanceFrame_(std::move(advanceFrame)) {
    previousSettle_ = settleViewServices();
    SettleViewServices settle = previousSettle_;
    // The settlement tells the computer players' tool when it is up.
    settle.autoPlayDebug = [] { return true; };
    setSettleViewServices(std::move(settle));
    regMsg(
        *this, [this](const MsgEvent&) { settleShown_ = true; }, kTestDidShowSettle);
  }
  ~TableScreen() override {
    unregAllMsg(*this);
    setSettleViewServices(previousSettle_);
  }
  TableScreen(const TableScreen&) = delete;
  TableScreen& operator=(const TableScreen&) = delete;

  std::string listenerName() const override { return "autoplay table screen"; }

  // Frames until the offline table of the hall runs, out of any transition. False when the hall
  // has no offline room or the table did not come in time.
  bool enter(std::int64_t hallId) {
    eng::Director& director = eng::Director::instance();
    bool asked = false;
    for (long f = 0; f < kEntryFrames; ++f) {
      if (!asked && !director.isInTransition()) {
        const TableEntry entry = enterOfflineTable(hallId, false);
        if (entry == TableEntry::kNoRoom) return false;
        asked = entry == TableEntry::kEntered;
      }
      if (asked && !director.isInTransition()) {
        eng::Scene* running = director.getRunningScene();
        if (running && running->getName() == kTableScene) return true;
      }
      advanceFrame_();
    }
    return false;
  }

  // Frames of the client alone while the deal plays, until its end starts the computer players.
  bool playDeal() {
    for (long f = 0; f < kDealFrames; ++f) {
      if (AiManager::getInstance().getEnableGameAi()) return true;
      advanceFrame_();
    }
    return AiManager::getInstance().getEnableGameAi();
  }

  // Frames of the client alone until the settlement screen is up with its buttons.
  bool showSettlement() {
    settleShown_ = false;
    long f = 0;
    for (; f < kSettleFrames && !settleShown_; ++f) advanceFrame_();
    for (long b = 0; b < kSettleButtonFrames; ++b) advanceFrame_();
    return settleShown_;
  }

 private:
  std::function<void()> advanceFrame_;
  SettleViewServices previousSettle_;
  bool settleShown_ = false;
};

}  // namespace

bool runAutoplay(const AutoplayOptions& options, const std::function<void()>& advanceFrame,
                 const std::function<bool(const std::string& path)>& saveFrame,
                 const std::function<void(const AutoplayHand&)>& report) {
  auto table = std::make_shared<SeededTable>();
  table->previous = seatServices();
  SeatServices s = table->previous;
  // The services share the table: they are asked many times an action, and a shared owner is
  // read without the locking a weak one needs at every call. They are replaced by the previous
  // ones before the run returns, which lets the table go; a copy kept past that keeps it alive
  // rather than pointing at a clock that is gone.
  s.random = [table]() -> excel::Random& { return table->random; };
  s.stepScheduler = [table]() -> eng::Scheduler& { return table->clock; };
  s.serverTime = [table]() -> std::int64_t {
    return kAutoplayEpoch + table->hand * 3600 + static_cast<std::int64_t>(table->simulatedSeconds);
  };
  setSeatServices(std::move(s));
  table->previousModes = gameModeLinks();
  GameModeLinks modes = table->previousModes;
  modes.scheduler = [table]() -> eng::Scheduler& { return table->clock; };
  setGameModeLinks(std::move(modes));
  // The driver takes its thinking time off a robot's wait; measured on the processor it would
  // make a hand's timing depend on the machine's load. The simulated clock keeps it exact.
  table->previousAi = aiServices();
  AiServices ai = table->previousAi;
  ai.processorSeconds = [table] { return table->simulatedSeconds; };
  ai.scheduler = [table]() -> eng::Scheduler& { return table->clock; };
  setAiServices(std::move(ai));
  std::optional<TableScreen> screen;
  if (advanceFrame) screen.emplace(advanceFrame);

  bool allStarted = true;
  for (long i = 0; i < options.hands; ++i) {
    AutoplayHand hand;
    hand.index = i;
    hand.hallId = autoplayHalls()[static_cast<std::size_t>(i) % autoplayHalls().size()];
    hand.seed = options.seed + static_cast<std::uint32_t>(i);
    table->hand = i;
    table->simulatedSeconds = 0;
    if (screen && !screen->enter(hand.hallId)) {
      print_app("autoplay: the table of hall %lld could not be entered", static_cast<long long>(hand.hallId));
      allStarted = false;
      break;
    }
    table->random.seed(hand.seed);
    // One smart engine for the run, as in the app: its pacing keeps what the earlier hands taught
    // it. (A new engine each hand would read the pacing file back, whose save waits on the
    // client's clock: the model-only hands would forget, the table screen's would not.)
    zn::ZnEngine::shared().seed(hand.seed);

    GameSingleManager& single = gMgr().getGameSingleManager();
    SeatManager& seats = gMgr().getSeatManager();
    gMgr().getRobotManager().setRobotBean(RobotManager::kSelfRobotId, kAutoplayBeans);
    single.initSeatData();
    if (!single.quickEnterRoomWithHallId(hand.hallId, false) || !single.startGame()) {
      print_app("autoplay: hand %ld of hall %lld could not start", i, static_cast<long long>(hand.hallId));
      allStarted = false;
      break;
    }
    auto seat = seats.getSeatData();
    if (!seat) {
      allStarted = false;
      break;
    }
    hand.gameType = seat->getGameType().value_or(0);
    // The own seat goes under trusteeship: the same robot play in both modes.
    seats.requestHost(seat->getSelfUid());
    if (!screen) {
      sendMsg(EVENT_START_GAMEAI);
    } else if (!screen->playDeal()) {
      print_app("autoplay: the deal of hand %ld never started the computer players", i);
      allStarted = false;
      break;
    }
    // Frame by frame with the client around the table, or straight to the table clock's next
    // call when nothing else runs: the same calls come on the same frames either way.
    // Read once, not after every step: the calls of a step could reach anything behind a
    // reference, so the compiler would load these again each time round.
    const bool framed = static_cast<bool>(advanceFrame);
    const long limit = options.maxFramesPerHand;
    eng::Scheduler& clock = table->clock;
    long frames = 0;
    while (frames < limit && seat->getStatus() != kSeatEnd) {
      const long step = framed ? 1 : framesToNextCall(clock, limit - frames);
      if (framed) advanceFrame();
      table->simulatedSeconds = static_cast<double>(frames + step - 1) * kFrameSeconds;
      clock.beginFrame();
      clock.update(static_cast<double>(step) * kFrameSeconds);
      frames += step;
    }
    hand.frames = frames;
    hand.ended = seat->getStatus() == kSeatEnd;
    hand.actions = seats.getNumber();
    if (auto settle = seat->getLocalSettleData()) {
      for (const auto& p : seat->getPlayerCardsDataArr()) {
        const std::int64_t uid = p->getUid();
        hand.players.push_back(
            {uid, settle->getWinStatusWithUid(uid), settle->getDeltaGoldWithUid(uid), settle->getPointsWithUid(uid)});
      }
    }
    if (screen && hand.ended && !screen->showSettlement()) {
      print_app("autoplay: the settlement of hand %ld did not show", i);
    }
    if (!options.screenshotDir.empty() && saveFrame) {
      char name[32];
      std::snprintf(name, sizeof name, "/hand_%03ld.png", i);
      saveFrame(options.screenshotDir + name);
    }
    report(hand);
    sendMsg(EVENT_STOP_GAMEAI);
    // The table screen leaves its table when the next hand's table comes in.
    if (!screen) single.didExitScene(false);
  }
  screen.reset();
  setSeatServices(table->previous);
  setAiServices(table->previousAi);
  setGameModeLinks(table->previousModes);
  return allStarted;
}

}  // namespace mj
