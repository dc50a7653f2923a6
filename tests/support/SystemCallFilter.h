// Seccomp programs a test installs in a child of its own, to cut a save
// short or hold it at a chosen system call: no hook in the program.
#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>

#include <cstddef>
#include <vector>

namespace testsupport {

// A program that answers each of calls with action and lets every other call
// through. The test makes only calls of its own architecture, so their
// numbers alone say which they are.
inline std::vector<sock_filter> ActOnSystemCalls(const std::vector<long>& calls, __u32 action)
{
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

}  // namespace testsupport
