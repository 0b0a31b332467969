/*
 * Drives the relief manager through the LiveOps test harness, with bean payments, seat gold and
 * the unlimited-gold card replaced by recording hooks. Gold relief starts from a server offer:
 * updateReliefInfo() stores it, the checks combine it with the ad allowance, and a claim travels
 * to the fake server and back, which leads to a fresh offer. Bean relief needs no server: the
 * amount is drawn locally, paid through the hooks, and its counters live in an encrypted file.
 * That file is written a little later, so tests advance the scheduler before they read it or drop
 * the managers.
 */
#include <gtest/gtest.h>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/network/NetCode.h"
#include "app/utils/StoreSettings.h"

namespace mj::liveopstest {
namespace {

class ReliefTest : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    // The hooks capture the fixture, so payments made at any later moment land in the fields
    // below, and a test can flip unlimitedGold after the managers exist.
    services().addBean = [this](std::int64_t delta, std::int64_t uid) { beans.push_back({delta, uid}); };
    services().addSelfSeatGold = [this](std::int64_t amount) {
      seatGold += amount;
      return true;
    };
    services().p18IsEffecting = [this] { return unlimitedGold; };
  }
  // Looked up on each call and not held, so a test may call clearManagers() between cases and go
  // on using relief().
  ReliefManager& relief() { return gMgr().getReliefManager(); }
  // The ad information's relief allowance (none: no ad information).
  void adAllowance(std::optional<std::int64_t> reliefs) {
    Value a = Value::map({{"code", 200}, {"posList", Value::list()}, {"adInfoList", Value::list()}});
    // Without a value the "reliefs" key is left out altogether, which differs from a stored 0:
    // zero means the ads allow no relief.
    if (reliefs) a.set("reliefs", *reliefs);
    gMgr().getAdvertisementManager().responseAdvertisementGetInfo(*answered("advertisement_get_info_229", a));
  }
  // `done` and `max` are the server's counters, and goldPer is the VIP bonus in percent, 0 for
  // none. The preselected index is 1-based, so index 1 means the first amount.
  static Value offer(std::int64_t done, std::int64_t max, Value amounts = Value::list({3000, 4000, 5000}),
                     std::int64_t goldPer = 0) {
    return Value::map({{"relief", amounts},
                       {"show", Value::list({2, 3})},
                       {"maxAwardTimes", max},
                       {"didAwardTimes", done},
                       {"goldPer", goldPer},
                       {"index", 1}});
  }
  Value storedBean() {
    // Opens the file through a second GameState with the same keys, so the result shows what was
    // really written and not what the manager holds in memory. A file that fails to load gives an
    // absent Value.
    auto loaded = GameState::create(store::kDataXXTEAKey, stores_.dir.file(std::string(store::kReliefDataFileName)),
                                    std::string(store::kDataSecretKey))
                      ->load();
    return loaded ? (*loaded)[ReliefManager::kBeanKey] : Value();
  }

  std::vector<std::pair<std::int64_t, std::int64_t>> beans;
  std::int64_t seatGold = 0;
  bool unlimitedGold = false;
};

TEST_F(ReliefTest, VipBonusIsTakenOutOfTheAmountsAndGivenBackAsAddGold) {
  struct Case {
    std::int64_t bonus;
    std::int64_t sent;
    std::int64_t base;
    std::int64_t add;
  };
  // The amount sent already includes the bonus. The base is sent * 100 / (100 + bonus), and the
  // added gold is worked out from that base, both rounded down. For 3000 at 10 percent: 300000 /
  // 110 gives 2727, and 2727 * 10 / 100 gives 272, so the two parts add up to 2999 and not to
  // 3000.
  const Case cases[] = {{20, 3600, 3000, 600}, {10, 3000, 2727, 272}, {0, 3000, 3000, 0}, {50, 4500, 3000, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    relief().updateReliefInfo(offer(0, 2, Value::list({c.sent}), c.bonus));
    auto data = relief().getNetReliefData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getReliefGold(), c.base);
    EXPECT_EQ(data->getAddGold(), c.add);
    // The record keeps the full percentage, 120 for a bonus of 20, but a plain 0 when there is no
    // bonus.
    EXPECT_EQ(data->getGoldPer(), c.bonus > 0 ? 100.0 + static_cast<double>(c.bonus) : 0.0);
    // The award list carries the base amount; the bonus is reported only through getAddGold().
    EXPECT_EQ(data->getAwardData()["items"][0], Value::map({{"id", 101}, {"count", c.base}}));
  }
}

