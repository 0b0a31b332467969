// The named seam: drop-in for a bare std::function member, with its name, owner, allowed reason
// or defined default, a warning when called unbound, and the list of unbound live seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app/utils/Seam.h"
#include "app/utils/UtilsTestSupport.h"

namespace mj {
namespace {

// A struct the way the services structs declare their members.
struct Neighbours {
  // The live count test relies on this struct holding six seams; a member added here changes its 6
  // and 12.
  Seam<bool()> isLogin{"Neighbours.isLogin", SeamOwner::kAccount};
  Seam<std::int64_t(std::int64_t)> doubled{"Neighbours.doubled", SeamOwner::kCore};
  Seam<std::optional<std::string>()> nickname{"Neighbours.nickname", SeamOwner::kDevice,
                                              SeamUnbound{SeamWhy::kPhoneHost}};
  // The default ignores its argument, so 9999 can't be mistaken for an answer worked out from the
  // id.
  Seam<int(std::int64_t)> priority{"Neighbours.priority", SeamOwner::kCommerce,
                                   SeamDefault<int(std::int64_t)>([](std::int64_t) { return 9999; })};
  Seam<void(std::string)> record{"Neighbours.record", SeamOwner::kStatistics};
  // A reference result has no empty value to hand back, so this is the one member whose unbound
  // call throws.
  Seam<int&()> counter{"Neighbours.counter", SeamOwner::kCore};
};

// The list covers the live seams of the whole process and is searched by name, so any other living
// Neighbours with that seam unbound also makes this true.
bool listed(std::string_view name) {
  const auto all = unboundSeams();
  return std::any_of(all.begin(), all.end(), [name](const UnboundSeam& s) { return s.seam == name; });
}

TEST(SeamTest, UnboundCallsAnswerTheValueInitialisedResultAndAreCounted) {
  Neighbours n;
  // Testing a seam or comparing it with nullptr is not a call: the count is 1 further down, after
  // the single real call.
  EXPECT_FALSE(n.isLogin);
  EXPECT_TRUE(n.isLogin == nullptr);
  EXPECT_FALSE(n.isLogin());
  EXPECT_EQ(n.doubled(21), 0);
  EXPECT_EQ(n.nickname(), std::nullopt);
  n.record("ignored");
  EXPECT_EQ(n.isLogin.unboundCalls(), 1u);
  EXPECT_EQ(n.record.unboundCalls(), 1u);
  EXPECT_THROW(n.counter(), std::bad_function_call) << "a reference has no value-initialised answer";
  // The call is counted even though it ended in an exception.
  EXPECT_EQ(n.counter.unboundCalls(), 1u);
}

TEST(SeamTest, ABoundSeamCallsItsFunctionAndCanBeUnboundAgain) {
  Neighbours n;
  std::string seen;
  int count = 41;
  n.doubled = [](std::int64_t x) { return 2 * x; };
  n.record = [&seen](std::string text) { seen = std::move(text); };
  // The return type must be spelled out: without it the lambda would return an int copy, which
  // can't serve as an int& answer.
  n.counter = [&count]() -> int& { return count; };
  ASSERT_TRUE(n.doubled);
  EXPECT_EQ(n.doubled(21), 42);
  n.record("settled");
  EXPECT_EQ(seen, "settled");
  ++n.counter();
  EXPECT_EQ(count, 42) << "a reference answer reaches the bound object";
  EXPECT_EQ(n.doubled.unboundCalls(), 0u);

  // Assigning nullptr takes the binding away. The bound call above left the count at 0, so the
  // next call brings it to 1.
  n.doubled = nullptr;
  EXPECT_FALSE(n.doubled);
  EXPECT_EQ(n.doubled(21), 0);
  EXPECT_EQ(n.doubled.unboundCalls(), 1u);
}

TEST(SeamTest, ADefinedDefaultAnswersSilentlyUntilBoundAndIsNotListed) {
  Neighbours n;
  EXPECT_FALSE(n.priority) << "a default is not a binding: merges of bound members skip it";
  EXPECT_TRUE(n.priority.hasDefault());
  EXPECT_EQ(n.priority(7), 9999);
  EXPECT_EQ(n.priority.unboundCalls(), 0u);
  EXPECT_FALSE(listed("Neighbours.priority"));
  // A binding takes precedence over the default: 7 now gives 7, not 9999.
  n.priority = [](std::int64_t id) { return static_cast<int>(id); };
  EXPECT_EQ(n.priority(7), 7);
}

TEST(SeamTest, AnswerOrGivesTheCallersFallbackButStillCountsTheUnboundCall) {
  Neighbours n;
  // The fallback comes first and the seam's own arguments follow: -1 is the answer when unbound, 5
  // is x. Once bound below, the same call gives 2 * 5 = 10.
  EXPECT_EQ(n.doubled.answerOr(-1, 5), -1);
  EXPECT_EQ(n.doubled.unboundCalls(), 1u);
  EXPECT_EQ(n.priority.answerOr(-1, 5), 9999) << "the defined default wins over a fallback";
  n.doubled = [](std::int64_t x) { return 2 * x; };
  EXPECT_EQ(n.doubled.answerOr(-1, 5), 10);
}

TEST(SeamTest, AssignmentCopiesTheBindingButNeverTheIdentity) {
  Neighbours a;
  Neighbours b;
  a.isLogin = [] { return true; };
  b.isLogin = a.isLogin;
  EXPECT_TRUE(b.isLogin());
  EXPECT_EQ(b.isLogin.name(), "Neighbours.isLogin");

  // A whole struct copied and assigned back (the set-and-merge form of the services).
  Neighbours copy = a;
  EXPECT_TRUE(copy.isLogin());
  EXPECT_TRUE(a.isLogin) << "a copy leaves its source bound";
  Neighbours target;
  // Assigning a whole struct goes member by member, so the unbound seams are assigned too; the
  // reason of nickname and the default of priority must still be there afterwards.
  target = std::move(copy);
  EXPECT_TRUE(target.isLogin());
  EXPECT_EQ(target.nickname.why(), SeamWhy::kPhoneHost);
  EXPECT_TRUE(target.priority.hasDefault());

  // Seams of two names: the binding moves, the name stays.
  Seam<bool()> other{"Other.flag", SeamOwner::kCore};
  // Both earlier seams had the same name, so this pair is what shows that the target keeps its
  // own.
  other = a.isLogin;
  EXPECT_EQ(other.name(), "Other.flag");
  EXPECT_TRUE(other());
}

TEST(SeamTest, LiveSeamsRegisterCopiesTooAndLeaveWhenDestroyed) {
  // Other seams may be alive in the process, so the counts are taken relative to this number.
  const std::size_t before = liveSeamCount();
  {
    Neighbours n;
    EXPECT_EQ(liveSeamCount(), before + 6);
    Neighbours copy = n;
    // The copy registers six seams of its own beside the first six, and all twelve must leave at
    // the end of the block.
    EXPECT_EQ(liveSeamCount(), before + 12);
  }
  EXPECT_EQ(liveSeamCount(), before);
  EXPECT_FALSE(listed("Neighbours.isLogin"));
}

TEST(SeamTest, TheUnboundListNamesEachSeamOnceWithItsOwnerAndReasonUntilEveryCopyIsBound) {
  Neighbours n;
  Neighbours stale = n;  // a copy taken before the binding: it still asks nobody
  // Binding n does not reach the copy, which holds its own unbound seam under the same name; that
  // keeps the name listed until the copy is bound as well.
  n.isLogin = [] { return true; };
  const auto all = unboundSeams();
  const auto line =
      std::find_if(all.begin(), all.end(), [](const UnboundSeam& s) { return s.seam == "Neighbours.isLogin"; });
  ASSERT_NE(line, all.end()) << "the stale copy is unbound";
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const UnboundSeam& s) { return s.seam == "Neighbours.isLogin"; }),
            1);
  EXPECT_EQ(line->owner, "account");
  // An unbound seam declared without a reason is listed with an empty text.
  EXPECT_EQ(line->why, "");
  stale.isLogin = n.isLogin;
  EXPECT_FALSE(listed("Neighbours.isLogin"));

  const auto again = unboundSeams();
  const auto host =
      std::find_if(again.begin(), again.end(), [](const UnboundSeam& s) { return s.seam == "Neighbours.nickname"; });
  ASSERT_NE(host, again.end());
  EXPECT_EQ(host->why, "phone host");
  EXPECT_TRUE(std::is_sorted(again.begin(), again.end(),
                             [](const UnboundSeam& x, const UnboundSeam& y) { return x.seam < y.seam; }));
}

