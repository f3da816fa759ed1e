#include "store/work_file_context.h"

#include <cstdlib>

namespace {
WorkFileContext* installed = nullptr;
} // namespace

WorkFileContext& workFileContext() {
    // Reaching the work file with no context installed is a programming error.
    if (!installed) std::abort();
    return *installed;
}

WorkFileContext* installedWorkFileContext() {
    return installed;
}

WorkFileContext* installWorkFileContext(WorkFileContext* context) {
    WorkFileContext* previous = installed;
    installed = context;
    return previous;
}
