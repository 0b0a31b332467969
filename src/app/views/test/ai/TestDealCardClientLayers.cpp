/*
 * Browses the dealer's models, draws a hand from the current one, scores it on request, and runs
 * two timed batches that write result lines to files. The counter id_ picks the model for browsing
 * and for the test batch alike: getIndex wraps it into range, getData draws the hand and resetData
 * shows it. testOnClicked and test2 fill a Run, startRun schedules it, stepRun handles one hand
 * per tick, and endRun stops the timer and reports. The open files sit in a process-wide map keyed
 * by configured name, so they outlive the layer and later runs append to them.
 */
#include "app/views/test/ai/TestDealCardClientLayers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "app/configs/ButtonIdConfig.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/UserDataPath.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

// The result files open in this run, by name: each opened for appending at its first use and
// kept, line-buffered, so every line reaches the disk as it is written.
struct OpenFile {
  std::string path;
  std::FILE* file = nullptr;
};
std::map<std::string, OpenFile>& openFiles() {
  static std::map<std::string, OpenFile> files;
  return files;
}

// The user-data folder, or the engine's writable folder while the device gives none.
std::string userFolderPath(const std::string& name) {
  if (!userDataSavePath().empty()) return userDataFilePath(name);
  return eng::FileUtils::instance().getWritablePath() + name;
}

// A failed open leaves a null file in the entry, so the next call tries again with the path it is
// given; once open, the path argument is ignored. setvbuf has to come before the first write to
// the stream.
std::FILE* fileFor(const std::string& key, const std::string& path) {
  OpenFile& entry = openFiles()[key];
  if (!entry.file) {
    entry.path = path;
    entry.file = std::fopen(path.c_str(), "a");
    if (entry.file) std::setvbuf(entry.file, nullptr, _IOLBF, 1 << 14);
  }
  return entry.file;
}

bool appendLine(std::FILE* file, const std::string& text) {
  if (!file) return false;
  return std::fputs(text.c_str(), file) >= 0 && std::fflush(file) == 0;
}

