/*
 * Runs a simulation of the draw that decides deal types and AI levels, and shows the counted
 * outcome beside the configured weights. A click on start reads the form into sim_ and sets a
 * timer; each tick then asks the shared AiKParamsManager for one hand's parameters, adds them to
 * the counters and rewrites the result label. The run ends when the wanted number of trials is
 * reached or when the hall has no room. start stops an earlier run before it replaces sim_, so two
 * runs never count into the same result.
 */
#include "app/views/test/ai/TestDealRandomLayer.h"

#include <cmath>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

struct InputSpec {
  const char* title;
  float width;
  const char* text;
  int row;
};
// The position in this table is the index into inputs_, which is later read through the Input
// constants, so the entries must keep the order of those constants. The last number is the line of
// the form, from 0 to 3, and fields of one line must stand together.
constexpr InputSpec kInputs[] = {
    {"K值", 80, "0", 0},        {"QK", 80, "0", 0},     {"大厅ID", 80, "101", 0}, {"随机次数", 80, "100", 0},
    {"QK: 机器A1", 54, "0", 1}, {"机器A2", 54, "0", 1}, {"机器A3", 54, "0", 1},   {"节奏: 机器不发牌", 54, "0", 2},
    {"机器A1", 54, "0", 2},     {"机器A2", 54, "0", 2}, {"机器A3", 54, "0", 2},   {"节奏: 玩家不发牌", 54, "0", 3},
    {"玩家A1", 54, "0", 3},     {"玩家A2", 54, "0", 3}, {"玩家A3", 54, "0", 3},
};
// This catches a missing or extra entry, but not two entries that were swapped.
static_assert(std::size(kInputs) == TestDealRandomLayer::kInputCount);

constexpr float kRowGap = 46.0f;
constexpr float kInputGap = 24.0f;

// A shown value: whole, its fraction dropped.
std::string whole(double v) {
  // Infinity and NaN have no whole value and converting them would be undefined, so they are shown
  // as 0.
  if (!std::isfinite(v)) return "0";
  return std::to_string(static_cast<long long>(std::trunc(v)));
}

std::int64_t weightOf(const std::optional<DealIdWeights>& weights, std::int64_t id) {
  // A missing table and a missing id both count as weight 0.
  if (!weights) return 0;
  const auto it = weights->find(id);
  return it == weights->end() ? 0 : it->second;
}

}  // namespace

void TestDealRandomLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const float top = screen.height - kTitleBand - 10.0f;
  float x = 20.0f;
  int lastRow = 0;
  for (int i = 0; i < kInputCount; ++i) {
    const InputSpec& spec = kInputs[i];
    // A new line number sends x back to the left edge; within a line each field starts after the
    // width of the one before it plus the gap.
    if (spec.row != lastRow) {
      x = 20.0f;
      lastRow = spec.row;
    }
    auto input = newInput(spec.title, spec.width, spec.text);
    input->setName("dealInput" + std::to_string(i));
    place(input, x, top - kRowGap * static_cast<float>(spec.row) - TestInputNode::kHeight, {0.0f, 0.0f});
    x += input->getContentSize().width + kInputGap;
    inputs_[static_cast<std::size_t>(i)] = input;
  }
  // Four input lines, 0 to 3, take up 4 * 46 = 184 units, and the button and the result follow
  // below them.
  const float belowInputs = top - kRowGap * 4.0f;
  start_ = ButtonHelper::createButtonWithType(kGreenButton, ButtonTitle("开   始"));
  start_->setName("startButton");
  place(start_, screen.width / 2.0f, belowInputs - 30.0f, {0.5f, 0.5f}, 2);
  onClick(*start_, selfAs<TestDealRandomLayer>(), &TestDealRandomLayer::startOnClicked);
  resultLabel_ = eng::Label::createWithSystemFont(kNoResult, "Arial", 22.0f, {}, eng::TextHAlignment::Left,
                                                  eng::TextVAlignment::Top);
  resultLabel_->setTextColor({255, 255, 255, 255});
  resultLabel_->setName("dealResult");
  place(resultLabel_, 20.0f, belowInputs - 30.0f - start_->getContentSize().height / 2.0f - 10.0f, {0.0f, 1.0f}, 2);
}

double TestDealRandomLayer::inputNumber(Input input) const {
  const auto& node = inputs_[input];
  if (!node) return 0;
  // Text that is not a number, like a field not yet created, reads as 0.
  return Value(node->getText()).toNumber().value_or(0);
}

