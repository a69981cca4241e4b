/*
 * Parses the command line and runs one of three subcommands: one plans and runs the bake jobs, and
 * two draw a contact sheet and write it as a PNG. Failures end as a message on stderr and a
 * failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/atlas/atlas_baker.h"
#include "bake/kinds.h"
#include "bake/pipeline/oven.h"
#include "bake/sheets/atlas_sheet.h"
#include "bake/sheets/model_sheet.h"
#include "core/files.h"

namespace Tavro::Bake {
namespace {

// Errors come back in the report, so one failed job does not hide the others' messages. Prints no
// summary when nothing was baked, fetched or removed.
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
    // At most one, and none is checked after parsing, so that an unknown option is named before that.
    app.require_subcommand(0, 1);
    // Where "assets" writes its results and where "sprites" looks for the atlas.
    Path baked = AssetsFolder();
    app.add_option("--baked", baked, "The folder of baked assets")->capture_default_str();

    // The app owns its subcommands, and the options write into the variables bound to them, so
    // these must live until parsing is done.
    CLI::App& bake = *app.add_subcommand("assets", "Brings the baked assets up to date");
    Path assets;
    Path cache;
    bake.add_option("folder", assets, "The sources")->required()->check(CLI::ExistingDirectory);
    // The environment variable counts when the option is not given. Without either, the path stays
    // empty.
    bake.add_option("--cache", cache, "A folder of results that builds share")->envname("TAVRO_BAKE_CACHE");

    // Shared by both sheet commands, which is fine as at most one subcommand runs.
    Path picture;
    CLI::App& sprites = *app.add_subcommand("sprites", "Draws a contact sheet of a baked atlas");
    std::string atlas;
    std::vector<std::string> filters;
    // Names without dashes are positional and fill up in the order added: "sprites a.png b c d"
    // sets the picture to a.png, the atlas to b and the filters to c and d.
    sprites.add_option("picture", picture, "The PNG file to write")->required();
    sprites.add_option("atlas", atlas, "The atlas's name")->required();
    sprites.add_option("filters", filters, "Only the sprites whose names contain one of these");

    CLI::App& models = *app.add_subcommand("models", "Draws a contact sheet of binary glTF files");
    std::vector<Path> files;
    ModelView view;
    models.add_option("picture", picture, "The PNG file to write")->required();
    models.add_option("files", files, "The models")->required()->check(CLI::ExistingFile);
    models.add_option("--yaw", view.yaws, "Degrees round from the front; one view for each")->delimiter(',');
    models.add_option("--pitch", view.pitch, "Degrees above the horizon")->capture_default_str();
    models.add_option("--width", view.width, "Of one view, in pixels")->check(CLI::Range(16, 2048));
    models.add_option("--hide", view.hidden, "Leaves out the nodes whose names contain one of these")
        ->delimiter(',');

    // This macro returns from Run by itself, after printing the help or a parsing error.
    CLI11_PARSE(app, argc, argv);
    // An App converts to true if it was named on the command line. This is the check that
    // require_subcommand leaves open above.
    if (!bake && !sprites && !models) {
        return app.exit(CLI::RequiredError("A subcommand"));
    }
    if (bake) {
        return BakeAssets(assets, baked, cache);
    }
    // Baking has returned by now, so if it is not "sprites" it is "models".
    const Image sheet =
        sprites ? DrawAtlasSheet(baked / kAtlasFolder / atlas, filters) : DrawModelSheet(files, view);
    WriteFile(picture, sheet.ToPng());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Tavro::Bake

// Catches what planning, drawing and writing throw; Run deals with parsing errors itself.
int main(int argc, char** argv) {
    try {
        return Tavro::Bake::Run(argc, argv);
    } catch (const std::exception& error) {
        // Not fmt, whose print may itself throw, here where nothing would catch it.
        std::fprintf(stderr, "error: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
