#include "core/process_wide.h"

#include <fmt/core.h>

namespace YarroSDK {
namespace {

// Constant-initialised, so that it is ready before the first value declared in any file links itself in.
constinit Detail::ProcessWideBase* first = nullptr;

}  // namespace

namespace Detail {

ProcessWideBase::ProcessWideBase(const char* file, int line) : file_(file), line_(line), next_(first) {
    first = this;
}

ProcessWideBase::~ProcessWideBase() {
    for (ProcessWideBase** link = &first; *link; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            return;
        }
    }
}

std::string ProcessWideBase::Where() const {
    return fmt::format("{}:{}", file_, line_);
}

}  // namespace Detail

void ProcessState::Reset() {
    for (Detail::ProcessWideBase* value = first; value; value = value->next_) {
        value->Reset();
    }
}

std::vector<std::string> ProcessState::Changed() {
    std::vector<std::string> changed;
    for (const Detail::ProcessWideBase* value = first; value; value = value->next_) {
        if (!value->AtStart()) {
            changed.push_back(value->Where());
        }
    }
    return changed;
}

}  // namespace YarroSDK
