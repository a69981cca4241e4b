/*
 * Unpacks a tar archive held in memory into a map from path to bytes, which then serves the asset
 * library's reads and listings. FromBytes walks the archive block by block, and Header picks the
 * fields out of each header block.
 */
#include "engine/resources/bundle_file.h"

#include <charconv>

#include "core/text.h"

namespace YarroSDK::Engine {
namespace {

constexpr std::size_t kBlockSize = 512;

/// The block before each file of a tar archive.
class Header {
public:
    explicit Header(std::string_view block) : block_(block) {}

    // A header starts with the file's path, so a zero byte there marks the empty block that closes
    // the archive.
    bool endsArchive() const { return block_.front() == '\0'; }
    bool isPlainFile() const { return block_[156] == '0' || block_[156] == '\0'; }

    std::string path() const {
        const std::string folder(Field(345, 155));
        // The format splits a long path into a folder part at 345 and the rest at 0, to be joined
        // by a slash.
        const std::string path = (folder.empty() ? "" : folder + "/") + std::string(Field(0, 100));
        return path.starts_with("./") ? path.substr(2) : path;
    }

    /// Empty if the block is no header.
    std::optional<std::size_t> size() const {
        // The size is octal text, perhaps padded: "00000001750" is 1000 bytes. It is trimmed
        // because from_chars skips no leading spaces.
        const std::string_view octal = Trim(Field(124, 12));
        std::size_t size = 0;
        const bool read =
            std::from_chars(octal.data(), octal.data() + octal.size(), size, 8).ec == std::errc();
        return read && Field(257, 5) == "ustar" ? std::optional(size) : std::nullopt;
    }

private:
    std::string_view Field(std::size_t offset, std::size_t length) const {
        const std::string_view field = block_.substr(offset, length);
        // A field that fills its whole length has no zero byte; find then gives npos and all of it
        // is kept.
        return field.substr(0, field.find('\0'));
    }

    std::string_view block_;
};

}  // namespace

Ref<BundleFile> BundleFile::FromBytes(std::string_view bytes) {
    std::map<std::string, std::string> files;
    for (std::size_t offset = 0; offset + kBlockSize <= bytes.size();) {
        const Header header(bytes.substr(offset, kBlockSize));
        if (header.endsArchive()) {
            return Make<BundleFile>(std::move(files));
        }
        offset += kBlockSize;
        const std::optional<std::size_t> size = header.size();
        if (!size) {
            break;
        }
        if (header.isPlainFile()) {
            // If a path occurs twice, the later file replaces the earlier.
            files[header.path()] = bytes.substr(offset, *size);
        }
        // Contents are padded to whole blocks, so 1000 bytes advance by 1024 and an empty file by
        // none. Entries that are not plain files are stepped over the same way.
        offset += (*size + kBlockSize - 1) / kBlockSize * kBlockSize;
    }
    // Reached on a bad header or when the bytes run out before the closing block, so a cut archive
    // gives null and not part of its files.
    return nullptr;
}

void BundleFile::Remove() {
    files_.clear();
    UnloadUnused();
    AssetLibrary::Remove();
}

std::optional<std::string> BundleFile::Read(const std::string& file) const {
    const auto found = files_.find(file);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> BundleFile::List(const std::string& folder) const {
    std::vector<std::string> files;
    for (const auto& [file, bytes] : files_) {
        if (file.starts_with(folder)) {
            files.push_back(file);
        }
    }
    return files;
}

}  // namespace YarroSDK::Engine
