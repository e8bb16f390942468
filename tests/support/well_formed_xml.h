// Whether a document is well-formed XML, parsed in memory by libxml2 (the
// library xmllint is made of): no file, no shell, no network access, and no
// entity or DTD loaded from outside the document.
#pragma once

#include <gtest/gtest.h>

#include <string>

#if VELK_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

namespace velk::test {

// The Windows cross build has no libxml2 (mingw-w64 comes with none): there
// the check is compiled out and the tests that need it skip; the native
// builds check the same rendering code.
constexpr bool kHaveXmlParser = VELK_HAVE_LIBXML2 != 0;

// Success, or the parser's first complaint with its line.
inline ::testing::AssertionResult wellFormedXml(const std::string& document) {
#if VELK_HAVE_LIBXML2
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (context == nullptr) return ::testing::AssertionFailure() << "libxml2 made no parser";
    xmlDocPtr parsed = xmlCtxtReadMemory(context, document.data(), static_cast<int>(document.size()), nullptr,
                                         nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (parsed == nullptr || context->wellFormed == 0 || context->nsWellFormed == 0) {
        const xmlError* error = xmlCtxtGetLastError(context);
        result = ::testing::AssertionFailure() << "not well-formed XML: line " << (error != nullptr ? error->line : 0)
                                               << ": " << (error != nullptr && error->message != nullptr
                                                               ? error->message
                                                               : "(no message)");
    }
    xmlFreeDoc(parsed);
    xmlFreeParserCtxt(context);
    return result;
#else
    (void)document;
    return ::testing::AssertionFailure() << "built without libxml2";
#endif
}

}  // namespace velk::test
