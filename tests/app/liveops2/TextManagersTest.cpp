/*
 * Checks four table-backed managers for toasts, tips, settings tabs and sensitive words. Each is
 * built from rows written in the test, where results can be worked out by hand, and by default
 * construction, where the shipped table is read and checked for what the client relies on. The
 * managers are created directly, with no server or fixture, so the tests share no state. Random
 * parts use fixed seeds, which keeps a failure repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "DailyTestSupport.h"
#include "app/configs/ToastIdConfig.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/models/setting/SettingManager.h"
#include "app/models/tip/TipManager.h"
#include "app/models/toast/ToastManager.h"

namespace mj {
namespace {

// Row 7 has two placeholders, so filling one of them shows whether the other is left alone.
Value toastRows() {
  return Value::list({Value::map({{"id", 1}, {"content", "登录成功"}, {"showTime", 2}}),
                      Value::map({{"id", 7}, {"content", "获得#gold#金币，剩余#left#次"}, {"showTime", 3}})});
}

TEST(ToastManager, AMissingIdGivesNoRowAndFillingAlwaysStartsFromTheTemplate) {
  ToastManager toasts(toastRows());
  EXPECT_EQ(toasts.getToastData(99), nullptr);
  const Value* plain = toasts.getToastData(1);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ((*plain)["content"].asString(), "登录成功");
  EXPECT_EQ((*plain)["showTime"].asInt(), 2);

  // A placeholder without a value stays as written: gold becomes 500 and #left# remains.
  const Value* filled = toasts.getToastData(7, Value::map({{"gold", 500}}));
  ASSERT_NE(filled, nullptr);
  EXPECT_EQ((*filled)["content"].asString(), "获得500金币，剩余#left#次");
  // The row is shared: a look-up without values shows the last fill.
  EXPECT_EQ((*toasts.getToastData(7))["content"].asString(), "获得500金币，剩余#left#次");
  // A new fill starts from the template, not from the earlier result.
  EXPECT_EQ((*toasts.getToastData(7, Value::map({{"left", 2}})))["content"].asString(), "获得#gold#金币，剩余2次");
  EXPECT_EQ((*toasts.getToastData(7))["tmpContent"].asString(), "获得#gold#金币，剩余#left#次");

  // Setting a table replaces the old one instead of merging: id 1 is gone and id 3 is found.
  toasts.setToastDataDict(
      excel::ToastTable(Value::list({Value::map({{"id", 3}, {"content", "新"}, {"showTime", 1}})})));
  EXPECT_EQ(toasts.getToastData(1), nullptr);
  EXPECT_NE(toasts.getToastData(3), nullptr);
}

TEST(ToastManager, TheShippedTableHasARowForEveryCataloguedToast) {
  ToastManager toasts;
  // The ids are listed by hand, so a new ToastId is covered only once it is added here.
  for (int id : {ToastId::kInputFeedback, ToastId::kInputFeedbackError, ToastId::kFeedbackSuccess,
                 ToastId::kNetwordNotAvailable, ToastId::kFragmentNotEnough, ToastId::kInputNicknameError,
                 ToastId::kNicknameTooLong, ToastId::kChatTooFast, ToastId::kDidCloseChat}) {
    SCOPED_TRACE(id);
    const Value* row = toasts.getToastData(id);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE((*row)["content"].asString().empty());
    EXPECT_GT((*row)["showTime"].asDouble(), 0.0);
  }
}

TEST(TipManager, TipsKeepTableOrderAndTheRandomPickIsUniformOverThem) {
  TipManager tips(Value::list({Value::map({{"id", 1}, {"content", "甲"}}), Value::map({{"id", 2}, {"content", "乙"}}),
                               Value::map({{"id", 3}})}));
  ASSERT_EQ(tips.getTipDataArr().size(), 3u);
  EXPECT_EQ(tips.getTipDataArr()[1]->toTable(), Value::map({{"id", 2}, {"content", "乙"}}));
  EXPECT_EQ(tips.getTipDataArr()[0]->tostring(), Value::map({{"id", 1}, {"content", "甲"}}).toJson());
  // A row without content still counts as a tip and yields an empty string, so it also takes part
  // in the random pick.
  EXPECT_EQ(tips.getAllTipString(), (std::vector<std::string>{"甲", "乙", ""}));

  tips.setRandomSeed(7);
  std::map<std::string, int> seen;
  // With three tips, 600 draws give about 200 each. The bounds of 140 and 260 lie roughly five
  // standard deviations away, wide enough for a fair pick and narrow enough to expose a skewed
  // one.
  for (int i = 0; i < 600; ++i) ++seen[tips.getRandomTipString().value()];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [text, n] : seen) {
    SCOPED_TRACE(text);
    EXPECT_GT(n, 140);
    EXPECT_LT(n, 260);
  }
  // The same seed draws the same tips.
  TipManager again(Value::list({Value::map({{"id", 1}, {"content", "甲"}}), Value::map({{"id", 2}, {"content", "乙"}}),
                                Value::map({{"id", 3}})}));
  // The first manager has already drawn 600 times, so equal sequences also show that seeding
  // restarts the generator.
  tips.setRandomSeed(11);
  again.setRandomSeed(11);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tips.getRandomTipString(), again.getRandomTipString());
}

TEST(TipManager, AnEmptyTableGivesNothingFromEitherOperation) {
  TipManager none(Value::list());
  // With no rows there is nothing to pick from, and both calls return an empty optional instead of
  // an empty list or string.
  EXPECT_FALSE(none.getAllTipString());
  EXPECT_FALSE(none.getRandomTipString());
  TipManager shipped;
  ASSERT_TRUE(shipped.getAllTipString());
  EXPECT_FALSE(shipped.getAllTipString()->front().empty());
}

TEST(SettingManager, TheShippedTabsAreTheThreeOfTheTableInOrder) {
  SettingManager settings;
  const auto& tabs = settings.getTabDataArr();
  // Asserted, not just expected, because the loop below indexes expected[] by the number of tabs.
  ASSERT_EQ(tabs.size(), 3u);
  // Ids and sequence numbers skip 2, so neither can be taken for a position in the list. The
  // spaces inside the last name are part of it.
  const std::tuple<std::int64_t, std::int64_t, const char*> expected[] = {
      {1, 1, "系统设置"}, {3, 3, "常见问题"}, {4, 4, "关    于"}};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tabs[i]->getTId(), std::get<0>(expected[i]));
    EXPECT_EQ(tabs[i]->getSeq(), std::get<1>(expected[i]));
    EXPECT_EQ(tabs[i]->getName(), std::get<2>(expected[i]));
  }
  EXPECT_EQ(tabs[2]->toTable(), Value::map({{"tid", 4}, {"seq", 4}, {"name", "关    于"}}));
  EXPECT_EQ(tabs[0]->tostring(), "<SettingTabData>");
  EXPECT_TRUE(SettingManager(Value::list()).getTabDataArr().empty());
}

TEST(SensitiveWordManager, TheWordTextSplitsAtEveryCommaKeepingEmptyEntries) {
  // Three commas give four entries, and by the same rule an empty text gives one empty entry.
  EXPECT_EQ(SensitiveWordManager::splitWords("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(SensitiveWordManager::splitWords(""), (std::vector<std::string>{""}));
  SensitiveWordManager words(Value("坏蛋,,代练"));
  EXPECT_EQ(words.getWordList(), (std::vector<std::string>{"坏蛋", "", "代练"}));
}

TEST(SensitiveWordManager, AWordMatchesOnlyItselfAnywhereInTheText) {
  // Several words hold characters that are special in patterns, to prove that they are compared
  // literally.
  SensitiveWordManager words(Value("坏蛋,,a.b,*,100%,(x),[y],-z,代练"));
  struct Case {
    const char* text;
    bool banned;
  };
  // The dot in a.b does not stand for the x in axb, and the brackets of (x) and [y] must be
  // present to match. The hyphen word -z is found inside a-z. The empty entry between the commas
  // must match nothing, or even the empty text would be banned.
  const Case cases[] = {
      {"", false},          {"坏蛋开头", true},  {"结尾坏蛋", true}, {"坏", false},  {"axb", false},
      {"a.b", true},        {"hello*", true},    {"100", false},     {"100%", true}, {"x", false},
      {"(x)", true},        {"y", false},        {"[y]", true},      {"z", false},   {"a-z", true},
      {"找人代练吗", true}, {"普通昵称", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(words.checkWord(c.text), c.banned);
  }
  // An empty list has to clear the lookup as well as the words, or the earlier entry would still
  // match.
  words.setWordList({});
  EXPECT_FALSE(words.checkWord("坏蛋"));
}

TEST(SensitiveWordManager, WithoutATableNothingIsBannedAndTheShippedListBansItsWords) {
  SensitiveWordManager none(Value::map());
  // A table without the word text gives no entries at all, unlike an empty text, which splits into
  // one empty entry.
  EXPECT_TRUE(none.getWordList().empty());
  EXPECT_FALSE(none.checkWord("官方客服"));
  SensitiveWordManager shipped;
  EXPECT_FALSE(shipped.getWordList().empty());
  EXPECT_TRUE(shipped.checkWord("官方客服小美"));
  EXPECT_FALSE(shipped.checkWord("阿明"));
}

// The indexed check answers as trying every word would, over a long list of random words of
// one to four characters (Chinese and Latin) and texts made of pieces of them, cut anywhere.
TEST(SensitiveWordManager, TheIndexedCheckAgreesWithTryingEveryWord) {
  // The fixed seed gives the same words and texts on each run.
  std::mt19937 rng(11);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  // Few pieces make short words overlap, repeat and start one another, which are the hard cases
  // for an index.
  const std::vector<std::string> pieces = {"好", "坏", "蛋", "代", "练", "刷", "分", "a", "b", "%", ".", "Z"};
  auto randomText = [&](int pieceCount) {
    std::string t;
    for (int n = 0; n < pieceCount; ++n)
      t += pieces[static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1))];
    return t;
  };
  std::vector<std::string> words;
  for (int i = 0; i < 400; ++i) words.push_back(randomText(pick(1, 4)));
  // The empty word goes into the index on purpose; it must be skipped there just as the plain
  // search skips it.
  words.push_back("");
  // Starts out with the shipped words, which setWordList must discard, since the plain search
  // knows only the random ones.
  SensitiveWordManager indexed;
  indexed.setWordList(words);
  std::size_t banned = 0;
  for (int i = 0; i < 2000; ++i) {
    // Zero pieces are allowed, so the empty text is tried too.
    std::string text = randomText(pick(0, 8));
    // Now and then a text cut inside a character, which no word can match across.
    if (i % 7 == 0 && !text.empty()) text.pop_back();
    bool naive = false;
    // The reference answer: find() reports position 0 for an empty word, so without the check each
    // text would count as banned.
    for (const std::string& w : words) naive |= !w.empty() && text.find(w) != std::string::npos;
    ASSERT_EQ(indexed.checkWord(text), naive) << text;
    banned += naive ? 1 : 0;
  }
  EXPECT_GT(banned, 200u) << "the texts meet words often enough to test the hits";
  EXPECT_LT(banned, 1900u) << "and miss them often enough to test the misses";
  // A new list replaces the index.
  indexed.setWordList({"好坏"});
  EXPECT_TRUE(indexed.checkWord("不好坏"));
  // 好 is merely the start of the new word, and a leftover one-character entry from the random list
  // would ban it.
  EXPECT_FALSE(indexed.checkWord("好"));
}

// The shipped list: the client's own words and the two sourced lists (Chinese, traditional
// characters, English), and none of the entries that would refuse ordinary names.
TEST(SensitiveWordManager, TheShippedListBansTheSourcedWordsAndPassesOrdinaryNames) {
  SensitiveWordManager shipped;
  // A lower bound, so the list may grow without touching this test.
  EXPECT_GT(shipped.getWordList().size(), 700u);
  struct Case {
    const char* text;
    bool banned;
  };
  // A word matches anywhere in the text, so a short entry reaches far: ass on the list would ban
  // classic. The passing cases guard against adding such entries.
  const Case cases[] = {
      {"找代练", true},                                  // the client's own
      {"王八蛋来了", true},                              // both sourced lists
      {"我是婊子养的", true}, {"幹你娘", true},          // traditional characters
      {"你他妈的", true},     {"motherfucker88", true},  // the English list
      {"个性签名", false},                               // single characters of ordinary words are not on the list
      {"奶茶妹妹", false},    {"逼真画面", false},
      {"classic", false},  // nor short English entries inside ordinary words
      {"Scunthorpe", false},  {"春眠不觉晓", false},
      {"贵州老乡", false},
  };
  for (const Case& c : cases) EXPECT_EQ(shipped.checkWord(c.text), c.banned) << c.text;
}

}  // namespace
}  // namespace mj
