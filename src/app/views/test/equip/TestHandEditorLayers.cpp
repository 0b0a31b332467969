/*
 * Runs three table editors on one common frame editor, which owns the text boxes, buttons,
 * per-frame records and preview timer and leaves loading, reading, writing and drawing of a table
 * to the subclasses. Typing, dragging and nudging share one path: the boxes hold the numbers,
 * changeConfig() parses them into the current record, and updateHand() redraws from it.
 * setEditConfig() goes the other way when another frame or table comes up. Playback shows the
 * saved table rather than the records, so pending changes are saved before it starts. They are
 * also saved before another table is loaded, because loadFrames() discards the records.
 */
#include "app/views/test/equip/TestHandEditorLayers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/configs/ButtonIdConfig.h"
#include "app/configs/MjConfig.h"
#include "app/configs/equip/FrameConfigStore.h"
#include "app/configs/equip/HandTableEditing.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/engineExt/DraggableProtocolEx.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/seat/CardNode.h"
#include "app/views/test/table/TestSeatPreviews.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj {

namespace {

using equip::FrameConfigStore;
using equipedit::editedTableExists;
using equipedit::editedTableFile;
using equipedit::editedTableFolder;

// The order here, in the two arrays below and in setEditConfig() must agree with the box index
// constants: scale, x, y, rotation, delay.
constexpr const char* kBoxTitles[TestFrameEditorLayerBase::kBoxCount] = {"缩放", "X坐标", "Y坐标", "旋转", "帧速"};
constexpr const char* kBoxFirstTexts[TestFrameEditorLayerBase::kBoxCount] = {"1", "0", "0", "0", "1"};
// What a box that holds no number stands for.
constexpr double kBoxDefaults[TestFrameEditorLayerBase::kBoxCount] = {1, 0, 0, 0, 1};
// While a card is being edited the hand lies over it half transparent, so the card stays visible
// underneath.
constexpr std::uint8_t kHalfOpacity = 128;
constexpr double kShortestWait = 1.0 / 60.0;
constexpr float kNudgeScale = 0.75f;
// The side columns' button step: a button is 84 high, so five of them stand apart from the
// middle of the screen down to its foot.
constexpr float kColumnStep = 88.0f;

// A pattern that yields no name gives an empty string, which hasPicture() reports as missing and
// showPicture() ignores.
std::string pictureName(const std::string& pattern, int number) {
  return equip::frameNameOf(pattern, number).value_or(std::string());
}

bool hasPicture(const std::string& name) {
  return !name.empty() && eng::Director::instance().spriteFrameCache().getSpriteFrameByName(name) != nullptr;
}

// Sets a sprite's picture when the loaded sheets hold it; otherwise the sprite stays as it was.
void showPicture(eng::Sprite& sprite, const std::string& name) {
  if (!name.empty()) sprite.setSpriteFrame(name);
}

void putAt(eng::Node& node, double x, double y, double scale, double rotation) {
  node.setPosition(static_cast<float>(x), static_cast<float>(y));
  node.setScale(static_cast<float>(scale));
  node.setRotation(static_cast<float>(rotation));
}

}  // namespace

// ---------------------------------------------------------------- the common frame editor

std::string TestFrameEditorLayerBase::fixed(double value) {
  // Two decimals, so a box can show less than its record holds: 12.346 reads "12.35". As
  // changeConfig() reads all five boxes, editing one of them also puts the shown, rounded values
  // of the others into the record.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

std::optional<double> TestFrameEditorLayerBase::number(const std::string& text) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first: "
  // +1.5 " gives 1.5.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text has to be a finite number. "12px", a lone "-" and "inf" all give no value, and
  // changeConfig() then uses the box's default.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A title is more than a caption: button() looks buttons up by it and onButton() chooses the
// action by it, so a changed text has to be changed in all these places.
std::vector<std::string> TestFrameEditorLayerBase::leftButtons() const { return {"保存配置", "上只手", "下只手"}; }
std::vector<std::string> TestFrameEditorLayerBase::rightButtons() const { return {kPlayTitle, "上一帧", "下一帧"}; }

std::string TestFrameEditorLayerBase::nudgedText(double value, float, float) const { return fixed(value); }

const std::shared_ptr<RZButton>& TestFrameEditorLayerBase::button(const std::string& title) const {
  // An unknown title answers with this empty pointer, so callers can test the result. The callers
  // that dereference it at once rely on the title being in the button lists.
  static const std::shared_ptr<RZButton> none;
  for (const auto& [name, b] : buttons_) {
    if (name == title) return b;
  }
  return none;
}

// Reading never grows the list: a frame outside it gives a default Record. With min_ 1, frame 3 is
// index 2.
const TestFrameEditorLayerBase::Record& TestFrameEditorLayerBase::record(int frame) const {
  static const Record none;
  const int i = frame - min_;
  return i >= 0 && i < static_cast<int>(records_.size()) ? records_[i] : none;
}

TestFrameEditorLayerBase::Record& TestFrameEditorLayerBase::current() {
  // The index is worked out before the list is filled. For an empty list it clamps to 0, which is
  // valid once the next line has added one record, so a reference can always be returned.
  const int i = std::clamp(frame_ - min_, 0, std::max(0, static_cast<int>(records_.size()) - 1));
  if (records_.empty()) records_.resize(1);
  return records_[i];
}

void TestFrameEditorLayerBase::loadSheet(const std::string& sheet) {
  // Each sheet is added once per panel, however many entries name it.
  if (sheet.empty() || std::find(sheets_.begin(), sheets_.end(), sheet) != sheets_.end()) return;
  sheets_.push_back(sheet);
  addPlist(sheet);
}

std::shared_ptr<const equip::HandTable> TestFrameEditorLayerBase::reloadHandTable(const std::string& path) {
  // Dropping the cached table first makes the store read it anew, so changes the hand editor has
  // saved meanwhile show up here.
  FrameConfigStore::shared().drop(path);
  auto table = FrameConfigStore::shared().handTable(path);
  if (table) loadSheet(table->plistName);
  return table;
}

bool TestFrameEditorLayerBase::picturesLoaded(const std::vector<equip::HandFrame>& frames) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!hasPicture(frames[i].frameName)) {
      // The message counts from min_: index 2 with min_ 1 is reported as frame 3. The check stops
      // at the first missing picture.
      printError("frame " + std::to_string(min_ + static_cast<int>(i)) + " invalid: " + frames[i].frameName);
      return false;
    }
  }
  return true;
}

