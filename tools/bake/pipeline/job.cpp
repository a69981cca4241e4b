/*
 * Reads a source from disk on each call, keeping nothing.
 */
#include "bake/pipeline/job.h"

#include "bake/pipeline/disk.h"

namespace Tavro::Bake {

std::string Source::Read() const {
    return ReadBytes(path);
}

}  // namespace Tavro::Bake
