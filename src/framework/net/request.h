#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/callback.h"
#include "framework/net/api_responce.h"

namespace YarroSDK {

class JSON_Writer;

/// One parameter of a request. A plain value reaches the server as a string, whatever it was.
class RequestParams {
public:
    RequestParams(std::string name, const Json& value);
    /// Writes members straight into "params", while Execute runs.
    explicit RequestParams(std::function<void(JSON_Writer&)> write);

    static RequestParams Children(std::string name, std::vector<RequestParams> children);
    /// JSON text. Write sends it as a string like any other; only ToJSON leaves it bare.
    static RequestParams JsonString(std::string name, std::string text);

    const std::string& name() const { return name_; }
    void Write(JSON_Writer& writer) const;
    /// Appends the parameters as a JSON object, without those that need a writer.
    static void ToJSON(const std::vector<RequestParams>& params, std::string& target);

private:
    enum class ParamsType { other, childArray, jsonString, processed };

    std::string name_;
    ParamsType valueType_ = ParamsType::other;
    std::string text_;
    std::vector<RequestParams> children_;
    std::function<void(JSON_Writer&)> write_;
};

using ResponceCallback = Callback<const ApiResponce&>;

/// A call of one of the game server's methods.
struct Request {
    std::string method;
    int requestId = 0;
    int protocolVersion = 0;
    std::vector<RequestParams> requestParams;

    /// Writes the members of "request". A parameter that fails is reported and left out.
    void GetJSON(JSON_Writer& writer) const;
    /// Appends "params" as a further member of an object that is being written by hand.
    void CreateJSON_Inner(std::string& target) const;
};

/// The callbacks of the requests that wait for their answers. Nothing times out.
class RequestManager {
public:
    /// `link` is the Connection::attempt over which the request goes.
    void Await(int requestId, int link, ResponceCallback callback);
    /// Runs the answer's callback, if it still has one.
    void ProcessResponce(const ApiResponce& answer);
    /// Forgets the requests of earlier links, uncalled.
    void DropBefore(int link);

private:
    struct Pending {
        int link;
        ResponceCallback callback;
    };

    std::map<int, Pending> requestCollection_;
};

}  // namespace YarroSDK
