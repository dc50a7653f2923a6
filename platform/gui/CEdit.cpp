/*
 * Builds an edit control as a Qt child widget of the parent window: a QPlainTextEdit for
 * multi-line controls, a QLineEdit otherwise. Create wires the widget's textChanged signal and a
 * focus event filter to Changed and FocusChanged, which run the handlers the owner set. A widget
 * property links each widget back to its CEdit, so FromWidget can find the control from any widget
 * inside it. The widget is held through a QPointer, so IsCreated turns false once Qt destroys it,
 * and ParentGone also drops the raw line_ and text_ pointers. Colours come from the parent's
 * OnCtlColor and are copied into the widget's palette.
 */
#include "platform/gui/CEdit.h"

#include "platform/gui/CDC.h"
#include "platform/gui/CFont.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/ColorConvert.h"
#include "platform/gui/TextFit.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextDocument>

namespace {

// The name of the property under which each widget stores its CEdit, read back by FromWidget.
constexpr const char* kEditProperty = "keshEdit";

} // namespace

// Focus in and out of the control, as EN_SETFOCUS and EN_KILLFOCUS.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QObject* parent, std::function<void(bool)> report) : QObject(parent), report_(std::move(report)) {}

protected:
    // Only reports focus changes; the base filter returns false, so the widget still receives
    // every event itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            report_(true);
        else if (event->type() == QEvent::FocusOut)
            report_(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> report_;
};

CEdit::~CEdit()
{
    // Detaching first stops the parent from calling ParentGone on a control that is being deleted;
    // if Qt already destroyed the widget, data() is null and the delete does nothing.
    if (parent_)
        parent_->DetachControl(this);
    delete widget_.data();
}

void CEdit::ParentGone()
{
    // The parent's widgets, this one among them, are going; clearing every pointer keeps IsCreated
    // false and stops the destructor from deleting the widget a second time.
    parent_ = nullptr;
    widget_.clear();
    line_ = nullptr;
    text_ = nullptr;
}

BOOL CEdit::Create(CWnd* parent, UINT id, Style style, const RECT& rect)
{
    // A second Create on the same control fails and keeps the existing widget.
    if (!parent || IsCreated())
        return FALSE;
    parent_ = parent;
    id_ = id;
    style_ = style;
    handle_ = platform::NewWindowHandle();
    if (style.multiLine) {
        text_ = new QPlainTextEdit(parent);
        text_->setReadOnly(style.readOnly);
        text_->setFrameShape(QFrame::NoFrame);
        text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (!style.scrollBars) {
            text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        // The widget is the connection's context, so the connection is dropped when the widget is
        // destroyed.
        QObject::connect(text_, &QPlainTextEdit::textChanged, text_, [this] { Changed(); });
        widget_ = text_;
    } else {
        line_ = new QLineEdit(parent);
        line_->setReadOnly(style.readOnly);
        line_->setFrame(false);
        if (style.centred)
            line_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        if (style.digitsOnly)
            line_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line_));
        QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { Changed(); });
        widget_ = line_;
    }
    widget_->setProperty(kEditProperty, QVariant::fromValue(static_cast<void*>(this)));
    // The filter is a child of the widget and is deleted with it.
    watcher_ = new FocusWatcher(widget_, [this](bool in) { FocusChanged(in); });
    widget_->installEventFilter(watcher_);
    parent->AttachControl(this);
    MoveWindow(rect);
    widget_->show();
    // This needs parent_ and the widget, so it runs last.
    RefreshColours();
    return TRUE;
}

