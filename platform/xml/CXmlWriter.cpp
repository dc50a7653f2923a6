/*
 * Builds the document text in out_ while a stack of levels, the document's own plus one per
 * entered element, records each level's current element name and how far it is written. An
 * element's start tag stays open for attributes until something follows it. A sibling or OutOfElem
 * closes it with "/>", while a first child closes it with ">" and leaves an end tag owed. GetDoc
 * and Save add the owed endings without touching out_, so building can go on after either.
 */
#include "platform/xml/CXmlWriter.h"

#include "platform/safefile/AtomicFile.h"
#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"

#include <charconv>

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

}  // namespace

CXmlWriter::CXmlWriter(std::size_t expectedBytes) : levels_(1)
{
    out_.reserve(expectedBytes);
}

bool CXmlWriter::AddDeclaration()
{
    // Only into empty output, with the single top level holding no element.
    if (!out_.empty() || levels_.size() != 1 || levels_.back().state != State::None)
        return false;
    out_ += kDeclaration;
    return true;
}

void CXmlWriter::FinishCurrent()
{
    Level& level = levels_.back();
    // StartTag means no content, so the element closes itself. Parent means children were written,
    // so its end tag is owed. None and Done write nothing.
    if (level.state == State::StartTag) {
        out_ += "/>\r\n";
    } else if (level.state == State::Parent) {
        out_ += "</";
        out_ += level.name;
        out_ += ">\r\n";
    }
    if (level.state != State::None)
        level.state = State::Done;
}

bool CXmlWriter::AddElem(std::string_view name)
{
    // Names and values end at a NUL, as they do in the tree the document keeps.
    name = UpToNul(name);
    // The first element added inside an element ends the parent's start tag and leaves it owing an
    // end tag, so later attributes on the parent are refused.
    if (levels_.size() > 1) {
        Level& parent = levels_[levels_.size() - 2];
        if (parent.state == State::StartTag) {
            out_ += ">\r\n";
            parent.state = State::Parent;
        }
    }
    // The previous element of this level is ended before the new one starts. For example, after
    // "<a", AddElem("b") leaves "<a/>" followed by "<b".
    FinishCurrent();
    Level& level = levels_.back();
    level.name.assign(name);
    level.state = State::StartTag;
    level.childState = State::None;
    out_ += '<';
    out_ += name;
    return true;
}

bool CXmlWriter::AddAttrib(std::string_view name, std::wstring_view value)
{
    // Only while the start tag is still open; once the element has content or is ended, its
    // attributes can no longer be reached.
    if (levels_.back().state != State::StartTag)
        return false;
    out_ += ' ';
    out_ += UpToNul(name);
    out_ += "=\"";
    AppendEscapedXmlAttribute(out_, UpToNul(value));
    out_ += '"';
    return true;
}

bool CXmlWriter::AddAttrib(std::string_view name, int value)
{
    if (levels_.back().state != State::StartTag)
        return false;
    char digits[16];
    // 16 bytes hold the digits and sign of a 32-bit int, so to_chars does not run out of room.
    const char* end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    out_ += ' ';
    out_ += UpToNul(name);
    out_ += "=\"";
    out_.append(digits, static_cast<std::size_t>(end - digits));
    out_ += '"';
    return true;
}

bool CXmlWriter::IntoElem()
{
    Level& level = levels_.back();
    // A finished element, or no element, cannot be entered.
    if (level.state != State::StartTag && level.state != State::Parent)
        return false;
    // Re-entering an element with content resumes at its finished last child.
    Level inner;
    inner.name = std::move(level.childName);
    // childState is only Done or None, because OutOfElem ends the inner element before storing it,
    // so the next AddElem ends nothing more there.
    inner.state = level.childState;
    level.childState = State::None;
    levels_.push_back(std::move(inner));
    return true;
}

bool CXmlWriter::OutOfElem()
{
    // The document's own level cannot be left.
    if (levels_.size() == 1)
        return false;
    FinishCurrent();
    Level left = std::move(levels_.back());
    levels_.pop_back();
    levels_.back().childName = std::move(left.name);
    levels_.back().childState = left.state;
    return true;
}

void CXmlWriter::ResetMainPos()
{
    FinishCurrent();
    levels_.back().state = State::None;
    levels_.back().childState = State::None;
}

std::string CXmlWriter::GetTagName() const
{
    const Level& level = levels_.back();
    return level.state == State::None ? std::string() : level.name;
}

std::string CXmlWriter::Tail() const
{
    std::string tail;
    // Works from innermost outwards. For example, <a> with child <b still open gives "/>" then
    // "</a>".
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
        if (level->state == State::StartTag) {
            tail += "/>\r\n";
        } else if (level->state == State::Parent) {
            tail += "</";
            tail += level->name;
            tail += ">\r\n";
        }
    }
    return tail;
}

std::string CXmlWriter::GetDoc() const
{
    return out_ + Tail();
}

bool CXmlWriter::Save(const std::wstring& path) const
{
    const std::string tail = Tail();
    // out_ and the tail go as two parts, so the whole text is not first copied into one string.
    return SaveFileAtomically(WideToUtf8(path), {out_, tail});
}
