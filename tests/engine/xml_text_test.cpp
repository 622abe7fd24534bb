// xml_text_test.cpp — reading XML text: damaged documents read as far as they
// go, texts keep their white space, attributes convert as C's scanf does.
#include <gtest/gtest.h>

#include <string>

#include <tinyxml2.h>

#include "engine/xml_text.h"

namespace {

TEST(XmlText, AttributesConvertAsScanfDoes) {
    struct Case {
        const char* value;  // null: the attribute is missing
        bool isInt;
        int intValue;
        bool isReal;
        double realValue;
    };
    const Case cases[] = {
        {"12", true, 12, true, 12.0},
        {"12abc", true, 12, true, 12.0},
        {"  -7", true, -7, true, -7.0},
        {"0x1F", true, 0, true, 31.0},  // a C integer stops at the 'x'; strtod reads hexadecimal
        {"1.5x", true, 1, true, 1.5},
        {"abc", false, 0, false, 0.0},
        {"", false, 0, false, 0.0},
        {nullptr, false, 0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* e = document.NewElement("e");
        document.InsertEndChild(e);
        if (c.value) e->SetAttribute("v", c.value);
        int i = -99;
        double d = -99.0;
        float f = -99.0f;
        EXPECT_EQ(QueryIntAttribute(e, "v", &i), c.isInt);
        EXPECT_EQ(i, c.isInt ? c.intValue : -99) << "untouched on failure";
        EXPECT_EQ(QueryDoubleAttribute(e, "v", &d), c.isReal);
        EXPECT_EQ(d, c.isReal ? c.realValue : -99.0);
        EXPECT_EQ(QueryFloatAttribute(e, "v", &f), c.isReal);
        EXPECT_EQ(f, static_cast<float>(c.isReal ? c.realValue : -99.0));
    }
    EXPECT_FALSE(QueryIntAttribute(nullptr, "v", nullptr));
}

TEST(XmlText, RealsAreWrittenWithSixSignificantDigits) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* e = document.NewElement("e");
    const std::pair<double, const char*> cases[] = {
        {60.0, "60"}, {12.5, "12.5"}, {1.0 / 3.0, "0.333333"}, {1234567.0, "1.23457e+06"}, {59.99999618530273, "60"}};
    for (const auto& [value, text] : cases) {
        SetDoubleAttribute(e, "Time", value);
        EXPECT_STREQ(e->Attribute("Time"), text);
    }
}

TEST(XmlText, TextsKeepTheirWhiteSpaceAndEntitiesAreDecoded) {
    tinyxml2::XMLDocument document;
    ASSERT_TRUE(ParseXmlText(document,
                             "<a>  two  spaces\n and a line </a><b> &#9;\n </b>"
                             "<c v=\" x&amp;y &lt;&#x41;&#233; &unknown; & &am\"/><!-- &c; --><d>&lt;&e;</d>"));
    EXPECT_STREQ(document.FirstChildElement("a")->GetText(), "  two  spaces\n and a line ");
    EXPECT_EQ(document.FirstChildElement("b")->GetText(), nullptr) << "white space alone, decoded or not, is no text";
    // The '&' of an unknown entity is dropped.
    EXPECT_STREQ(document.FirstChildElement("c")->Attribute("v"), " x&y <A\xC3\xA9 unknown;  am");
    EXPECT_STREQ(document.FirstChild()->NextSibling()->NextSibling()->NextSibling()->Value(), " &c; ");
    EXPECT_STREQ(document.FirstChildElement("d")->GetText(), "<e;");
}

TEST(XmlText, DamagedTextsAreReadAsFarAsTheyGo) {
    struct Case {
        std::string text;
        int complete;  // top-level "k" elements read
    };
    const Case cases[] = {
        {"<k/><k><i/></k><k", 2},
        {"<k a=\"1\"/><!-- note --><k a=\"2\"><i/></k><k a=\"3\"><i></k>", 2},
        {"<k a=\">\"/><k><i/>", 1},  // a '>' inside a value does not end the tag
        {"<k", 0},
        {"", 0},
        {std::string("<k/>\0<k/>", 9), 1},  // the text ends at a zero byte
        // tinyxml2 stops without a fault at a closing tag that closes nothing;
        // the text it kept before it would not read back once saved.
        {"<k/></x><k/>", 1},
        {"<k a=\"0\"/>\n  8a=\"b\"&gt; </x>\n<k/>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tinyxml2::XMLDocument document;
        std::string error;
        const bool whole = ParseXmlText(document, c.text, &error);
        int count = 0;
        for (const tinyxml2::XMLElement* k = document.FirstChildElement("k"); k; k = k->NextSiblingElement("k"))
            ++count;
        EXPECT_EQ(count, c.complete);
        EXPECT_EQ(whole, c.text.size() == 9) << "only the text cut at its zero byte is whole";
        EXPECT_EQ(error.empty(), whole);
        if (count > 0) {
            tinyxml2::XMLPrinter printer;
            document.Print(&printer);
            tinyxml2::XMLDocument saved;
            EXPECT_TRUE(ParseXmlText(saved, printer.CStr())) << "what was read does not read back:\n" << printer.CStr();
        }
    }
}

}  // namespace