TEST(SeamTest, WiringLinesAreJsonInTheCheckedOrder) {
  EXPECT_EQ(wiringLine({"GameAppHooks.openUrl", "device bridge", "phone host"}),
            R"({"seam":"GameAppHooks.openUrl","owner":"device bridge","why":"phone host"})");
  // Quotes inside a name are escaped, and an empty reason is still written, so each line has the
  // same three keys.
  EXPECT_EQ(wiringLine({"A.\"b\"", "x", ""}), R"({"seam":"A.\"b\"","owner":"x","why":""})");
}

TEST(SeamTest, OnlyThePhoneHostAndANamedUnbuiltViewAreAllowedReasons) {
  struct Case {
    std::string_view why;
    bool allowed;
  };
  // The reason for an unbuilt view needs a name after its prefix, so the bare prefix fails; "Phone
  // host" fails because case counts.
  for (const Case& c :
       {Case{"phone host", true}, Case{"view not built yet: 商城", true}, Case{"view not built yet: ", false},
        Case{"", false}, Case{"later", false}, Case{"Phone host", false}}) {
    EXPECT_EQ(isAllowedUnboundReason(c.why), c.allowed) << c.why;
  }
}

TEST(SeamTest, TheFirstUnboundCallLogsOneWarningNamingTheSeam) {
  testing::StoreEnvironment env;
  Neighbours n;
  n.isLogin();
  n.isLogin();
  n.nickname();
  // The logger is closed before its files are read, so that the lines written so far can be found
  // in them.
  log::logger().close();
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(env.dir.path())) {
    // rfind with position 0 can match just at the start, so this is a prefix test. The files are
    // joined in whatever order the folder gives them, which the searches below do not depend on.
    if (entry.path().filename().string().rfind("app_", 0) == 0)
      all += testing::readFile(entry.path().string()).value_or("");
  }
  const std::string warning = "seam Neighbours.isLogin called unbound (answered by account)";
  const auto first = all.find(warning);
  ASSERT_NE(first, std::string::npos) << all;
  // The search resumes one character past the first hit, so a second copy of the line would be
  // found.
  EXPECT_EQ(all.find(warning, first + 1), std::string::npos) << "one warning, however often it is called";
  EXPECT_NE(all.find("Neighbours.nickname called unbound (answered by device bridge: phone host)"), std::string::npos);
  // Both calls are counted although one line was logged.
  EXPECT_EQ(n.isLogin.unboundCalls(), 2u);
}

}  // namespace
}  // namespace mj
