#include "framework/downloads/chach_checker.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/resources/bundle_file.h"
#include "engine/resources/resources.h"
#include "framework/downloads/asset.h"

namespace YarroSDK {
namespace {

std::set<std::string, std::less<>> tags;

/// One walk over a list. The download under way keeps it alive.
class Check final : public Object {
public:
    Check(Handler<const ChachChecker::Status&> onDownloadProgress, Callback<bool> onComplite)
        : onDownloadProgress_(std::move(onDownloadProgress)), onComplite_(std::move(onComplite)) {}

    void AddLine(std::string_view line) {
        const std::vector<std::string_view> fields = Split(line, ';');
        const auto number = [&](std::size_t field) {
            return fields.size() == 4 ? ParseNumber<int>(fields[field]) : std::nullopt;
        };
        const std::optional<int> version = number(1);
        const std::optional<int> size = number(2);
        if (!version || !size) {
            throw std::runtime_error("Not a line of a bundle list: " + std::string(line));
        }
        const std::string url(fields[0]);
        if (!Net::Asset::AddAssetInBase(url, *version) && ChachChecker::CheckTags(fields[3])) {
            loadPairs_.push_back({url, *size});
            totalDownloadNeed_ += *size;
        }
    }

    void DownloadNextElement() {
        if (loadPairs_.empty()) {
            onComplite_.RunOnce(!hasUnloadedElements_);
            return;
        }
        Net::Asset::Get(loadPairs_.front().name, {this, &Check::Downloaded},
                        {.onStatusChange = {this, &Check::OnDownloadProgressChanged},
                         .errorReporting = Net::AssetLoadingErrorReporting::internalOnly});
    }

private:
    struct Pair {
        std::string name;
        int size;
    };

    void OnDownloadProgressChanged(const Net::Asset& request) const {
        const int size = loadPairs_.front().size;
        const int current = Truncate(static_cast<double>(size) * request.progress());
        onDownloadProgress_({current, size, current + totalDownloadComplited_, totalDownloadNeed_});
    }

    void Downloaded(const Ref<Engine::BundleFile>& file) {
        if (file) {
            totalDownloadComplited_ += loadPairs_.front().size;
        } else {
            hasUnloadedElements_ = true;
        }
        loadPairs_.pop_front();
        DownloadNextElement();
    }

    Handler<const ChachChecker::Status&> onDownloadProgress_;
    Callback<bool> onComplite_;
    /// The first is being downloaded.
    std::deque<Pair> loadPairs_;
    int totalDownloadNeed_ = 0;
    int totalDownloadComplited_ = 0;
    bool hasUnloadedElements_ = false;
};

}  // namespace

void ChachChecker::SetTag(std::string_view tag) {
    tags.emplace(tag);
}

bool ChachChecker::CheckTags(std::string_view tagsString) {
    return std::ranges::all_of(Split(tagsString, ','),
                               [](std::string_view tag) { return tag.empty() || tags.contains(tag); });
}

void ChachChecker::BeginCheck(std::string_view listFilePath, Handler<const Status&> onDownloadProgress,
                              Callback<bool> onComplite) {
    const auto list = Engine::Resources::Load<Engine::TextAsset>(listFilePath);
    if (!list) {
        DevTools::Report("OBB file corrupted. Need reinstall", " ", ReportLevel::error);
        return;
    }
    const auto check = Make<Check>(std::move(onDownloadProgress), std::move(onComplite));
    for (const std::string_view line : Split(list->text(), '\n')) {
        if (!Trim(line).empty()) {
            check->AddLine(Trim(line));
        }
    }
    check->DownloadNextElement();
}

void ChachChecker::Shutdown() {
    tags.clear();
}

}  // namespace YarroSDK
