#pragma once

#include <string>
#include <string_view>

#include "core/callback.h"

namespace YarroSDK {

/// Downloads, one after another, the bundle files of a list that the device does not have yet. A line of the
/// list is "url;version;size;tag,tag", and counts only if all of its tags are set.
class ChachChecker {
public:
    struct Status {
        int currentDownoadedBytes = 0;
        int currentDownloadNeed = 0;
        int totalDownoadedBytes = 0;
        int totalDownloadNeed = 0;

        bool operator==(const Status&) const = default;
    };

    static void SetTag(std::string_view tag);
    static bool CheckTags(std::string_view tagsString);

    /// `onComplite` learns whether every file came. It is not called if the list is missing, which is
    /// reported; a malformed line throws.
    static void BeginCheck(std::string_view listFilePath, Handler<const Status&> onDownloadProgress,
                           Callback<bool> onComplite);

    static void Shutdown();
};

}  // namespace YarroSDK
