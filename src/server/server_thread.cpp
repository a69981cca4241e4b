#include "server/server_thread.h"

#include "server/report.h"
#include "server/store/database.h"

namespace Tavro::Server {

ServerThread::ServerThread(const ServerOptions& options)
    : server_(options, clock_), port_(server_.port()), thread_([this](const std::stop_token& stop) {
          try {
              while (!stop.stop_requested()) {
                  server_.Poll(true);
              }
          } catch (const StoreError& lost) {
              // It answers nothing more; the game finds it gone and says so.
              ReportFault(lost);
          }
      }) {}

}  // namespace Tavro::Server
