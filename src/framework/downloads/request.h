#pragma once

#include <memory>
#include <string>

#include "core/object.h"

namespace YarroSDK::Engine {
class CachedDownload;
}

namespace YarroSDK::Net {

/// A download that RequestManager holds and steps, from its making until it closes.
class Request : public Object {
public:
    ~Request() override;

    /// As the caller gave it: relative to the asset servers.
    const std::string& url() const { return url_; }
    bool closed() const { return closed_; }

    /// Empty after a success, and "not Done" until the download ends.
    std::string GetError() const;
    /// The whole URL, while the download exists.
    std::string GetUrl() const;
    /// The HTTP status, or -1.
    int GetRespoceCode() const;

    virtual void Update() = 0;
    virtual void Close();

protected:
    explicit Request(std::string url);

    /// Null before the start and after the close.
    std::unique_ptr<Engine::CachedDownload> www_;

private:
    std::string url_;
    bool closed_ = false;
};

}  // namespace YarroSDK::Net
