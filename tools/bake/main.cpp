#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/kinds.h"
#include "bake/pipeline/oven.h"

namespace Tavro::Bake {
namespace {

int BakeAssets(const Path& assets, const Path& baked, const Path& cache) {
    const BakeReport report = RunJobs(PlanJobs(assets), baked, Cache(cache));
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (report.baked + report.fromCache + report.removed > 0) {
        fmt::print("{} baked, {} from the cache, {} removed\n", report.baked, report.fromCache,
                   report.removed);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    CLI::App app("Turns the game's assets into the files that it loads.");
    Path assets;
    Path baked;
    Path cache;
    app.add_option("assets", assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("baked", baked, "The folder to bring up to date")->required();
    app.add_option("--cache", cache, "A folder of results that builds share")->envname("TAVRO_BAKE_CACHE");
    CLI11_PARSE(app, argc, argv);
    return BakeAssets(assets, baked, cache);
}

}  // namespace
}  // namespace Tavro::Bake

int main(int argc, char** argv) {
    try {
        return Tavro::Bake::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
