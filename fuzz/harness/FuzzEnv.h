#pragma once
// The harness every fuzz target shares, under libFuzzer (the clang tree) and in
// the corpus replay of the test tree.
//
// Once per process: a temporary application folder and storage folder, and the
// recording exit hook. Each input runs inside one FuzzInput, which first puts
// the shared state back to how a fresh start leaves it: the message box, the
// confirm box and the spinner closed with their callbacks dropped, no request
// waiting behind the retry prompt, no exit recorded, the random generator
// seeded alike, the storage folder empty. While it lives it keeps the trace
// lines of the input (VARNHOLT_FUZZ_TRACE=1 also prints them).
//
// A target checks what must hold after its input with FUZZ_CHECK; a failed
// check aborts, which libFuzzer and the replay both report as a finding. A
// target never catches exceptions wholesale: one that escapes is a finding too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/TraceCapture.h"

namespace vfuzz {

class FuzzInput {
public:
    FuzzInput();
    ~FuzzInput();
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    // The trace lines written since the input began.
    [[nodiscard]] const std::vector<std::string>& traces() const { return _traces.lines(); }
    [[nodiscard]] bool traced(std::string_view text) const { return _traces.contains(text); }
    // The exit codes asked for since the input began.
    [[nodiscard]] static const std::vector<int>& exits();

    [[nodiscard]] static const std::filesystem::path& applicationDir();
    [[nodiscard]] static const std::filesystem::path& storageDir();

private:
    vtest::TraceCapture _traces;
};

// The input as text, bytes as they are.
[[nodiscard]] inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void fail(const char* what, const char* file, int line);

}  // namespace vfuzz

#define FUZZ_CHECK(cond) ((cond) ? void(0) : ::vfuzz::fail(#cond, __FILE__, __LINE__))
