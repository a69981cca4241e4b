/*
 * Hands out the asset files to the kinds of baker and collects their jobs. Take draws from a
 * shrinking list, while Find searches the full one.
 */
#include "bake/pipeline/plan.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Tavro::Bake {
namespace {

auto Matching(std::string_view prefix, std::string_view suffix) {
    return [=](const Source& file) { return file.name.starts_with(prefix) && file.name.ends_with(suffix); };
}

}  // namespace

// The folder is listed once; `left_` copies `all_`, which must therefore be declared first.
Plan::Plan(const Path& assets) : all_(ListSources(assets)), left_(all_) {}

std::vector<Source> Plan::Take(std::string_view prefix, std::string_view suffix) {
    std::vector<Source> taken;
    std::ranges::copy_if(left_, std::back_inserter(taken), Matching(prefix, suffix));
    // Erasing keeps the order, so later calls still return sorted files.
    std::erase_if(left_, Matching(prefix, suffix));
    return taken;
}

std::vector<Source> Plan::Find(std::string_view prefix, std::string_view suffix) const {
    std::vector<Source> found;
    std::ranges::copy_if(all_, std::back_inserter(found), Matching(prefix, suffix));
    return found;
}

void Plan::Add(Job job) {
    jobs_.push_back(std::move(job));
}

std::vector<Job> Plan::ReleaseJobs() {
    // Leaves the plan with no jobs, so a second call returns none.
    return std::exchange(jobs_, {});
}

std::string WithoutSuffix(std::string_view name, std::string_view suffix) {
    // The ending is not checked, and `name` must be at least as long as `suffix`: "a/b.png"
    // without ".png" is "a/b".
    name.remove_suffix(suffix.size());
    return std::string(name);
}

}  // namespace Tavro::Bake
