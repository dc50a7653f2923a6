// An in-memory XML document with a current position, as the profile file and
// the paged list use it. pugixml parses; our own writer produces the exact
// byte layout stored profiles have: one element per line, CR LF after every
// line, no indentation, "/>" without a blank, UTF-8 without byte-order mark.
//
// A document that is only ever built front to back (a save) can skip the tree:
// after StartWriting it is written as it is built, by CXmlWriter, with the
// same bytes.
//
// The position is a current element on a level (the children of a parent).
// The document holds a declaration, elements and attributes; other node kinds
// of a loaded file are kept in memory but not written.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CXmlDocument {
public:
    CXmlDocument();
    ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Replaces the document by the parsed UTF-8 text; false (and an empty
    // document) when it is not well-formed. The position goes to the start.
    bool SetDoc(std::string_view text);
    // Reads and parses a file, decoding from its declared encoding; false
    // when it cannot be read, is larger than maxBytes or is not well-formed.
    bool Load(const std::wstring& path, std::size_t maxBytes = kDefaultMaxBytes);
    static constexpr std::size_t kDefaultMaxBytes = 64u << 20;
    // Writes the document as AtomicFileWriter saves a file, so a failed save
    // leaves the old file intact.
    bool Save(const std::wstring& path) const;
    // The bytes Save writes.
    std::string GetDoc() const;

    // Empties the document and from now on writes it as it is built, starting
    // with the UTF-8 declaration: each AddElem at the end of its level,
    // attributes only on the element just added. Reading operations find
    // nothing until SetDoc or Load. expectedBytes is reserved up front.
    void StartWriting(std::size_t expectedBytes = 0);

    void ResetPos();
    // Back to before the first element of the current level.
    void ResetMainPos();
    // Next element named name (any element when name is empty) after the
    // current one on the current level; the position stays when none is found.
    bool FindElem(std::string_view name = {});
    bool IntoElem();
    bool OutOfElem();
    // Adds an element after the current one (at the end of the level when
    // there is none) and makes it current.
    bool AddElem(std::string_view name);
    // Appends an attribute to the current element's start tag.
    bool AddAttrib(std::string_view name, std::wstring_view value);
    bool AddAttrib(std::string_view name, int value);
    // Attribute of the current element as written; empty when absent.
    std::wstring GetAttrib(std::string_view name) const;
    // Attribute read as a decimal number; 0 when absent or not a number.
    int GetAttribInt(std::string_view name) const;
    std::string GetTagName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
