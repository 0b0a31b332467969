#pragma once
// TestChangeTimeLayer: moves time for the own account on the game server through the debug
// message "package_test_system_time" {uid, time, reset} (reset 1 the server's system time, 2 the
// register time, 3 the exit time, 0 all three back, without a time). After a system-time change
// the answer's "sysTime" sets the client clock (RZTime::SynTime), so every reader of the clock
// (day numbers, the day store, countdowns, register days) sees the moved time; a register or exit
// time is stored in the player store. Each success asks again for the gift-package conditions.
//
// Fields are "YYYY-MM-DD HH:MM" texts in UTC+8; the step buttons move a field by a minute, an
// hour or a day and send nothing. An exit time later than the clock's time is refused with a
// toast.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/test/TestLayerBase.h"

namespace mj {

class RequestBase;

class TestChangeTimeLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestChangeTimeLayer";
  static constexpr const char* kMessage = "package_test_system_time";
  enum Field { kSystemField = 0, kExitField = 1, kRegisterField = 2 };
  static constexpr int kResetAll = 0;
  static constexpr int kSetSystem = 1;
  static constexpr int kSetRegister = 2;
  static constexpr int kSetExit = 3;

  explicit TestChangeTimeLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestChangeTimeLayer"; }
  void init() override;

  // The field's time (0 for a text that is no date).
  std::int64_t fieldTime(Field field) const;
  void setFieldTime(Field field, std::int64_t time);
  // Moves the field by `seconds`.
  void step(Field field, std::int64_t seconds);
  // "确 定" of a field; false when nothing was sent.
  bool confirm(Field field);
  // "重 置".
  bool reset();
  void handleAnswer(RequestBase& request);
  void reloadRegisterDays();

  const std::shared_ptr<TestInputNode>& getField(Field field) const { return fields_.at(field); }
  std::string getRegisterDaysText() const;

 private:
  bool send(Value request);

  std::array<std::shared_ptr<TestInputNode>, 3> fields_;
  std::shared_ptr<eng::Label> registerDays_;
};

}  // namespace mj
