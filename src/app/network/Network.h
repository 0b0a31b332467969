#pragma once
// The network client of the app: the message schemas, the two single clients and the HTTP
// request factory.
//
// network::init() is the start-up step "networkClient": it parses every shipped schema
// (res/proto), makes gHttpClient and gSocketClient, keeps the signing salt out of every log
// line, and schedules the per-frame poll of the HTTP service (which runs the completions of
// every HTTP request of the app). Until then the getters make the clients on first use.
//
// What runs when: HTTP service poll every frame; game socket poll every frame while a socket
// exists; keepalive and heartbeat bookkeeping once a second while connected (SocketClient.h).

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/network/DownloadManager.h"
#include "app/network/HttpClient.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetCode.h"
#include "app/network/PublishBase.h"
#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"
#include "platform/http/HttpRequest.h"

namespace mj {

HttpClient& gHttpClient();
SocketClient& gSocketClient();

namespace network {

void init();
bool isInitialized();
// Waits up to `limit` of real time for the answers of every HTTP exchange and game-socket request
// under way that no earlier wait covered (SocketClient::settle, HttpService::settle): a drive
// calls it between frames, so an answer that comes at once is handled at the same moment of the
// simulated clock in every run.
void settle(std::chrono::milliseconds limit);

// The schemas both clients share.
const std::shared_ptr<MessageSchemas>& schemas();

// An HTTP request object for the version, parameter and pay services (JSON answers): `handler`
// receives the finished request (ready state, status, text). Method "GET" or "POST" (any case);
// nothing for another method. The caller sets headers and calls send().
std::shared_ptr<HttpRequest> createHTTPRequest(std::function<void(HttpRequest& request)> handler, std::string url,
                                               std::string_view method);

}  // namespace network
}  // namespace mj
