// From starting a program to its window mapped on the X display, and its
// resident memory at that moment and half a second later: the program on a simulated keyboard beside
// a minimal Qt Widgets program showing one picture of the main window's size.
// Runs on the display DISPLAY names (`xvfb-run -a bench_startup` without one).
#include "bench/SimulatedKeyboard.h"

#include <X11/Xlib.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A window narrower than this is no main window (Qt maps none such first).
constexpr int kMainWindowMinWidth = 600;

Display*& TheDisplay()
{
    static Display* display = nullptr;
    return display;
}

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void End(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + 2s;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
}

// A window is mapped before its first frame is painted: the memory is read
// again once the frame has had time to come.
constexpr auto kSettle = 500ms;

struct Start {
    double seconds;
    long residentKb;
    long settledKb;
};

// Starts argv and waits for the first wide window mapped on the root.
std::optional<Start> StartUntilMapped(const std::vector<std::string>& argv)
{
    Display* x = TheDisplay();
    const ::Window root = DefaultRootWindow(x);
    XSelectInput(x, root, SubstructureNotifyMask);
    XSync(x, True);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto started = Clock::now();
    pid_t pid = -1;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return std::nullopt;

    std::optional<Start> result;
    const auto deadline = started + 20s;
    while (!result && Clock::now() < deadline) {
        if (!XPending(x)) {
            pollfd p{ConnectionNumber(x), POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(x, &event);
        if (event.type != MapNotify)
            continue;
        XWindowAttributes a;
        if (XGetWindowAttributes(x, event.xmap.window, &a) && a.width >= kMainWindowMinWidth)
            result = Start{std::chrono::duration<double>(Clock::now() - started).count(), ResidentKb(pid), 0};
    }
    if (result) {
        std::this_thread::sleep_for(kSettle);
        result->settledKb = ResidentKb(pid);
    }
    XSelectInput(x, root, NoEventMask);
    End(pid);
    return result;
}

void Measure(benchmark::State& state, const std::vector<std::string>& argv)
{
    double residentKb = 0;
    double settledKb = 0;
    for (auto _ : state) {
        const auto start = StartUntilMapped(argv);
        if (!start) {
            state.SkipWithError("no window was mapped");
            return;
        }
        state.SetIterationTime(start->seconds);
        residentKb += static_cast<double>(start->residentKb);
        settledKb += static_cast<double>(start->settledKb);
    }
    state.counters["resident_MB"] = benchmark::Counter(residentKb / 1024.0, benchmark::Counter::kAvgIterations);
    state.counters["settled_MB"] = benchmark::Counter(settledKb / 1024.0, benchmark::Counter::kAvgIterations);
}

void BM_StartupToMappedWindow_Program(benchmark::State& state)
{
    SimulatedKeyboard simulated;
    Measure(state, {KESH_PROGRAM_PATH});
}
BENCHMARK(BM_StartupToMappedWindow_Program)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StartupToMappedWindow_MinimalQt(benchmark::State& state)
{
    Measure(state, {KESH_MINIMAL_PATH, KESH_PICTURE_PATH});
}
BENCHMARK(BM_StartupToMappedWindow_MinimalQt)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    TheDisplay() = XOpenDisplay(nullptr);
    if (!TheDisplay()) {
        std::fprintf(stderr, "no X display: run it as xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    XCloseDisplay(TheDisplay());
    return 0;
}
