#pragma once
// Seam<R(A...)>: one question a subsystem asks another, by name ("SceneServices.isLogin"), with
// the subsystem that answers it ("account"). It stands where a services, links or hooks struct
// had a bare std::function, and behaves like one for the code around it: a member is bound by
// assigning a callable (`services.isLogin = [] { ... };`), tested with `if (services.isLogin)`
// and called like a function.
//
// What it adds:
// - Calling it unbound logs one warning naming it (the first time) and answers the
//   value-initialised result (false, 0, nothing, an empty text); a seam that answers a reference
//   has no such result and throws std::bad_function_call after the warning. unboundCalls()
//   counts those calls.
// - A seam may carry a defined answer for an absent subsystem (`SeamDefault`): only where the
//   game's rules say what the asking side does when nobody answers. Unbound, it answers that
//   default without a warning and is not listed as unbound.
// - A seam may carry an allowed reason for staying unbound (`SeamUnbound`): the phone host
//   (only an Android or iOS host answers it) or "view not built yet: <screen>". It is still
//   listed, with that reason.
// - Every seam registers itself while it lives (copies too), so `unboundSeams()` lists every
//   live seam nobody bound: `mahjong --headless --check-wiring` prints them after the real
//   start-up.
//
// Assigning one seam to another copies the binding (the function), never the name, owner, reason
// or default: those belong to the member's declaration. `x = nullptr` unbinds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mj {

// Who answers a seam, in the words of the architecture map.
namespace SeamOwner {
inline constexpr std::string_view kApplication = "application object";
inline constexpr std::string_view kEngine = "engine";
inline constexpr std::string_view kCore = "application core";
inline constexpr std::string_view kStores = "stores";
inline constexpr std::string_view kParams = "online parameters";
inline constexpr std::string_view kClock = "clock";
inline constexpr std::string_view kAudio = "audio manager";
inline constexpr std::string_view kNetworkStatus = "network status";
inline constexpr std::string_view kNetwork = "network client";
inline constexpr std::string_view kDevice = "device bridge";
inline constexpr std::string_view kLauncher = "launcher";
inline constexpr std::string_view kTables = "content tables";
inline constexpr std::string_view kTable = "table model";
inline constexpr std::string_view kVariants = "variant rules";
inline constexpr std::string_view kComputerPlayers = "computer players";
inline constexpr std::string_view kSmartEngine = "smart dealing engine";
inline constexpr std::string_view kGameModes = "game modes";
inline constexpr std::string_view kScenes = "scene framework";
inline constexpr std::string_view kUiKit = "ui kit";
inline constexpr std::string_view kAccount = "account";
inline constexpr std::string_view kCommerce = "commerce";
inline constexpr std::string_view kPackages = "gift packages";
inline constexpr std::string_view kLiveOps = "live operations";
inline constexpr std::string_view kDaily = "daily features";
inline constexpr std::string_view kMiniGame = "mini-game";
inline constexpr std::string_view kStatistics = "statistics";
inline constexpr std::string_view kRankings = "rankings";
inline constexpr std::string_view kViews = "views";
}  // namespace SeamOwner

// The allowed reasons for a seam to stay unbound in the desktop client.
namespace SeamWhy {
inline constexpr std::string_view kPhoneHost = "phone host";
// Followed by the screen whose view answers it: "view not built yet: 商城".
inline constexpr std::string_view kViewNotBuiltPrefix = "view not built yet: ";
}  // namespace SeamWhy

// The allowed reason of a seam that stays unbound; a string literal (it is kept as a view).
struct SeamUnbound {
  std::string_view why;
};

// The answer the rules define for an absent subsystem.
template <class Sig>
struct SeamDefault {
  std::function<Sig> answer;
  template <class F>
  explicit SeamDefault(F&& f) : answer(std::forward<F>(f)) {}
};

// One line of the wiring check.
struct UnboundSeam {
  std::string seam;
  std::string owner;
  std::string why;  // empty: no allowed reason
  bool operator==(const UnboundSeam&) const = default;
};

class SeamBase {
 public:
  SeamBase(const SeamBase& other);
  SeamBase& operator=(const SeamBase&) { return *this; }  // identity stays; derived copies the binding
  virtual ~SeamBase();

