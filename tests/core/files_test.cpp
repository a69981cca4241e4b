#include "core/files.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/core/support/temporary_folder.h"

namespace YarroSDK {
namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

/// Every file that this process writes stops growing at `bytes`, as it would on a disk with that much room.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int);
};

TEST(Files, AReplacementThatFailsLeavesTheOldContentAndNoTemporaryFile) {
    const TemporaryFolder folder;
    const std::string path = folder / "save";
    ReplaceFile(path, "old");

    {
        const FileSizeLimit full(4096);
        EXPECT_THROW(ReplaceFile(path, std::string(8192, 'x')), std::system_error);
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("save"));

    // A folder in the way makes the rename fail after the temporary file has been written whole.
    std::filesystem::create_directories(folder / "busy/inside");
    EXPECT_THROW(ReplaceFile(folder / "busy", "new"), std::system_error);
    EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("busy", "save"));

    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("busy", "save"));
    EXPECT_THROW(SyncFolder(folder / "missing"), std::system_error);
}

}  // namespace
}  // namespace YarroSDK
