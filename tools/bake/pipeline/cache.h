#pragma once

#include <optional>
#include <string>

#include "bake/pipeline/job.h"

namespace Tavro::Bake {

/// A hash of all that a job's result depends on. It is the same in every checkout.
std::string JobKey(const Job& job);

/// Results by job key, in a folder that any number of builds may use at once. An empty path keeps nothing.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// A damaged entry counts as absent.
    std::optional<Outputs> Find(const std::string& key) const;
    void Store(const std::string& key, const Outputs& outputs) const;

private:
    Path folder_;
};

}  // namespace Tavro::Bake