  std::string_view name() const { return name_; }
  std::string_view owner() const { return owner_; }
  // The allowed reason for staying unbound; empty when there is none.
  std::string_view why() const { return why_; }
  bool isBound() const { return bound_; }
  bool hasDefault() const { return hasDefault_; }
  // Calls answered while unbound (with or without a default, the default's calls excluded).
  std::uint64_t unboundCalls() const { return unboundCalls_; }

 protected:
  SeamBase(std::string_view name, std::string_view owner, std::string_view why, bool hasDefault);
  // Counts the call and logs the warning the first time.
  void noteUnboundCall() const;

  bool bound_ = false;

 private:
  friend class SeamRegistry;
  void link();
  void unlink();

  std::string_view name_;
  std::string_view owner_;
  std::string_view why_;
  bool hasDefault_ = false;
  mutable std::uint64_t unboundCalls_ = 0;
  SeamBase* prev_ = nullptr;
  SeamBase* next_ = nullptr;
};

template <class Sig>
class Seam;

template <class R, class... A>
class Seam<R(A...)> : public SeamBase {
 public:
  using Function = std::function<R(A...)>;

  Seam(std::string_view name, std::string_view owner) : SeamBase(name, owner, {}, false) {}
  Seam(std::string_view name, std::string_view owner, SeamUnbound why) : SeamBase(name, owner, why.why, false) {}
  Seam(std::string_view name, std::string_view owner, SeamDefault<R(A...)> answer)
      : SeamBase(name, owner, {}, static_cast<bool>(answer.answer)), default_(std::move(answer.answer)) {}

  // Copies (and moves, which copy) keep the source bound: a struct handed on by value leaves no
  // unbound copy behind.
  Seam(const Seam& other) : SeamBase(other), fn_(other.fn_), default_(other.default_) { bound_ = other.bound_; }
  ~Seam() override = default;

  Seam& operator=(const Seam& other) {
    if (this != &other) bind(other.fn_);
    return *this;
  }
  Seam& operator=(std::nullptr_t) {
    bind(Function());
    return *this;
  }
  template <class F>
  requires(!std::is_base_of_v<SeamBase, std::remove_cvref_t<F>> && std::is_constructible_v<Function, F>) Seam&
  operator=(F&& f) {
    bind(Function(std::forward<F>(f)));
    return *this;
  }

  explicit operator bool() const { return bound_; }
  friend bool operator==(const Seam& s, std::nullptr_t) { return !s.bound_; }

  R operator()(A... args) const {
    if (bound_) return fn_(std::forward<A>(args)...);
    if (hasDefault()) return default_(std::forward<A>(args)...);
    noteUnboundCall();
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (std::is_reference_v<R>) {
      throw std::bad_function_call();
    } else {
      return R{};
    }
  }

  // The answer, or `fallback` when the seam is unbound and has no default (the call is counted
  // and warned about like any other unbound call).
  template <class F>
  R answerOr(F&& fallback, A... args) const {
    if (bound_) return fn_(std::forward<A>(args)...);
    if (hasDefault()) return default_(std::forward<A>(args)...);
    noteUnboundCall();
    return static_cast<R>(std::forward<F>(fallback));
  }

  // The bound function (empty when unbound), for code that hands it on.
  const Function& function() const { return fn_; }

 private:
  void bind(Function f) {
    fn_ = std::move(f);
    bound_ = static_cast<bool>(fn_);
  }

  Function fn_;
  Function default_;
};

// Every live seam nobody bound and with no default, one line per name (copies of one member
// count once; a name is listed when any live copy is unbound), sorted by name.
std::vector<UnboundSeam> unboundSeams();
// How many seams are alive (tests).
std::size_t liveSeamCount();
// The JSON line of the wiring check: {"seam": ..., "owner": ..., "why": ...}.
std::string wiringLine(const UnboundSeam& seam);
// Whether a reason is one the wiring check allows (the phone host, or a view not built yet that
// names its screen).
bool isAllowedUnboundReason(std::string_view why);

}  // namespace mj