void TestDealRandomLayer::startOnClicked() {
  const double k = inputNumber(kK);
  const double qk = inputNumber(kQk);
  auto hallId = static_cast<std::int64_t>(inputNumber(kHallId));
  const double timesRead = inputNumber(kTimes);
  // A fraction is dropped, so 2.7 asks for 2 trials.
  const int times = std::isfinite(timesRead) ? static_cast<int>(std::trunc(timesRead)) : 0;
  // Hall 0, which an empty or unreadable field also gives, is replaced by 10, and the field is
  // rewritten to show the hall really used.
  if (hallId == 0) {
    hallId = 10;
    inputs_[kHallId]->setText("10");
  }
  const auto weight = [this](Input i) { return static_cast<std::int64_t>(inputNumber(i)); };
  DealIdWeights robot{{0, weight(kRobot0)}, {11, weight(kRobot11)}, {12, weight(kRobot12)}, {13, weight(kRobot13)}};
  DealIdWeights player{
      {0, weight(kPlayer0)}, {21, weight(kPlayer21)}, {22, weight(kPlayer22)}, {23, weight(kPlayer23)}};
  // Unlike the other two tables, this one has no entry for id 0, the case without a prepared deal.
  DealIdWeights qkWeights{{11, weight(kQk11)}, {12, weight(kQk12)}, {13, weight(kQk13)}};
  start(k, qk, hallId, times, std::move(robot), std::move(player), std::move(qkWeights));
}

void TestDealRandomLayer::start(double k, double qk, std::int64_t hallId, int times, DealIdWeights robot,
                                DealIdWeights player, DealIdWeights qkWeights) {
  stop();
  // A fixed K kept in the settings store, which the key editor can set, is removed before the run
  // and not put back afterwards; the toast tells the tester so.
  if (!getValue(kAkTestK).isAbsent()) {
    setValue(kAkTestK, Value::absent());
    toast(kClearedFixedK, 5.0);
  }
  sim_ = Simulation{};
  sim_.times = times;
  sim_.k = k;
  sim_.qk = qk;
  sim_.hallId = hallId;
  sim_.robotDealIdWeight = std::move(robot);
  sim_.playerDealIdWeight = std::move(player);
  sim_.qkDealIdWeight = std::move(qkWeights);
  // The timer holds only a weak reference, so it does not keep the layer alive, and a tick that
  // comes after the layer is gone does nothing.
  std::weak_ptr<TestDealRandomLayer> weak = weakSelfAs<TestDealRandomLayer>();
  timer_ = scheduleTimer(
      [weak](double) {
        if (auto self = weak.lock()) self->tick();
      },
      0.0);
}

void TestDealRandomLayer::stop() {
  stopAllActions();
  // A zero timer_ means that no run is going on, which lets start call this before the first run
  // and tick call it at the end.
  if (timer_ != 0) unscheduleTimer(timer_);
  timer_ = 0;
}

void TestDealRandomLayer::tick() {
  AiKParamsManager& engine = AiKParamsManager::getInstance();
  // The room supplies the player count the draw needs. It is looked up before the trial is
  // counted, so a run that stops here does not include the failed trial.
  const RoomDataPtr room = gMgr().getRoomManager().getMinRoomWithHallId(sim_.hallId);
  if (!room) {
    // No room, no player count: the trial cannot be drawn.
    stop();
    toast(kNoRoom);
    return;
  }
  ++sim_.currentTimes;
  // The engine is shared with other code, so the run's inputs are written again before each draw
  // and a change made between two ticks cannot slip into the counts.
  engine.setK(sim_.k);
  engine.setQk(sim_.qk);
  engine.setRobotDealIdWeight(sim_.robotDealIdWeight);
  engine.setPlayerDealIdWeight(sim_.playerDealIdWeight);
  engine.setQkDealIdWeight(sim_.qkDealIdWeight);
  const auto seed = static_cast<std::int64_t>(std::uniform_int_distribution<int>(1, kSeedMax)(rng_));
  const HandAiParams params = engine.newAiParams(seed, sim_.hallId, static_cast<int>(room->playerCount));
  Counters& c = sim_.result;
  // A hand without a deal id is counted under 0.
  const std::int64_t playerDealId = params.playerDealId.value_or(0);
  const std::int64_t robotDealId = params.robotDealId.value_or(0);
  // Only ids already present in the counter maps are counted; an unknown id is passed over without
  // adding an entry.
  if (auto it = c.playerDeal.find(playerDealId); it != c.playerDeal.end()) ++it->second;
  if (auto it = c.robotDeal.find(robotDealId); it != c.robotDeal.end()) ++it->second;
  for (std::size_t i = 0; i < params.aiParamsList.size() && i < 4; ++i) {
    const auto level = params.aiParamsList[i]["level"].toNumber();
    // Levels index a five-place counter, so one outside 0 to 4 is ignored, and so is a seat
    // without a level.
    if (level && *level >= 0 && *level <= 4) ++c.aiLevel[static_cast<std::size_t>(*level)];
  }
  // The check follows the count, so a wanted number of 0 or less still runs one trial.
  if (sim_.currentTimes >= sim_.times) stop();
  if (resultLabel_) resultLabel_->setString(resultText());
}

