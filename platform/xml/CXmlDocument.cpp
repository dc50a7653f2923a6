/*
 * Keeps the document as a pugixml tree with a three-node position (parent, current, child), which
 * the navigation and building methods move. Once StartWriting creates a CXmlWriter, every building
 * call is handed to it, until SetDoc or Load drops it. Parsing goes through pugixml with
 * kParseFlags. Output goes through GetDoc, which walks the tree itself and emits only the
 * declaration and the elements with their attributes, one per line ending in CR LF. Save hands
 * GetDoc's bytes to SaveFileAtomically.
 */
#include "platform/xml/CXmlDocument.h"

#include "platform/safefile/AtomicFile.h"
#include "platform/safefile/FileBytes.h"
#include "platform/xml/CXmlWriter.h"
#include "platform/xml/XmlPullReader.h"
#include "platform/xml/XmlText.h"

#include <pugixml.hpp>

#include <charconv>
#include <utility>
#include <vector>

namespace {

// Stored attribute texts must come back exactly as written, so no whitespace
// or line-end conversion.
constexpr unsigned kParseFlags = pugi::parse_escapes | pugi::parse_cdata | pugi::parse_declaration;

// Appends open, the node's name, each attribute as name="value" with the value escaped, then
// close. The caller picks the brackets, so the same routine writes the declaration and both forms
// of element start tag.
void WriteStartTag(std::string& out, const pugi::xml_node& node, const char* open, const char* close)
{
    out += open;
    out += node.name();
    for (const pugi::xml_attribute& attr : node.attributes()) {
        out += ' ';
        out += attr.name();
        out += "=\"";
        AppendEscapedXmlAttribute(out, attr.value());
        out += '"';
    }
    out += close;
}

}  // namespace

// parent is the level being walked, the document node at the top. current is null while the
// position is before the level's first element.
struct CXmlDocument::Impl {
    pugi::xml_document doc;
    pugi::xml_node parent;
    pugi::xml_node current;
    pugi::xml_node child;  // where IntoElem resumes after an OutOfElem
    std::unique_ptr<CXmlWriter> writer;  // set while the document is written as built

    // Back to the top level, before its first element, with nothing to resume. The tree itself is
    // kept.
    void Reset()
    {
        parent = doc;
        current = pugi::xml_node();
        child = pugi::xml_node();
    }
};

CXmlDocument::CXmlDocument() : impl_(std::make_unique<Impl>())
{
    impl_->Reset();
}

CXmlDocument::~CXmlDocument() = default;

bool CXmlDocument::SetDoc(std::string_view text)
{
    // Dropping the writer first makes every later call act on the parsed tree.
    impl_->writer.reset();
    const pugi::xml_parse_result result =
        impl_->doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    // A document being built may hold nothing but its declaration yet.
    const bool ok = result || result.status == pugi::status_no_document_element;
    // A partial parse is thrown away, so a failure leaves an empty document rather than a
    // fragment.
    if (!ok)
        impl_->doc.reset();
    impl_->Reset();
    return ok;
}

bool CXmlDocument::Load(const std::wstring& path, std::size_t maxBytes)
{
    // Everything is cleared before reading, so each failure below leaves an empty document at the
    // start position.
    impl_->writer.reset();
    impl_->doc.reset();
    impl_->Reset();
    FileBytes bytes;
    if (!bytes.Read(WideToUtf8(path), maxBytes))
        return false;
    const pugi::xml_parse_result result =
        impl_->doc.load_buffer(bytes.View().data(), bytes.View().size(), kParseFlags, pugi::encoding_auto);
    if (!result) {
        impl_->doc.reset();
        return false;
    }
    bytes.PutInOrder();
    return true;
}

std::string CXmlDocument::GetDoc() const
{
    if (impl_->writer)
        return impl_->writer->GetDoc();
    std::string out;
    // Walk without recursion: a deep tree must not exhaust the stack.
    std::vector<pugi::xml_node> open;
    pugi::xml_node node = impl_->doc.first_child();
    // Each turn writes one node, then goes down to its first element child if it has one, pushing
    // the node on open; otherwise it moves to the next sibling, and when a level runs out it
    // writes the end tags of finished ancestors while climbing. For <a><b/></a> it writes "<a>",
    // pushes a, writes "<b/>"; b has no sibling, so it writes "</a>", and a's null sibling ends
    // the loop.
    while (node) {
        pugi::xml_node firstElement;
        // Nodes of other kinds produce no output but are still stepped past.
        if (node.type() == pugi::node_declaration) {
            WriteStartTag(out, node, "<?", "?>\r\n");
        } else if (node.type() == pugi::node_element) {
            // Only element children count, so an element holding just text or comments is written
            // as "<name/>".
            firstElement = node.first_child();
            while (firstElement && firstElement.type() != pugi::node_element)
                firstElement = firstElement.next_sibling();
            WriteStartTag(out, node, "<", firstElement ? ">\r\n" : "/>\r\n");
        }
        if (firstElement) {
            open.push_back(node);
            node = firstElement;
            continue;
        }
        node = node.next_sibling();
        while (!node && !open.empty()) {
            out += "</";
            out += open.back().name();
            out += ">\r\n";
            node = open.back().next_sibling();
            open.pop_back();
        }
    }
    return out;
}

