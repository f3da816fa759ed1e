#include "store/work_file_context.h"

#include <cstdlib>

namespace {
WorkFileContext* installed = nullptr;
} // namespace

WorkFileContext& workFileContext() {
    // Reaching the store without a running main window is a programming error.
    if (!installed) std::abort();
    return *installed;
}

WorkFileContext* installWorkFileContext(WorkFileContext* context) {
    WorkFileContext* previous = installed;
    installed = context;
    return previous;
}
