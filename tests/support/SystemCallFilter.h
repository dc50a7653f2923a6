// Seccomp programs a test installs in a child of its own, to cut a save
// short or hold it at a chosen system call: no hook in the program.
#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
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

// Holds each of this process's calls among calls until the process holding
// the returned listener lets it go on. The listener's fd, or -1 with errno
// set.
inline int HoldSystemCalls(const std::vector<long>& calls)
{
    std::vector<sock_filter> program = ActOnSystemCalls(calls, SECCOMP_RET_USER_NOTIF);
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return static_cast<int>(
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
}

// Sends the listener, or where there is none (fd -1) the error that kept it
// from being made.
inline void SendListener(int socket, int fd, int error)
{
    iovec payload{&error, sizeof error};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fd)] = {};
    msghdr message{};
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* rights = CMSG_FIRSTHDR(&message);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        rights->cmsg_len = CMSG_LEN(sizeof fd);
        std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    ::sendmsg(socket, &message, MSG_NOSIGNAL);
}

// The listener sent over socket, or -1 with error set: the sender's error, or
// ETIMEDOUT or EPIPE where it sent nothing within limit.
inline int ReceiveListener(int socket, int& error, std::chrono::milliseconds limit)
{
    pollfd ready{socket, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(limit.count())) != 1) {
        error = ETIMEDOUT;
        return -1;
    }
    iovec payload{&error, sizeof error};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (::recvmsg(socket, &message, MSG_CMSG_CLOEXEC) != static_cast<ssize_t>(sizeof error)) {
        error = EPIPE;
        return -1;
    }
    const cmsghdr* rights = CMSG_FIRSTHDR(&message);
    if (!rights || rights->cmsg_type != SCM_RIGHTS)
        return -1;
    int fd = -1;
    std::memcpy(&fd, CMSG_DATA(rights), sizeof fd);
    return fd;
}

// Runs body in a child whose calls among calls are held, lets them go on
// one at a time, and kills the child (SIGKILL) as it makes the n-th, before
// that call is carried out. True when it was killed there; false when it
// ended before, nothing where it could not be held or ran on past a minute.
template <class Body>
std::optional<bool> KillAtCall(int n, const std::vector<long>& calls, Body&& body)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(sockets[0]);
        const int listener = HoldSystemCalls(calls);
        SendListener(sockets[1], listener, listener < 0 ? errno : 0);
        if (listener < 0)
            ::_exit(2);
        ::close(listener);
        ::close(sockets[1]);
        body();
        ::_exit(0);
    }
    ::close(sockets[1]);
    int error = 0;
    const int listener = ReceiveListener(sockets[0], error, std::chrono::seconds(60));
    ::close(sockets[0]);
    bool killed = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    for (int made = 0; listener >= 0 && !killed && std::chrono::steady_clock::now() < until;) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ::close(listener);
            return false;
        }
        pollfd ready{listener, POLLIN, 0};
        if (::poll(&ready, 1, 10) != 1 || !(ready.revents & POLLIN))
            continue;
        seccomp_notif call{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0)
            continue;  // the child ended meanwhile
        if (++made == n) {
            killed = ::kill(child, SIGKILL) == 0;
            continue;
        }
        seccomp_notif_resp goOn{};
        goOn.id = call.id;
        goOn.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
    }
    if (listener >= 0)
        ::close(listener);
    if (!killed)
        ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (listener < 0 || !killed)
        return std::nullopt;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
