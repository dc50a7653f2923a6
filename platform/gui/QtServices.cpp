#include "platform/gui/QtServices.h"

#include "platform/gui/CWnd.h"
#include "platform/gui/ColorConvert.h"
#include "platform/gui/DefaultLocaleFileList.h"
#include "platform/gui/KeyboardHookHost.h"
#include "platform/gui/MessageBoxText.h"
#include "platform/gui/ProgramIcon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QToolTip>

#include <functional>

namespace {

// Return in the name box can accept the dialog while the name completion's
// list is still open; Qt then leaves that list, and its hold on the mouse,
// until the dialog object is destroyed, after the dialog's window has gone,
// and a click on the window beneath in that moment goes to the list and is
// lost. So the list is closed before the dialog ends.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void done(int result) override
    {
        // A popup open over this modal dialog can only be the dialog's own.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->hide();
            if (QApplication::activePopupWidget() == popup)
                break;
        }
        QFileDialog::done(result);
    }

private:
    // Its questions name a file as it is, never read as markup.
    OwnedBoxesShowTextAsItIs boxes_{this};
};

// A box the window manager closes (its close button, Alt+F4, a task bar)
// was not answered, though Qt takes it as a press of its escape button; nor
// was one left with Esc, the key that backs out: Esc and the close agree.
class ClosableMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool Unanswered() const { return unanswered_; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMessageBox::closeEvent(event);
        if (event->spontaneous() && event->isAccepted())
            unanswered_ = true;
    }
    void showEvent(QShowEvent* event) override
    {
        if (!event->spontaneous())
            ShowTextAsItIs(*this);
        QMessageBox::showEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QMessageBox::keyPressEvent(event);
        // Esc ends the box through its escape button, as the close does.
        if (event->matches(QKeySequence::Cancel) && !isVisible())
            unanswered_ = true;
    }

private:
    bool unanswered_ = false;
};

// The window a box stands over: the one on top of the program's modal
// windows (a file dialog the box opened over, say), so the box never raises
// its owner above that window; else the owner while it is shown.
QWidget* BoxParent(CWnd* owner)
{
    if (QWidget* top = QApplication::activeModalWidget(); top && top->isVisible())
        return top;
    return owner && owner->isVisible() ? owner : nullptr;
}

} // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

GuiServices QtServices::All()
{
    return GuiServices{this, this, this, this, this, this, this};
}

int QtServices::Show(CWnd* owner, const std::wstring& text, const std::wstring& caption, UINT type)
{
    // The box takes the keys typed at it, also during a key capture.
    const KeyboardHookHost::StandAside hookAside;
    ClosableMessageBox box(BoxParent(owner));
    box.setWindowTitle(caption.empty() ? QApplication::applicationDisplayName() : QString::fromStdWString(caption));
    // Plain text: a path or name in a message never reads as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdWString(text));
    switch (type & 0xF0) {
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (type & 0x0F) {
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int clicked = box.exec();
    // Closed or left with Esc rather than answered: neither Yes nor No.
    if (box.Unanswered() && (type & 0x0F) == MB_YESNO)
        return IDCANCEL;
    switch (clicked) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Ok:
        return IDOK;
    default:
        return (type & 0x0F) == MB_YESNO ? IDNO : IDCANCEL;
    }
}

std::wstring QtServices::QtFilter(const std::wstring& filter)
{
    QStringList parts = QString::fromStdWString(filter).split(QChar('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        const QString patterns = parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts).join(QChar(' '));
        // "pro(*.pro)" already names its patterns the way Qt reads them;
        // naming them again would show "pro(*.pro) (*.pro)".
        if (parts[i].endsWith(QStringLiteral("(%1)").arg(patterns)))
            entries << parts[i];
        else
            entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return entries.join(QStringLiteral(";;")).toStdWString();
}

std::optional<std::wstring> QtServices::Choose(const FileDialogRequest& request)
{
    // The next dialog opens where the last file was chosen, for the rest of
    // the run: the program keeps no settings between runs.
    FileDialog dialog(nullptr, QString(), lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_,
                      QString::fromStdWString(QtFilter(request.filter)));
    // Its list's dates and sizes in the program's language, as its texts.
    dialog.setProxyModel(new DefaultLocaleFileList(&dialog));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdWString(request.defaultExtension));
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdWString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QFileInfo chosen(QDir::cleanPath(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath()));
    lastFolder_ = chosen.absolutePath();
    return chosen.absoluteFilePath().toStdWString();
}

std::optional<COLORREF> QtServices::Choose(COLORREF initial)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), nullptr);
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

UINT QtServices::Track(const std::vector<MenuEntry>& entries, POINT screenPoint)
{
    QMenu menu;
    std::function<void(QMenu&, const std::vector<MenuEntry>&)> fill = [&](QMenu& into, const std::vector<MenuEntry>& list) {
        for (const MenuEntry& entry : list) {
            if (!entry.children.empty()) {
                QMenu* sub = into.addMenu(QString::fromStdWString(entry.text));
                fill(*sub, entry.children);
            } else {
                QAction* action = into.addAction(QString::fromStdWString(entry.text));
                action->setData(entry.id);
            }
        }
    };
    fill(menu, entries);
    QAction* chosen = menu.exec(QPoint(screenPoint.x, screenPoint.y));
    return chosen ? chosen->data().toUInt() : 0;
}

bool QtServices::HasTray()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtServices::Add(const TrayIconData& data)
{
    if (!HasTray())
        return false;
    tray_ = std::make_unique<QSystemTrayIcon>();
    const QIcon icon = QApplication::windowIcon();
    tray_->setIcon(icon.isNull() ? ProgramIcon().Icon() : icon);
    tray_->setToolTip(QString::fromStdWString(data.tip));
    const TrayIconData copy = data;
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated, tray_.get(), [copy](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            ::PostMessage(copy.window, copy.callbackMessage, copy.id, WM_LBUTTONDBLCLK);
        else if (reason == QSystemTrayIcon::Context)
            ::PostMessage(copy.window, copy.callbackMessage, copy.id, WM_RBUTTONUP);
    });
    tray_->show();
    return true;
}

bool QtServices::Remove(const TrayIconData&)
{
    if (!tray_)
        return false;
    tray_->hide();
    tray_.reset();
    return true;
}

void QtServices::Show(CWnd* owner, POINT screenPoint, const std::wstring& text, COLORREF textColour,
                      COLORREF backColour)
{
    if (text.empty()) {
        QToolTip::hideText();
        return;
    }
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, ToQColor(textColour));
    palette.setColor(QPalette::ToolTipBase, ToQColor(backColour));
    QToolTip::setPalette(palette);
    QToolTip::showText(QPoint(screenPoint.x, screenPoint.y + 20), QString::fromStdWString(text), owner);
}

void QtServices::Hide()
{
    QToolTip::hideText();
}

bool QtServices::Open(const std::wstring& absolutePath)
{
    const QString path = QString::fromStdWString(absolutePath);
    if (!QDir::isAbsolutePath(path))
        return false;
    // An argument list, never a shell line: the path may hold any character.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}
