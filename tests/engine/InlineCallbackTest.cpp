#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/InlineCallback.h"

namespace engtest {
namespace {

using eng::InlineCallback;

// The arguments reach the callable as they were passed: a value as its value, a reference as the
// caller's own object, for callbacks of any arguments.
TEST(InlineCallback, ArgumentsReachTheCallableAsPassed) {
  std::vector<std::string> seen;
  InlineCallback<void(bool)> applied([&seen](bool ok) { seen.push_back(ok ? "applied" : "refused"); });
  applied(true);
  applied(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"applied", "refused"}));

  InlineCallback<void(std::vector<int>&, int)> append([](std::vector<int>& into, int n) { into.push_back(n * 2); });
  std::vector<int> list{1};
  append(list, 4);
  append(list, 5);
  EXPECT_EQ(list, (std::vector<int>{1, 8, 10})) << "a reference argument is the caller's object";

  InlineCallback<void(std::unique_ptr<int>)> take(
      [&seen](std::unique_ptr<int> p) { seen.push_back(std::to_string(*p)); });
  take(std::make_unique<int>(7));
  EXPECT_EQ(seen.back(), "7") << "a move-only argument moves through";

  InlineCallback<void()> none;
  none();  // an empty callback does nothing
  EXPECT_FALSE(none);
  EXPECT_FALSE(InlineCallback<void(bool)>(std::function<void(bool)>()));
}

// The end of a stepped action holds its table manager weakly, the table's number and the action:
// that is held in place, and moving it keeps the one set of captures alive until it is dropped.
TEST(InlineCallback, AHandleANumberAndARecordAreHeldInPlaceAndReleasedOnce) {
  auto manager = std::make_shared<int>(0);
  auto action = std::make_shared<std::string>("discard");
  const std::uint64_t generation = 4;
  InlineCallback<void(bool)> done([weak = std::weak_ptr<int>(manager), generation, action](bool ok) {
    if (auto m = weak.lock(); m && ok) *m += static_cast<int>(generation + action->size());
  });
  EXPECT_TRUE(done.isHeldInPlace());
  EXPECT_EQ(action.use_count(), 2);
  InlineCallback<void(bool)> moved(std::move(done));
  EXPECT_FALSE(done);
  EXPECT_EQ(action.use_count(), 2) << "a move hands the captures over without copying them";
  moved(false);
  EXPECT_EQ(*manager, 0);
  moved(true);
  EXPECT_EQ(*manager, 11);
  moved = nullptr;
  EXPECT_EQ(action.use_count(), 1) << "dropping the callback releases its captures";
}

}  // namespace
}  // namespace engtest
