#pragma once
// The engine's single objects, made together and kept together: the storage adapter, the config
// modules, the shared utilities with the engine's random generator, the cadence (params, rules,
// actions, events, room coefficients), the K manager, the deal manager, the tile evaluation data
// and the smart-play entry. Each refers to the others through the engine, as the engine's modules
// refer to each other by their global names. Making an engine also registers the decision
// classes of every game type and level.
//
// The app uses one engine (`shared()`, reached through the facade lib_zn); tests make their own
// with a store, a clock and a seed of their choosing.

#include <cstdint>
#include <memory>

#include "app/mahjong-zn/utils/util_zn.h"

namespace mj::zn {

class ZnConfig;
class zn_adapter;
class util_cadence_room;
class util_cadence_action;
class util_cadence_params;
class util_cadence;
class util_cadence_event;
class manager_k;
class manager_deal;
class ZnSmartPlay;
class manager_card_ev;
class manager_zn;

class ZnEngine {
 public:
  explicit ZnEngine(std::shared_ptr<zn_adapter> adapter, std::uint32_t seed = 0);
  ZnEngine();
  ~ZnEngine();
  ZnEngine(const ZnEngine&) = delete;
  ZnEngine& operator=(const ZnEngine&) = delete;

  // The app's engine, made on first use with the cadence file and the application clock.
  static ZnEngine& shared();
  // Replaces the app's engine (tests; a debug panel resetting the engine).
  static void setShared(std::unique_ptr<ZnEngine> engine);

  zn_adapter& adapter() { return *adapter_; }
  ZnConfig& config() { return *config_; }
  util_zn& utils() { return utils_; }
  ZnRandom& random() { return random_; }
  void seed(std::uint32_t value) { random_.seed(value); }

  util_cadence_room& room() { return *room_; }
  util_cadence_action& action() { return *action_; }
  util_cadence_params& params() { return *params_; }
  util_cadence& cadence() { return *cadence_; }
  util_cadence_event& event() { return *event_; }
  manager_k& k() { return *k_; }
  manager_deal& deal() { return *deal_; }

  manager_card_ev& cardEv() { return *cardEv_; }
  manager_zn& zn() { return *zn_; }

  // The smart play the facade answers with: the engine's own manager_zn unless replaced (a test
  // recording the facade's calls); nothing answers after setSmartPlay(nullptr).
  const std::shared_ptr<ZnSmartPlay>& smartPlay() const { return smartPlay_; }
  void setSmartPlay(std::shared_ptr<ZnSmartPlay> play) { smartPlay_ = std::move(play); }

 private:
  std::shared_ptr<zn_adapter> adapter_;
  std::unique_ptr<ZnConfig> config_;
  util_zn utils_;
  ZnRandom random_;
  std::unique_ptr<util_cadence_room> room_;
  std::unique_ptr<util_cadence_action> action_;
  std::unique_ptr<util_cadence_params> params_;
  std::unique_ptr<util_cadence> cadence_;
  std::unique_ptr<util_cadence_event> event_;
  std::unique_ptr<manager_k> k_;
  std::unique_ptr<manager_deal> deal_;
  std::unique_ptr<manager_card_ev> cardEv_;
  std::shared_ptr<manager_zn> zn_;
  std::shared_ptr<ZnSmartPlay> smartPlay_;
};

}  // namespace mj::zn
