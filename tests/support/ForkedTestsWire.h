#pragma once
// The bytes between the test launcher and the process that forks test cases (ForkedTests.h).
// The launcher sends one request: its standard input, output and error as passed descriptors,
// with a 4-byte length, then that many bytes of NUL-ended strings: the working folder, the
// argument count, the arguments, the environment count, the environment. The server answers
// with the forked case's 4-byte wait status when it ends, and with nothing (it closes the
// connection) when it could not run it.
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace mj::testing::wire {

struct Request {
  std::string cwd;
  std::vector<std::string> args;
  std::vector<std::string> env;
  int fds[3] = {-1, -1, -1};
};

// The address of an abstract socket (no file to remove when the run ends).
inline socklen_t abstractAddress(const std::string& name, sockaddr_un& at) {
  std::memset(&at, 0, sizeof at);
  at.sun_family = AF_UNIX;
  const std::size_t length = std::min(name.size(), sizeof at.sun_path - 1);
  std::memcpy(at.sun_path + 1, name.data(), length);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// To a socket (a closed peer fails the send instead of raising SIGPIPE).
inline bool writeAll(int fd, const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::send(fd, at, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

inline bool readAll(int fd, void* data, std::size_t size) {
  char* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The one message both ends pass: the body's length as its data and the three standard
// descriptors beside it. Not movable: the message points into the record itself.
struct LengthMessage {
  explicit LengthMessage(std::uint32_t* length) : part{length, sizeof *length} {
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  LengthMessage(const LengthMessage&) = delete;
  LengthMessage& operator=(const LengthMessage&) = delete;

  iovec part{};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(Request::fds))] = {};
  msghdr message{};
};

inline bool sendRequest(int socket, const Request& request) {
  std::string body = request.cwd;
  body += '\0';
  body += std::to_string(request.args.size());
  body += '\0';
  for (const auto& a : request.args) body.append(a).push_back('\0');
  body += std::to_string(request.env.size());
  body += '\0';
  for (const auto& e : request.env) body.append(e).push_back('\0');
  const std::uint32_t length = static_cast<std::uint32_t>(body.size());

  LengthMessage wire(const_cast<std::uint32_t*>(&length));
  msghdr& message = wire.message;
  cmsghdr* fds = CMSG_FIRSTHDR(&message);
  fds->cmsg_level = SOL_SOCKET;
  fds->cmsg_type = SCM_RIGHTS;
  fds->cmsg_len = CMSG_LEN(sizeof request.fds);
  std::memcpy(CMSG_DATA(fds), request.fds, sizeof request.fds);
  ssize_t sent = 0;
  do { sent = ::sendmsg(socket, &message, MSG_NOSIGNAL); } while (sent < 0 && errno == EINTR);
  if (sent != static_cast<ssize_t>(sizeof length)) return false;
  return writeAll(socket, body.data(), body.size());
}

// Reads a request; the passed descriptors are the receiver's to close.
inline bool receiveRequest(int socket, Request& request) {
  std::uint32_t length = 0;
  LengthMessage wire(&length);
  msghdr& message = wire.message;
  ssize_t got = 0;
  do { got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL); } while (got < 0 && errno == EINTR);
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS && c->cmsg_len == CMSG_LEN(sizeof request.fds)) {
      std::memcpy(request.fds, CMSG_DATA(c), sizeof request.fds);
    }
  }
  if (got != static_cast<ssize_t>(sizeof length) || request.fds[2] < 0 || length > (64u << 20)) return false;
  std::string body(length, '\0');
  if (!readAll(socket, body.data(), body.size())) return false;
  std::size_t at = 0;
  auto next = [&](std::string& into) {
    const std::size_t end = body.find('\0', at);
    if (end == std::string::npos) return false;
    into = body.substr(at, end - at);
    at = end + 1;
    return true;
  };
  auto list = [&](std::vector<std::string>& into) {
    std::string count;
    if (!next(count) || count.empty() || count.size() > 9) return false;
    for (const char c : count) {
      if (c < '0' || c > '9') return false;
    }
    into.resize(std::stoul(count));
    for (auto& item : into) {
      if (!next(item)) return false;
    }
    return true;
  };
  return next(request.cwd) && list(request.args) && list(request.env) && !request.args.empty() && at == body.size();
}

}  // namespace mj::testing::wire
