#pragma once
// Operations only some in-table UI layers have; the table root layer calls them when its UI
// layer implements them (the online UI layer: the table props and the end of a hand).

namespace mj {

// The table props panel follows a lack choice and the start of play.
struct TableUiReloadSeatProps {
  virtual ~TableUiReloadSeatProps() = default;
  virtual void reloadSeatProps() = 0;
};

// The end of a hand (the online UI layer closes its props panel).
struct TableUiHandleSeatEnd {
  virtual ~TableUiHandleSeatEnd() = default;
  virtual void handleSeatEnd() = 0;
};

}  // namespace mj
