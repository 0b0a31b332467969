#pragma once
// A push object: listens on the app's bus for one server push and hands each one to its owner.
//
// The socket client posts every push under its message name with {data = the decoded message};
// table managers that run a table without the server post the same names themselves. The push
// object takes `data` from the payload, turns it into its response model (`responseData2Model`),
// keeps it, and calls its handler with itself. A manager keeps its push objects in
// `publisherArr_` (ManagerBase) and `clearEventListener` stops one.
//
//   publisherArr_.push_back(std::make_shared<PublishBase>(
//       [this](PublishBase& push) { onPublishHost(push.getResponseModel()); }, std::string(ON_SEAT_HOST)));
//
// Handlers of managers that own the push object may capture the manager: the push object is
// destroyed (and unregistered) with the manager.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

class PublishBase : public PublishListener, public MsgListener, public std::enable_shared_from_this<PublishBase> {
 public:
  using Handler = std::function<void(PublishBase& push)>;

  PublishBase(Handler handler, std::string name, MsgBus& bus = appMsgBus());
  ~PublishBase() override;

  const std::string& getName() const { return name_; }
  // The model of the latest push (absent before the first one).
  const Value& getResponseModel() const { return modelIsData_ ? getResponseData() : responseModel_; }
  // The `data` of the latest push as it came.
  const Value& getResponseData() const { return handling_ ? *handling_ : responseData_; }
  // Pushes handled so far.
  int getPushCount() const { return pushCount_; }

  // Stops listening; later posts of the name reach nothing here. Safe to call twice.
  void clearEventListener() override;
  bool isListening() const { return listening_; }

  // Whether the latest push's data is kept once its handler has returned (the default). An owner
  // whose handler reads the push only while it runs turns this off: the push is then read where
  // its sender holds it, instead of being copied for every push (a whole table, each action of a
  // hand), and the data and a model that is the data are absent between pushes.
  void setKeepsLatestPush(bool keeps) {
    keepsLatest_ = keeps;
    if (!keeps) responseData_ = Value();
  }

  // Handles each push `seconds` after it arrives (on the engine's scheduler) instead of at once;
  // each delayed handling sees the model of its own push. A cleared push object handles nothing
  // more. Must be owned by a std::shared_ptr to be delayed.
  void setHandleDelay(double seconds, eng::Scheduler* scheduler = nullptr);

  std::string listenerName() const override { return "PublishBase(" + name_ + ")"; }

 protected:
  // Builds the response model from the push's data; by default the data as it is, which is
  // kept once (as the response data) rather than copied a second time.
  virtual void responseData2Model(const Value& data) {
    (void)data;
    modelIsData_ = true;
  }

  // The model a class builds itself; unused while the model is the data.
  Value responseModel_;

 private:
  void onPush(const MsgEvent& event);
  void handle(const Value& data);
  // Builds the model of `data` and calls the handler.
  void dispatch(const Value& data);

  std::string name_;
  Handler handler_;
  MsgBus* bus_ = nullptr;
  Value responseData_;
  // The data of the push whose handler is running, while the latest push is not kept.
  const Value* handling_ = nullptr;
  bool keepsLatest_ = true;
  bool modelIsData_ = false;
  bool listening_ = false;
  int pushCount_ = 0;
  double handleDelay_ = 0.0;
  eng::Scheduler* scheduler_ = nullptr;
};

// A push object whose model is a record built from the push data (or from one key of it):
// `Record::create(const Value&)` gives a std::shared_ptr<Record>, as schema records do. The
// record type only has to be complete where the push object is made.
template <class Record>
class PublishRecord : public PublishBase {
 public:
  PublishRecord(Handler handler, std::string name, std::string modelKey = {}, MsgBus& bus = appMsgBus())
      : PublishBase(std::move(handler), std::move(name), bus), modelKey_(std::move(modelKey)) {}

  // The record of the latest push; nothing before one, or when the push had no data.
  std::shared_ptr<Record> getResponseModel() const { return record_; }

 protected:
  void responseData2Model(const Value& data) override {
    PublishBase::responseData2Model(data);
    record_ = Record::create(modelKey_.empty() ? data : data[modelKey_]);
  }

 private:
  std::string modelKey_;
  std::shared_ptr<Record> record_;
};

}  // namespace mj
