/*
 * Turns a Value tree into indented, labelled text and shows it in a vertical scroll view. The text
 * side needs no node: one recursive walk carries a shared list of the records met so far, which is
 * how repeats become path references. The layout side calls it once on the stored data, measures
 * the resulting label and sizes the scroll container from it, so the text is fixed when the layout
 * is built.
 */
#include "app/views/test/TestDumpNode.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

namespace {

std::string scalarText(const Value& value) {
  if (!value.isString()) return value.toString();
  std::string out;
  for (char c : value.str()) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out;
}

// A record the walk has entered, with the path that led to it; later records are compared with it
// by value.
struct Printed {
  Value record;
  std::string path;
};

std::string dumpRecord(const Value& record, int level, const std::string& path, std::vector<Printed>& printed) {
  // Registered before its entries are walked, so a nested record equal to this one prints as a
  // path instead of being expanded again.
  printed.push_back({record, path});
  std::vector<std::string> lines;
  if (record.isMap()) {
    for (const auto& [key, value] : record.entries()) {
      auto label = TestDumpNode::labels().find(key);
      if (label == TestDumpNode::labels().end()) continue;
      std::string line(static_cast<std::size_t>(level), '\t');
      line += label->second + " = ";
      if (value.isMap() || value.isList()) {
        const Value& nested = value;
        // If normalKPlayer and tingKPlayer hold equal records, the one visited second prints as
        // the path of the first, such as ".normalKPlayer.". The visiting order is that of
        // entries(), not that of the sorted output, so a path may point to a block further down.
        const auto seen = std::find_if(printed.begin(), printed.end(),
                                       [&nested](const Printed& p) { return !nested.empty() && p.record == nested; });
        if (seen != printed.end()) {
          line += "\"" + seen->path + "\"";
        } else {
          // The nested text brings its own leading line break. An empty record or a list yields no
          // text, leaving the line ending in "= ".
          line += dumpRecord(value, level + 1, path + key + ".", printed);
        }
      } else {
        line += scalarText(value);
      }
      lines.push_back(std::move(line));
    }
  }
  // Each element holds a key's line plus its nested lines, so sorting moves whole blocks. Tabs are
  // equal within a level, so the labels decide, and digits in them such as "权重-1" and "权重-2" set
  // the order.
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& TestDumpNode::labels() {
  static const std::map<std::string, std::string, std::less<>> table = {
      {"badDrawWeight", "摸牌权重-4较差"},
      {"bestDrawWeight", "摸牌权重-1极好"},
      {"dealCards", "发牌-13张"},
      {"dealControlType", "发牌-控制类型"},
      {"dealCount", "发牌-张数"},
      {"dealId", "发牌-类型"},
      {"dealModelId", "发牌-模型ID"},
      {"dealWinCards", "发牌-预留可胡牌"},
      {"doublePro", "加倍-选择加倍的概率"},
      {"goodDrawWeight", "摸牌权重-2较好"},
      {"isRobotMustGiveup", "机器人-是否必定认输"},
      {"isZhuoji", "翻鸡-是否控制"},
      {"k", "k值"},
      {"level", "ai等级"},
      {"maxPointDouble", "加倍-必加倍最大番数"},
      {"minPointWin", "加倍-不加倍最小番数"},
      {"normalDrawWeight", "摸牌权重-3普通"},
      {"normalKPlayer", "下叫前的参数"},
      {"notBeChowWin", "是否要避免点炮"},
      {"randomDrawWeight", "摸牌权重-5随机"},
      {"robotDealWinCount", "发牌-预留可胡牌张数"},
      {"robotDrawPro", "发牌机器人-摸牌概率"},
      {"robotDrawWinPro", "发牌机器人-自摸概率"},
      {"tingKPlayer", "下叫后的参数"},
      {"uid", "uid"},
      {"zhuojiPro", "翻鸡-控制的概率"},
  };
  return table;
}

std::string TestDumpNode::dump(const Value& record) {
  if (!record.isMap() && !record.isList()) return scalarText(record);
  std::vector<Printed> printed;
  return dumpRecord(record, 0, ".", printed);
}

std::shared_ptr<eng::Label> TestDumpNode::newLabel(const std::string& text, float fontSize, eng::Color3B colour,
                                                   eng::Size dimensions) {
  auto label = eng::Label::createWithSystemFont(text, "Arial", fontSize, dimensions, eng::TextHAlignment::Left,
                                                eng::TextVAlignment::Top);
  label->setTextColor({colour.r, colour.g, colour.b, 255});
  label->setAnchorPoint({0.0f, 1.0f});
  return label;
}

void TestDumpNode::initLayout() {
  setContentSize(size_);
  addChild(eng::LayerColor::create({200, 200, 200, 255}, size_.width, size_.height), 0);
  label_ = newLabel(dump(data_) + "\n", 16.0f, {0, 0, 0}, {size_.width - 10.0f, 0.0f});
  label_->setName("dumpText");
  const float textHeight = label_->getContentSize().height;
  // For a view 400 high, a text of 1000 gives a container of 1000 and an offset of -600; a text of
  // 100 gives 400 and 0.
  const float inner = std::max(textHeight, size_.height);
  scroll_ = eng::ScrollView::create(size_);
  scroll_->setDirection(eng::ScrollDirection::Vertical);
  scroll_->setBounceable(true);
  scroll_->setContainerSize({size_.width, inner});
  label_->setPosition(5.0f, inner);
  scroll_->addToContainer(label_, 1);
  // The top of the text at the top of the view.
  scroll_->setContentOffset({0.0f, size_.height - inner});
  addChild(scroll_, 1);
  // The red bar at the right edge marks the view as one that scrolls.
  auto bar = eng::LayerColor::create({220, 30, 30, 255}, 4.0f, size_.height);
  // The text ends 5 short of the right edge, so this 4 wide bar does not cover it.
  bar->setPosition(size_.width - 4.0f, 0.0f);
  addChild(bar, 2);
}

}  // namespace mj