std::string TestDealRandomLayer::resultText() const {
  if (sim_.currentTimes == 0) return kNoResult;
  AiKParamsManager& engine = AiKParamsManager::getInstance();
  const Counters& c = sim_.result;
  // The row of the K as typed: the table keys its rows by whole K, so a fraction has none.
  const PlayerKParamsData row = sim_.k == std::trunc(sim_.k)
                                    ? engine.getPlayerKParamsWithK(static_cast<std::int64_t>(sim_.k), false)
                                    : AiKParamsManager::getNormalPlayerKParams();
  // The configured AI weights are summed so that the counted levels can be shown on the same
  // scale: 25 of 100 counted seats with w = 40 show as 10.
  const double w = static_cast<double>(row.goodAiWeight + row.normalAiWeight + row.badAiWeight);
  const int l2 = c.aiLevel[2], l3 = c.aiLevel[3], l4 = c.aiLevel[4];
  // Levels 0 and 1 stay out of the sum because the weights cover only levels 2 to 4. With none
  // counted yet, 1 avoids a division by zero and the shares show as 0.
  const double s = l2 + l3 + l4 == 0 ? 1.0 : static_cast<double>(l2 + l3 + l4);
  const std::int64_t ids[] = {0, 11, 12, 13, 21, 22, 23};
  double d = 0;
  for (std::int64_t id : ids) d += static_cast<double>(weightOf(row.dealIdWeight, id));
  const double r = sim_.currentTimes;
  // at() throws for an id that is not in the map, so the counters must start with each id read
  // below, even those never drawn.
  const auto robot = [&](std::int64_t id) { return c.robotDeal.at(id); };
  const auto player = [&](std::int64_t id) { return c.playerDeal.at(id); };
  // The trials without any prepared deal are found by subtraction, since robot(0) also counts
  // trials in which the player got one. Of 100 trials with 10 robot deals and 20 player deals, 70
  // remain.
  const double n0 = r - robot(11) - robot(12) - robot(13) - player(21) - player(22) - player(23);
  // A count becomes a weight on the configured total d: 25 of 100 trials with d = 1000 show as
  // 250, to be compared with the configured row below. The early return for zero trials keeps r
  // from being 0.
  const auto scaled = [&](double count) { return whole(count / r * d); };

  std::string text = sim_.currentTimes >= sim_.times ? "完成计算" : "正在计算";
  text += std::to_string(sim_.currentTimes) + "/" + std::to_string(sim_.times);
  text += "\n玩家发牌类型：玩家不发牌=" + std::to_string(player(0)) + "，玩家A1=" + std::to_string(player(21)) +
          "，玩家A2=" + std::to_string(player(22)) + "，玩家A3=" + std::to_string(player(23));
  text += "\n机器人发牌类型：机器人不发牌=" + std::to_string(robot(0)) + "，机器人A1=" + std::to_string(robot(11)) +
          "，机器人A2=" + std::to_string(robot(12)) + "，机器人A3=" + std::to_string(robot(13));
  text += "\nAI等级：玩家=" + std::to_string(c.aiLevel[0]) + "，极好=" + std::to_string(c.aiLevel[1]) +
          "，较好=" + std::to_string(l2) + "，普通=" + std::to_string(l3) + "，笨笨=" + std::to_string(l4);
  text += "\n";
  text +=
      "\n(结果)AI等级权重：较好=" + whole(l2 / s * w) + "，普通=" + whole(l3 / s * w) + "，笨笨=" + whole(l4 / s * w);
  text += "\n(结果)发牌权重：不发牌=" + scaled(n0) + "，机器人A1=" + scaled(robot(11)) +
          "，机器人A2=" + scaled(robot(12)) + "，机器人A3=" + scaled(robot(13)) + "，玩家A1=" + scaled(player(21)) +
          "，玩家A2=" + scaled(player(22)) + "，玩家A3=" + scaled(player(23));
  text += "\n";
  text += "\n(K配置)AI等级权重：较好=" + std::to_string(row.goodAiWeight) +
          "，普通=" + std::to_string(row.normalAiWeight) + "，笨笨=" + std::to_string(row.badAiWeight);
  const auto kw = [&](std::int64_t id) { return std::to_string(weightOf(row.dealIdWeight, id)); };
  text += "\n(K配置)发牌权重：不发牌=" + kw(0) + "，机器人A1=" + kw(11) + "，机器人A2=" + kw(12) +
          "，机器人A3=" + kw(13) + "，玩家A1=" + kw(21) + "，玩家A2=" + kw(22) + "，玩家A3=" + kw(23);
  // These two figures come from the configuration and the typed QK alone, so they do not change
  // with the trials.
  text += "\n(节奏配置)QK触发的机器人发牌概率：短期不充值=" + whole(engine.config().kAkNoChargeQ * sim_.qk) +
          "，长期不充值A1=" + whole(engine.config().kAkLongNoChargeQ * sim_.qk);
  return text;
}

}  // namespace mj
