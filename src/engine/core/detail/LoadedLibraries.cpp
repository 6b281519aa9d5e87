#include "engine/core/detail/LoadedLibraries.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstddef>

namespace engine::detail {

void keepLibrariesLoaded() {
#if defined(__linux__)
    // Opening a loaded library again with RTLD_NODELETE marks it to stay; the
    // handle is never closed on purpose.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace engine::detail
