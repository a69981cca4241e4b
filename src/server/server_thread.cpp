#include "server/server_thread.h"

namespace Tavro::Server {

ServerThread::ServerThread(const ServerOptions& options)
    : server_(options, clock_), port_(server_.port()), thread_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              server_.Poll(true);
          }
      }) {}

}  // namespace Tavro::Server
