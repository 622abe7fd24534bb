// profile_document.cpp — printing with exact escaping and the C conversions.
#include "profile_document.h"

#include "platform/text.h"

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
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (c < 0x20) {
                    // Control characters (tab and line breaks too) as references,
                    // so the reader does not fold them.
                    char reference[8];
                    std::snprintf(reference, sizeof reference, "&#x%02X;", c);
                    out += reference;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

class ExactPrinter : public TiXmlVisitor {
public:
    std::string out;

    bool VisitEnter(const TiXmlElement& element, const TiXmlAttribute* attribute) override {
        Indent();
        out += '<';
        out += element.ValueStr();
        for (; attribute; attribute = attribute->Next()) {
            out += ' ';
            out += attribute->NameTStr();
            out += "=\"";
            AppendEscaped(out, attribute->ValueStr());
            out += '"';
        }
        const TiXmlNode* first = element.FirstChild();
        if (!first) {
            out += " />\n";
        } else if (first == element.LastChild() && first->ToText() && !first->ToText()->CDATA()) {
            out += '>';
            inlineText_ = true;  // <a>text</a> on one line
        } else {
            out += ">\n";
        }
        ++depth_;
        return true;
    }

    bool VisitExit(const TiXmlElement& element) override {
        --depth_;
        if (!element.FirstChild()) return true;
        if (inlineText_) {
            inlineText_ = false;
        } else {
            Indent();
        }
        out += "</";
        out += element.ValueStr();
        out += ">\n";
        return true;
    }

    bool Visit(const TiXmlText& text) override {
        if (text.CDATA()) {
            Indent();
            out += "<![CDATA[";
            out += text.ValueStr();
            out += "]]>\n";
        } else if (inlineText_) {
            AppendEscaped(out, text.ValueStr());
        } else {
            Indent();
            AppendEscaped(out, text.ValueStr());
            out += '\n';
        }
        return true;
    }

    bool Visit(const TiXmlDeclaration& declaration) override {
        Indent();
        out += "<?xml";
        AppendPart(" version=\"", declaration.Version());
        AppendPart(" encoding=\"", declaration.Encoding());
        AppendPart(" standalone=\"", declaration.Standalone());
        out += "?>\n";
        return true;
    }

    bool Visit(const TiXmlComment& comment) override {
        Indent();
        out += "<!--";
        out += comment.ValueStr();
        out += "-->\n";
        return true;
    }

    bool Visit(const TiXmlUnknown& unknown) override {
        Indent();
        out += '<';
        out += unknown.ValueStr();
        out += ">\n";
        return true;
    }

private:
    void Indent() { out.append(static_cast<size_t>(depth_) * 4, ' '); }
    void AppendPart(const char* head, const char* value) {
        if (!value || !*value) return;
        out += head;
        AppendEscaped(out, value);
        out += '"';
    }

    int depth_ = 0;
    bool inlineText_ = false;
};

}  // namespace

std::string PrintXmlDocument(const TiXmlDocument& document) {
    ExactPrinter printer;
    document.Accept(&printer);
    return printer.out;
}

int ReadIntAttribute(const TiXmlElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    if (!text) return 0;
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double ReadRealAttribute(const TiXmlElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? std::strtod(text, nullptr) : 0.0;
}

std::string ReadTextAttribute(const TiXmlElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? std::string(text) : std::string();
}

TiXmlElement* ChildElement(TiXmlElement* parent, const char* name) {
    if (!parent) return nullptr;
    TiXmlElement* child = parent->FirstChildElement(name);
    if (!child) child = parent->LinkEndChild(new TiXmlElement(name))->ToElement();
    return child;
}
