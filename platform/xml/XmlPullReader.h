// Reads an XML text front to back, element by element, without building a
// tree: what a reader keeps is the text itself and the start tag it stands
// on, so a file costs little more memory than its size and one pass of time.
//
// The reader stands on one start tag at a time. NextChild moves to the next
// child element of the element last entered (at the top level before any),
// skipping text, comments, processing instructions, CDATA and the whole
// content of children that were not entered; it returns false once that
// element's end tag is reached. Malformed text (an unclosed or mismatched
// element, a broken tag), and elements nested deeper than kMaxDepth, make
// every further call return false and Failed() true.
//
// Attribute values are read as pugixml reads them with its escapes on: the
// predefined entities and character references decoded, everything else,
// white space included, kept as written, a value ending at a NUL.
#pragma once

#include "platform/safefile/FileBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A file's text as UTF-8: its bytes as read when they are UTF-8 already,
// else a converted copy.
class XmlFileText {
public:
    std::string_view View() const { return view_; }
    // Why ReadFile failed.
    FileTrouble Trouble() const { return bytes_.Trouble(); }
    // Puts the file in order where a save of it was cut short (FileBytes.h):
    // once its text was found whole.
    void PutInOrder() { bytes_.PutInOrder(); }

private:
    friend class XmlPullReader;
    FileBytes bytes_;
    std::string converted_;
    std::string_view view_;
};

class XmlPullReader {
public:
    explicit XmlPullReader(std::string_view utf8);

    // Elements open at once: far deeper than any file the program reads
    // nests, and shallow enough that a text of nothing but start tags is
    // refused at once instead of costing many times its size.
    static constexpr std::size_t kMaxDepth = 256;

    // Reads a regular file of at most maxBytes bytes and gives its text as
    // UTF-8, converted from UTF-16 or UTF-32 (by their byte-order mark or
    // their "<?" start) or from Latin-1 (by the declaration); false when it
    // cannot be read or is larger.
    static bool ReadFile(const std::wstring& path, std::size_t maxBytes, XmlFileText& text);

    bool NextChild();
    // Goes into the current element: NextChild then gives its children.
    void Enter();
    // Skips what is left of the entered element, its end tag included.
    void Leave();
    // Reads to the end of the text; true when all of it is well-formed and
    // held at least one element.
    bool Finish();
    bool Failed() const { return failed_; }
    // Whether the text ended before its document did, with nothing wrong
    // before: inside markup, with elements open, or (once Finish has run)
    // after markup but before any element. A beginning of a document, as a
    // write cut short leaves.
    bool EndedEarly() const;

    std::string_view Name() const { return name_; }
    bool HasAttrib(std::string_view name) const;
    // The attribute's value as UTF-8; empty when absent.
    std::string Attrib(std::string_view name) const;
    std::wstring WideAttrib(std::string_view name) const;
    // The value read as ParseDecimal reads it; 0 when absent.
    int AttribInt(std::string_view name) const;
    // Several values at once, each as AttribInt gives it, for count distinct
    // names; quickest when the tag has them first and in this order.
    void AttribInts(const std::string_view* names, int* values, std::size_t count) const;

private:
    struct Attribute {
        std::string_view name;
        std::string_view raw;  // as written, between the quotes
        std::uint32_t key;     // tells most names apart at a glance
    };

    const Attribute* Find(std::string_view name) const;
    static int IntOf(const Attribute& a);
    // The value of a raw text that is not plain digits.
    static int IntOfText(std::string_view raw);
    bool Fail();
    // Fail, for the text ending where more was owed.
    bool FailAtEnd();
    // Past the markup that holds no element (text, comment, PI, CDATA,
    // DOCTYPE) up to the next start or end tag; false at the end.
    bool SkipToTag();
    bool ReadStartTag();
    bool ReadEndTag();
    // Reads tags until the open elements are down to depth.
    bool SkipTo(std::size_t depth);
    // One token at pos_: a start or end tag after SkipToTag; false at the end
    // of the text or on an error.
    bool ReadTag(bool& isEnd);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<std::string_view> open_;  // elements whose end tag is owed
    std::string_view name_;
    std::vector<Attribute> attributes_;
    bool pendingChild_ = false;  // current element open and not entered
    bool emptyEntered_ = false;  // a self-closing element was entered
    bool sawElement_ = false;
    bool failed_ = false;
    bool endedEarly_ = false;
    std::size_t endedAt_ = 0;  // where the text ended early
    std::size_t rootAt_ = 0;   // where the first element begins
};
