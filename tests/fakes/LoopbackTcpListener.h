#pragma once
// A plain listening TCP socket on the loopback address and an ephemeral port, for tests of
// the game socket. The test drives both ends on its own thread: accept() and the peer's reads
// and writes wait with bounded poll() calls, so nothing hangs if the client misbehaves.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace mj::fakes {

class LoopbackTcpListener {
 public:
  // family AF_INET binds 127.0.0.1, AF_INET6 binds ::1; ok() says whether that worked.
  explicit LoopbackTcpListener(int family = AF_INET) {
    fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    const int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_storage storage{};
    socklen_t len = 0;
    if (family == AF_INET6) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
      a->sin6_family = AF_INET6;
      a->sin6_addr = in6addr_loopback;
      len = sizeof *a;
    } else {
      auto* a = reinterpret_cast<sockaddr_in*>(&storage);
      a->sin_family = AF_INET;
      a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      len = sizeof *a;
    }
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&storage), len) != 0 || ::listen(fd_, 8) != 0) {
      closeFd(fd_);
      return;
    }
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&storage), &len);
    port_ = family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port)
                               : ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  }
  ~LoopbackTcpListener() {
    closeFd(peer_);
    closeFd(fd_);
  }
  LoopbackTcpListener(const LoopbackTcpListener&) = delete;
  LoopbackTcpListener& operator=(const LoopbackTcpListener&) = delete;

  bool ok() const { return fd_ >= 0; }
  std::uint16_t port() const { return port_; }

  // Accepts one connection (waiting up to `ms`); the peer end is non-blocking.
  bool accept(int ms = 5000) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    peer_ = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return peer_ >= 0;
  }
  bool hasPeer() const { return peer_ >= 0; }

  // Reads what is there now (non-blocking); false once the client closed.
  bool readSome(std::string& into) {
    char buf[65536];
    while (true) {
      const ssize_t n = ::recv(peer_, buf, sizeof buf, 0);
      if (n > 0) {
        into.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) return false;
      return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
  }

  // Writes what the kernel takes now; returns the count.
  std::size_t writeSome(std::string_view bytes) {
    const ssize_t n = ::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }

  // Shrinks the peer's receive buffer so a big send from the client cannot go out at once.
  void smallReceiveBuffer() {
    const int size = 4096;
    ::setsockopt(peer_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
  }

  void closePeer() { closeFd(peer_); }
  // Closes with a reset instead of an orderly end.
  void resetPeer() {
    linger l{1, 0};
    ::setsockopt(peer_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    closeFd(peer_);
  }
  void closeListener() { closeFd(fd_); }

 private:
  static void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  int fd_ = -1;
  int peer_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace mj::fakes
