#pragma once
// Debug panels of the network layer:
//   TestLoginLayer              one button per step of the login manager (register, log in,
//                               open the game socket, close it, log in again); what follows is
//                               the login manager's
//   TestProtocalHttpLayer       one button per prepared test message (configs/test/
//   TestProtocalSocketLayer     TestHttpConfig.json, TestSocketConfig.json: a list of
//                               {name, request}); a tap sends it to the game server over HTTP or
//                               over the game socket, and the answer opens a dialog with the
//                               request and the answer dumped
//   TestSocketRequestTimeLayer  the per-message timing records of the settings store
//                               ("socketRequestTimes") and "清空数据", which empties them
// A list that is missing or does not parse is an empty list; a message that cannot be sent is
// dropped without a word.

#include <memory>
#include <string>
#include <string_view>

#include "app/network/SocketRequestTimes.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class NormalAlertLayer;

class TestLoginLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.network.TestLoginLayer";
  explicit TestLoginLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestLoginLayer"; }
  void init() override;
  // The five steps, as the buttons call them.
  static void registerOnClicked();
  static void loginOnClicked();
  static void connectOnClicked();
  static void closeOnClicked();
  static void loginAgainOnClicked();
};

// The dump of a value: lines each preceded by a line break, keys in order, strings quoted,
// the keys of one table filled to the same width.
std::string tableToString(const Value& value, std::string_view name = {});

// The message panels; `kHttp` picks the transport.
class TestProtocalLayerBase : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr float kRowHeight = 80.0f;
  TestProtocalLayerBase(Value params, bool http, std::string listFile)
      : TestLayerBase(std::move(params)), http_(http), listFile_(std::move(listFile)) {}
  void init() override;

  // The list read from a file (an empty list when missing or malformed, and the entries without
  // a name left out).
  static Value loadList(const std::string& file);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  // Sends the message; false (and nothing shown) when it could not be sent.
  bool requestTest(const std::string& name, const Value& request);
  void responseTest(RequestBase& answered);
  // The dialog's text for an answered request.
  static std::string answerText(const Value& request, const Value& response);

  const Value& getList() const { return list_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<NormalAlertLayer>& getLastDialog() const { return dialog_; }

 private:
  bool http_ = false;
  std::string listFile_;
  Value list_ = Value::list();
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<NormalAlertLayer> dialog_;
};

class TestProtocalHttpLayer : public TestProtocalLayerBase {
 public:
  static constexpr const char* kViewName = "test.network.TestProtocalHttpLayer";
  static constexpr const char* kListFile = "configs/test/TestHttpConfig.json";
  explicit TestProtocalHttpLayer(Value params) : TestProtocalLayerBase(std::move(params), true, kListFile) {}
  const char* getDescription() const override { return "TestProtocalHttpLayer"; }
};

class TestProtocalSocketLayer : public TestProtocalLayerBase {
 public:
  static constexpr const char* kViewName = "test.network.TestProtocalSocketLayer";
  static constexpr const char* kListFile = "configs/test/TestSocketConfig.json";
  explicit TestProtocalSocketLayer(Value params) : TestProtocalLayerBase(std::move(params), false, kListFile) {}
  const char* getDescription() const override { return "TestProtocalSocketLayer"; }
};

class TestSocketRequestTimeLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.network.TestSocketRequestTimeLayer";
  static constexpr std::string_view kStoreKey = kSocketRequestTimesKey;
  static constexpr float kRowHeight = 80.0f;
  explicit TestSocketRequestTimeLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestSocketRequestTimeLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void clearOnClicked();
  // The two lines of a record's row.
  static std::string nameLine(const Value& record);
  static std::string timesLine(const Value& record);

  const Value& getRecords() const { return records_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }

 private:
  Value records_ = Value::list();
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
