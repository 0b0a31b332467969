#pragma once
// RuleManager: the rule book's model (reached as gMgr().getRuleManager()): the variant tabs and
// the sub-tabs in display order, and for a variant the sub-tabs to offer (the special-rules
// pages only where the guide model has pictures for it). No server messages, nothing stored.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/engineExt/ModelBase.h"

namespace mj {

// One variant tab: its game type, display order, name and rules text file.
class RuleTabData : public SchemaRecord<RuleTabData> {
 public:
  static constexpr std::string_view kClassName = "RuleTabData";
  static const Schema& schema();
  std::int64_t getTid() const { return tid_.asInt(0); }
  std::int64_t getSeq() const { return seq_.asInt(0); }
  std::string getName() const { return name_.isString() ? name_.str() : std::string(); }
  const Value& getSubTid() const { return subTid_; }
  std::string getConfig() const { return config_.isString() ? config_.str() : std::string(); }

 private:
  Value tid_;
  Value seq_;
  Value name_;
  Value subTid_;
  Value config_;
};

// One sub-tab of a variant: introduction, rules, special rules, scoring patterns.
class RuleContentTabData : public SchemaRecord<RuleContentTabData> {
 public:
  static constexpr std::string_view kClassName = "RuleContentTabData";
  static constexpr std::int64_t kSpecialRulesTid = 3;
  static const Schema& schema();
  std::int64_t getTid() const { return tid_.asInt(0); }
  std::int64_t getSeq() const { return seq_.asInt(0); }
  std::string getName() const { return name_.isString() ? name_.str() : std::string(); }

 private:
  Value tid_;
  Value seq_;
  Value name_;
};

class RuleManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kRuleManager;
  static constexpr std::string_view kTabModule = "GameRuleTabConfig";
  static constexpr std::string_view kContentModule = "GameRuleContentTabConfig";

  RuleManager() = default;

  const std::vector<std::shared_ptr<RuleTabData>>& getTabDataArr();
  const std::vector<std::shared_ptr<RuleContentTabData>>& getRuleContentTabDataArr();
  std::vector<std::shared_ptr<RuleContentTabData>> getRuleContentTabDataArrById(std::int64_t gameType);

 private:
  void build();

  bool built_ = false;
  std::vector<std::shared_ptr<RuleTabData>> tabs_{};
  std::vector<std::shared_ptr<RuleContentTabData>> contentTabs_{};
};

}  // namespace mj