void TestFrameEditorLayerBase::showTableFrame(eng::Sprite& hand, const equip::HandTable* table, int frame) {
  const int i = frame - min_;
  // With no table, or a frame past its end, the hand is hidden and the label cleared, so the
  // previous frame's picture does not remain.
  if (!table || i < 0 || i >= static_cast<int>(table->frames.size())) {
    hand.setVisible(false);
    frameLabel_->setString("");
    return;
  }
  const equip::HandFrame& f = table->frames[i];
  hand.setVisible(true);
  showPicture(hand, f.frameName);
  putAt(hand, f.posX, f.posY, f.scale, f.rotation);
  frameLabel_->setString(f.frameName);
}

void TestFrameEditorLayerBase::init() {
  TestLayerBase::init();
  // This has to come before openEntries(), whose lists look up tables through the search paths.
  equipedit::useEditedTables();
  const eng::Size screen = screenSize();

  background_ = eng::Sprite::create(kTestTableBackground);
  if (background_) {
    background_->setName("tableBackground");
    background_->setAnchorPoint({0.5f, 0.5f});
    background_->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(background_, 0);
  }
  frameLabel_ = place(newLabel("", 32.0f, kTestWhite), 20.0f, screen.height - kTitleBand - 10.0f);
  frameLabel_->setName("frameLabel");

  // The callbacks are stored in nodes below this panel. A strong pointer in them would form a
  // cycle and keep the panel alive, so they hold a weak one and do nothing once the panel is gone.
  const std::weak_ptr<TestFrameEditorLayerBase> weak =
      std::static_pointer_cast<TestFrameEditorLayerBase>(shared_from_this());
  for (int i = 0; i < kBoxCount; ++i) {
    auto input = newInput(kBoxTitles[i], 90.0f, kBoxFirstTexts[i]);
    input->setName(std::string("box") + std::to_string(i));
    if (const auto& edit = input->getInput()) {
      edit->setMaxLength(kBoxLength);
      edit->setEventCallback([weak](eng::EditBoxEvent event, eng::EditBox& box) {
        if (auto self = weak.lock()) self->onEdit(event, box);
      });
    }
    boxes_[i] = place(input, 20.0f + 220.0f * i, screen.height - kTitleBand - 70.0f, {0.0f, 0.5f}, 2);
  }

  preview_ = eng::Node::create();
  preview_->setName("previewPoint");
  preview_->setPosition(screen.width / 2.0f, kPreviewHeight);
  addChild(preview_, 1);

  const auto makeButton = [&](const std::string& title, float x, float y, std::optional<float> width, float scale) {
    auto b = ButtonHelper::createButtonWithType(kNewOrangeButton, title, width);
    // If the helper gives no styled button, a plain one takes its place, so every title still ends
    // up in buttons_.
    if (!b) b = newButton(title);
    b->setName(title);
    b->setScale(scale);
    place(b, x, y, {0.5f, 0.5f}, 3);
    onClickTitle(*b, title);
    buttons_.emplace_back(title, b);
  };
  // The column starts 90 above the middle and goes down by 88. Five buttons stand at +90, +2, -86,
  // -174 and -262 from the middle.
  float y = screen.height / 2.0f + 90.0f;
  for (const auto& title : rightButtons()) {
    makeButton(title, screen.width - 100.0f, y, std::nullopt, 1.0f);
    y -= kColumnStep;
  }
  y = screen.height / 2.0f + 90.0f;
  for (const auto& title : leftButtons()) {
    makeButton(title, 110.0f, y, std::nullopt, 1.0f);
    y -= kColumnStep;
  }
  // The nudge pad, small enough to stand between the boxes and the hand.
  const float cx = screen.width / 2.0f + 60.0f + nudgeOffset();
  const float cy = screen.height / 2.0f + 38.0f;
  makeButton("上", cx, cy + 62.0f, 80.0f, kNudgeScale);
  makeButton("下", cx, cy - 62.0f, 80.0f, kNudgeScale);
  makeButton("左", cx - 75.0f, cy, 80.0f, kNudgeScale);
  makeButton("右", cx + 75.0f, cy, 80.0f, kNudgeScale);

  // Boxes, buttons and preview_ must exist by now: openEntries() adds its sprites to preview_, and
  // loading an entry switches buttons and fills the boxes.
  openEntries();
  entry_ = 0;
  if (auto& b = button("上只手")) b->setEnabled(false);
  if (auto& b = button("下只手")) b->setEnabled(entryCount() > 1);
  // loadEntry() indexes the list, so an empty one ends here with a message. onButton() and
  // onEdit() return early in the same case.
  if (entryCount() == 0) {
    frameLabel_->setString("没有可编辑的表");
    return;
  }
  loadEntry();
  setEditConfig();
  updateHand();
  // The drag is attached once only, since the edited node is created in openEntries() and reused
  // for every entry.
  if (auto* node = editedNode()) addEditedDrag(*node);
}

