#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/socket/LoopbackLedger.h"

namespace mj::loopback_ledger_test {
namespace {

std::filesystem::path ownFolder() { return LoopbackLedgerWriter::folderOf(static_cast<long>(::getpid())); }

// A port no other server of this process uses for its file.
constexpr std::uint16_t kServerPort = 61001;

TEST(LoopbackLedger, AReaderSeesWhatTheWriterPublishedForEachConnection) {
  LoopbackLedgerWriter writer(kServerPort);
  ASSERT_TRUE(writer.ok());
  LoopbackLedgerReader reader(ownFolder(), kServerPort);
  ASSERT_TRUE(reader.ok());

  struct Case {
    std::uint16_t clientPort;
    LoopbackLedgerEntry entry;
  };
  const Case cases[] = {
      {40001, {0, 0, false}},
      {40002, {12, 340, false}},
      {40003, {1ull << 40, 7, true}},
  };
  for (const Case& c : cases) writer.publish(c.clientPort, c.entry);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clientPort);
    const auto seen = reader.read(c.clientPort);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->handled, c.entry.handled);
    EXPECT_EQ(seen->written, c.entry.written);
    EXPECT_EQ(seen->holding, c.entry.holding);
  }
  // A later round replaces the connection's entry; nothing is known of a port never published.
  writer.publish(40002, {20, 400, true});
  const auto later = reader.read(40002);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->handled, 20u);
  EXPECT_EQ(later->written, 400u);
  EXPECT_TRUE(later->holding);
  EXPECT_FALSE(reader.read(40009));
  EXPECT_FALSE(reader.read(0));
}

TEST(LoopbackLedger, AForgottenConnectionIsUnknownAndItsSlotServesANewOne) {
  LoopbackLedgerWriter writer(kServerPort);
  LoopbackLedgerReader reader(ownFolder(), kServerPort);
  ASSERT_TRUE(writer.ok() && reader.ok());
  // More connections than slots come and go: each forgets the last, so none runs out.
  for (std::uint16_t port = 30000; port < 30600; ++port) {
    writer.publish(port, {port, port, false});
    ASSERT_TRUE(reader.read(port)) << port;
    writer.forget(port);
    ASSERT_FALSE(reader.read(port)) << port;
  }
}

TEST(LoopbackLedger, WithoutAServersFileOrFolderThereIsNoLedger) {
  EXPECT_FALSE(LoopbackLedgerReader(ownFolder(), 61002).ok());
  EXPECT_FALSE(LoopbackLedgerReader("", kServerPort).ok());
  EXPECT_FALSE(LoopbackLedgerReader(ownFolder() / "none", kServerPort).ok());
  {
    LoopbackLedgerWriter writer(61003);
    ASSERT_TRUE(writer.ok());
    EXPECT_TRUE(std::filesystem::exists(ownFolder() / "61003.ledger"));
  }
  // The server's file goes with it.
  EXPECT_FALSE(std::filesystem::exists(ownFolder() / "61003.ledger"));
  EXPECT_FALSE(LoopbackLedgerReader(ownFolder(), 61003).ok());
}

}  // namespace
}  // namespace mj::loopback_ledger_test
