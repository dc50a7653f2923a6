// The questions of the exit item and what their answers lead to. The window
// supplies the message boxes, the file dialog and the profile writer.
#pragma once

#include "app/data/ProfileFileStatus.h"

#include <functional>
#include <optional>
#include <string>

namespace mainrules {

// How a question of the exit was answered: Closed when its box was closed
// through the window manager or left with Esc, which keeps the program as it
// is.
enum class ExitAnswer { Yes, No, Closed };

struct ExitServices {
    // A Yes/No question with the exit caption.
    std::function<ExitAnswer(const std::wstring& text)> ask;
    // The save-file dialog; none when cancelled.
    std::function<std::optional<std::wstring>()> chooseSavePath;
    // CAppData::SaveProfile, telling how it ended.
    std::function<ProfileStatus(const std::wstring& path)> saveProfile;
    // A notice with an OK button.
    std::function<void(const std::wstring& text)> report;
};

enum class ExitOutcome {
    Stay,  // the window stays open
    Close, // remove the tray icon and close
};

// Asks whether to leave unwritten changes (only when modified), then whether
// to save a profile. A cancelled file dialog saves nothing and the exit goes
// on; a save that fails is reported and the window stays, so nothing is lost.
// A question closed or left with Esc rather than answered keeps the window.
ExitOutcome RunExitQuestions(bool modified, const std::string& language, const ExitServices& services);

} // namespace mainrules
