/*
 * Fills buffers from getrandom, falling back to /dev/urandom, and draws bounded integers from
 * those bytes. Both sources may deliver fewer bytes than asked, so each loop advances until the
 * buffer is full.
 */
#include "engine/crypto/SecureRandom.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

bool fillFromUrandom(unsigned char* p, std::size_t size) {
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    while (size > 0) {
        ssize_t n = ::read(fd, p, size);
        // A signal interrupted the read before any data came; this is no failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

}  // namespace

bool SecureRandom::fill(void* buffer, std::size_t size) {
    auto* p = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        ssize_t n = ::getrandom(p, size, 0);
        if (n < 0 && errno == EINTR) continue;
        // The fallback fills only what is still missing; bytes already drawn stay.
        if (n <= 0) return fillFromUrandom(p, size);
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::uint32_t> SecureRandom::below(std::uint32_t bound) {
    if (bound == 0) return std::nullopt;
    // Rejection keeps the draw uniform: values past the last whole multiple of
    // the bound are drawn again.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % bound + 1) % bound;
    for (;;) {
        std::uint32_t value = 0;
        if (!fill(&value, sizeof value)) return std::nullopt;
        // For a bound of 10 the limit is 4294967289, so the six highest values are redrawn and
        // each remainder is equally likely.
        if (value <= limit) return value % bound;
    }
}

}  // namespace engine
