#pragma once
// Ids of the configured toasts: rows of the toast table, which gives each its text and display
// time. The text may hold placeholders (a name between two "#" signs) that the caller fills.

namespace mj::ToastId {

inline constexpr int kInputFeedback = 2;        // enter feedback first
inline constexpr int kInputFeedbackError = 3;   // feedback not accepted
inline constexpr int kFeedbackSuccess = 4;      // feedback sent
inline constexpr int kNetwordNotAvailable = 5;  // network not available
inline constexpr int kFragmentNotEnough = 9;    // not enough fragments
inline constexpr int kInputNicknameError = 10;  // nickname not accepted
inline constexpr int kNicknameTooLong = 14;     // nickname too long
inline constexpr int kChatTooFast = 18;         // chatting too fast
inline constexpr int kDidCloseChat = 19;        // table chat is switched off

}  // namespace mj::ToastId
