/*
 * Runs a small web server on a thread of its own, from the constructor to the destructor. Each
 * pass of the loop accepts at most one connection, records the path it asks for, and answers the
 * waiting connections unless the server is on hold. The mutex guards what the test's thread shares
 * with the loop, while the map of waiting connections belongs to the loop alone.
 */
#include "tests/framework/support/http_server.h"

#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/text.h"

namespace YarroSDK {
namespace {

// Reads up to the blank line that ends the head, and takes the second word: "GET /a.txt HTTP/1.1"
// gives "/a.txt". A head without a second word gives an empty path.
std::string ReadPath(int client) {
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) {
        head += byte;
    }
    const std::vector<std::string_view> words = Split(head, ' ');
    return words.size() > 1 ? std::string(words[1]) : std::string();
}

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname writes it back for the
    // URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "The web server cannot listen");
    }
    url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpServer::~HttpServer() {
    // Assigning an empty thread requests the stop and joins, so the loop is done with the listener
    // before it is closed.
    thread_ = {};
    close(listener_);
}

void HttpServer::Serve(const std::string& path, std::string body) {
    const std::scoped_lock lock(mutex_);
    files_[path] = std::move(body);
}

void HttpServer::Hold(bool hold) {
    const std::scoped_lock lock(mutex_);
    hold_ = hold;
}

std::vector<std::string> HttpServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void HttpServer::Run(const std::stop_token& stop) {
    std::map<int, std::string> waiting;
    while (!stop.stop_requested()) {
        pollfd knock{listener_, POLLIN};
        // The wait ends after 2 ms, so a stop or the end of a hold is noticed even when nobody
        // connects.
        const int client = poll(&knock, 1, 2) > 0 ? accept(listener_, nullptr, nullptr) : -1;
        const std::string path = client >= 0 ? ReadPath(client) : std::string();

        const std::scoped_lock lock(mutex_);
        if (client >= 0) {
            requests_.push_back(waiting[client] = path);
        }
        if (!hold_) {
            for (const auto& [asker, asked] : std::exchange(waiting, {})) {
                Answer(asker, asked);
            }
        }
    }
    for (const auto& [client, path] : waiting) {
        close(client);
    }
}

// Needs the mutex held, as it reads the files. An empty file still gets 200, because only a
// missing path counts as not found.
void HttpServer::Answer(int client, const std::string& path) const {
    const auto file = files_.find(path);
    const bool found = file != files_.end();
    const std::string body = found ? file->second : std::string();
    const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}",
                                           found ? "200 OK" : "404 Not Found", body.size(), body);
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
}

}  // namespace YarroSDK
