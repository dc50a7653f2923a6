/*
 * Escapes attribute text into the buffer in bounded runs and hands each full buffer to the file,
 * counting the bytes written against the bound.
 */
#include "app/data/ProfileFileText.h"

void ProfileText::Text(std::wstring_view text)
{
    text = UpToNul(text);
    while (!text.empty()) {
        const std::wstring_view run = text.substr(0, kTextRun);
        // A run's worst-case escaped size never exceeds the buffer.
        if (!Room(run.size() * kMaxEscapedCharBytes))
            return;
        at_ = EscapeXmlAttributeInto(run, at_);
        text.remove_prefix(run.size());
    }
}

void ProfileText::Flush()
{
    const auto pending = static_cast<std::size_t>(at_ - buffer_.get());
    at_ = buffer_.get();
    if (failed_)
        return;
    written_ += pending;
    tooLarge_ = written_ > maxBytes_;
    failed_ = tooLarge_ || !file_.Write({buffer_.get(), pending});
}
