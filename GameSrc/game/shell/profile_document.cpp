// profile_document.cpp — printing with exact escaping and the C conversions.
#include "profile_document.h"

#include "platform/text.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes text as valid UTF-8 (a document read from disk may hold other
// bytes, which the reader would take apart differently next time) with the
// XML special characters and control characters as references.
void AppendEscaped(std::string& out, const std::string& text) {
    for (unsigned char c : platform::WideToUtf8(platform::Utf8ToWide(text))) {
        switch (c) {
            case 0: break;  // cannot stand in a document
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Attribute values are written between double quotes, so a bare one would end the
            // value early.
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (c < 0x20) {
                    // Control characters (tab and line breaks too) as references,
                    // so the reader does not fold them.
                    char reference[8];
                    // The result is six characters plus the terminator, such as "&#x0A;" for a
                    // line feed, so it fits the eight bytes.
                    std::snprintf(reference, sizeof reference, "&#x%02X;", c);
                    out += reference;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

// The value of one of a declaration's parts (version="1.0"), empty when it
// has none: tinyxml2 keeps a declaration as its raw text.
std::string DeclarationPart(const std::string& declaration, const std::string& name) {
    // In xml version="1.0" the name is found at 4, the equals sign at 11 and the quotes at 12 and
    // 16, which gives the three characters from 13 on.
    size_t i = 3;  // after "xml"
    while (i < declaration.size()) {
        while (i < declaration.size() && std::isspace(static_cast<unsigned char>(declaration[i]))) ++i;
        if (declaration.compare(i, name.size(), name) == 0) {
            size_t j = i + name.size();
            while (j < declaration.size() && std::isspace(static_cast<unsigned char>(declaration[j]))) ++j;
            if (j < declaration.size() && declaration[j] == '=') {
                ++j;
                while (j < declaration.size() && std::isspace(static_cast<unsigned char>(declaration[j]))) ++j;
                if (j < declaration.size() && (declaration[j] == '"' || declaration[j] == '\'')) {
                    // Either kind of quote may open the value, but the same kind has to close it.
                    const size_t close = declaration.find(declaration[j], j + 1);
                    if (close != std::string::npos) return declaration.substr(j + 1, close - j - 1);
                }
            }
        }
        while (i < declaration.size() && !std::isspace(static_cast<unsigned char>(declaration[i]))) ++i;
    }
    return {};
}

// Collects the document in out while tinyxml2 walks the tree. depth_ sets the indentation, and
// inlineText_ tells the text's Visit and the VisitExit after it that the element is being written
// on one line. A single flag is enough: it is set only for an element whose sole child is a text,
// so no other element can start before it is cleared.
class ExactPrinter : public tinyxml2::XMLVisitor {
public:
    std::string out;

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
        Indent();
        out += '<';
        out += element.Value();
        for (; attribute; attribute = attribute->Next()) {
            out += ' ';
            out += attribute->Name();
            out += "=\"";
            AppendEscaped(out, attribute->Value());
            out += '"';
        }
        const tinyxml2::XMLNode* first = element.FirstChild();
        if (!first) {
            // The tag closes itself here, and VisitExit then writes no end tag for it.
            out += " />\n";
        } else if (first == element.LastChild() && first->ToText() && !first->ToText()->CData()) {
            out += '>';
            inlineText_ = true;  // <a>text</a> on one line
        } else {
            out += ">\n";
        }
        // Raised even for an element without children, because tinyxml2 calls VisitExit for that
        // one too and the depth is lowered there.
        ++depth_;
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        --depth_;
        if (!element.FirstChild()) return true;
        if (inlineText_) {
            inlineText_ = false;
        } else {
            // The children ended with line breaks, so the end tag needs its own indentation; after
            // inline text it must follow directly.
            Indent();
        }
        out += "</";
        out += element.Value();
        out += ">\n";
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        if (text.CData()) {
            Indent();
            // The content goes out unescaped, since references are not decoded inside a CDATA
            // section.
            out += "<![CDATA[";
            out += text.Value();
            out += "]]>\n";
        } else if (inlineText_) {
            // No indentation or line break is added, since either would become part of the text
            // when it is read back.
            AppendEscaped(out, text.Value());
        } else {
            Indent();
            AppendEscaped(out, text.Value());
            out += '\n';
        }
        return true;
    }

    // "<?xml ...?>" as its three parts; any other processing instruction as it stands.
    bool Visit(const tinyxml2::XMLDeclaration& declaration) override {
        const std::string value = declaration.Value();
        Indent();
        // The character after "xml" is checked too, so that an instruction such as
        // "xml-stylesheet" is not taken for the declaration.
        if (value.compare(0, 3, "xml") == 0 &&
            (value.size() == 3 || std::isspace(static_cast<unsigned char>(value[3])))) {
            out += "<?xml";
            // XML prescribes this order: version, encoding, standalone.
            AppendPart(" version=\"", DeclarationPart(value, "version"));
            AppendPart(" encoding=\"", DeclarationPart(value, "encoding"));
            AppendPart(" standalone=\"", DeclarationPart(value, "standalone"));
            out += "?>\n";
        } else {
            out += "<?";
            out += value;
            out += "?>\n";
        }
        return true;
    }

    bool Visit(const tinyxml2::XMLComment& comment) override {
        Indent();
        out += "<!--";
        out += comment.Value();
        out += "-->\n";
        return true;
    }

    bool Visit(const tinyxml2::XMLUnknown& unknown) override {
        Indent();
        out += "<!";
        out += unknown.Value();
        out += ">\n";
        return true;
    }

private:
    void Indent() { out.append(static_cast<size_t>(depth_) * 4, ' '); }
    void AppendPart(const char* head, const std::string& value) {
        // A part that is absent is left out whole instead of being written with an empty value.
        if (value.empty()) return;
        out += head;
        AppendEscaped(out, value);
        out += '"';
    }

    int depth_ = 0;
    bool inlineText_ = false;
};

}  // namespace

std::string PrintXmlDocument(const tinyxml2::XMLDocument& document) {
    ExactPrinter printer;
    document.Accept(&printer);
    return printer.out;
}

int ReadIntAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    if (!text) return 0;
    // Leading white space and a sign are accepted, and conversion stops at the first character
    // that does not fit: " -7x" gives -7.
    long value = std::strtol(text, nullptr, 10);
    // Where long has 64 bits, 3000000000 arrives here intact and becomes INT_MAX; where it has 32,
    // strtol has already stopped at that limit.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double ReadRealAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    // Trailing characters are ignored here as well: "12.5s" reads as 12.5, and text without a
    // number as 0.
    return text ? std::strtod(text, nullptr) : 0.0;
}

std::string ReadTextAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    // A std::string must not be built from a null pointer, hence the separate case for a missing
    // attribute.
    return text ? std::string(text) : std::string();
}

tinyxml2::XMLElement* ChildElement(tinyxml2::XMLElement* parent, const char* name) {
    if (!parent) return nullptr;
    tinyxml2::XMLElement* child = parent->FirstChildElement(name);
    // The new element belongs to the parent's document, so the caller must not delete it.
    if (!child) child = parent->InsertNewChildElement(name);
    return child;
}
