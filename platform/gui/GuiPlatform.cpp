#include "platform/gui/GuiPlatform.h"

#include "platform/gui/CDialog.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/KeyboardHookHost.h"
#include "platform/gui/LockWaitHold.h"
#include "platform/gui/LockWaitPainting.h"
#include "platform/gui/QtTranslations.h"

#include <QApplication>
#include <QScreen>

#include <functional>
#include <utility>

namespace {

int exitCode = 0;
// The one platform standing, whose translations the program's language sets.
QtTranslations* standardDialogTexts = nullptr;

void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Looked up now, not when posted: a window that has gone meanwhile
    // never sees the message.
    if (CWnd* target = CWnd::FromHandle(window))
        target->SendMessage(message, wParam, lParam);
}

// Runs call on the GUI thread from its event loop; one that comes while a
// save or an open waits for a file's lock is held until the wait ends.
void Queue(QCoreApplication* app, std::function<void()> call)
{
    QMetaObject::invokeMethod(app, [call = std::move(call)] { lockwaithold::RunOrHold(call); }, Qt::QueuedConnection);
}

} // namespace

GuiPlatform::GuiPlatform()
{
    QApplication::setQuitOnLastWindowClosed(false);
    platform::SetMessageSink([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return false;
        Queue(app, [=] { Deliver(window, message, wParam, lParam); });
        return true;
    });
    platform::SetQuitSink([](int code) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        // Queued like any message, so what was posted before still arrives.
        Queue(app, [code] {
            exitCode = code;
            // Qt's own exit would also stop every event loop started later,
            // so it is used only when no modal loop runs.
            if (CDialog::ModalDepth() == 0)
                QCoreApplication::exit(code);
            CDialog::EndAllModalLoops();
        });
    });
    hookHost_ = std::make_unique<KeyboardHookHost>();
    lockWait_ = std::make_unique<LockWaitPainting>();
    SetLockWaitObserver(lockWait_.get());
    // Qt's English until the program names its language.
    qtTranslations_ = std::make_unique<QtTranslations>();
    standardDialogTexts = qtTranslations_.get();
}

GuiPlatform::~GuiPlatform()
{
    platform::SetMessageSink(nullptr);
    platform::SetQuitSink(nullptr);
    SetLockWaitObserver(nullptr);
    lockWait_.reset();
    hookHost_.reset();
    if (standardDialogTexts == qtTranslations_.get())
        standardDialogTexts = nullptr;
    qtTranslations_.reset();
}

void GuiPlatform::DeliverPosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

int GuiPlatform::ExitCode()
{
    return exitCode;
}

void SetStandardDialogLanguage(const std::string& language)
{
    if (standardDialogTexts)
        standardDialogTexts->Follow(language);
}

int GetSystemMetrics(int index)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1920, 1080);
    switch (index) {
    case SM_CXSCREEN:
        return size.width();
    case SM_CYSCREEN:
        return size.height();
    default:
        return 0;
    }
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

std::wstring ProgramPath()
{
    return QCoreApplication::applicationFilePath().toStdWString();
}

bool OpenDocument(const std::wstring& absolutePath)
{
    IHelp* help = Services().help;
    return help && help->Open(absolutePath);
}
