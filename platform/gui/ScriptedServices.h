// The services for tests: answers come from queues the test fills, every
// call is recorded, nothing is shown. An empty queue answers as cancelled.
#pragma once

#include "platform/gui/GuiServices.h"

#include <deque>

class ScriptedServices : public IMessageBox,
                         public IFileDialog,
                         public IColorDialog,
                         public IPopupMenu,
                         public ITrayIcon,
                         public IToolTip,
                         public IHelp {
public:
    struct MessageBoxCall {
        std::wstring text;
        std::wstring caption;
        UINT type;
    };

    // Installs this double as the services and puts back the earlier ones
    // when destroyed.
    ScriptedServices();
    ~ScriptedServices() override;

    std::deque<int> messageBoxAnswers;
    std::deque<std::optional<std::wstring>> fileAnswers;
    std::deque<std::optional<COLORREF>> colourAnswers;
    std::deque<UINT> menuAnswers;
    bool hasTray = true;

    std::vector<MessageBoxCall> messageBoxes;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<COLORREF> colourDialogs;
    std::vector<std::vector<MenuEntry>> menus;
    std::vector<TrayIconData> trayIcons; // icons now shown
    std::vector<std::wstring> toolTips;  // each shown text, in order
    bool toolTipShown = false;
    std::vector<std::wstring> opened;   // help documents

    int Show(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type) override;
    std::optional<std::wstring> Choose(const FileDialogRequest& request) override;
    std::optional<COLORREF> Choose(COLORREF initial) override;
    UINT Track(const std::vector<MenuEntry>& entries, POINT screenPoint) override;
    bool HasTray() override { return hasTray; }
    bool Add(const TrayIconData& data) override;
    bool Remove(const TrayIconData& data) override;
    void Show(CWnd* owner, POINT screenPoint, const std::wstring& text, COLORREF textColour,
              COLORREF backColour) override;
    void Hide() override { toolTipShown = false; }
    bool Open(const std::wstring& absolutePath) override;

private:
    GuiServices previous_;
};
