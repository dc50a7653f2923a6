/*
 * A test double that stands in for all seven services while it lives. The constructor saves the
 * installed services and installs itself, and the destructor puts them back. Each call records its
 * arguments and pops the next queued answer. When that queue is empty, it falls back to a
 * cancel-like answer.
 */
#include "platform/gui/ScriptedServices.h"

#include <algorithm>

// previous_ is initialized before the body runs, so the old services are captured before this
// object replaces them. Nested doubles restore correctly when destroyed in reverse order.
ScriptedServices::ScriptedServices() : previous_(Services())
{
    InstallServices(GuiServices{this, this, this, this, this, this, this});
}

ScriptedServices::~ScriptedServices()
{
    InstallServices(previous_);
}

int ScriptedServices::Show(CWnd*, const std::wstring& text, const std::wstring& caption, UINT type)
{
    messageBoxes.push_back({text, caption, type});
    // With no scripted answer, a Yes/No box answers No and any other box answers OK.
    if (messageBoxAnswers.empty())
        return (type & 0x0F) == MB_YESNO ? IDNO : IDOK;
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

std::optional<std::wstring> ScriptedServices::Choose(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    if (fileAnswers.empty())
        return std::nullopt;
    // A queued answer may itself be nullopt, so a test can script a cancel between chosen files.
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<COLORREF> ScriptedServices::Choose(COLORREF initial)
{
    colourDialogs.push_back(initial);
    if (colourAnswers.empty())
        return std::nullopt;
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

UINT ScriptedServices::Track(const std::vector<MenuEntry>& entries, POINT)
{
    menus.push_back(entries);
    if (menuAnswers.empty())
        return 0;
    const UINT answer = menuAnswers.front();
    menuAnswers.pop_front();
    return answer;
}

bool ScriptedServices::Add(const TrayIconData& data)
{
    // With hasTray false, the icon is not recorded.
    if (!hasTray)
        return false;
    trayIcons.push_back(data);
    return true;
}

bool ScriptedServices::Remove(const TrayIconData& data)
{
    // Icons are matched by window and id only, and only the first match is removed.
    auto it = std::find_if(trayIcons.begin(), trayIcons.end(),
                           [&](const TrayIconData& icon) { return icon.window == data.window && icon.id == data.id; });
    if (it == trayIcons.end())
        return false;
    trayIcons.erase(it);
    return true;
}

void ScriptedServices::Show(CWnd*, POINT, const std::wstring& text, COLORREF, COLORREF)
{
    toolTips.push_back(text);
    // An empty text is recorded too and counts as hiding the tip.
    toolTipShown = !text.empty();
}

bool ScriptedServices::Open(const std::wstring& absolutePath)
{
    // Only a path beginning with a slash counts as absolute, and only an accepted path is
    // recorded.
    if (absolutePath.empty() || absolutePath.front() != L'/')
        return false;
    opened.push_back(absolutePath);
    return true;
}
