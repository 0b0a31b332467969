#pragma once
// The package dialogs' drives: a driven client logged in at the loopback servers with a loopback
// pay server, whose player store names them and Alipay as the last pay type; and the taps those
// drives share (a button by its title, the close button of a dialog).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {

class PackagePayDrive : public LoopbackHomeDrive {
 protected:
  // The self information of the drives' player; then the pay server.
  void startPayServers() {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid}, {"nickname", "阿贵"}, {"lv", 5}, {"gold", 5000}})));
    pay_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
  }

  // The player store of the first start: the loopback login and pay servers, Alipay as the
  // player's last pay type.
  DriverSession::Prepare payingStore() { return LoopbackHomeDrive::payingStore(pay_->url("")); }

  std::unique_ptr<fakes::FakeHttpServer> pay_;
};

}  // namespace mj::testing
