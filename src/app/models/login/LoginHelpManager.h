#pragma once
// LoginHelpManager: the login-help entries of the device's channel, from the table FAQConfig.
// An entry stays when its `channel` list (if it has one) holds the channel id and its
// `unchannel` list (if it has one) does not; the kept entries are numbered 1..n in table order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "platform/value/Value.h"

namespace mj {

struct LoginHelpData {
  std::int64_t id = 0;
  std::int64_t seq = 0;
  std::string question;
  std::string answer;  // JSON text of the answer's blocks
  Value channel;
  Value unchannel;
};

class LoginHelpManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kLoginHelpManager;

  LoginHelpManager() = default;
  // Rows in the form of FAQConfig; absent: the shipped table.
  explicit LoginHelpManager(Value rows) : rows_(std::move(rows)) {}

  // Built once per run.
  const std::vector<LoginHelpData>& getLoginHelpDict();

 private:
  Value rows_;
  bool built_ = false;
  std::vector<LoginHelpData> entries_;
};

}  // namespace mj