void TestFrameEditorLayerBase::onClickTitle(RZButton& b, const std::string& title) {
  const std::weak_ptr<TestFrameEditorLayerBase> weak =
      std::static_pointer_cast<TestFrameEditorLayerBase>(shared_from_this());
  b.setClickedListener([weak, title](RZButton&) {
    if (auto self = weak.lock()) self->onButton(title);
  });
}

// Subclasses handle their own titles first and pass the rest on to this method. A title that
// matches nothing has no effect.
void TestFrameEditorLayerBase::onButton(const std::string& title) {
  if (entryCount() == 0) return;
  if (title == kPlayTitle) {
    playAnim();
  } else if (title == "上一帧") {
    prevFrame();
  } else if (title == "下一帧") {
    nextFrame();
  } else if (title == "保存配置") {
    saveIfChanged();
  } else if (title == "上只手") {
    prevEntry();
  } else if (title == "下只手") {
    nextEntry();
  } else if (title == "上") {
    nudge(0, 1);
  } else if (title == "下") {
    nudge(0, -1);
  } else if (title == "左") {
    nudge(-1, 0);
  } else if (title == "右") {
    nudge(1, 0);
  }
}

void TestFrameEditorLayerBase::addEditedDrag(eng::Node& node) {
  auto& drag = DraggableProtocolEx::attachTo(node);
  drag.setDraggableEnable(true);
  drag.hidePosition();
  const std::weak_ptr<TestFrameEditorLayerBase> weak =
      std::static_pointer_cast<TestFrameEditorLayerBase>(shared_from_this());
  drag.setUpdateCallback([weak] {
    if (auto self = weak.lock()) self->takeDrag();
  });
}

void TestFrameEditorLayerBase::takeDrag() {
  const eng::Node* node = editedNode();
  if (!node) return;
  // The dragged node is the source here: its position goes into the boxes, changeConfig() stores
  // it, and updateHand() puts the node back at the rounded place.
  boxes_[kXBox]->setText(fixed(node->getPosition().x));
  boxes_[kYBox]->setText(fixed(node->getPosition().y));
  changeConfig();
  updateHand();
}

// One record per frame, both ends included: 1..20 gives 20. loadFrames() makes sure max_ is not
// below min_, so there is at least one.
void TestFrameEditorLayerBase::resetRecords() { records_.assign(static_cast<std::size_t>(max_ - min_ + 1), Record{}); }

void TestFrameEditorLayerBase::loadFrames(int min, int max) {
  // The range has to be set before resetRecords(), which takes its size from it.
  min_ = std::max(0, min);
  max_ = std::max(min_, max);
  frame_ = min_;
  changed_ = false;
  if (auto& b = button("上一帧")) b->setEnabled(false);
  if (auto& b = button("下一帧")) b->setEnabled(true);
  resetRecords();
  // Just opening a place that has no edited table writes one, from the freshly reset records.
  // Otherwise the cached copy is dropped and the file's values replace the reset ones.
  if (!editedTableExists(tableModule())) {
    saveConfig();
  } else {
    FrameConfigStore::shared().drop(tableModule());
    readStored();
  }
}

// On failure changed_ keeps its value, so a pending edit is tried again at the next
// saveIfChanged().
void TestFrameEditorLayerBase::saveConfig() {
  if (!writeTable()) {
    toast("保存失败 " + tablePath());
    return;
  }
  changed_ = false;
  char line[1024];
  // snprintf() cuts a path too long for the buffer, so the message may be shortened but never
  // overruns.
  std::snprintf(line, sizeof line, "root:save() -fullPath \"%s\"", tablePath().c_str());
  printInfo(line);
}

void TestFrameEditorLayerBase::saveIfChanged() {
  if (changed_) saveConfig();
}

void TestFrameEditorLayerBase::setEditConfig() {
  const Record& r = current();
  const double values[kBoxCount] = {r.scale, r.posX, r.posY, r.rotation, delay_};
  for (int i = 0; i < kBoxCount; ++i) boxes_[i]->setText(fixed(values[i]));
}

// Reads every box, not only the edited one, into the current frame's record. The delay is the
// exception: it is one value for the whole table. A box without a number counts as its default, so
// "abc" as scale becomes 1. Neither the box text nor the picture is touched here.
void TestFrameEditorLayerBase::changeConfig() {
  changed_ = true;
  double values[kBoxCount];
  for (int i = 0; i < kBoxCount; ++i) values[i] = number(boxes_[i]->getText()).value_or(kBoxDefaults[i]);
  // A frame that never passes would stop the preview and make a table the seats refuse.
  if (!(values[kDelayBox] > 0)) values[kDelayBox] = kBoxDefaults[kDelayBox];
  Record& r = current();
  r.scale = values[kScaleBox];
  r.posX = values[kXBox];
  r.posY = values[kYBox];
  r.rotation = values[kRotationBox];
  delay_ = values[kDelayBox];
}

void TestFrameEditorLayerBase::onEdit(eng::EditBoxEvent event, eng::EditBox&) {
  if (entryCount() == 0) return;
  switch (event) {
    // While typing, the record and the picture follow each change but the text is left alone, so
    // half-typed numbers are not rewritten under the cursor. When the input ends the box shows the
    // stored value: "1.5" turns into "1.50".
    case eng::EditBoxEvent::Changed:
      changeConfig();
      updateHand();
      break;
    case eng::EditBoxEvent::Ended:
    case eng::EditBoxEvent::Return: setEditConfig(); break;
    case eng::EditBoxEvent::Began: break;
  }
}

void TestFrameEditorLayerBase::prevFrame() {
  // Editing and preview use the same nodes, so a running preview is stopped before the frame
  // changes.
  stopAnim();
  if (frame_ > min_) --frame_;
  if (frame_ <= min_) button("上一帧")->setEnabled(false);
  button("下一帧")->setEnabled(true);
  setEditConfig();
  updateHand();
}

