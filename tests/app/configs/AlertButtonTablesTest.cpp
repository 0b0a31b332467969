#include <gtest/gtest.h>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/BottonConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/configs/fromExcel/ButtonTables.h"
#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::excel {
namespace {

TEST(AlertTable, TheGivenRows) {
  AlertTable alerts = AlertTable::load();
  ASSERT_TRUE(alerts.problems().empty());
  const AlertText exit1 = AlertTable::textOf(*alerts.getAlertData(AlertId::kExit1));
  EXPECT_EQ(exit1.title, "退出游戏");
  EXPECT_EQ(exit1.msg, "您本次登录还没打牌呢，去牌桌上试试手气吧~");
  EXPECT_EQ(exit1.alignment, "左对齐");
  EXPECT_EQ(exit1.leftBtnTitle, "狠心离开");
  EXPECT_EQ(exit1.rightBtnTitle, "试试手气");
  EXPECT_EQ(exit1.leftBtnType, 1);
  EXPECT_EQ(exit1.rightBtnType, 3);
  EXPECT_TRUE(exit1.needCloseBtn && exit1.enableBack && exit1.enableOutside);
  const AlertText save = AlertTable::textOf(*alerts.getAlertData(AlertId::kSaveProfile));
  EXPECT_EQ(save.leftBtnTitle, "取   消");
  EXPECT_EQ(save.rightBtnTitle, "保   存");
  EXPECT_FALSE(save.needCloseBtn || save.enableBack || save.enableOutside);
  EXPECT_EQ((*alerts.getAlertData(AlertId::kNetworkError))["name"].str(), "首页网络异常");
}

// The right button of a leave-the-table dialog is the one that leaves (the dialog answers leave
// there); its title has to say so, and the left one keeps the player at the table.
TEST(AlertTable, TheLeaveTableDialogsLeaveOnTheRightButton) {
  AlertTable alerts = AlertTable::load();
  for (const int id : {AlertId::kForceExit, AlertId::kSingleForceExit, AlertId::kSurpassForceExit}) {
    const AlertText text = AlertTable::textOf(*alerts.getAlertData(id));
    EXPECT_EQ(text.rightBtnTitle, "确定退出") << id;
    EXPECT_EQ(text.leftBtnTitle.rfind("继续", 0), 0u) << id << " " << text.leftBtnTitle;
  }
}

// The broke offers between two hands come after the hand is settled: their left button leaves the
// table (there is nothing left to concede, and leaving then costs nothing). The offers during a
// hand are the ones whose left button concedes it.
TEST(AlertTable, OnlyTheOffersDuringAHandConcede) {
  AlertTable alerts = AlertTable::load();
  struct Case {
    int id;
    const char* left;
  };
  const Case cases[] = {
      {AlertId::kSingleBroke, "离开牌桌"},
      {AlertId::kOnlineBroke, "离开牌桌"},
      {AlertId::kSingleXueZhanBroke, "认输"},
      {AlertId::kXueZhanBroke, "认输"},
  };
  for (const Case& k : cases) {
    const AlertText text = AlertTable::textOf(*alerts.getAlertData(k.id));
    EXPECT_EQ(text.leftBtnTitle, k.left) << k.id;
    EXPECT_EQ(text.rightBtnTitle, "立即购买") << k.id;
  }
}

TEST(AlertTable, FillsStartFromTheTemplate) {
  AlertTable alerts = AlertTable::load();
  Value* row = alerts.getAlertData(AlertId::kExit4, Value::map({{"price", "6.00元"}, {"giftDesc", "获得20钻石"}}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)["msg"].str(),
            "哇，主人！天上掉下来一个雀神专属礼包！\n只需花6.00元即可获得20钻石\n全国只有1%的人有机会碰到噢！");
  // A second fill starts again from the template; a value with "%" or "#" stands as it is.
  row = alerts.getAlertData(AlertId::kExit4, Value::map({{"price", "100%"}, {"giftDesc", "#price#"}}));
  EXPECT_EQ((*row)["msg"].str(),
            "哇，主人！天上掉下来一个雀神专属礼包！\n只需花100%即可#price#\n全国只有1%的人有机会碰到噢！");
  // A lookup without values keeps the last fill; the same shared row comes back.
  EXPECT_EQ(alerts.getAlertData(AlertId::kExit4), row);
  EXPECT_EQ((*row)["tmpMsg"].str(),
            "哇，主人！天上掉下来一个雀神专属礼包！\n只需花#price#即可#giftDesc#\n全国只有1%的人有机会碰到噢！");
  // Placeholders without a value stay; numbers are written as decimal text.
  row = alerts.getAlertData(AlertId::kUseItemLevelNotEnough, Value::map({{"levell", 3}}));
  EXPECT_NE((*row)["msg"].str().find("#level#"), std::string::npos);
  row = alerts.getAlertData(AlertId::kUseItemLevelNotEnough, Value::map({{"level", 15}}));
  EXPECT_EQ((*row)["msg"].str(), "该物品需要达到15级才能使用，快去打牌升级吧！");
  // The loaded module is never written.
  for (const auto& r : table(AlertTable::kModule).items()) {
    EXPECT_FALSE(r.has("tmpMsg"));
    if (r["id"].asInt() == AlertId::kExit4) { EXPECT_NE(r["msg"].str().find("#price#"), std::string::npos); }
  }
  // Callers' changes stay on the shared row of this table.
  alerts.getAlertData(AlertId::kQianyiTipUpdate)->set("needCloseBtn", false);
  EXPECT_FALSE(AlertTable::textOf(*alerts.getAlertData(AlertId::kQianyiTipUpdate)).needCloseBtn);
}

TEST(AlertTable, UnknownIdsAndDefaults) {
  AlertTable alerts = AlertTable::load();
  EXPECT_EQ(alerts.getAlertData(999), nullptr);
  EXPECT_EQ(alerts.getAlertData(AlertId::kNotice), nullptr);
  for (std::int64_t id : alerts.ids()) EXPECT_TRUE(AlertId::isMessageAlertId(static_cast<int>(id))) << id;
  const AlertText single = AlertTable::textOf(*alerts.getAlertData(AlertId::kBuySuccessful));
  EXPECT_TRUE(single.leftBtnTitle.empty());
  EXPECT_TRUE(single.hasSingleButton());
  // A bare row takes the dialog layer's defaults.
  AlertTable bare(*Value::parseJson(R"([{"id": 5}, {"id": 5, "msg": "again"}, {"msg": "no id"}])"));
  EXPECT_EQ(bare.problems().size(), 2u);
  const AlertText t = AlertTable::textOf(*bare.getAlertData(5));
  EXPECT_EQ(t.msg, "您有一条消息");
  EXPECT_EQ(t.alignment, "居中");
  EXPECT_TRUE(t.title.empty());
  EXPECT_FALSE(t.hasSingleButton());
}

TEST(AlertGiftDesc, ComposedFromTheTemplates) {
  const AlertGiftDesc desc = AlertGiftDesc::load();
  ASSERT_TRUE(desc.problems().empty());
  struct Case {
    const char* gift;
    const char* first;
    const char* text;
  };
  const Case cases[] = {{"20钻石", "", ",并赠送20钻石"},
                        {"", "10000金币", ",首次购买额外赠送10000金币"},
                        {"20钻石", "10000金币", ",并赠送20钻石,首次购买额外赠送10000金币"},
                        {"", "", ""}};
  for (const auto& c : cases) EXPECT_EQ(desc.getAllGiftDesc(c.gift, c.first), c.text) << c.gift << "/" << c.first;
}

TEST(ToastTable, RowsFilledAndUnknownIds) {
  ToastTable toasts = ToastTable::load();
  ASSERT_TRUE(toasts.problems().empty());
  const Value* chat = toasts.getToastData(18);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ((*chat)["content"].str(), "说话太快了，休息一下吧");
  EXPECT_GT((*chat)["showTime"].asDouble(), 0);
  EXPECT_EQ(toasts.getToastData(1), nullptr);
  ToastTable filled(*Value::parseJson(R"([{"id": 7, "content": "还差#count#个", "showTime": 2}])"));
  EXPECT_EQ((*filled.getToastData(7, Value::map({{"count", 3}})))["content"].str(), "还差3个");
  EXPECT_EQ((*filled.getToastData(7, Value::map({{"count", 12}})))["content"].str(), "还差12个");
  EXPECT_EQ((*filled.getToastData(7))["tmpContent"].str(), "还差#count#个");
}

TEST(ButtonStyleTable, StylesWithTheirStateFallbacks) {
  const ButtonStyleTable buttons = ButtonStyleTable::load();
  ASSERT_TRUE(buttons.problems().empty());
  EXPECT_EQ(buttons.styles().size(), 14u);
  EXPECT_EQ(BottonConfig().size(), 14u);
  EXPECT_EQ(buttons.find(kGreenButton), buttons.find(kNewGreenButton));
  EXPECT_EQ(buttons.find(22), nullptr);
  const ButtonStyle* green = buttons.find(kNewGreenButton);
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->disabled.image, "#btn_label_a1_gray.png");
  EXPECT_EQ(green->disabled.fontColor, "#2b2b2b");
  EXPECT_EQ(green->on.image, "#btn_label_a1_green.png");
  EXPECT_EQ(green->on.imageColor, "#bcbcbc");
  EXPECT_EQ(green->normal.imageColor, "#ffffff");
  EXPECT_EQ(green->on.fontSize, 32);                // from the normal state
  EXPECT_EQ(green->selected.fontColor, "#0f3313");  // from the normal state
  EXPECT_TRUE(green->selected.image.empty());       // images are not inherited
  EXPECT_TRUE(green->normal.shadow.isAbsent());
  EXPECT_EQ(green->onScale, 1.0);
  // The small styles keep their coloured image when disabled.
  EXPECT_EQ(buttons.find(kNewSmallYellowButton)->disabled.image, "#btn_label_d_s_yellow.png");
  EXPECT_EQ(buttons.find(kA4YellowButton)->height, 42);
}

TEST(ButtonStyleTable, WidthFromTheTitle) {
  const ButtonStyleTable buttons = ButtonStyleTable::load();
  const ButtonStyle* yellow = buttons.find(kNewYellowButton);
  ASSERT_NE(yellow, nullptr);
  EXPECT_EQ(yellow->width(64), 188);          // narrow title: the minimum width
  EXPECT_EQ(yellow->width(300), 340);         // long title: its width plus twice the padding
  EXPECT_EQ(yellow->width(300, 120.0), 120);  // the caller's width wins
  // A row given directly, with every default.
  Problems p;
  auto bare = ButtonStyleTable::fromRow(*Value::parseJson(R"({"id": 90})"), p);
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->normal.fontSize, 30);
  EXPECT_EQ(bare->disabled.fontColor, "#ffffff");
  EXPECT_EQ(bare->height, 0);
  EXPECT_FALSE(bare->onScale.has_value());
  EXPECT_FALSE(ButtonStyleTable::fromRow(*Value::parseJson(R"({"id": 91, "onFontColor": "red"})"), p).has_value());
  EXPECT_EQ(p.size(), 1u);
}

}  // namespace
}  // namespace mj::excel
