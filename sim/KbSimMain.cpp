// kesh-kbsim: plays one keyboard over a socket until stopped, so the program
// can be tried without a keyboard.

#include "sim/SimFactoryState.h"
#include "sim/SimKeyboard.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void PrintHelp(const char* program)
{
    // The model names are printed from sim::kModelFamilies between the two fixed parts, so the
    // help follows that table; program fills each %s.
    std::printf(
        "Usage: %s [--model NAME --variant N | --pid XXXX] [--mac] [--dir DIR] [--version TEXT] [--node NAME]\n"
        "          [--press KEY]\n"
        "\n"
        "Plays one simulated keyboard until SIGINT or SIGTERM. Start the program or the\n"
        "tests with KESHKB_SIM_DIR set to DIR; they then see this keyboard and no real one.\n"
        "It starts as a keyboard fresh from the factory: the model's key assignment and\n"
        "trigger values, every light off.\n"
        "\n"
        "  --model NAME    model family (default Tullo):\n"
        "                  ",
        program);
    for (const sim::ModelFamily& row : sim::kModelFamilies)
        std::printf("%s ", row.name);
    std::printf(
        "\n"
        "  --variant N     1 RGB wireless, 2 (S) wireless, 3 (S) wired, 4 RGB wired (default 1)\n"
        "  --pid XXXX      product id instead of model and variant, e.g. 5430\n"
        "  --mac           announce a keyboard in Mac mode (vendor 05ac, mi_02; product 022c\n"
        "                  unless --pid gives 0220, 022c or 0252)\n"
        "  --dir DIR       socket folder (default $XDG_RUNTIME_DIR/kesh-kbsim, else\n"
        "                  /tmp/kesh-kbsim-UID); created when missing\n"
        "  --version TEXT  firmware version text the keyboard reports (default \"Model;V1.0.0\")\n"
        "  --node NAME     last part of the socket name (default sim0)\n"
        "  --press KEY     play key number KEY (1-108) pressed and released, again and again:\n"
        "                  its travel rises and falls within a second, so the key travel\n"
        "                  page has something to show\n"
        "  --help          this text\n"
        "\n"
        "Example:\n"
        "  %s --model Ravo --variant 4 &\n"
        "  KESHKB_SIM_DIR=$XDG_RUNTIME_DIR/kesh-kbsim kesh-vuzuvuvudor\n",
        program);
}

std::string DefaultFolder()
{
    // Uses $XDG_RUNTIME_DIR/kesh-kbsim when the variable is set and not empty. Otherwise it builds
    // a per-user name from the real user id: uid 1000 gives /tmp/kesh-kbsim-1000.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/kesh-kbsim";
    return "/tmp/kesh-kbsim-" + std::to_string(getuid());
}

