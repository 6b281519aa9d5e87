#pragma once
// Puts the shell's process-wide state back as a fresh run has it: platform,
// versions, design values, store codes, the navigator, the layers, the shared
// views, the back key and the native alert. Tests of the shell build one at
// the start and let it restore at the end.
namespace vtest {

class ShellReset {
public:
    ShellReset();
    ~ShellReset();
    ShellReset(const ShellReset&) = delete;
    ShellReset& operator=(const ShellReset&) = delete;

    static void resetAll();
};

}  // namespace vtest