CEdit* CEdit::FromWidget(const QWidget* widget)
{
    // Walks up from the widget that got the event to the one holding the property, and stops at
    // the window so a control of an outer window is never found.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kEditProperty);
        if (v.isValid())
            return static_cast<CEdit*>(v.value<void*>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void CEdit::SetWindowText(const std::wstring& text)
{
    if (!IsCreated())
        return;
    QString s = QString::fromStdWString(text);
    // CR LF is replaced before a lone CR, so "a\r\nb" becomes one break, not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    // The flag swallows the textChanged signals raised by the set, so the explicit call below runs
    // the handler exactly once.
    settingText_ = true;
    if (text_) {
        text_->setPlainText(s);
    } else {
        // A single-line control holds no breaks, so "a\r\nb" shows as "a b".
        s.replace(QChar('\n'), QChar(' '));
        line_->setText(s);
    }
    settingText_ = false;
    // The program's own text counts as a change even when it is the same.
    Changed();
}

std::wstring CEdit::GetWindowText() const
{
    if (!IsCreated())
        return {};
    if (text_) {
        QString s = text_->toPlainText();
        s.replace(QChar('\n'), QStringLiteral("\r\n"));
        return s.toStdWString();
    }
    return line_->text().toStdWString();
}

void CEdit::Changed()
{
    if (settingText_ || inChange_ || !onChange_)
        return;
    // A handler that sets the text again must not run itself once more.
    inChange_ = true;
    onChange_();
    inChange_ = false;
}

void CEdit::FocusChanged(bool in)
{
    // The hidden caret is applied again on each focus-in as well as in HideCaret.
    if (in && caretHidden_ && text_)
        text_->setCursorWidth(0);
    if (in && onSetFocus_)
        onSetFocus_();
    if (!in && onKillFocus_)
        onKillFocus_();
}

void CEdit::MoveWindow(const RECT& rect, BOOL)
{
    if (IsCreated())
        widget_->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void CEdit::GetWindowRect(RECT* rect) const
{
    if (!rect || !IsCreated())
        return;
    const QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
    *rect = RECT{origin.x(), origin.y(), origin.x() + widget_->width(), origin.y() + widget_->height()};
}

BOOL CEdit::ShowWindow(int command)
{
    if (!IsCreated())
        return FALSE;
    const BOOL was = widget_->isVisible() ? TRUE : FALSE;
    widget_->setVisible(command != SW_HIDE);
    return was;
}

BOOL CEdit::EnableWindow(BOOL enable)
{
    if (!IsCreated())
        return FALSE;
    // Like EnableWindow, it returns whether the control was disabled before the call.
    const BOOL wasDisabled = widget_->isEnabled() ? FALSE : TRUE;
    widget_->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CEdit::IsWindowVisible() const
{
    return IsCreated() && widget_->isVisible() ? TRUE : FALSE;
}

void CEdit::SetFocus()
{
    if (IsCreated())
        widget_->setFocus(Qt::OtherFocusReason);
}

void CEdit::SelectAll()
{
    if (line_)
        line_->selectAll();
    else if (text_)
        text_->selectAll();
}

void CEdit::SetFont(const CFont* font, BOOL)
{
    if (IsCreated() && font)
        widget_->setFont(font->Font());
}

void CEdit::SetTextMargin(int pixels)
{
    if (text_)
        text_->document()->setDocumentMargin(pixels);
    else if (line_)
        line_->setTextMargins(pixels, pixels, pixels, pixels);
}

int CEdit::LargestFontShowingText(int largest, int smallest) const
{
    if (!IsCreated())
        return largest;
    // Only the multi-line document margin is counted here; the text margins of a line edit are not
    // subtracted.
    const int margin = text_ ? static_cast<int>(text_->document()->documentMargin()) : 0;
    // A line exactly as wide as the room may still be broken by the layout.
    const QSize room = widget_->contentsRect().size() - QSize(2 * margin + 1, 2 * margin);
    QString text = QString::fromStdWString(GetWindowText());
    // GetWindowText added CR LF for multi-line text; measuring needs plain LF breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return textfit::UnbrokenLinesPixels(text, room, largest, smallest);
}

void CEdit::HideCaret()
{
    caretHidden_ = true;
    if (text_)
        text_->setCursorWidth(0);
    // A read-only line edit draws no caret of its own.
}

void CEdit::RefreshColours()
{
    if (!IsCreated() || !parent_)
        return;
    CDC dc;
    // The scratch DC collects the text colour that OnCtlColor sets; a read-only control asks as a
    // static one.
    HBRUSH brush = parent_->OnCtlColor(&dc, this, style_.readOnly ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
    QPalette palette;
    // Without a usable brush the palette stays default, so Qt's own colours apply.
    if (brush && !brush->IsNull()) {
        const QColor text = ToQColor(dc.GetTextColor());
        const QColor back = ToQColor(brush->Colour());
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::Base, back);
            palette.setColor(group, QPalette::Window, back);
        }
    }
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

COLORREF CEdit::TextColour() const
{
    return IsCreated() ? FromQColor(widget_->palette().color(QPalette::Active, QPalette::Text)) : 0;
}

COLORREF CEdit::BackgroundColour() const
{
    return IsCreated() ? FromQColor(widget_->palette().color(QPalette::Active, QPalette::Base)) : 0;
}
