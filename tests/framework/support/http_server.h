#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace YarroSDK {

/// A web server on loopback that serves what it is given, and 404 for the rest.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    /// Without a trailing "/".
    const std::string& url() const { return url_; }
    void Serve(const std::string& path, std::string body);
    /// While it holds, requests are taken and not answered.
    void Hold(bool hold);
    /// The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    void Run(const std::stop_token& stop);
    void Answer(int client, const std::string& path) const;

    int listener_;
    std::string url_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
    bool hold_ = false;
    std::jthread thread_;
};

}  // namespace YarroSDK