void TestFrameEditorLayerBase::nextFrame() {
  stopAnim();
  if (frame_ < max_) ++frame_;
  if (frame_ >= max_) button("下一帧")->setEnabled(false);
  button("上一帧")->setEnabled(true);
  setEditConfig();
  updateHand();
}

void TestFrameEditorLayerBase::moveEntry(int step) {
  stopAnim();
  // Saving has to come before entry_ changes, because tableModule() and the written table both
  // follow entry_.
  saveIfChanged();
  const int last = std::max(0, entryCount() - 1);
  // The index stays within the list. Of three entries, a step forward from 1 gives 2, the last
  // one, and the pressed button is switched off.
  entry_ = std::clamp(entry_ + step, 0, last);
  RZButton& pressed = *button(step < 0 ? "上只手" : "下只手");
  RZButton& other = *button(step < 0 ? "下只手" : "上只手");
  if (entry_ == (step < 0 ? 0 : last)) pressed.setEnabled(false);
  other.setEnabled(true);
  loadEntry();
  setEditConfig();
  updateHand();
}

void TestFrameEditorLayerBase::prevEntry() { moveEntry(-1); }
void TestFrameEditorLayerBase::nextEntry() { moveEntry(1); }

void TestFrameEditorLayerBase::nudge(float dx, float dy) {
  stopAnim();
  eng::Node* node = editedNode();
  if (!node) return;
  // Where the subclass asks for it, the node is first put back at its record's place, so the step
  // starts from the record.
  if (nudgesFromRecord()) updateHand();
  // The step is added to the node's position, with up as positive y. Only the box of the moved
  // axis is rewritten: x 12 nudged right reads "13.00".
  const eng::Vec2 at = node->getPosition() + eng::Vec2{dx, dy};
  if (dx != 0) boxes_[kXBox]->setText(nudgedText(at.x, dx, dy));
  if (dy != 0) boxes_[kYBox]->setText(nudgedText(at.y, dx, dy));
  changeConfig();
  updateHand();
}

void TestFrameEditorLayerBase::playAnim() {
  // The same button starts and stops. After stopping, updateHand() brings back the frame being
  // edited in place of the last one played.
  if (playing_) {
    stopAnim();
    updateHand();
    return;
  }
  saveIfChanged();
  // The preview plays the table from its file, so nothing starts when the file is missing or
  // previewReady() finds its tables or pictures incomplete.
  if (!editedTableExists(tableModule()) || !previewReady()) return;
  // Must be set before the first tick, since each scheduled step goes on only while playing_
  // holds.
  playing_ = true;
  if (auto& b = button(kPlayTitle)) b->setTitleForAllState(kStopTitle);
  previewStarted();
  previewTick(min_);
}

void TestFrameEditorLayerBase::previewTick(int frame) {
  showPreviewStep(frame);
  // Each tick schedules just the next one. A delay of 0.001 is raised to 1/60 second, and the last
  // frame waits kPassPause longer before the pass begins again at min_.
  double wait = std::max(delay_, kShortestWait);
  int next = frame + 1;
  if (frame >= max_) {
    next = min_;
    wait += kPassPause;
  }
  const std::weak_ptr<TestFrameEditorLayerBase> weak =
      std::static_pointer_cast<TestFrameEditorLayerBase>(shared_from_this());
  previewTimer_ = scheduleTimerOnce(
      [weak, next] {
        if (auto self = weak.lock(); self && self->playing_) self->previewTick(next);
      },
      wait);
}

void TestFrameEditorLayerBase::stopAnim() {
  // Doing nothing when no preview runs lets every editing action call this first. It does not
  // redraw the edited frame; callers follow it with updateHand().
  if (!playing_) return;
  playing_ = false;
  if (previewTimer_ != eng::kInvalidTimer) unscheduleTimer(previewTimer_);
  previewTimer_ = eng::kInvalidTimer;
  if (auto& b = button(kPlayTitle)) b->setTitleForAllState(kPlayTitle);
  previewStopped();
}

// ---------------------------------------------------------------- the hand table editor

void TestHandEditorLayer::openEntries() {
  entries_ = equipedit::testHandConfig();
  // The reference picture lies below the hand and is never moved by updateHand(), so it is a fixed
  // mark to align the edited hand with.
  reference_ = eng::Sprite::create();
  reference_->setName("referenceImage");
  preview_->addChild(reference_, 0);
  hand_ = eng::Sprite::create();
  hand_->setName("handImage");
  preview_->addChild(hand_, 1);
}

std::string TestHandEditorLayer::tableModule() const {
  return entries_.empty() ? std::string() : entries_[entry_].savePath;
}

std::string TestHandEditorLayer::tablePath() const { return editedTableFile(tableModule()); }

eng::Node* TestHandEditorLayer::editedNode() const { return hand_.get(); }

void TestHandEditorLayer::loadEntry() {
  const equipedit::TestHandEntry& e = entries_[entry_];
  // Sheets are loaded as their entry comes up: all skins at once would hold every picture.
  loadSheet(e.plistFile);
  loadSheet(e.tempPlist);
  // Set before loadFrames(), which may write a new table with this delay at once. A stored table
  // that has its own delay replaces it in readStored().
  delay_ = equip::kNewTableDelay;
  loadFrames(e.min, e.max);
}

