/*
 * Runs the jobs in parallel and makes the output folder match what they produce. RunJob settles
 * one job: it keeps the files that the ledger lists for its key, or else takes the outputs from
 * the cache, or else bakes them. RunJobs then goes through the outcomes on one thread, in job
 * order, to find clashes, remove files that no job claims and write the new ledger. Workers share
 * the old ledger only for reading and each fills its own outcome, so no lock is needed.
 */
#include "bake/pipeline/oven.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "bake/pipeline/parallel.h"
#include "core/files.h"

namespace Tavro::Bake {
namespace {

constexpr std::string_view kLedgerName = ".baked";

/// The names of the files in the folder, by the key of the job that made them.
using Ledger = std::map<std::string, std::vector<std::string>>;

struct Outcome {
    enum class Origin { unchanged, cache, baked };

    std::string key;
    std::vector<std::string> files;
    Origin origin = Origin::unchanged;
    std::string error;
};

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    std::istringstream lines(ReadFile(file).value_or(""));
    // A line is "<key> <name>", and the name is the rest of the line, so it may contain spaces.
    // Without a ledger, every job looks new.
    for (std::string key, name; lines >> key && std::getline(lines.ignore(), name);) {
        ledger[key].push_back(name);
    }
    return ledger;
}

Outcome RunJob(const Job& job, const Path& folder, const Ledger& ledger, const Cache& cache) {
    Outcome outcome{.key = JobKey(job)};
    const auto exists = [&](const std::string& name) { return std::filesystem::exists(folder / name); };
    // Only the presence of the files is checked, not their contents.
    if (const auto known = ledger.find(outcome.key);
        known != ledger.end() && std::ranges::all_of(known->second, exists)) {
        outcome.files = known->second;
        return outcome;
    }

    std::optional<Outputs> outputs = cache.Find(outcome.key);
    outcome.origin = outputs ? Outcome::Origin::cache : Outcome::Origin::baked;
    if (!outputs) {
        outputs = job.bake();
        // An input saved in mid-bake would file the new result under the old key, for every build to find.
        if (JobKey(job) == outcome.key) {
            cache.Store(outcome.key, *outputs);
        }
    }
    for (const Output& output : *outputs) {
        ReplaceFile(folder / output.name, output.bytes);
        outcome.files.push_back(output.name);
    }
    return outcome;
}

void RemoveWithEmptyFolders(const Path& root, const Path& name) {
    std::error_code notEmpty;
    // Removes the file, then each parent that this left empty: a/b/c.png, a/b, a. Removing a
    // folder that still holds something fails and ends the loop, and the empty path ends it before
    // `root` itself.
    for (Path path = name; !path.empty() && std::filesystem::remove(root / path, notEmpty);) {
        path = path.parent_path();
    }
}

}  // namespace

BakeReport RunJobs(std::span<const Job> jobs, const Path& folder, const Cache& cache) {
    const Ledger before = ReadLedger(folder / kLedgerName);
    std::vector<Outcome> outcomes(jobs.size());
    ParallelFor(jobs.size(), [&](size_t i) {
        try {
            outcomes[i] = RunJob(jobs[i], folder, before, cache);
        } catch (const std::exception& error) {
            // The outcome keeps no files, so those that the failed job made earlier count as
            // unclaimed and are removed below.
            outcomes[i].error = error.what();
        }
    });

    BakeReport report;
    std::map<std::string, size_t> makers;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Outcome& outcome = outcomes[i];
        for (const std::string& file : outcome.files) {
            if (const auto [maker, first] = makers.emplace(file, i); !first) {
                outcome.error = fmt::format("{} is also made by {}", file, jobs[maker->second].name);
                // No hash can equal this word, so the next run finds neither job in the ledger and
                // settles both anew. The file stays with the first maker, and the later job
                // reports the error.
                outcome.key = outcomes[maker->second].key = "unsettled";
            }
        }
        report.baked += outcome.origin == Outcome::Origin::baked;
        report.fromCache += outcome.origin == Outcome::Origin::cache;
        if (!outcome.error.empty()) {
            report.errors.push_back(jobs[i].name + ": " + outcome.error);
        }
    }

    for (const auto& [key, files] : before) {
        for (const std::string& file : files) {
            if (!makers.contains(file)) {
                RemoveWithEmptyFolders(folder, file);
                ++report.removed;
            }
        }
    }

    std::string ledger;
    // Going by file name keeps the ledger's order independent of which job finished first.
    for (const auto& [file, maker] : makers) {
        ledger += fmt::format("{} {}\n", outcomes[maker].key, file);
    }
    // Written last, so a run that is cut short leaves the old ledger and its list of files to
    // clean up.
    ReplaceFile(folder / kLedgerName, ledger);
    return report;
}

}  // namespace Tavro::Bake