// Empty pieces are kept: "1,2;" cut at ';' gives "1,2" and "", and an empty text gives one empty
// piece, so front() is valid on any result.
std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(at, start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::int64_t steadySeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Cards 1,1,2 with fan ids 8 and 3 become "1,1,2;3,8". The ids of all groupings are pooled with
// repeats kept, and sorted so that a different grouping order doesn't change the text a recheck
// compares. A hand without a grouping returns early with its own line break.
std::string TestDealCardClientLayer::resultLine(FanRules rules, std::span<const int> cards) {
  const FanReport report = scoreTypedHand(rules, {}, cards);
  if (report.groupings.empty()) return std::string(kNoWin) + "\n";
  std::string line;
  for (std::size_t i = 0; i < cards.size(); ++i) line += (i ? "," : "") + std::to_string(cards[i]);
  line += ";";
  std::vector<int> ids;
  for (const FanGrouping& grouping : report.groupings)
    for (auto id : grouping.points.view()) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (std::size_t i = 0; i < ids.size(); ++i) line += (i ? "," : "") + std::to_string(ids[i]);
  return line;
}

std::string TestDealCardClientLayer::getFilePath() const {
  if (!files_.test) return {};
  auto it = openFiles().find(files_.test);
  return it != openFiles().end() && it->second.file ? it->second.path : userFolderPath(files_.test);
}

std::string TestDealCardClientLayer::getFile2Path() const {
  if (!files_.recheck) return {};
  auto it = openFiles().find(files_.recheck);
  if (it != openFiles().end() && it->second.file) return it->second.path;
  char name[128];
  const std::string stamp = RZTime::GetTimeString("%Y%m%d_%H%M_%S", RZTime::GetCurrentTime());
  std::snprintf(name, sizeof name, files_.recheck, stamp.c_str());
  return userFolderPath(name);
}

void TestDealCardClientLayer::closeFilesForTests() {
  for (auto& [key, entry] : openFiles())
    if (entry.file) std::fclose(entry.file);
  openFiles().clear();
}

bool TestDealCardClientLayer::isFileExists(const std::string& path) {
  return eng::FileUtils::instance().isFileExist(path);
}

std::optional<std::string> TestDealCardClientLayer::readFile(const std::string& path) {
  const std::string full = eng::FileUtils::instance().fullPathForFilename(path);
  if (full.empty()) {
    print_ai("file not exit: %s", path);
    return std::nullopt;
  }
  return eng::FileUtils::instance().getDataFromFile(full);
}

// The button stays hidden until endRun shows it again through the weak pointer in the Run. A
// negative count becomes 0, which ends the batch on its first tick without writing.
bool TestDealCardClientLayer::testOnClicked(const std::shared_ptr<eng::Node>& sender, int hands) {
  if (!hasSelfTest() || isTesting()) return false;
  if (sender) sender->setVisible(false);
  print_ai("root:test");
  Run run;
  run.total = std::max(hands, 0);
  run.sender = sender;
  startRun(std::move(run));
  return true;
}

// A missing result file reads as empty text and gives a run of 0 lines. Only lines with exactly
// one ';' are taken, which drops blank ones, and each keeps its one-based number in the file for
// the log.
bool TestDealCardClientLayer::test2() {
  if (!hasSelfTest() || isTesting()) return false;
  print_ai("root:test2");
  Run run;
  run.recheck = true;
  const std::vector<std::string> lines = split(readFile(getFilePath()).value_or(""), '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (split(lines[i], ';').size() == 2) run.lines.emplace_back(static_cast<int>(i + 1), lines[i]);
  }
  run.total = static_cast<int>(run.lines.size());
  recheckLines_ = 0;
  recheckChanged_ = 0;
  startRun(std::move(run));
  return true;
}

void TestDealCardClientLayer::startRun(Run run) {
  run_ = std::move(run);
  run_.startedAt = steadySeconds();
  if (status_)
    status_->setString(std::string(run_.recheck ? kRecheckTitle : kTestTitle) + " 0/" + std::to_string(run_.total));
  // The timer holds a weak pointer, so it doesn't keep a closed layer alive.
  std::weak_ptr<TestDealCardClientLayer> weak = weakSelfAs<TestDealCardClientLayer>();
  timer_ = eng::Director::instance().scheduler().schedule(
      [weak](double) {
        if (auto self = weak.lock()) self->stepRun();
      },
      0.0);
}

// The check comes first, so a total of 3 takes three working ticks and a fourth that ends the run.
// A failed step ends it at once and isn't counted in done.
void TestDealCardClientLayer::stepRun() {
  if (run_.done >= run_.total) {
    endRun();
    return;
  }
  if (!run_.recheck) {
    // The models in turn, from the one after the hand shown.
    ++id_;
    const auto sample = getData();
    std::FILE* file = fileFor(files_.test, getFilePath());
    if (!sample || !appendLine(file, doData(*sample) + "\n")) {
      print_ai("root:test failed: %s", getFilePath());
      endRun();
      return;
    }
  } else {
    // The part before ';' is scored again, then the whole line is compared: "1,1;4" counts as
    // unchanged when resultLine gives "1,1;4" again.
    const auto& [number, old] = run_.lines[static_cast<std::size_t>(run_.done)];
    const std::string first = split(old, ';').front();
    std::vector<int> cards;
    for (const std::string& piece : split(first, ',')) cards.push_back(std::atoi(piece.c_str()));
    const std::string line = resultLine(rules_, cards);
    std::FILE* file = fileFor(files_.recheck, getFile2Path());
    if (!appendLine(file, line + "\n")) {
      print_ai("root:test2 failed: %s", getFile2Path());
      endRun();
      return;
    }
    ++recheckLines_;
    if (line != old) {
      ++recheckChanged_;
      print_ai("%d not ok %s %s %s", number, first, line, old);
    }
  }
  ++run_.done;
  if (status_)
    status_->setString(std::string(run_.recheck ? kRecheckTitle : kTestTitle) + " " + std::to_string(run_.done) + "/" +
                       std::to_string(run_.total));
}

// Zero in timer_ stands for no timer, which keeps the destructor from unscheduling twice. run_
// isn't cleared, since the report and the sender are read from it below.
void TestDealCardClientLayer::endRun() {
  if (timer_ != 0) eng::Director::instance().scheduler().unschedule(timer_);
  timer_ = 0;
  const bool recheck = run_.recheck;
  print_ai(recheck ? "root:test2 end" : "root:test end");
  print_ai("time=%d", steadySeconds() - run_.startedAt);
  if (status_) {
    if (recheck) {
      status_->setString("复查完成：" + std::to_string(recheckLines_) + "行，结果变化" +
                         std::to_string(recheckChanged_) + "行\n" +
                         (recheckLines_ > 0 ? getFile2Path() : std::string("无可复查的结果")));
    } else {
      status_->setString("批量测试完成：" + std::to_string(run_.done) + "手\n" + getFilePath());
    }
  }
  if (auto sender = run_.sender.lock()) sender->setVisible(true);
}

// A layer closed in mid-run takes its timer off the scheduler; the result files stay open in the
// shared map.
TestDealCardClientLayer::~TestDealCardClientLayer() {
  if (timer_ != 0) eng::Director::instance().scheduler().unschedule(timer_);
}

void TestDealCardClientLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  id_ = 1;
  if (dealer_) models_ = dealer_->getAllModel();
  const eng::Size screen = screenSize();
  struct Entry {
    const char* title;
    int style;
    void (TestDealCardClientLayer::*handler)();
  };
  const Entry entries[] = {{"上一个模型", kNewGreenButton, &TestDealCardClientLayer::frontOnClicked},
                           {"下一个模型", kNewGreenButton, &TestDealCardClientLayer::nextOnClicked},
                           {"再获取一次", kNewGreenButton, &TestDealCardClientLayer::randomOnClicked},
                           {"算番", kNewYellowButton, &TestDealCardClientLayer::settleOnClicked}};
  auto self = selfAs<TestDealCardClientLayer>();
  const float step = screen.width / 5.0f;
  float x = step;
  // Centres fall at fifths of the width, such as 200, 400, 600 and 800 on a width of 1000. x moves
  // on after a button is placed, so one that can't be made leaves no gap.
  for (const Entry& e : entries) {
    auto button = ButtonHelper::createButtonWithType(e.style, ButtonTitle(e.title));
    if (!button) continue;
    place(button, x, screen.height / 2.0f + 60.0f, {0.5f, 0.5f}, 2);
    onClick(*button, self, e.handler);
    buttons_.push_back(button);
    x += step;
  }
  label_ = newLabel(models_.empty() ? kNoModels : "", 24.0f, kTestWhite);
  label_->setName("modelLabel");
  place(label_, screen.width / 2.0f, screen.height / 2.0f - 10.0f, {0.5f, 0.5f}, 2);
  if (hasSelfTest()) {
    // The batch runs and their result line, above the browsing row.
    const float y = screen.height / 2.0f + 170.0f;
    testButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, ButtonTitle(kTestTitle));
    recheckButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, ButtonTitle(kRecheckTitle));
    if (testButton_ && recheckButton_) {
      place(testButton_, step, y, {0.5f, 0.5f}, 2);
      place(recheckButton_, 2 * step, y, {0.5f, 0.5f}, 2);
      // The layer owns these buttons, so a listener holding it strongly would form a cycle and
      // neither would be freed.
      std::weak_ptr<TestDealCardClientLayer> weak = self;
      testButton_->setClickedListener([weak](RZButton& button) {
        if (auto me = weak.lock()) me->testOnClicked(button.shared_from_this());
      });
      recheckButton_->setClickedListener([weak](RZButton&) {
        if (auto me = weak.lock()) me->test2();
      });
    }
    status_ = newLabel("", 20.0f, kTestWhite);
    status_->setName("selfTestStatus");
    place(status_, 2.5f * step, y, {0.0f, 0.5f}, 2);
  }
  hand_ = makeView<HandAndPairNode>();
  hand_->setName("modelHand");
  place(hand_, 30.0f, screen.height / 2.0f - 160.0f, {0.0f, 0.0f}, 2);
  // Last, because resetData writes to label_ and hand_, which must exist by now.
  randomOnClicked();
}