bool TestHandEditorLayer::writeTable() {
  const equipedit::TestHandEntry& e = entries_[entry_];
  equip::HandTable table;
  table.plistName = e.plistFile;
  table.delay = delay_;
  table.width = e.width;
  table.height = e.height;
  // The frames are written in order from min_, so frame n lands at index n - min_, the rule by
  // which readStored() and the preview find it again.
  for (int n = min_; n <= max_; ++n) {
    const Record& r = record(n);
    // The table frame takes rotation before scale, while the Record filled in readStored() takes
    // scale before rotation. Both lists are positional, so swapping the two would still compile.
    table.frames.push_back({pictureName(e.frameFormat, n), r.posX, r.posY, r.rotation, r.scale});
  }
  return FrameConfigStore::shared().save(e.savePath, table, editedTableFolder());
}

void TestHandEditorLayer::readStored() {
  const auto stored = FrameConfigStore::shared().handTable(tableModule());
  if (!stored) return;
  if (stored->delay) delay_ = *stored->delay;
  // Only as many frames are read as both lists have: extra stored frames are ignored, and missing
  // ones keep their reset records.
  for (std::size_t i = 0; i < stored->frames.size() && i < records_.size(); ++i) {
    const equip::HandFrame& f = stored->frames[i];
    records_[i] = {f.posX, f.posY, f.scale, f.rotation};
  }
}

void TestHandEditorLayer::updateHand() {
  if (entries_.empty()) return;
  const equipedit::TestHandEntry& e = entries_[entry_];
  const std::string referenceName = pictureName(e.tempFormat, frame_);
  showPicture(*reference_, referenceName);
  // The reference is an aid for editing and stays hidden during playback.
  reference_->setVisible(!playing_);
  const Record& r = record(frame_);
  showPicture(*hand_, pictureName(e.frameFormat, frame_));
  putAt(*hand_, r.posX, r.posY, r.scale, r.rotation);
  hand_->setOpacity(255);
  frameLabel_->setString(referenceName);
}

std::string TestHandEditorLayer::nudgedText(double value, float dx, float) const {
  if (dx > 0) return fixed(value);
  // Up, down and left leave the plain number in the box; it reads the same.
  char buf[64];
  // std::to_chars writes the shortest text that reads back as the same number: 13 gives "13" here,
  // where a step to the right gives "13.00".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : fixed(value);
}

bool TestHandEditorLayer::previewReady() {
  const equipedit::TestHandEntry& e = entries_[entry_];
  // Dropped so that the file just saved is what plays, not a copy loaded earlier.
  FrameConfigStore::shared().drop(e.savePath);
  played_ = FrameConfigStore::shared().handTable(e.savePath);
  return played_ && picturesLoaded(played_->frames);
}

void TestHandEditorLayer::showPreviewStep(int frame) {
  const int i = frame - min_;
  if (!played_ || i < 0 || i >= static_cast<int>(played_->frames.size())) return;
  const equip::HandFrame& f = played_->frames[i];
  showPicture(*hand_, f.frameName);
  // While frame k shows, the hand glides from where it stands to frame k's place.
  const double glide = std::max(delay_, kShortestWait);
  // A glide lasts as long as the wait until the next tick, so the last one may not quite be over.
  // Without stopping it, two sets of actions would pull the hand to different places.
  hand_->stopAllActions();
  hand_->runAction(eng::Spawn::create({
      eng::MoveTo::create(glide, {static_cast<float>(f.posX), static_cast<float>(f.posY)}),
      eng::ScaleTo::create(glide, static_cast<float>(f.scale)),
      eng::RotateTo::create(glide, static_cast<float>(f.rotation)),
  }));
}

void TestHandEditorLayer::previewStarted() { reference_->setVisible(false); }
void TestHandEditorLayer::previewStopped() {
  // A glide still under way would go on moving the hand after updateHand() has put it back at its
  // record.
  hand_->stopAllActions();
  reference_->setVisible(true);
}

// ---------------------------------------------------------------- the card table editor

const std::vector<TestHandCardEditorLayer::Sample>& TestHandCardEditorLayer::samples() {
  using namespace MjConfig;
  // The position in this list decides where a sample stands: indexes 0 to 9 are the top seat's, 10
  // to 19 the own seat's and the last eight the sides'. openEntries() splits the rows at 10 and
  // 20, so the first two groups need exactly ten looks each.
  static const std::vector<Sample> list = {
      {kTopHandStandHideState, 0.5f},    {kTopHandFallHideState, 0.5f},     {kTopHandFallShowState, 0.5f},
      {kTopOutFallShowC4State, 0.8f},    {kTopOutFallShowC3State, 0.8f},    {kTopOutFallShowC2State, 0.8f},
      {kTopOutFallShowC1State, 0.8f},    {kTopOutFallShowC2State, 0.8f},    {kTopOutFallShowC3State, 0.8f},
      {kTopOutFallShowC4State, 0.8f},    {kBottomHandStandShowState, 0.5f}, {kBottomHandFallHideState, 0.5f},
      {kBottomHandFallShowState, 0.5f},  {kBottomOutFallShowC1State, 0.8f}, {kBottomOutFallShowC2State, 0.8f},
      {kBottomOutFallShowC3State, 0.8f}, {kBottomOutFallShowC4State, 0.8f}, {kBottomOutFallShowC3State, 0.8f},
      {kBottomOutFallShowC2State, 0.8f}, {kBottomOutFallShowC1State, 0.8f}, {kLeftHandStandHideState, 0.8f},
      {kLeftHandFallHideState, 0.8f},    {kLeftHandFallShowState, 0.8f},    {kLeftOutFallShowState, 0.8f},
      {kRightHandStandHideState, 0.8f},  {kRightHandFallHideState, 0.8f},   {kRightHandFallShowState, 0.8f},
      {kRightOutFallShowState, 0.8f},
  };
  return list;
}

std::vector<std::string> TestHandCardEditorLayer::leftButtons() const { return {"保存配置", "上只手", "下只手"}; }
std::vector<std::string> TestHandCardEditorLayer::rightButtons() const {
  return {kPlayTitle, "起手帧", "落地帧", "上一帧", "下一帧"};
}

