/*
 * Exercises the message bus from outside: listeners register handlers under names, sends go out,
 * and the checks read which handlers ran, how often and in what order. Two name rules run through
 * the cases: a send finds registrations whatever the letter case, while removal and holding go by
 * the exact spelling the listener used. Much of the rest changes registrations from inside a
 * running handler, where removals count at once but additions wait for the next send. Lifetimes
 * are covered in both directions, a listener dying before its bus and a bus before its listener.
 * Each test builds its own bus except the last, which goes through the free functions for the app
 * and launch buses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/utils/LaunchMsgBus.h"
#include "app/utils/MsgBus.h"

namespace mj {
namespace {

// Records what reaches it. With an empty tag it stores the event's name, so `heard` shows the
// sender's spelling rather than the registered one; with a tag it stores the tag, which tells
// apart several registrations held by one Probe. The handler captures `this`, so a Probe has to
// stay at one address while it is registered.
struct Probe : MsgListener {
  std::vector<std::string> heard;
  void listen(MsgBus& bus, std::string_view name, std::string tag = "") {
    bus.regMsg(
        *this, [this, tag](const MsgEvent& e) { heard.push_back(tag.empty() ? std::string(e.name) : tag); }, name);
  }
};

TEST(MsgBus, NamesMatchWithoutRegardToCase) {
  struct Case {
    const char* registered;
    const char* sent;
    bool reached;
  };
  const Case cases[] = {
      {"kDidChangeDay", "kDidChangeDay", true},
      {"kDidChangeDay", "KDIDCHANGEDAY", true},
      {"kDidChangeDay", "kdidchangeday", true},
      {"DIDSOCKETCLOSE", "didSocketClose", true},
      {"kDidChangeDay", "kDidChangeDa", false},
      {"kDidChangeDay", "kDidChangeDayX", false},
      {"didSocketClose", "didSocketClose_", false},
      {"a_b", "A_B", true},
      // Long names alike for their first letters, differing (or not) only further on.
      {"onPublishLastAction", "ONPUBLISHLASTACTION", true},
      {"onPublishLastAction", "onPublishLastActioM", false},
      {"onPublishLastAction", "onPublishlastaction", true},
      {"on_seat_last_action", "on_seat_last_actions", false},
      {"onPublishUserGoldChanged", "onPublishUserGoldChange", false},
      {"onPublishUserGoldChanged", "ONPUBLISHUSERGOLDCHANGED", true},
  };
  for (const Case& c : cases) {
    // A new bus and Probe per row, so a registration left by an earlier row cannot answer for this
    // one.
    MsgBus bus;
    Probe p;
    p.listen(bus, c.registered);
    bus.sendMsg(c.sent);
    EXPECT_EQ(p.heard.size(), c.reached ? 1u : 0u) << c.registered << " <- " << c.sent;
  }
}

TEST(MsgBus, UnregisterUsesTheListenersOwnSpelling) {
  MsgBus bus;
  Probe p;
  p.listen(bus, "didSocketClose");
  bus.unregMsg(p, "DIDSOCKETCLOSE");  // not the name the listener wrote: nothing removed
  EXPECT_TRUE(p.holdsMsg(bus, "didSocketClose"));
  // The send shows that the refused removal left the handler working, not just listed as held.
  bus.sendMsg("didSocketClose");
  EXPECT_EQ(p.heard.size(), 1u);

  bus.unregMsg(p, "didSocketClose");
  bus.sendMsg("didSocketClose");
  EXPECT_EQ(p.heard.size(), 1u);
  EXPECT_EQ(bus.registrationCount("didSocketClose"), 0u);
  EXPECT_EQ(p.msgRegistrationCount(), 0u);
  bus.unregMsg(p, "didSocketClose");  // holding nothing: no effect
  bus.unregAllMsg(p);
}

// A listener holds a name only as it wrote it, only on the bus it registered with, and only
// while the registration stands; another listener of the same name changes none of that.
TEST(MsgBus, HoldsMsgAnswersForTheSpellingTheBusAndTheListener) {
  MsgBus bus;
  MsgBus otherBus;
  Probe p, q;
  // Three registrations of one name as far as sending goes, but three separate holdings: two
  // spellings for `p`, one for `q`. The one on `otherBus` checks that a holding does not leak
  // between buses.
  p.listen(bus, "onSeatHost");
  p.listen(bus, "ONSEATHOST");
  q.listen(bus, "onseathost");
  p.listen(otherBus, "onSeatLack");
  struct Case {
    const Probe* who;
    const MsgBus* on;
    const char* name;
    bool holds;
  };
  const Case cases[] = {
      {&p, &bus, "onSeatHost", true},      {&p, &bus, "ONSEATHOST", true},  {&p, &bus, "onseathost", false},
      {&q, &bus, "onseathost", true},      {&q, &bus, "onSeatHost", false}, {&p, &otherBus, "onSeatHost", false},
      {&p, &otherBus, "onSeatLack", true}, {&p, &bus, "onSeatLack", false}, {&q, &otherBus, "onSeatLack", false},
  };
  for (const auto& c : cases) { EXPECT_EQ(c.who->holdsMsg(*c.on, c.name), c.holds) << c.name; }

  // Dropped during a dispatch, a registration is no longer held though its place waits.
  std::vector<bool> seen;
  Probe r;
  bus.regMsg(
      r,
      [&](const MsgEvent&) {
        // Only the upper-case spelling is dropped, so the two answers recorded next must be false
        // and then true, although both spellings share one name on the bus.
        bus.unregMsg(p, "ONSEATHOST");
        seen.push_back(p.holdsMsg(bus, "ONSEATHOST"));
        seen.push_back(p.holdsMsg(bus, "onSeatHost"));
      },
      "onSeatHost");
  bus.sendMsg("onSeatHost");
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(p.holdsMsg(bus, "ONSEATHOST"));
  EXPECT_TRUE(p.holdsMsg(bus, "onSeatHost"));

  // Registered again under the same spelling, the name is held under its new handle.
  p.listen(bus, "onSeatHost", "again");
  EXPECT_TRUE(p.holdsMsg(bus, "onSeatHost"));
  // Removes what `p` holds here under any spelling; `q`, registered for the same name, must keep
  // its own.
  bus.unregAllMsg(p);
  EXPECT_FALSE(p.holdsMsg(bus, "onSeatHost"));
  EXPECT_TRUE(q.holdsMsg(bus, "onseathost"));
}

TEST(MsgBus, EveryListenerOfANameHearsEachEvent) {
  MsgBus bus;
  Probe a, b, other;
  a.listen(bus, "onPublishStart");
  b.listen(bus, "ONPUBLISHSTART");
  other.listen(bus, "onPublishReady");
  bus.sendMsg("onPublishStart");
  bus.sendMsg("onPublishStart");
  EXPECT_EQ(a.heard.size(), 2u);
  EXPECT_EQ(b.heard.size(), 2u);
  EXPECT_TRUE(other.heard.empty());
}

TEST(MsgBus, RegisteringANameTwiceKeepsOnlyTheSecondHandler) {
  MsgBus bus;
  Probe p;
  p.listen(bus, "didLevelUp", "first");
  // Same listener and same spelling, so this replaces the first handler instead of adding one; the
  // count stays at 1.
  p.listen(bus, "didLevelUp", "second");
  EXPECT_EQ(bus.registrationCount("didLevelUp"), 1u);
  bus.sendMsg("didLevelUp");
  EXPECT_EQ(p.heard, std::vector<std::string>{"second"});

  // One removal must be enough. Had the replaced handler stayed behind, the next send would raise
  // `heard` to 2.
  bus.unregMsg(p, "didLevelUp");
  bus.sendMsg("didLevelUp");
  EXPECT_EQ(p.heard.size(), 1u);

  // The same through unregAllMsg.
  p.listen(bus, "didLevelUp", "third");
  p.listen(bus, "didLevelUp", "fourth");
  bus.unregAllMsg(p);
  bus.sendMsg("didLevelUp");
  EXPECT_EQ(p.heard.size(), 1u);
  EXPECT_EQ(bus.registrationCount("didLevelUp"), 0u);
}

TEST(MsgBus, OneListenerMayHoldOneRegistrationPerSpelling) {
  MsgBus bus;
  Probe p;
  p.listen(bus, "didSocketClose", "lower");
  p.listen(bus, "DIDSOCKETCLOSE", "upper");
  // Sent in a third spelling, so it matches both registrations by name and the one Probe is called
  // twice. After the upper-case one is removed, the next send adds a single "lower", giving 3.
  bus.sendMsg("didsocketclose");
  EXPECT_EQ(p.heard.size(), 2u);
  bus.unregMsg(p, "DIDSOCKETCLOSE");
  bus.sendMsg("didSocketClose");
  EXPECT_EQ(p.heard.back(), "lower");
  EXPECT_EQ(p.heard.size(), 3u);
}

TEST(MsgBus, HandlerGetsTheSentNameAndData) {
  MsgBus bus;
  struct L : MsgListener {
  } listener;
  std::string name;
  Value got;
  bool absent = false;
  bus.regMsg(
      listener,
      [&](const MsgEvent& e) {
        // The event carries the name as it was sent: registered as "responseAction", it arrives
        // here as "RESPONSEACTION".
        name = e.name;
        got = e.msg;
        absent = e.msg.isAbsent();
      },
      "responseAction");
  bus.sendMsg("RESPONSEACTION", Value::map({{"code", 200}, {"data", Value::list({1, 2})}}));
  EXPECT_EQ(name, "RESPONSEACTION");
  EXPECT_EQ(got["code"].asInt(), 200);
  EXPECT_EQ(got["data"].size(), 2u);
  EXPECT_FALSE(absent);
  // A send without data still calls the handler, with a value that reports itself absent.
  bus.sendMsg("responseAction");
  EXPECT_TRUE(absent);
}

// Whatever adds or removes a registration moves the revision on, so an answer kept for a
// revision is never read after the registrations it was drawn from changed; sending and asking
// leave it as it is.
TEST(MsgBus, RevisionMovesWithEveryChangeOfTheRegistrationsAndOnlyThen) {
  struct Case {
    const char* what;
    // Gets the bus, a Probe already holding "onSeatRev" and a Probe holding nothing. `moves` tells
    // whether the revision must differ afterwards.
    std::function<void(MsgBus&, Probe&, Probe&)> change;
    bool moves;
  };
  const std::vector<Case> cases{
      {"a registration added", [](MsgBus& bus, Probe&, Probe& other) { other.listen(bus, "onSeatRev"); }, true},
      {"a handler replaced under the same spelling",
       [](MsgBus& bus, Probe& held, Probe&) { held.listen(bus, "onSeatRev", "again"); }, true},
      {"one name removed", [](MsgBus& bus, Probe& held, Probe&) { bus.unregMsg(held, "onSeatRev"); }, true},
      {"every name removed", [](MsgBus& bus, Probe& held, Probe&) { bus.unregAllMsg(held); }, true},
      {"removed during a dispatch",
       [](MsgBus& bus, Probe& held, Probe& other) {
         bus.regMsg(
             other, [&bus, &held](const MsgEvent&) { bus.unregAllMsg(held); }, "onSeatOther");
         // Read after the registration just above, which moves the revision by itself. Otherwise
         // the check could pass without the removal inside the dispatch having any effect.
         const std::uint64_t before = bus.revision();
         bus.sendMsg("onSeatOther");
         EXPECT_NE(bus.revision(), before) << "the removal inside the dispatch";
       },
       true},
      {"a name sent and counted",
       [](MsgBus& bus, Probe&, Probe&) {
         bus.sendMsg("onSeatRev");
         EXPECT_EQ(bus.registrationCount("ONSEATREV"), 1u);
       },
       false},
      {"a spelling nobody holds removed", [](MsgBus& bus, Probe& held, Probe&) { bus.unregMsg(held, "ONSEATREV"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MsgBus bus;
    Probe held, other;
    held.listen(bus, "onSeatRev");
    const std::uint64_t before = bus.revision();
    c.change(bus, held, other);
    // Compares for difference only, so callers may rely on the revision changing but not on its
    // direction or step.
    EXPECT_EQ(bus.revision() != before, c.moves);
  }

  // A listener that goes away drops its registrations: the revision moves, and a bus made after
  // another never shows a revision the other showed.
  MsgBus first;
  std::uint64_t seen = 0;
  {
    Probe gone;
    gone.listen(first, "onSeatRev");
    seen = first.revision();
  }
  EXPECT_NE(first.revision(), seen);
  MsgBus second;
  Probe later;
  later.listen(second, "onSeatRev");
  // `second` has had one registration, just as `first` had when `seen` was read. Counters starting
  // afresh in each bus would both show the same number here, and an answer kept for one bus would
  // pass as valid for the other.
  EXPECT_NE(second.revision(), seen);
  EXPECT_NE(second.revision(), first.revision());
}

TEST(MsgBus, RegistrationRemovedDuringDispatchIsSkipped) {
  MsgBus bus;
  Probe a, b;
  // Whichever runs first removes the other, so exactly one is called whatever the order.
  bus.regMsg(
      a,
      [&](const MsgEvent&) {
        a.heard.push_back("a");
        bus.unregAllMsg(b);
      },
      "didSeatEnd");
  bus.regMsg(
      b,
      [&](const MsgEvent&) {
        b.heard.push_back("b");
        bus.unregAllMsg(a);
      },
      "didSeatEnd");
  bus.sendMsg("didSeatEnd");
  EXPECT_EQ(a.heard.size() + b.heard.size(), 1u);
  EXPECT_EQ(bus.registrationCount("didSeatEnd"), 1u);
  // Only the survivor of the first send is left, so it runs again: the total becomes 2 while the
  // other list stays empty.
  bus.sendMsg("didSeatEnd");
  EXPECT_EQ(a.heard.size() + b.heard.size(), 2u);
  EXPECT_EQ(a.heard.empty() || b.heard.empty(), true);
}

// The count is of live registrations at the moment it is asked: inside a dispatch, removed ones
// no longer count though their places wait for the end of the dispatch, and added ones count at
// once though they are not called until the next send.
TEST(MsgBus, RegistrationCountDuringADispatchSeesRemovalsAndAdditionsAtOnce) {
  MsgBus bus;
  Probe first, second, third, late;
  std::vector<std::size_t> counts;
  // Asks in one spelling although the registrations use three, so the count has to cover the whole
  // name.
  auto count = [&] { counts.push_back(bus.registrationCount("onSeatCount")); };
  bus.regMsg(
      first,
      [&](const MsgEvent&) {
        count();
        bus.unregMsg(second, "onSeatCount");
        count();
        late.listen(bus, "ONSEATCOUNT");
        count();
        bus.unregAllMsg(third);
        count();
      },
      "onSeatCount");
  second.listen(bus, "onSeatCount");
  third.listen(bus, "onseatcount");
  bus.sendMsg("onSeatCount");
  count();
  // Traced: 3 at the start, 2 once `second` is gone, 3 with `late` added, 2 once `third` is gone,
  // and still 2 after the dispatch, leaving `first` and `late`.
  EXPECT_EQ(counts, (std::vector<std::size_t>{3u, 2u, 3u, 2u, 2u}));
  EXPECT_TRUE(second.heard.empty());
  EXPECT_TRUE(third.heard.empty());
  EXPECT_TRUE(late.heard.empty());
  // `first` has to go before the next send, or its handler would run again and change the
  // registrations once more.
  bus.unregAllMsg(first);
  EXPECT_EQ(bus.registrationCount("onSeatCount"), 1u);
  bus.sendMsg("onSeatCount");
  EXPECT_EQ(late.heard, (std::vector<std::string>{"onSeatCount"}));
}

TEST(MsgBus, ListenerDestroyedDuringDispatchIsNotCalled) {
  MsgBus bus;
  Probe killer;
  auto victim = std::make_unique<Probe>();
  int victimCalls = 0;
  bus.regMsg(
      killer, [&](const MsgEvent&) { victim.reset(); }, "didCloseAllAlert");
  // Counts into a local variable instead of the Probe, so a wrong call would show as a 1 without
  // touching the destroyed listener. The killer is registered first and therefore runs first.
  bus.regMsg(
      *victim, [&](const MsgEvent&) { ++victimCalls; }, "didCloseAllAlert");
  bus.sendMsg("didCloseAllAlert");
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(bus.registrationCount("didCloseAllAlert"), 1u);
}

TEST(MsgBus, HandlerThatRemovesItselfKeepsItsStateUntilItReturns) {
  MsgBus bus;
  Probe p;
  auto payload = std::make_shared<std::string>(64, 'x');
  std::size_t seen = 0;
  bus.regMsg(
      p,
      [&bus, &p, &seen, payload](const MsgEvent&) {
        bus.unregMsg(p, "didPushAlert");
        // The captured state must still be alive here although the registration is gone.
        seen = payload->size();
      },
      "didPushAlert");
  // Drops the test's own reference, so the string now lives only through the handler's captured
  // copy. If the bus destroyed the handler during `unregMsg`, the size read after it would come
  // from freed memory.
  payload.reset();
  bus.sendMsg("didPushAlert");
  EXPECT_EQ(seen, 64u);
  EXPECT_EQ(bus.registrationCount("didPushAlert"), 0u);
}

TEST(MsgBus, RegistrationsAddedDuringDispatchWaitForTheNextSend) {
  MsgBus bus;
  Probe host;
  std::vector<std::unique_ptr<Probe>> late;
  int hostCalls = 0;
  bus.regMsg(
      host,
      [&](const MsgEvent&) {
        ++hostCalls;
        // Additions happen on the first call only; the second send is there to count who hears it,
        // not to add another hundred.
        if (!late.empty()) return;
        // Enough registrations to make the handler storage grow while this handler runs.
        for (int i = 0; i < 100; ++i) {
          // Held by pointer because each handler captures its Probe's address, which must not
          // change while the vector grows.
          late.push_back(std::make_unique<Probe>());
          late.back()->listen(bus, "onPublishChat");
        }
      },
      "onPublishChat");
  bus.sendMsg("onPublishChat");
  EXPECT_EQ(hostCalls, 1);
  for (const auto& p : late) EXPECT_TRUE(p->heard.empty());
  bus.sendMsg("onPublishChat");
  EXPECT_EQ(hostCalls, 2);
  for (const auto& p : late) EXPECT_EQ(p->heard.size(), 1u);
}

TEST(MsgBus, NamesFirstRegisteredDuringDispatchLeaveItWhole) {
  MsgBus bus;
  Probe first;
  Probe second;
  std::vector<std::unique_ptr<Probe>> late;
  bus.regMsg(
      first,
      [&](const MsgEvent&) {
        if (!late.empty()) return;
        // Enough new names to make the bus's table of names grow while the dispatch runs.
        for (int i = 0; i < 500; ++i) {
          late.push_back(std::make_unique<Probe>());
          // The name is a temporary string that ends with this statement, yet the sends below
          // still find it, so the bus has to keep its own copy of the text.
          late.back()->listen(bus, "onLate" + std::to_string(i));
        }
      },
      "onPublishFlow");
  second.listen(bus, "ONPUBLISHFLOW");
  bus.sendMsg("onPublishFlow");
  // `second` comes after the handler that added the 500 names, so hearing the event shows that the
  // dispatch carried on after the table grew.
  EXPECT_EQ(second.heard, std::vector<std::string>{"onPublishFlow"});
  bus.sendMsg("onlate499");
  bus.sendMsg("ONLATE0");
  EXPECT_EQ(late.back()->heard, std::vector<std::string>{"onlate499"});
  EXPECT_EQ(late.front()->heard, std::vector<std::string>{"ONLATE0"});
  EXPECT_EQ(bus.registrationCount("onlate250"), 1u);
}

TEST(MsgBus, NestedSendCompletesBeforeTheOuterDispatchGoesOn) {
  MsgBus bus;
  std::vector<std::string> order;
  struct L : MsgListener {
  } a, b, c;
  bus.regMsg(
      a,
      [&](const MsgEvent&) {
        order.push_back("outer-a");
        bus.sendMsg("inner");
        order.push_back("outer-a-end");
      },
      "outer");
  bus.regMsg(
      b, [&](const MsgEvent&) { order.push_back("outer-b"); }, "outer");
  bus.regMsg(
      c, [&](const MsgEvent&) { order.push_back("inner-c"); }, "inner");
  bus.regMsg(
      b, [&](const MsgEvent&) { order.push_back("inner-b"); }, "INNER");
  // Handlers run in the order they were registered, and a nested send runs to its end inside the
  // handler that made it. So `inner-c` and `inner-b` both fall between the two entries of `a`, and
  // `outer-b` comes last.
  bus.sendMsg("outer");
  const std::vector<std::string> expected{"outer-a", "inner-c", "inner-b", "outer-a-end", "outer-b"};
  EXPECT_EQ(order, expected);
}

TEST(MsgBus, NestedSendOfTheSameNameWithRemovalsStaysConsistent) {
  MsgBus bus;
  Probe a, b;
  int depth = 0;
  bus.regMsg(
      a,
      [&](const MsgEvent&) {
        a.heard.push_back("a");
        // Only the outermost call sends again; without the guard the handler would recurse without
        // end. Traced: the outer send calls `a`, the inner send calls `a` and `b`, then `b` is
        // removed and the outer send skips it, giving 2 calls for `a` and 1 for `b`.
        if (depth++ == 0) {
          bus.sendMsg("tick");  // b still registered: hears the inner send
          bus.unregAllMsg(b);   // then removed: must not hear the rest of the outer send
        }
      },
      "tick");
  b.listen(bus, "tick", "b");
  bus.sendMsg("tick");
  EXPECT_EQ(a.heard.size(), 2u);
  EXPECT_EQ(b.heard, std::vector<std::string>{"b"});
  EXPECT_EQ(bus.registrationCount("tick"), 1u);
}

TEST(MsgBus, EmptyHandlerIsRefusedWithTheListenersName) {
  MsgBus bus;
  // Overrides the name that the bus puts into its error text, so the message can point to the
  // listener at fault.
  struct NamedListener : MsgListener {
    std::string listenerName() const override { return "HomeController"; }
  } listener;
  try {
    bus.regMsg(listener, MsgHandler{}, "didLevelUp");
    FAIL() << "an empty handler was accepted";
  } catch (const std::invalid_argument& e) {
    // Compared in full, including the trailing space, so any change to the wording has to be made
    // here too.
    EXPECT_STREQ(e.what(), "注册事件未实现 targetName HomeController, msgName didLevelUp ");
  }
  // The refusal must leave nothing behind on either side, neither on the bus nor in the listener's
  // own records.
  EXPECT_EQ(bus.registrationCount("didLevelUp"), 0u);
  EXPECT_EQ(listener.msgRegistrationCount(), 0u);
}

TEST(MsgBus, HandlerErrorLeavesTheDispatchAndTheBusStillWorks) {
  MsgBus bus;
  Probe thrower, after, removedMeanwhile;
  bus.regMsg(
      thrower,
      [&](const MsgEvent&) {
        bus.unregAllMsg(removedMeanwhile);
        throw std::runtime_error("handler failed");
      },
      "didSeatEnd");
  after.listen(bus, "didSeatEnd");
  removedMeanwhile.listen(bus, "didSeatEnd");
  // The exception passes through `sendMsg` to the sender and ends the dispatch, so `after`, next
  // in order, is not reached. The two registrations left are `thrower` and `after`.
  EXPECT_THROW(bus.sendMsg("didSeatEnd"), std::runtime_error);
  EXPECT_TRUE(after.heard.empty());
  EXPECT_EQ(bus.registrationCount("didSeatEnd"), 2u);

  // The removal made inside the failed dispatch is complete, and removals now erase at once.
  bus.unregAllMsg(thrower);
  bus.sendMsg("didSeatEnd");
  EXPECT_EQ(after.heard.size(), 1u);
  EXPECT_TRUE(removedMeanwhile.heard.empty());
}

TEST(MsgBus, DestroyedListenerDropsEveryRegistration) {
  MsgBus bus;
  Probe survivor;
  survivor.listen(bus, "onPublishHost");
  {
    Probe p;
    p.listen(bus, "onPublishHost");
    p.listen(bus, "onPublishLack");
    EXPECT_EQ(bus.registrationCount("onPublishHost"), 2u);
  }
  // Leaving the scope destroyed `p`, which takes its registrations off under both names while the
  // survivor's stays.
  EXPECT_EQ(bus.registrationCount("onPublishHost"), 1u);
  EXPECT_EQ(bus.registrationCount("onPublishLack"), 0u);
  bus.sendMsg("onPublishHost");
  bus.sendMsg("onPublishLack");
  EXPECT_EQ(survivor.heard.size(), 1u);
}

TEST(MsgBus, ListenerOutlivingItsBusGoesAwayCleanly) {
  auto listener = std::make_unique<Probe>();
  {
    MsgBus bus;
    listener->listen(bus, "didLevelUp");
    // With a bus given, counts the registrations on that bus; without one, as below, the
    // listener's total.
    EXPECT_EQ(listener->msgRegistrationCount(&bus), 1u);
  }
  // The bus is gone and the listener must already have forgotten its registration, since its own
  // destruction would otherwise try to remove it from a bus that no longer exists.
  EXPECT_EQ(listener->msgRegistrationCount(), 0u);
  listener.reset();  // must not reach the destroyed bus
}

TEST(MsgBus, AppAndLaunchBusesNeverExchangeEvents) {
  Probe p;
  int app = 0, launch = 0;
  // The free functions name no bus: `regMsg` goes to the app bus and `regLaunchMsg` to the launch
  // bus. Using one name on both means that any crossing would raise the wrong counter.
  regMsg(
      p, [&](const MsgEvent&) { ++app; }, "shared_name");
  regLaunchMsg(
      p, [&](const MsgEvent&) { ++launch; }, "shared_name");
  EXPECT_EQ(p.msgRegistrationCount(), 2u);

  sendMsg("SHARED_NAME");
  EXPECT_EQ(app, 1);
  EXPECT_EQ(launch, 0);
  sendLaunchMsg("shared_name");
  EXPECT_EQ(app, 1);
  EXPECT_EQ(launch, 1);

  // Removal is per bus as well: after this the app counter goes on to 2 while the launch counter
  // stays at 1.
  unregAllLaunchMsg(p);  // the app registration stays
  sendMsg("shared_name");
  sendLaunchMsg("shared_name");
  EXPECT_EQ(app, 2);
  EXPECT_EQ(launch, 1);

  unregMsg(p, "shared_name");
  regLaunchMsg(
      p, [&](const MsgEvent&) { ++launch; }, "other");
  unregLaunchMsg(p, "other");
  // `p` holds nothing by now, so this checks that removing everything from an empty listener has
  // no effect.
  unregAllMsg(p);
  sendMsg("shared_name");
  sendLaunchMsg("other");
  EXPECT_EQ(app, 2);
  EXPECT_EQ(launch, 1);
  EXPECT_EQ(p.msgRegistrationCount(), 0u);
}

}  // namespace
}  // namespace mj