TEST_F(ReliefTest, GoldReliefIsOfferedWithinTheServersAndTheAdsAllowances) {
  struct Case {
    const char* name;
    std::int64_t done;
    std::int64_t max;
    std::optional<std::int64_t> adReliefs;
    bool unlimited;
    bool offered;
    std::int64_t remain;
  };
  // What remains is the smaller of the two allowances minus the claims already made, and no less
  // than 0: with max 3, ads 2 and one taken, 2 - 1 leaves 1. The card makes the offer available
  // even when the count is 0.
  const Case cases[] = {
      {"no ad information", 1, 3, std::nullopt, false, true, 2},
      {"ads allow one, one taken", 1, 3, 1, false, false, 0},
      {"ads allow two", 1, 3, 2, false, true, 1},
      {"ads allow none", 0, 3, 0, false, false, 0},
      {"all taken", 3, 3, std::nullopt, false, false, 0},
      {"server allows none", 0, 0, std::nullopt, false, false, 0},
      {"unlimited-gold card with nothing left", 0, 0, 0, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the ad information of the case before, so a case without adReliefs really runs with
    // none.
    clearManagers();
    unlimitedGold = c.unlimited;
    if (c.adReliefs) adAllowance(c.adReliefs);
    relief().updateReliefInfo(offer(c.done, c.max));
    EXPECT_EQ(relief().checkNetRelief(), c.offered);
    EXPECT_EQ(relief().getNetReliefRemainCount(), c.remain);
  }
  // Without any offer nothing is offered, even with the card in force.
  clearManagers();
  unlimitedGold = true;
  EXPECT_FALSE(relief().checkNetRelief());
}

TEST_F(ReliefTest, AClaimGoesOutOnceAndItsAnswerFetchesTheNextOfferAndTellsTheDealingEngine) {
  EventRecorder events{"responseRelief", "responseReliefInfo"};
  answer(std::string(REQUEST_USER_RELIEF_AWARD), Value::map({{"code", 200}, {"gold", 3600}}));
  answer(
      std::string(REQUEST_USER_RELIEF_INFO),
      Value::map(
          {{"code", 200}, {"relief", Value::list({3000})}, {"maxAwardTimes", 3}, {"didAwardTimes", 2}, {"index", 1}}));
  relief().updateReliefInfo(offer(1, 3, Value::list({2400, 3600}), 20));
  // Chooses the second amount, 3600. With the 20 percent bonus it splits into 3000 and 600, and
  // the claim's totalGold below is their sum.
  relief().getNetReliefData()->setIndex(2);
  ASSERT_TRUE(relief().doGetNetRelief());
  EXPECT_TRUE(relief().getRequestingReliefAward());
  // Made before the event loop has handled the first answer, so the request is still pending and
  // this one is refused locally. The server count of 1 further down confirms that nothing was
  // sent.
  const RequestResult second = relief().doGetNetRelief();
  EXPECT_FALSE(second);
  EXPECT_EQ(second.reason, "救济领取中...");

  // Two info events are expected: one from the direct updateReliefInfo() call above and one from
  // the fetch that follows the claim.
  ASSERT_TRUE(
      peer_.until([&] { return events.count("responseRelief") == 1 && events.count("responseReliefInfo") == 2; }));
  EXPECT_EQ(server_->count(std::string(REQUEST_USER_RELIEF_AWARD)), 1u);
  EXPECT_EQ(lastRequest(std::string(REQUEST_USER_RELIEF_AWARD)), Value::map({{"uid", kPlayerUid}, {"index", 2}}));
  EXPECT_FALSE(relief().getRequestingReliefAward());
  // Index 0 is the info event of the first offer, so the claim's answer is the second one
  // recorded.
  const Value claim = events.events[1].msg;
  EXPECT_EQ(claim["code"].asInt(), 200);
  EXPECT_EQ(claim["data"]["totalGold"].asInt(), 3600);
  EXPECT_EQ(claim["data"]["gold"].asInt(), 3600);
  EXPECT_EQ(reliefsTold, 1);
  ASSERT_TRUE(relief().getNetReliefData());
  // The count of 2 comes from the fetched offer; the first one said 1.
  EXPECT_EQ(relief().getNetReliefData()->getDidAwardTimes(), 2);
}

TEST_F(ReliefTest, UsedUpRepliesDropTheOfferAndOtherFailuresKeepIt) {
  struct Case {
    const char* name;
    bool claim;
    int code;
    bool offerKept;
    bool allUsed;
  };
  // Only the used-up code removes the offer and marks all relief as taken. Any other failure, here
  // 500, leaves the offer in place so that the player can try again.
  const Case cases[] = {
      {"claim used up", true, NetCode::USR::RELIEF_USE_UP, false, true},
      {"claim fails", true, 500, true, false},
      {"info used up", false, NetCode::USR::RELIEF_USE_UP, false, true},
      {"info fails", false, 500, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearManagers();
    relief().updateReliefInfo(offer(0, 2));
    if (c.claim) {
      relief().responseRelief(*answered(std::string(REQUEST_USER_RELIEF_AWARD), Value::map({{"code", c.code}}),
                                        Value::map({{"totalGold", 3000}})));
      // A failed claim pays nothing, so the dealing engine must not hear of it.
      EXPECT_EQ(reliefsTold, 0);
    } else {
      relief().responseReliefInfo(*answered(std::string(REQUEST_USER_RELIEF_INFO), Value::map({{"code", c.code}})));
    }
    EXPECT_EQ(relief().getNetReliefData() != nullptr, c.offerKept);
    EXPECT_EQ(relief().getDidGetAllRelief(), c.allUsed);
  }
  // An answer of code 200 without fields stores a record with zero counts, which is not offered.
  relief().responseReliefInfo(*answered(std::string(REQUEST_USER_RELIEF_INFO), Value::map({{"code", 200}})));
  ASSERT_TRUE(relief().getNetReliefData());
  EXPECT_FALSE(relief().checkNetRelief());
  // A claim without an offer sends nothing.
  relief().setReliefData(nullptr);
  const RequestResult none = relief().doGetNetRelief();
  EXPECT_FALSE(none);
  EXPECT_EQ(none.reason, "没有救济信息");
}

TEST_F(ReliefTest, AMalformedOfferIsRefusedWholeAndLinkLossDropsTheOffer) {
  relief().updateReliefInfo(offer(0, 2));
  // The amount list holds a string, so the whole update is rejected. The limit stays at 2; taking
  // 9 would mean that the valid fields had been applied on their own.
  relief().updateReliefInfo(Value::map({{"relief", Value::list({"many"})}, {"maxAwardTimes", 9}}));
  ASSERT_TRUE(relief().getNetReliefData());
  EXPECT_EQ(relief().getNetReliefData()->getMaxAwardTimes(), 2);
  relief().responseReliefInfo(*answered(std::string(REQUEST_USER_RELIEF_INFO),
                                        Value::map({{"code", 200}, {"show", "both"}, {"maxAwardTimes", 9}})));
  EXPECT_EQ(relief().getNetReliefData()->getMaxAwardTimes(), 2);

  // Raised by hand so that the check after the link loss shows the flag being reset.
  relief().setDidGetAllRelief(true);
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
  EXPECT_FALSE(relief().getNetReliefData());
  EXPECT_FALSE(relief().getDidGetAllRelief());
  EXPECT_FALSE(relief().getRequestingReliefAward());
}

TEST_F(ReliefTest, TwoBeanReliefsADayPaidAtTheTableAndIntoTheBeansAndKeptInTheReliefFile) {
  relief().setRandom(RandomEngine(7));
  EventRecorder events{"onSingleBeanRelief"};
  ASSERT_TRUE(relief().checkSingleRelief());
  for (int claim = 1; claim <= 3; ++claim) {
    SCOPED_TRACE(claim);
    // Read before the claim, because the table is the source of the amount about to be paid and
    // the claim may change it.
    const std::int64_t amount = (*relief().reliefTable())[ReliefManager::kBeanKey]["awardValue"].asInt();
    auto shown = relief().getSingleReliefData();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getAwardData()["items"].size(), 4u);
    // The shown index is 1-based, hence the - 1. The slot it points to must hold the very amount
    // that will be paid.
    EXPECT_EQ(shown->getAwardData()["items"][static_cast<std::size_t>(shown->getIndex() - 1)]["count"].asInt(), amount);
    for (const Value& slot : shown->getShowRelief().items()) {
      EXPECT_GE(slot.asInt(), 1);
      EXPECT_LE(slot.asInt(), 4);
    }
    relief().doGetRelief(AlertId::kBeanRelief);
    ASSERT_EQ(events.events.size(), static_cast<std::size_t>(claim));
    if (claim <= 2) {
      EXPECT_EQ(events.events.back().msg["code"].asInt(), 200);
      // The event carries the count from before this claim: 0 for the first and 1 for the second,
      // while the table reaches 2 afterwards.
      EXPECT_EQ(events.events.back().msg["data"]["didAwardTimes"].asInt(), claim - 1);
      ASSERT_EQ(beans.size(), static_cast<std::size_t>(claim));
      EXPECT_EQ(beans.back(), std::make_pair(amount, std::int64_t{kSelfRobotId}));
    } else {
      EXPECT_EQ(events.events.back().msg["code"].asInt(), NetCode::USR::RELIEF_USE_UP);
      EXPECT_EQ(beans.size(), 2u);
    }
  }
  // Each successful claim pays the same amount twice, once to the seat at the table and once into
  // the beans. The refused third claim adds to neither.
  EXPECT_EQ(seatGold, beans[0].first + beans[1].first);
  EXPECT_EQ(reliefsTold, 2);
  EXPECT_FALSE(relief().checkSingleRelief());
  // Lets the delayed write run; without it the file would not yet hold the second claim.
  stores_.scheduler->advance(0.2);
  EXPECT_EQ(storedBean()["didAwardTimes"].asInt(), 2);

  // The next day the counters start again.
  at(kNow + kDay);
  EXPECT_TRUE(relief().checkSingleRelief());
  EXPECT_EQ((*relief().reliefTable())[ReliefManager::kBeanKey]["didAwardTimes"].asInt(), 0);
}

TEST_F(ReliefTest, AStoredAmountNoRowHasStillPaysAndShowsTheFirstSlot) {
  ASSERT_TRUE(relief().checkSingleRelief());
  // Plants an amount that none of the four award rows has, as a stored file could.
  relief().reliefTable()->slot(ReliefManager::kBeanKey).set("awardValue", 3333);
  auto shown = relief().getSingleReliefData();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->getIndex(), 1);
  EXPECT_EQ(shown->getAddGold(), 0);
  relief().doGetSingleRelief();
  ASSERT_EQ(beans.size(), 1u);
  EXPECT_EQ(beans[0].first, 3333);
}