void TestHandCardEditorLayer::openEntries() {
  entries_ = equipedit::testHandCardConfig();
  RandomEngine& rng = globalRandom();
  // The face is random and serves only for display; writeTable() stores a card's state and place,
  // not its face.
  const auto face = [&rng] { return static_cast<int>(excel::uniformInt(1, 34, rng)); };

  // The holder takes the position, scale and rotation being edited, while the card just sits at
  // its centre. That way a new look, which may have another size, still turns and scales about the
  // card's middle.
  holder_ = eng::Node::create();
  holder_->setName("cardHolder");
  holder_->setAnchorPoint({0.5f, 0.5f});
  preview_->addChild(holder_, 0);
  card_ = CardNode::create(CardData::create(face()));
  card_->setName("carriedCard");
  card_->setAnchorPoint({0.5f, 0.5f});
  holder_->addChild(card_, 0);
  hand_ = eng::Sprite::create();
  hand_->setName("handImage");
  preview_->addChild(hand_, 1);

  // Three rows at the left above the preview: the top seat's looks, the own looks, the sides'.
  const auto samplesNode = eng::Node::create();
  samplesNode->setName("sampleCards");
  addChild(samplesNode, 2);
  const float top = screenSize().height - kTitleBand - 150.0f;
  const std::weak_ptr<TestHandCardEditorLayer> weak =
      std::static_pointer_cast<TestHandCardEditorLayer>(shared_from_this());
  const auto& looks = samples();
  for (std::size_t i = 0; i < looks.size(); ++i) {
    // Sample 23 falls in row 2, column 3, so it stands at x = 260 + 60 * 3 = 440 and 150 below the
    // top row.
    const int row = i < 10 ? 0 : i < 20 ? 1 : 2;
    const int col = static_cast<int>(i) - row * 10;
    const float step = row == 2 ? 60.0f : 50.0f;
    auto tile = CardNode::create(CardData::create(face()));
    tile->setCardParams(Value::map({{"state", looks[i].state}}));
    tile->setAnchorPoint({0.5f, 0.5f});
    tile->setScale(looks[i].scale);
    const eng::Size size = tile->getContentSize();
    // The touch area is at least 30 by 30: a tile 40 wide at scale 0.5 covers 20 but can be
    // pressed over 30.
    auto pick = RZButton::createWithNode(
        eng::Size{std::max(size.width * looks[i].scale, 30.0f), std::max(size.height * looks[i].scale, 30.0f)}, tile);
    pick->setName("sample" + std::to_string(i + 1));
    pick->setPosition(260.0f + step * col, top - 75.0f * row);
    pick->setAnchorPoint({0.5f, 0.5f});
    const int state = looks[i].state;
    pick->setClickedListener([weak, state](RZButton&) {
      if (auto self = weak.lock()) self->selectCard(state);
    });
    samplesNode->addChild(pick);
    sampleCards_.push_back(tile);
  }
}

std::string TestHandCardEditorLayer::tableModule() const {
  return entries_.empty() ? std::string() : entries_[entry_].savePath;
}

std::string TestHandCardEditorLayer::tablePath() const { return editedTableFile(tableModule()); }

eng::Node* TestHandCardEditorLayer::editedNode() const { return holder_.get(); }

void TestHandCardEditorLayer::resetRecords() {
  TestFrameEditorLayerBase::resetRecords();
  // cards_ runs parallel to records_, index for index, so it takes its length after the base has
  // sized that list. Both marked frames start at the first frame.
  cards_.assign(records_.size(), equip::CardFrame{});
  endX_ = 0;
  endY_ = 0;
  endIdx_ = min_;
  fallingIdx_ = min_;
}

void TestHandCardEditorLayer::loadEntry() {
  const equipedit::TestHandCardEntry& e = entries_[entry_];
  loadSheet(e.tempPlist);
  handTable_ = reloadHandTable(e.handPath);
  // The card editor takes its speed from the hand table, so it has to be loaded first.
  // writeTable() stores no delay, so a changed 帧速 affects the preview here but not the saved
  // table.
  delay_ = handTable_ ? handTable_->frameTime() : equip::kDefaultFrameDelay;
  loadFrames(e.min, e.max);
}

bool TestHandCardEditorLayer::writeTable() {
  equip::CardTable table;
  table.endX = endX_;
  table.endY = endY_;
  table.endIdx = endIdx_;
  table.fallingIdx = fallingIdx_;
  for (int n = min_; n <= max_; ++n) {
    const Record& r = record(n);
    // The copy brings along what the card frame holds besides its place, such as its state;
    // position, scale and rotation then come from the record, which has the newest values.
    equip::CardFrame f = cards_[static_cast<std::size_t>(n - min_)];
    f.posX = r.posX;
    f.posY = r.posY;
    f.scale = r.scale;
    f.rotation = r.rotation;
    table.frames.push_back(std::move(f));
  }
  if (!FrameConfigStore::shared().save(tableModule(), table, editedTableFolder())) return false;
  printInfo("xxxx 落地帧 " + std::to_string(fallingIdx_));
  printInfo("xxxx 起手帧 " + std::to_string(endIdx_));
  return true;
}

void TestHandCardEditorLayer::readStored() {
  const auto stored = FrameConfigStore::shared().cardTable(tableModule());
  if (!stored) return;
  endX_ = stored->endX;
  endY_ = stored->endY;
  endIdx_ = stored->endIdx;
  fallingIdx_ = stored->fallingIdx;
  for (std::size_t i = 0; i < stored->frames.size() && i < records_.size(); ++i) {
    const equip::CardFrame& f = stored->frames[i];
    records_[i] = {f.posX, f.posY, f.scale, f.rotation};
    // The whole frame is kept as well, so writeTable() can write back the fields that have no text
    // box.
    cards_[i] = f;
  }
}

