// The bus remembers where a name's registrations are, by the address of the name's text. These
// cases send one buffer again and again while the registrations, the text in the buffer and the
// bus itself change under it: every send must reach exactly the handlers a fresh lookup would.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/utils/MsgBus.h"

namespace mj {
namespace {

struct Ear : MsgListener {
  std::vector<std::string> heard;
  void listen(MsgBus& bus, std::string_view name, std::string tag) {
    bus.regMsg(
        *this, [this, tag](const MsgEvent&) { heard.push_back(tag); }, name);
  }
};

TEST(MsgBusLookup, OneNameTextFollowsItsRegistrationsAsTheyComeAndGo) {
  MsgBus bus;
  const std::string name = "onSeatTick";
  Ear a;
  Ear b;
  a.listen(bus, name, "a");
  bus.sendMsg(name);
  EXPECT_EQ(bus.registrationCount(name), 1u);

  // The last registration goes: the name's place on the bus goes with it.
  bus.unregMsg(a, name);
  bus.sendMsg(name);
  EXPECT_EQ(bus.registrationCount(name), 0u);

  // A new place for the same text, reached through the same buffer.
  b.listen(bus, name, "b");
  bus.sendMsg(name);
  a.listen(bus, "ONSEATTICK", "A");
  bus.sendMsg(name);
  EXPECT_EQ(bus.registrationCount(name), 2u);

  EXPECT_EQ(a.heard, (std::vector<std::string>{"a", "A"}));
  EXPECT_EQ(b.heard, (std::vector<std::string>{"b", "b"}));
}

TEST(MsgBusLookup, ABufferWhoseTextChangesReachesTheNewName) {
  MsgBus bus;
  Ear alpha;
  Ear bravo;
  alpha.listen(bus, "onAlpha", "alpha");
  bravo.listen(bus, "onBravo", "bravo");
  struct Step {
    const char* text;  // written into the one buffer before the send
    const char* reached;
  };
  const Step steps[] = {
      {"onAlpha", "alpha"}, {"onBravo", "bravo"}, {"onAlpha", "alpha"}, {"ONBRAVO", "bravo"},  // other case, same name
      {"onDelta", ""},                                                                         // no such name: nobody
      {"onBravo", "bravo"},
  };
  char buffer[16] = {};
  for (const Step& s : steps) {
    std::strncpy(buffer, s.text, sizeof buffer - 1);
    const std::string_view name(buffer, std::strlen(buffer));
    const std::size_t alphaBefore = alpha.heard.size();
    const std::size_t bravoBefore = bravo.heard.size();
    bus.sendMsg(name);
    const std::string reached = alpha.heard.size() > alphaBefore   ? "alpha"
                                : bravo.heard.size() > bravoBefore ? "bravo"
                                                                   : "";
    EXPECT_EQ(reached, s.reached) << s.text;
    EXPECT_EQ(alpha.heard.size() + bravo.heard.size(), alphaBefore + bravoBefore + (*s.reached ? 1u : 0u)) << s.text;
    EXPECT_EQ(bus.registrationCount(name), *s.reached ? 1u : 0u) << s.text;
  }
  EXPECT_EQ(alpha.heard, (std::vector<std::string>{"alpha", "alpha"}));
  EXPECT_EQ(bravo.heard, (std::vector<std::string>{"bravo", "bravo", "bravo"}));
}

TEST(MsgBusLookup, TwoBusesNeverShareAPlaceForTheSameText) {
  MsgBus first;
  MsgBus second;
  const std::string name = "onShared";
  Ear one;
  Ear two;
  one.listen(first, name, "one");
  first.sendMsg(name);
  second.sendMsg(name);
  EXPECT_EQ(second.registrationCount(name), 0u);
  two.listen(second, name, "two");
  second.sendMsg(name);
  first.sendMsg(name);
  EXPECT_EQ(one.heard, (std::vector<std::string>{"one", "one"}));
  EXPECT_EQ(two.heard, (std::vector<std::string>{"two"}));
}

TEST(MsgBusLookup, ABusMadeWhereAnotherWasStartsEmpty) {
  const std::string name = "onReborn";
  std::optional<MsgBus> bus;
  Ear old;
  bus.emplace();
  old.listen(*bus, name, "old");
  bus->sendMsg(name);
  EXPECT_EQ(bus->registrationCount(name), 1u);
  bus.reset();
  bus.emplace();  // the same storage
  EXPECT_EQ(bus->registrationCount(name), 0u);
  bus->sendMsg(name);
  Ear fresh;
  fresh.listen(*bus, name, "fresh");
  bus->sendMsg(name);
  EXPECT_EQ(old.heard, (std::vector<std::string>{"old"}));
  EXPECT_EQ(fresh.heard, (std::vector<std::string>{"fresh"}));
}

TEST(MsgBusLookup, RemovalsDuringADispatchAreSeenByTheNextSendOfTheSameText) {
  MsgBus bus;
  const std::string name = "onDrop";
  Ear keeper;
  Ear quitter;
  keeper.listen(bus, name, "keeper");
  // The quitter leaves from inside the dispatch; the place is compacted when the dispatch ends.
  bus.regMsg(
      quitter,
      [&](const MsgEvent&) {
        quitter.heard.push_back("quitter");
        bus.unregMsg(quitter, name);
        bus.unregMsg(keeper, name);
      },
      name);
  bus.sendMsg(name);
  bus.sendMsg(name);
  EXPECT_EQ(bus.registrationCount(name), 0u);
  keeper.listen(bus, name, "back");
  bus.sendMsg(name);
  EXPECT_EQ(keeper.heard, (std::vector<std::string>{"keeper", "back"}));
  EXPECT_EQ(quitter.heard, (std::vector<std::string>{"quitter"}));
}

// A channel keeps the place of its name: each send through it must reach exactly what a send of
// the name reaches, while the registrations, the bus they are on and the bus itself change.
TEST(MsgBusLookup, AChannelReachesWhatASendOfItsNameReaches) {
  const std::string name = "onSeatApplied";
  std::optional<MsgBus> bus;
  bus.emplace();
  MsgBus other;
  MsgBus::Channel channel(name);
  std::vector<std::string> heard;
  std::vector<std::string> names;
  struct Listener : MsgListener {};
  Listener a;
  Listener b;
  Listener c;
  auto listen = [&](MsgBus& on, Listener& who, std::string_view as, std::string tag) {
    on.regMsg(
        who,
        [&heard, &names, tag](const MsgEvent& e) {
          heard.push_back(tag);
          names.emplace_back(e.name);
        },
        as);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool onOther;  // sent through the channel on the other bus
  };
  const Step steps[] = {
      {"nobody listens yet", [] {}, false},
      {"a listener comes", [&] { listen(*bus, a, name, "a"); }, false},
      {"another, writing the name in other letters", [&] { listen(*bus, b, "ONSEATAPPLIED", "b"); }, false},
      {"the first leaves", [&] { bus->unregMsg(a, name); }, false},
      {"the last leaves and the name's place goes", [&] { bus->unregMsg(b, "ONSEATAPPLIED"); }, false},
      {"the name comes back in a new place", [&] { listen(*bus, a, name, "a"); }, false},
      {"the same channel on another bus", [&] { listen(other, c, name, "c"); }, true},
      {"back on the first bus", [] {}, false},
      {"a listener leaves during a dispatch",
       [&] {
         bus->regMsg(
             b,
             [&](const MsgEvent& e) {
               heard.push_back("b-quits");
               names.emplace_back(e.name);
               bus->unregMsg(b, name);
             },
             name);
       },
       false},
      {"the bus is made again where it was",
       [&] {
         bus.reset();
         bus.emplace();
         listen(*bus, c, name, "c-new");
       },
       false},
  };
  for (const Step& s : steps) {
    s.change();
    MsgBus& target = s.onOther ? other : *bus;
    // Twice: the second send goes by the place the first one kept.
    for (int send = 0; send < 2; ++send) {
      const std::size_t before = heard.size();
      const std::size_t expected = target.registrationCount(name);
      target.sendMsg(channel, Value(3));
      EXPECT_EQ(heard.size(), before + expected) << s.what << ", send " << send;
    }
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "a", "b", "a", "b", "b", "b", "a", "a", "c", "c", "a", "a", "a",
                                             "b-quits", "a", "c-new", "c-new"}));
  EXPECT_EQ(names, std::vector<std::string>(heard.size(), name)) << "the event carries the channel's name";
}

}  // namespace
}  // namespace mj
