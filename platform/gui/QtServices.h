// The services on Qt Widgets, for the program.
#pragma once

#include "platform/gui/GuiServices.h"

#include <QString>

#include <memory>

class QSystemTrayIcon;

class QtServices : public IMessageBox,
                   public IFileDialog,
                   public IColorDialog,
                   public IPopupMenu,
                   public ITrayIcon,
                   public IToolTip,
                   public IHelp {
public:
    QtServices();
    ~QtServices() override;

    GuiServices All();

    int Show(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type) override;
    std::optional<std::wstring> Choose(const FileDialogRequest& request) override;
    std::optional<COLORREF> Choose(COLORREF initial) override;
    UINT Track(const std::vector<MenuEntry>& entries, POINT screenPoint) override;
    bool HasTray() override;
    bool Add(const TrayIconData& data) override;
    bool Remove(const TrayIconData& data) override;
    void Show(CWnd* owner, POINT screenPoint, const std::wstring& text, COLORREF textColour,
              COLORREF backColour) override;
    void Hide() override;
    bool Open(const std::wstring& absolutePath) override;

    // "pro(*.pro)|*.pro|All Files(*.*)|*.*||" as Qt writes it.
    static std::wstring QtFilter(const std::wstring& filter);

private:
    std::unique_ptr<QSystemTrayIcon> tray_;
    // Where the last file dialog's file was chosen; empty before the first.
    QString lastFolder_;
};