std::string Lower(std::string text)
{
    // Each byte passes through unsigned char before tolower, so bytes above 127 never reach it as
    // negative values; "5A30" becomes "5a30".
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int Fail(const char* program, const std::string& message)
{
    // Every usage and setup failure goes through here and exits with 2.
    std::fprintf(stderr, "%s: %s (see --help)\n", program, message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const char* program = argv[0];
    std::string model = "Tullo";
    int variant = 1;
    std::string pid;
    bool mac = false;
    std::string folder = DefaultFolder();
    std::string version;
    std::string node = "sim0";
    int pressedKey = 0;

    // Options are read left to right. A repeated option overwrites its earlier value, and the
    // first unknown or malformed option ends the program.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and steps i past it; returns false when
        // the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            PrintHelp(program);
            return 0;
        } else if (arg == "--mac") {
            mac = true;
        } else if (arg == "--model") {
            if (!value(model))
                return Fail(program, "--model needs a name");
        } else if (arg == "--variant") {
            // Exactly one digit from 1 to 4 is accepted, so "04" and "5" both fail.
            if (!value(text) || text.size() != 1 || text[0] < '1' || text[0] > '4')
                return Fail(program, "--variant needs 1, 2, 3 or 4");
            variant = text[0] - '0';
        } else if (arg == "--pid") {
            if (!value(pid))
                return Fail(program, "--pid needs a product id");
            pid = Lower(pid);
        } else if (arg == "--dir") {
            if (!value(folder))
                return Fail(program, "--dir needs a folder");
        } else if (arg == "--version") {
            if (!value(version))
                return Fail(program, "--version needs a text");
        } else if (arg == "--node") {
            // The node becomes the last part of the socket name, so it must be non-empty and free
            // of '/'.
            if (!value(node) || node.empty() || node.find('/') != std::string::npos)
                return Fail(program, "--node needs a name without '/'");
        } else if (arg == "--press") {
            // At most three digits are checked before stoi runs, so stoi never sees a sign,
            // letters or a huge number. The value must then lie from 1 to sim::kKeys.
            if (!value(text) || text.empty() || text.size() > 3 ||
                text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 ||
                std::stoi(text) > sim::kKeys)
                return Fail(program, "--press needs a key number from 1 to 108");
            pressedKey = std::stoi(text);
        } else {
            return Fail(program, "unknown option " + arg);
        }
    }

    sim::SimIdentity identity;
    if (mac) {
        // --mac takes precedence and uses --pid or 022c without checking it. Otherwise --pid must
        // be four characters that ModelFor knows. Failing both, model and variant pick the product
        // id, which means --model and --variant are ignored whenever --pid or --mac is given.
        identity = sim::MacIdentity(pid.empty() ? "022c" : pid, node);
    } else if (!pid.empty()) {
        if (pid.size() != 4 || !sim::ModelFor(pid))
            return Fail(program, "unknown product id " + pid);
        identity = sim::KeyboardIdentity(pid, node);
    } else {
        const auto id = sim::ProductIdFor(model, variant);
        if (!id)
            return Fail(program, "unknown model " + model);
        identity = sim::KeyboardIdentity(*id, node);
    }

    // A folder that already exists is accepted as it is, with its mode unchanged; a new one is
    // made with mode 0700.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Fail(program, "cannot create " + folder + ": " + std::strerror(errno));

    // Signals are taken by sigwait below, not by a handler, so the socket is
    // removed from ordinary code.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // The signals are blocked before the keyboard is made and started, so any thread it starts
    // inherits the mask and leaves SIGINT and SIGTERM pending for sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sim::SimKeyboard keyboard(identity);
    // played is empty when the product has no model. The factory state is then not put, and
    // neither is it put in Mac mode.
    const auto played = sim::ModelFor(identity.product);
    // A keyboard fresh from the factory, until the program writes to it.
    if (played && !mac)
        keyboard.WithState([&](sim::SimDeviceState& state) { sim::PutFactoryState(state, played->deviceType); });
    if (!version.empty())
        keyboard.SetVersion(version);
    // The pressed key travels to the model's bottom travel, or to DeviceType 1's when the product
    // has no model.
    if (pressedKey > 0)
        keyboard.PlayKeyPress(pressedKey, sim::BottomTravel(played ? played->deviceType : 1));
    // A false return from Start ends the program with exit code 2 before anything is printed to
    // stdout.
    if (!keyboard.Start(folder))
        return Fail(program, "cannot listen on " + keyboard.SocketPath() + " (in use, or the path is too long)");

    // The second line is the assignment to copy into the program's environment. stdout is flushed
    // so that a caller reading through a pipe sees both lines before the wait.
    std::printf("kesh-kbsim: listening on %s\nKESHKB_SIM_DIR=%s\n", keyboard.SocketPath().c_str(), folder.c_str());
    std::fflush(stdout);

    int signal = 0;
    // Blocks until SIGINT or SIGTERM arrives; Stop then runs in ordinary code, and main returns 0.
    sigwait(&stopSignals, &signal);
    keyboard.Stop();
    std::printf("kesh-kbsim: stopped\n");
    return 0;
}
