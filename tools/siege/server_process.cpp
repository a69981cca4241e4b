#include "server_process.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavro::Siege {

std::string NewServerFolder() {
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = fmt::format("{}/tavro-siege-XXXXXX", temporary ? temporary : "/tmp");
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("No folder for the server");
    }
    return folder;
}

ServerProcess::ServerProcess(const std::string& program, const std::string& folder,
                             const std::vector<std::string>& options) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("No pipe");
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(output[1], STDOUT_FILENO);
        std::vector<std::string> words = {program, "--port", "0", "--data", folder};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    close(output[1]);
    // The server's first line says where it listens: "Listening on 127.0.0.1:PORT".
    std::string line;
    char c;
    while (read(output[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    close(output[0]);
    const auto colon = line.rfind(':');
    if (colon == std::string::npos) {
        throw std::runtime_error("The server did not start: " + line);
    }
    port_ = std::stoi(line.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

void ServerProcess::Signal(int signal) const {
    kill(pid_, signal);
}

bool ServerProcess::HasExited(int& status) {
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
    }
    return pid_ <= 0;
}

std::pair<double, double> ServerProcess::Memory() const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    double rss = 0;
    double peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            rss = std::stod(line.substr(6)) / 1024;
        } else if (line.starts_with("VmHWM:")) {
            peak = std::stod(line.substr(6)) / 1024;
        }
    }
    return {rss, peak};
}

}  // namespace Tavro::Siege
