#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/image/image.h"
#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// An SVG file together with the shared files that it borrows from.
struct Drawing {
    Source file;
    std::vector<Source> shared;

    std::vector<Source> Inputs() const;

    /// The picture, with its colour bled outward. Throws, naming the file, if it is malformed or refers to an
    /// id that nothing defines.
    Image Render() const;
};

/// The gradients, filters and shapes under assets/shared/, which any drawing may use by id.
class SharedDefinitions {
public:
    /// Takes the shared files out of the plan. Throws if two of them define the same id.
    explicit SharedDefinitions(Plan& plan);

    /// Finds what `file` borrows, directly or through another shared file. Its own ids come first.
    Drawing Resolve(const Source& file) const;

private:
    struct File {
        Source source;
        std::vector<std::string> borrowed;
    };

    std::vector<File> files_;
    std::map<std::string, size_t> fileById_;
};

}  // namespace Tavro::Bake
