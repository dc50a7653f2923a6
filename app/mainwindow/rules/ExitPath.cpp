/*
 * Runs the exit questions through callbacks the window supplies and maps the answers to staying or
 * closing; an empty ask acts as a closed box and an empty dialog as a cancelled one.
 */
#include "app/mainwindow/rules/ExitPath.h"

#include "app/mainwindow/rules/MainMessages.h"

namespace mainrules {

ExitOutcome RunExitQuestions(bool modified, const std::string& language, const ExitServices& services)
{
    auto ask = [&](MainMessage question) {
        return services.ask ? services.ask(MessageText(question, language)) : ExitAnswer::Closed;
    };
    if (modified && ask(MainMessage::LeaveUnwritten) != ExitAnswer::Yes)
        return ExitOutcome::Stay;
    const ExitAnswer save = ask(MainMessage::SaveOnExit);
    if (save == ExitAnswer::Closed)
        return ExitOutcome::Stay;
    if (save == ExitAnswer::Yes) {
        const std::optional<std::wstring> path = services.chooseSavePath ? services.chooseSavePath() : std::nullopt;
        const ProfileStatus saved =
            path && services.saveProfile ? services.saveProfile(*path) : ProfileStatus::NotWritten;
        // A path saved with any status but Done, NotWritten included when no writer is set, keeps
        // the window.
        if (path && saved != ProfileStatus::Done) {
            if (services.report)
                services.report(MessageText(SaveFailure(saved), language));
            return ExitOutcome::Stay;
        }
    }
    return ExitOutcome::Close;
}

} // namespace mainrules
