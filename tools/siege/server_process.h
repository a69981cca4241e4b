#pragma once

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace Tavro::Siege {

/// A new empty folder for a server's data, under TMPDIR where it is set: a folder in memory there keeps a
/// busy disk from slowing the server's transactions.
std::string NewServerFolder();

/// A `tavro-server` of its own, as a child process, on the port that it chooses and the data folder that it
/// is given. The server is sent SIGTERM and waited for when this ends. Throws if it does not start.
class ServerProcess {
public:
    ServerProcess(const std::string& program, const std::string& folder,
                  const std::vector<std::string>& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    void Signal(int signal) const;
    /// Whether it has exited, and then how.
    bool HasExited(int& status);
    /// In megabytes: what it holds now, and the most it has held.
    std::pair<double, double> Memory() const;

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace Tavro::Siege
