/*
 * Gives each filter a distinct id from an atomic counter, so the first is 1.
 */
#include "engine/display/FragmentFilter.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextFilterId{0};
}

FragmentFilter::FragmentFilter() : _id(++g_nextFilterId) {}

}  // namespace engine
