// xml_text.cpp — see xml_text.h.
#include "engine/xml_text.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

// Where each complete top-level node of the text ends: after an element's
// closing tag (or its "/>"), a comment, a CDATA section, a declaration. Quoted
// attribute values are stepped over whole, so a '>' inside one does not count.
struct TopLevelScan {
    std::vector<size_t> ends;
    size_t strayClosingTag = std::string_view::npos;  // where the first "</...>" that closes nothing starts
};

TopLevelScan ScanTopLevel(std::string_view text) {
    TopLevelScan scan;
    std::vector<size_t>& ends = scan.ends;
    int depth = 0;
    size_t i = 0;
    auto skipPast = [&](std::string_view mark) {
        const size_t at = text.find(mark, i);
        i = at == std::string_view::npos ? text.size() : at + mark.size();
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!")) {
            skipPast(">");
        } else if (rest.starts_with("</")) {
            if (depth == 0 && scan.strayClosingTag == std::string_view::npos) scan.strayClosingTag = i;
            skipPast(">");
            --depth;
        } else {
            // A start tag: up to its '>' outside quotes.
            char quote = 0;
            bool closed = false;
            for (++i; i < text.size(); ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    closed = text[i - 1] == '/';
                    ++i;
                    break;
                }
            }
            if (!closed) ++depth;
        }
        if (depth <= 0) {
            depth = 0;
            ends.push_back(i);
        }
    }
    return scan;
}

// Whether the '&' at text[at] starts an entity the reader knows: a character
// reference or one of the five named ones.
bool KnownEntityAt(std::string_view text, size_t at) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('#')) return true;
    for (std::string_view name : {"quot;", "amp;", "apos;", "lt;", "gt;"})
        if (rest.starts_with(name)) return true;
    return false;
}

// The '&' of an entity the reader does not know has always been dropped
// ("&nbsp;" reads "nbsp;"); tinyxml2 9 would leave a stale byte in its place
// once an earlier entity has shortened the text ("&lt;&x;" reads "<lx;"). It
// is taken out before parsing, outside comments, CDATA sections and the like,
// whose text stands as it is.
std::string DropUnknownEntityAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        std::string_view close;
        if (rest.starts_with("<!--"))
            close = "-->";
        else if (rest.starts_with("<![CDATA["))
            close = "]]>";
        else if (rest.starts_with("<?"))
            close = "?>";
        else if (rest.starts_with("<!"))
            close = ">";
        if (!close.empty()) {
            const size_t end = text.find(close, i + 2);
            const size_t stop = end == std::string_view::npos ? text.size() : end + close.size();
            out.append(text.substr(i, stop - i));
            i = stop;
        } else if (text[i] == '&' && !KnownEntityAt(text, i)) {
            ++i;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool Blank(const char* text) {
    for (; *text; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text))) return false;
    return true;
}

// A text that is only white space once its references are decoded ("\n&#9; ")
// has never been a node; tinyxml2 drops only those that are blank as written.
void DropBlankTexts(tinyxml2::XMLNode* node) {
    tinyxml2::XMLNode* child = node->FirstChild();
    while (child) {
        tinyxml2::XMLNode* next = child->NextSibling();
        const tinyxml2::XMLText* text = child->ToText();
        if (text && !text->CData() && Blank(text->Value()))
            node->DeleteChild(child);
        else
            DropBlankTexts(child);
        child = next;
    }
}

// Text between the top-level nodes that is more than white space.
bool HasTopLevelText(const tinyxml2::XMLDocument& document) {
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        const tinyxml2::XMLText* text = node->ToText();
        if (text && !Blank(text->Value())) return true;
    }
    return false;
}

// tinyxml2 ends its parse without a fault at a closing tag that closes
// nothing, dropping what follows, and keeps any text it met at the top level
// on the way, which it refuses when it reads that text back. A document read
// so would be saved as one nobody can read: it counts as damaged.
const char* const STRAY_NODES = "a closing tag without its element, or text outside the elements";

// Parses text, the start of the text that scan describes, into document:
// null when it reads clean, else why not.
const char* ParseProblem(tinyxml2::XMLDocument& document, std::string_view text, const TopLevelScan& scan) {
    document.Clear();
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return document.ErrorStr() ? document.ErrorStr() : "damaged";
    if (scan.strayClosingTag < text.size() || HasTopLevelText(document)) return STRAY_NODES;
    return nullptr;
}

}  // namespace

bool ParseXmlText(tinyxml2::XMLDocument& document, std::string_view text, std::string* error) {
    const size_t zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    std::string cleaned;
    if (text.find('&') != std::string_view::npos) {
        cleaned = DropUnknownEntityAmpersands(text);
        text = cleaned;
    }
    if (error) error->clear();
    const TopLevelScan scan = ScanTopLevel(text);
    const char* problem = ParseProblem(document, text, scan);
    if (!problem) {
        DropBlankTexts(&document);
        return true;
    }
    if (error) *error = problem;

    // The reader drops the whole tree at the first fault; keep the complete
    // top-level nodes before it instead. A prefix that parses stays parseable
    // when cut at an earlier node's end, so the longest one is found by halving.
    const std::vector<size_t>& ends = scan.ends;
    size_t low = 0, high = ends.size();  // ends[0 .. low) are known to parse
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (!ParseProblem(document, text.substr(0, ends[middle]), scan))
            low = middle + 1;
        else
            high = middle;
    }
    if (low > 0) ParseProblem(document, text.substr(0, ends[low - 1]), scan);
    else document.Clear();
    DropBlankTexts(&document);
    return false;
}

bool QueryIntAttribute(const tinyxml2::XMLElement* element, const char* name, int* value) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text && std::sscanf(text, "%d", value) == 1;
}

bool QueryDoubleAttribute(const tinyxml2::XMLElement* element, const char* name, double* value) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text && std::sscanf(text, "%lf", value) == 1;
}

bool QueryFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float* value) {
    double wide = 0.0;
    if (!QueryDoubleAttribute(element, name, &wide)) return false;
    *value = static_cast<float>(wide);
    return true;
}

void SetDoubleAttribute(tinyxml2::XMLElement* element, const char* name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    element->SetAttribute(name, text);
}
