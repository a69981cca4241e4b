#pragma once

#include <string_view>
#include <vector>

#include "bake/pipeline/job.h"

namespace Tavro::Bake {

/// The assets folder as a kind of baker sees it: the kind takes the files it understands and adds their jobs.
/// Planning happens on every build, so the slow work belongs inside the jobs.
class Plan {
public:
    explicit Plan(const Path& assets);

    /// The files not yet taken whose names begin and end like this, sorted by name.
    std::vector<Source> Take(std::string_view prefix, std::string_view suffix);

    /// As Take, but it finds taken files too and takes nothing: for what several kinds, or the game, also
    /// read.
    std::vector<Source> Find(std::string_view prefix, std::string_view suffix) const;

    void Add(Job job);
    std::vector<Job> ReleaseJobs();

private:
    std::vector<Source> all_;
    std::vector<Source> left_;
    std::vector<Job> jobs_;
};

/// `name` without the suffix that it is known to end in.
std::string WithoutSuffix(std::string_view name, std::string_view suffix);

}  // namespace Tavro::Bake