equip::CardFrame& TestHandCardEditorLayer::currentCard() {
  // current() also makes sure there is at least one record, so the upper bound of the clamp below
  // cannot fall under 0.
  current();  // keeps the two lists the same length
  if (cards_.size() < records_.size()) cards_.resize(records_.size());
  return cards_[static_cast<std::size_t>(std::clamp(frame_ - min_, 0, static_cast<int>(cards_.size()) - 1))];
}

void TestHandCardEditorLayer::showHandFrame(int frame, bool opaque) {
  hand_->setOpacity(opaque ? 255 : kHalfOpacity);
  showTableFrame(*hand_, handTable_.get(), frame);
}

void TestHandCardEditorLayer::updateHand() {
  if (entries_.empty()) return;
  const Record& r = record(frame_);
  const equip::CardFrame& c = currentCard();
  state_ = c.state;
  // The look is set before the size is read, because the holder has to match the card as it is now
  // shown.
  card_->setCardParams(Value::map({{"state", state_}}));
  const eng::Size size = card_->getContentSize();
  holder_->setContentSize(size);
  card_->setPosition(size.width / 2.0f, size.height / 2.0f);
  putAt(*holder_, r.posX, r.posY, r.scale, r.rotation);
  showHandFrame(frame_, playing_);
}

void TestHandCardEditorLayer::takeLook() {
  changeConfig();
  currentCard().state = state_;
}

void TestHandCardEditorLayer::selectCard(int state) {
  // Only values that equip::isCardState() accepts can reach a table from here.
  if (entries_.empty() || !equip::isCardState(state)) return;
  state_ = state;
  card_->setCardParams(Value::map({{"state", state_}}));
  // The state must be stored before updateHand(), which takes state_ from the frame's card again
  // and would otherwise bring the old look back.
  takeLook();
  updateHand();
}

void TestHandCardEditorLayer::setEndFrame() {
  if (entries_.empty()) return;
  // Keeps fallingIdx_ at or before endIdx_. With the falling frame at 5, frame 4 is refused as the
  // end and frame 5 is accepted.
  if (fallingIdx_ > frame_) {
    toast(kOrderRefused);
    return;
  }
  const Record& r = record(frame_);
  // The end point is a copy of the frame's present place. Moving the frame later does not change
  // it until the button is pressed again.
  endX_ = r.posX;
  endY_ = r.posY;
  endIdx_ = frame_;
  changed_ = true;
  saveConfig();
}

void TestHandCardEditorLayer::setFallingFrame() {
  if (entries_.empty()) return;
  // The other half of the same rule. In a new table both marks are at the first frame, so to mark
  // frame 6 here the end must first be set at 6 or later.
  if (frame_ > endIdx_) {
    toast(kOrderRefused);
    return;
  }
  fallingIdx_ = frame_;
  // The save writes the whole table, so unsaved places and looks of other frames go out along with
  // the mark.
  changed_ = true;
  saveConfig();
}

void TestHandCardEditorLayer::onButton(const std::string& title) {
  if (title == "起手帧") {
    setEndFrame();
  } else if (title == "落地帧") {
    setFallingFrame();
  } else {
    TestFrameEditorLayerBase::onButton(title);
  }
}

bool TestHandCardEditorLayer::previewReady() {
  const equipedit::TestHandCardEntry& e = entries_[entry_];
  // The preview needs the hand table of this place in the edit folder too; until the hand editor
  // has written one, the play button starts nothing.
  if (!editedTableExists(e.handPath)) return false;
  handTable_ = reloadHandTable(e.handPath);
  FrameConfigStore::shared().drop(e.savePath);
  played_ = FrameConfigStore::shared().cardTable(e.savePath);
  return handTable_ && played_ && picturesLoaded(handTable_->frames);
}

void TestHandCardEditorLayer::showPreviewStep(int frame) {
  const int i = frame - min_;
  // The card stays as it was when its table has fewer frames than the range; the hand is shown in
  // either case.
  if (played_ && i >= 0 && i < static_cast<int>(played_->frames.size())) {
    const equip::CardFrame& f = played_->frames[i];
    card_->setCardParams(Value::map({{"state", f.state}}));
    putAt(*holder_, f.posX, f.posY, f.scale, f.rotation);
  }
  showHandFrame(frame, true);
}

void TestHandCardEditorLayer::previewStarted() { hand_->setOpacity(255); }
// Makes the hand see-through again for editing, undoing the full opacity of the preview.
void TestHandCardEditorLayer::previewStopped() { hand_->setOpacity(kHalfOpacity); }

// ---------------------------------------------------------------- the adornment table editor

std::vector<std::string> TestHandAdornEditorLayer::leftButtons() const {
  return {"保存配置", "上个装饰", "下个装饰", "上只手", "下只手"};
}

void TestHandAdornEditorLayer::openEntries() {
  entries_ = equipedit::testHandAdornConfig();
  // The hand is only a backdrop, placed from its own table; the ornament above it is what the
  // boxes and the drag move.
  hand_ = eng::Sprite::create();
  hand_->setName("handImage");
  preview_->addChild(hand_, 0);
  ornament_ = eng::Sprite::create();
  ornament_->setName("adornImage");
  preview_->addChild(ornament_, 1);
}

const equipedit::TestAdornEntry* TestHandAdornEditorLayer::currentAdorn() const {
  if (entries_.empty()) return nullptr;
  const auto& list = entries_[entry_].adorn;
  // The pointer leads into entries_ and is looked up anew on each call, so it follows every change
  // of entry_ or adorn_. Null means there is nothing to edit.
  return adorn_ >= 0 && adorn_ < static_cast<int>(list.size()) ? &list[adorn_] : nullptr;
}