// Gives a one-based position, or 0 with no models. With 5 models, id_ 5 gives 5 and 6 gives 1; id_
// 0 becomes 500000, whose remainder 499999 % 5 = 4 gives 5, so stepping back from the first model
// reaches the last.
int TestDealCardClientLayer::getIndex() const {
  const auto n = static_cast<std::int64_t>(models_.size());
  if (n == 0) return 0;
  std::int64_t counter = id_;
  if (counter < 1) counter += 100000 * n;
  // Still below 1 after a very long walk back: the remainder is taken non-negative.
  const std::int64_t r = ((counter - 1) % n + n) % n;
  return static_cast<int>(r + 1);
}

// A draw that gives no ids still yields a sample, with an empty hand; nullopt means no models or
// no dealer. id_ isn't changed here, so callers move it first when they want another model.
std::optional<TestDealCardClientLayer::Sample> TestDealCardClientLayer::getData() {
  const int index = getIndex();
  if (index == 0 || !dealer_) return std::nullopt;
  if (rules_ == FanRules::GuiYangZhuoJi) {
    print_ai("id = %d, count = %d", static_cast<long long>(id_), getModelCount());
    print_ai("index = %d", index);
  }
  const DealCardModelData& model = models_[static_cast<std::size_t>(index - 1)];
  auto ids = dealer_->getCardIdListWithModel(&model, nullptr, rng_);
  Sample sample;
  sample.id = index;
  sample.name = model.getName().value_or(std::to_string(model.getId()));
  sample.cards = ids.value_or(std::vector<int>{});
  return sample;
}

