/*
 * Holds the main window's message texts as a table of rows, each with a Chinese and an English
 * string. MessageText picks the row by message and the string by language, Chinese only for
 * "zh-CN". NoPermission has no row: PermissionText builds it around a shell line that copies the
 * udev rule into its folder and reloads udev. SaveFailure and LoadFailure turn a profile status
 * into the message to show.
 */
#include "app/mainwindow/rules/MainMessages.h"

namespace mainrules {

namespace {

struct MessageRow {
    MainMessage message;
    const wchar_t* zh;
    const wchar_t* en;
};

// Rows are searched in order, so a message listed twice shows its first row.
constexpr MessageRow kMessages[] = {
    {MainMessage::NotConnected, L"未检测到键盘连接", L"Keyboard is not connected!"},
    {MainMessage::MacMode,
     L"未找到键盘连接；键盘可能处于Mac系统模式，请切换到Win系统模式再重新打开编程软件（切换操作：Win/Mac(Fn+LeftAlt)长按3秒，"
     L"Windows/指示灯闪1次,Mac/指示灯闪2次）",
     L"Keyboard is not connected;Keyboard may be in Mac system mode, please switch to Win system mode and reopen the "
     L"programming software (Switching operation:Fn+LAlt long pressed for 3 seconds,Windows/indicator flashes once, "
     L"Mac/indicator flashes twice)"},
    {MainMessage::Occupied, L"键盘被其他软件占用,请先关闭其他软件再重新打开",
     L"The keyboard is occupied by other software. Please close other software first and then open it again."},
    {MainMessage::ReadConfiguration, L"是否读取键盘配置??", L"Whether to read keyboard configuration??"},
    {MainMessage::LeaveUnwritten, L"配置未写入，是否继续退出??", L"Configuration don't be writted,continue to exit??"},
    {MainMessage::SaveOnExit, L"是否保存按键配置文件??", L"Save configuration file of key??"},
    {MainMessage::SaveFailed, L"配置文件保存失败", L"The configuration file could not be saved."},
    {MainMessage::SaveTooLarge, L"配置超过配置文件的上限（32 MB），未保存，原文件保持不变",
     L"The configuration is larger than a configuration file may be (32 MB) and was not saved; the previous file "
     L"was kept."},
    {MainMessage::SaveInUse, L"配置文件正被其他程序使用，未保存，原文件保持不变",
     L"The configuration file is in use by another program and could not be saved; the previous file was kept."},
    {MainMessage::LoadInUse, L"配置文件正被其他程序使用，无法读取，配置未改变",
     L"The configuration file is in use by another program and could not be read; nothing was changed."},
    {MainMessage::LoadCutShort, L"配置文件不完整，上次保存被中断，配置未改变",
     L"The configuration file ends part way through: its last save was cut short. Nothing was changed."},
    {MainMessage::LoadFailed, L"配置文件无法读取，配置未改变", L"The configuration file could not be read; nothing was changed."},
    {MainMessage::LoadListTooLong, L"配置文件中有超过65536项的列表，超出程序所能容纳，配置未改变",
     L"The configuration file holds a list of more than 65536 items, more than the program can hold; nothing was "
     L"changed."},
    {MainMessage::LoadTooLarge, L"配置文件大于程序可读取的上限（32 MB），配置未改变",
     L"The configuration file is larger than the program reads (32 MB); nothing was changed."},
    {MainMessage::WriteFailed, L"按键写入失败", L"The keys could not be written to the keyboard."},
    {MainMessage::Disconnected, L"键盘已断开", L"Keyboard is not connected!"},
    {MainMessage::TrayExit, L"关闭", L"Exit"},
};

// Only the exact string "zh-CN" selects Chinese; any other value, the empty string included, gives
// English.
bool Chinese(const std::string& language)
{
    return language == "zh-CN";
}

// A path as one word of a shell line, whatever characters it holds.
std::wstring ShellQuoted(const std::wstring& path)
{
    // Each single quote becomes close quote, escaped quote, reopen. Example: a'b becomes 'a'\''b',
    // which the shell reads back as the single word a'b.
    std::wstring quoted = L"'";
    for (const wchar_t c : path)
        quoted += c == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, c);
    return quoted + L"'";
}

} // namespace

MainMessage SaveFailure(ProfileStatus status)
{
    switch (status) {
    case ProfileStatus::TooLarge: return MainMessage::SaveTooLarge;
    case ProfileStatus::InUse: return MainMessage::SaveInUse;
    // Statuses without a save message of their own fall to the general failure.
    default: return MainMessage::SaveFailed;
    }
}

MainMessage LoadFailure(ProfileStatus status)
{
    switch (status) {
    case ProfileStatus::ListTooLong: return MainMessage::LoadListTooLong;
    case ProfileStatus::TooLarge: return MainMessage::LoadTooLarge;
    case ProfileStatus::InUse: return MainMessage::LoadInUse;
    case ProfileStatus::CutShort: return MainMessage::LoadCutShort;
    // Any status not named above gets the general load failure.
    default: return MainMessage::LoadFailed;
    }
}

std::wstring PermissionText(const std::string& language, const std::wstring& ruleCopy)
{
    // The path shown is the rule's installed place, while the command copies ruleCopy, wherever
    // the program found it.
    const std::wstring installed = std::wstring(kUdevRuleFolder) + L"/" + kUdevRuleName;
    const std::wstring command = L"sudo cp " + ShellQuoted(ruleCopy) + L" " + kUdevRuleFolder +
                                 L"/ && sudo udevadm control --reload && sudo udevadm trigger";
    // The command on a line of its own: a triple click selects it alone.
    if (Chinese(language))
        return L"没有打开键盘的权限：未安装udev规则 " + installed + L"\n请在终端执行：\n" + command +
               L"\n然后重新插入键盘并重新打开编程软件";
    return L"No permission to open the keyboard: the udev rule " + installed +
           L" is not installed. Install it in a terminal with:\n" + command +
           L"\nThen plug the keyboard in again and reopen the programming software.";
}

std::wstring MessageText(MainMessage message, const std::string& language)
{
    // This checks before the table lookup, because NoPermission has no row. Here the rule is named
    // by its file name alone.
    if (message == MainMessage::NoPermission)
        return PermissionText(language, kUdevRuleName);
    for (const MessageRow& row : kMessages) {
        if (row.message == message)
            return Chinese(language) ? row.zh : row.en;
    }
    // A message with no row gives an empty text.
    return {};
}

std::wstring ReadQuestionCaption(const std::string& language)
{
    return Chinese(language) ? L"Kesh编程软件" : L"Kesh Vuzuvuvudor Software";
}

} // namespace mainrules
