// Writes an XML document as it is built, front to back, with no tree: the
// byte layout of CXmlDocument::GetDoc for the same sequence of building
// operations. Each AddElem goes at the end of the current level; attributes go
// on the element just added, before anything is added inside it. What cannot be
// written that way (an attribute on an element that already has content,
// entering an element already finished) is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CXmlWriter {
public:
    // expectedBytes: room reserved up front for the whole document.
    explicit CXmlWriter(std::size_t expectedBytes = 0);

    // The UTF-8 declaration line; only as the first thing written.
    bool AddDeclaration();
    bool AddElem(std::string_view name);
    bool AddAttrib(std::string_view name, std::wstring_view value);
    bool AddAttrib(std::string_view name, int value);
    bool IntoElem();
    bool OutOfElem();
    // Leaves the current element; the next AddElem still goes at the end.
    void ResetMainPos();

    // Name of the current element; empty when there is none.
    std::string GetTagName() const;

    // The document so far, every open element ended.
    std::string GetDoc() const;
    // As CXmlDocument::Save: through a temporary file renamed over path.
    bool Save(const std::wstring& path) const;

private:
    enum class State {
        None,      // no current element on this level
        StartTag,  // start tag still open for attributes, no content yet
        Parent,    // has child elements, its end tag is owed
        Done,      // written completely
    };
    struct Level {
        std::string name;  // the current element's
        State state = State::None;
        // The inner level's current element when it was left, where IntoElem
        // resumes.
        std::string childName;
        State childState = State::None;
    };

    // Ends the current element of the innermost level.
    void FinishCurrent();
    // The end of every open element, innermost first.
    std::string Tail() const;

    std::string out_;
    std::vector<Level> levels_;  // front: the document's own level
};