// shown_ keeps the raw ids, even those CardData refuses and the view leaves out, and
// settleOnClicked scores shown_.
void TestDealCardClientLayer::resetData(const Sample& sample) {
  shown_ = sample.cards;
  label_->setString(sample.name + "_" + std::to_string(sample.id));
  std::vector<CardData> tiles;
  for (int id : shown_)
    if (auto card = CardData::create(id)) tiles.push_back(*card);
  hand_->resetData(tiles, {});
}

// id_ may run below 1 or past the count, as getIndex brings it back into range.
void TestDealCardClientLayer::frontOnClicked() {
  --id_;
  randomOnClicked();
}

void TestDealCardClientLayer::nextOnClicked() {
  ++id_;
  randomOnClicked();
}

void TestDealCardClientLayer::randomOnClicked() {
  if (auto sample = getData()) resetData(*sample);
}

// The hand is scored without melds and with its ids in the order the draw gave them.
void TestDealCardClientLayer::settleOnClicked() {
  if (shown_.empty()) {
    toast(kNothingToScore);
    return;
  }
  const std::string text = scoreTypedHand(rules_, {}, shown_).text;
  print_ai(text);
  if (auto old = result_.lock()) old->hide(false);
  AlertData data;
  data.title.clear();
  data.msg = text;
  data.needCloseBtn = true;
  auto dialog = NormalAlertLayer::create(std::move(data));
  dialog->setName("modelResult");
  dialog->setTarget(selfAs<TestDealCardClientLayer>());
  addChild(dialog, 50);
  result_ = dialog;
}

void TestDealCardClientLayer::alertDidClickedClose(AlertLayerBase& alert) { alert.hide(true); }

}  // namespace mj