std::string TestHandAdornEditorLayer::tableModule() const {
  const auto* a = currentAdorn();
  return a ? a->savePath : std::string();
}

std::string TestHandAdornEditorLayer::tablePath() const { return editedTableFile(tableModule()); }

eng::Node* TestHandAdornEditorLayer::editedNode() const { return ornament_.get(); }

void TestHandAdornEditorLayer::loadEntry() {
  const equipedit::TestHandAdornEntry& e = entries_[entry_];
  loadSheet(e.handPlist);
  handTable_ = reloadHandTable(e.handPath);
  delay_ = handTable_ ? handTable_->frameTime() : equip::kDefaultFrameDelay;
  changed_ = false;
  // Every hand begins with its first ornament. The index must be reset before loadAdorn(), since
  // the next hand may have fewer ornaments than the one just left.
  adorn_ = 0;
  if (auto& b = button("上个装饰")) b->setEnabled(false);
  if (auto& b = button("下个装饰")) b->setEnabled(true);
  loadAdorn();
}

void TestHandAdornEditorLayer::loadAdorn() {
  const equipedit::TestHandAdornEntry& e = entries_[entry_];
  if (const auto* a = currentAdorn()) {
    // Both sheets are needed: the first holds the hand's pictures, the second the ornament's.
    // Those already loaded are skipped by loadSheet().
    loadSheet(a->tempPlist);
    loadSheet(a->plistFile);
  }
  loadFrames(e.min, e.max);
}

void TestHandAdornEditorLayer::moveAdorn(int step) {
  stopAnim();
  // The table being left is found through adorn_, so it has to be saved before the index moves.
  saveIfChanged();
  const int last = std::max(0, static_cast<int>(entries_[entry_].adorn.size()) - 1);
  // Clamped like the entries: with two ornaments, a step forward from 0 gives 1, the last, and
  // switches the pressed button off.
  adorn_ = std::clamp(adorn_ + step, 0, last);
  RZButton& pressed = *button(step < 0 ? "上个装饰" : "下个装饰");
  RZButton& other = *button(step < 0 ? "下个装饰" : "上个装饰");
  if (adorn_ == (step < 0 ? 0 : last)) pressed.setEnabled(false);
  other.setEnabled(true);
  loadAdorn();
  setEditConfig();
  updateHand();
}

void TestHandAdornEditorLayer::prevAdorn() {
  // moveAdorn() indexes entries_ without a check, so an empty list has to be turned away here and
  // in nextAdorn().
  if (!entries_.empty()) moveAdorn(-1);
}
void TestHandAdornEditorLayer::nextAdorn() {
  if (!entries_.empty()) moveAdorn(1);
}

void TestHandAdornEditorLayer::onButton(const std::string& title) {
  if (title == "上个装饰") {
    prevAdorn();
  } else if (title == "下个装饰") {
    nextAdorn();
  } else {
    TestFrameEditorLayerBase::onButton(title);
  }
}

bool TestHandAdornEditorLayer::writeTable() {
  const auto* a = currentAdorn();
  // Returning false makes saveConfig() report a failed save and leave changed_ as it is.
  if (!a) return false;
  equip::AdornTable table;
  table.plistName = a->plistFile;
  for (int n = min_; n <= max_; ++n) {
    const Record& r = record(n);
    // As in the hand editor, rotation stands before scale here and after it in the Record. The
    // delay is not written, as it belongs to the hand table.
    table.frames.push_back({pictureName(a->frameFormat, n), r.posX, r.posY, r.rotation, r.scale});
  }
  return FrameConfigStore::shared().save(a->savePath, table, editedTableFolder());
}

void TestHandAdornEditorLayer::readStored() {
  const auto stored = FrameConfigStore::shared().adornTable(tableModule());
  if (!stored) return;
  for (std::size_t i = 0; i < stored->frames.size() && i < records_.size(); ++i) {
    const equip::HandFrame& f = stored->frames[i];
    records_[i] = {f.posX, f.posY, f.scale, f.rotation};
  }
}

void TestHandAdornEditorLayer::showHandFrame(int frame) { showTableFrame(*hand_, handTable_.get(), frame); }

void TestHandAdornEditorLayer::updateHand() {
  const auto* a = currentAdorn();
  // Without an ornament nothing is redrawn, the hand included.
  if (!a) return;
  const Record& r = record(frame_);
  showPicture(*ornament_, pictureName(a->frameFormat, frame_));
  putAt(*ornament_, r.posX, r.posY, r.scale, r.rotation);
  showHandFrame(frame_);
}

bool TestHandAdornEditorLayer::previewReady() {
  const equipedit::TestHandAdornEntry& e = entries_[entry_];
  const auto* a = currentAdorn();
  // The ornament plays on the edited hand table, so that file must exist as well as the ornament's
  // own.
  if (!a || !editedTableExists(e.handPath)) return false;
  handTable_ = reloadHandTable(e.handPath);
  FrameConfigStore::shared().drop(a->savePath);
  played_ = FrameConfigStore::shared().adornTable(a->savePath);
  return handTable_ && played_ && picturesLoaded(handTable_->frames);
}

void TestHandAdornEditorLayer::showPreviewStep(int frame) {
  const int i = frame - min_;
  if (played_ && i >= 0 && i < static_cast<int>(played_->frames.size())) {
    const equip::HandFrame& f = played_->frames[i];
    showPicture(*ornament_, f.frameName);
    putAt(*ornament_, f.posX, f.posY, f.scale, f.rotation);
  }
  // The hand follows its own table for the same frame number, so both move in step even where the
  // ornament's table is shorter.
  showHandFrame(frame);
}

}  // namespace mj