bool CXmlDocument::Save(const std::wstring& path) const
{
    if (impl_->writer)
        return impl_->writer->Save(path);
    return SaveFileAtomically(WideToUtf8(path), {GetDoc()});
}

void CXmlDocument::StartWriting(std::size_t expectedBytes)
{
    // The tree is emptied, so the reading calls, which only look at the tree, find nothing while
    // the writer is in use.
    impl_->doc.reset();
    impl_->Reset();
    impl_->writer = std::make_unique<CXmlWriter>(expectedBytes);
    impl_->writer->AddDeclaration();
}

void CXmlDocument::ResetPos()
{
    if (impl_->writer) {
        // Leaves every entered level, which also ends their open elements, then clears the
        // position on the top level.
        while (impl_->writer->OutOfElem()) {
        }
        impl_->writer->ResetMainPos();
        return;
    }
    impl_->Reset();
}

void CXmlDocument::ResetMainPos()
{
    if (impl_->writer) {
        impl_->writer->ResetMainPos();
        return;
    }
    // parent stays, so the level is kept and the next FindElem starts from its first child.
    impl_->current = pugi::xml_node();
    impl_->child = pugi::xml_node();
}

bool CXmlDocument::FindElem(std::string_view name)
{
    if (impl_->writer)
        return false;
    // Starts after current or, before the first element, at the level's first child. Nodes that
    // are not elements are stepped over.
    pugi::xml_node n = impl_->current ? impl_->current.next_sibling() : impl_->parent.first_child();
    for (; n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element && (name.empty() || name == n.name())) {
            impl_->current = n;
            // A new current element has no child position to resume.
            impl_->child = pugi::xml_node();
            return true;
        }
    }
    return false;
}

bool CXmlDocument::IntoElem()
{
    if (impl_->writer)
        return impl_->writer->IntoElem();
    // Entering needs a current element. The inner position resumes at child, which is the element
    // OutOfElem left last time, or before the first element.
    if (!impl_->current)
        return false;
    impl_->parent = impl_->current;
    impl_->current = impl_->child;
    impl_->child = pugi::xml_node();
    return true;
}

bool CXmlDocument::OutOfElem()
{
    if (impl_->writer)
        return impl_->writer->OutOfElem();
    // At the top level there is nothing to leave. Otherwise the level's current element is kept as
    // child, so a later IntoElem resumes there.
    if (impl_->parent == impl_->doc)
        return false;
    impl_->child = impl_->current;
    impl_->current = impl_->parent;
    impl_->parent = impl_->parent.parent();
    return true;
}

bool CXmlDocument::AddElem(std::string_view name)
{
    if (impl_->writer)
        return impl_->writer->AddElem(name);
    // Copied into a std::string because pugixml takes a NUL-terminated name.
    const std::string tag(name);
    // With no current element, the new one goes at the end of the level, not at its start.
    pugi::xml_node n = impl_->current ? impl_->parent.insert_child_after(pugi::node_element, impl_->current)
                                      : impl_->parent.append_child(pugi::node_element);
    if (!n)
        return false;
    n.set_name(tag.c_str());
    impl_->current = n;
    impl_->child = pugi::xml_node();
    return true;
}

bool CXmlDocument::AddAttrib(std::string_view name, std::wstring_view value)
{
    if (impl_->writer)
        return impl_->writer->AddAttrib(name, value);
    if (!impl_->current)
        return false;
    const std::string attrName(name);
    pugi::xml_attribute attr = impl_->current.append_attribute(attrName.c_str());
    return attr && attr.set_value(WideToUtf8(value).c_str());
}

bool CXmlDocument::AddAttrib(std::string_view name, int value)
{
    if (impl_->writer)
        return impl_->writer->AddAttrib(name, value);
    if (!impl_->current)
        return false;
    char digits[16];
    // to_chars is given one byte less than the buffer so the terminator always fits; a 32-bit int
    // needs at most 11 characters.
    const auto end = std::to_chars(digits, digits + sizeof(digits) - 1, value).ptr;
    *end = '\0';
    const std::string attrName(name);
    pugi::xml_attribute attr = impl_->current.append_attribute(attrName.c_str());
    return attr && attr.set_value(digits);
}

std::wstring CXmlDocument::GetAttrib(std::string_view name) const
{
    if (!impl_->current)
        return {};
    const std::string attrName(name);
    // pugixml gives an empty value for a missing attribute, so the result is then empty.
    return Utf8ToWide(impl_->current.attribute(attrName.c_str()).value());
}

int CXmlDocument::GetAttribInt(std::string_view name) const
{
    if (!impl_->current)
        return 0;
    const std::string attrName(name);
    return ParseDecimal(impl_->current.attribute(attrName.c_str()).value());
}

std::string CXmlDocument::GetTagName() const
{
    if (impl_->writer)
        return impl_->writer->GetTagName();
    return impl_->current ? std::string(impl_->current.name()) : std::string();
}
