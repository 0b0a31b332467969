#pragma once
// A request object: one message to a server with its completion.
//
// A manager makes it with the request data, a completion callback and the message name, sets any
// fields it wants back in the callback (`extra`, or members of a typed subclass), and hands it
// to a client (gSocketClient().sendGameServer, gHttpClient().sendLoginServer, ...). The client
// keeps the object alive until the answer came; then `getCode` is the answer's `code`,
// `getResponseModel` the answer (as `responseData2Model` made it) and the callback runs once
// with the object. A request that got no answer over HTTP completes with code 0 and the model
// {code = 0}. A request the client refused (returned false) never completes.
//
//   auto request = std::make_shared<RequestHost>(Value::map({{"uid", uid}}),
//       [weak = weak_from_this()](RequestBase& done) {
//         if (auto self = weak.lock()) self->responseHost(done);
//       });
//   request->extra().set("position", 3);
//   gSocketClient().sendGameServer(request);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

class RequestBase : public std::enable_shared_from_this<RequestBase> {
 public:
  using Callback = std::function<void(RequestBase& request)>;

  // Answers whose `sysTime` lies above this are server times the clock follows.
  static constexpr std::int64_t kMinServerTime = 100000000;

  RequestBase(Value requestModel, Callback callback, std::string name);
  virtual ~RequestBase() = default;
  RequestBase(const RequestBase&) = delete;
  RequestBase& operator=(const RequestBase&) = delete;

  const std::string& getName() const { return name_; }
  // The data the request was made with.
  const Value& getRequestModel() const { return requestModel_; }
  // The fields that are encoded and sent; absent means "no request data" and the clients refuse
  // the request. By default the request model as it stands.
  virtual const Value& getRequestData() const { return requestModel_; }

  // After the answer: its `code` (0 when it had none or no answer came).
  int getCode() const { return code_; }
  const Value& getResponseModel() const { return responseModel_; }
  bool isDone() const { return done_; }
  // Why no answer came (HTTP status or transport error); empty after an answer.
  const std::string& getFailReason() const { return failReason_; }

  // Fields the sender keeps with the request for its callback.
  Value& extra() { return extra_; }
  const Value& extra() const { return extra_; }

  // --- called by the clients
  // The decoded answer arrived: keeps code and model, follows the server clock, calls back.
  void complete(const Value& answer);
  // No answer came: completes with code 0 and the model {code = 0}.
  void completeWithoutAnswer(std::string reason);

 protected:
  // Turns the answer into the response model; by default the answer as it is.
  virtual void responseData2Model(const Value& answer) { responseModel_ = answer; }

  Value responseModel_;

 private:
  void finish();

  std::string name_;
  Value requestModel_;
  Callback callback_;
  Value extra_ = Value::map();
  int code_ = 0;
  bool done_ = false;
  std::string failReason_;
};

// A request whose message name is fixed by its class; data and answer pass through unchanged.
// `Name` is one of the message-name constants of ProtoConfig.h.
template <const std::string_view& Name>
class NamedRequest : public RequestBase {
 public:
  static constexpr std::string_view kName = Name;
  explicit NamedRequest(Value requestModel, Callback callback = {})
      : RequestBase(std::move(requestModel), std::move(callback), std::string(Name)) {}
};

}  // namespace mj
