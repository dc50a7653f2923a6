// A simulated keyboard served from the benchmark's own process, in a fresh
// folder that KESHKB_SIM_DIR names for the library and any program started.
#pragma once

#include "sim/SimKeyboard.h"

#include <cstdlib>
#include <filesystem>
#include <string>

struct SimulatedKeyboard {
    explicit SimulatedKeyboard(const char* productId = "5430") : keyboard(sim::KeyboardIdentity(productId))
    {
        char pattern[] = "/tmp/kesh-bench-XXXXXX";
        folder = mkdtemp(pattern);
        setenv("KESHKB_SIM_DIR", folder.c_str(), 1);
        keyboard.Start(folder);
    }
    ~SimulatedKeyboard()
    {
        keyboard.Stop();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    sim::SimKeyboard keyboard;
};