TEST_F(ReliefTest, BeanAmountsFollowTheTableWeights) {
  relief().setRandom(RandomEngine(12345));
  std::map<std::int64_t, int> paid;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    at(kNow + i * kDay);  // a new day each time: a fresh draw
    ASSERT_TRUE(relief().checkSingleRelief());
    ++paid[(*relief().reliefTable())[ReliefManager::kBeanKey]["awardValue"].asInt()];
  }
  // With 4000 draws, a share of 0.60 means about 2400 hits, and the tolerance of 0.03 allows 120
  // either way. The fixed seed makes the outcome repeatable.
  const std::map<std::int64_t, double> expected{{3000, 0.60}, {4000, 0.15}, {5000, 0.20}, {8000, 0.05}};
  for (const auto& [amount, share] : expected) {
    EXPECT_NEAR(static_cast<double>(paid[amount]) / kDraws, share, 0.03) << amount;
  }
  // paid[amount] above inserts a missing amount as 0, so this check is the one that rules out a
  // fifth amount. A missing one fails the share check already, since even 0.05 lies more than 0.03
  // from 0.
  EXPECT_EQ(paid.size(), 4u);
}

TEST_F(ReliefTest, AMissingReliefFileIsWrittenWithFreshStateAndAFileFromAnEarlierRunIsRead) {
  (void)relief();
  // Creating the manager is enough to schedule the first write; no claim is needed.
  stores_.scheduler->advance(0.2);
  const Value first = storedBean();
  EXPECT_EQ(first["maxAwardTimes"].asInt(), 2);
  EXPECT_EQ(first["didAwardTimes"].asInt(), 0);
  EXPECT_EQ(first["lastReliefTime"].asInt(), kNow);

  relief().doGetSingleRelief();
  stores_.scheduler->advance(0.2);
  // The file must be written before this point. Once the managers are dropped, the count of 1
  // below can come only from the file.
  clearManagers();
  ASSERT_TRUE(relief().checkSingleRelief());
  EXPECT_EQ((*relief().reliefTable())[ReliefManager::kBeanKey]["didAwardTimes"].asInt(), 1);
}

}  // namespace
}  // namespace mj::liveopstest
