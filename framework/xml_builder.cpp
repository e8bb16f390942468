/*
 * Renders a port's parameter-info tree as GenICam register-description XML text.
 * ParameterInfoBuilderXML::build writes the document header and then walks each top-level category
 * through nextRoot; visitCategory recurses into nested categories and hands every other node to
 * writeFeature, which appends the register and feature elements for that node's kind. Each written
 * feature is also filed by fileFeature into the XmlCategory tree in context_.root, under a
 * category named after its parent's display name. Only after the whole walk does writeCategory
 * emit the Category elements, so the features must be visited first. build resets context_.root,
 * so each call starts from an empty category tree.
 */
#include "xml_builder.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>

#include "parameter_info.h"
#include "wrapper.h"

namespace velk::framework {

namespace {

constexpr std::string_view kGenApiNamespace = "http://www.genicam.org/GenApi/Version_1_0";
constexpr std::string_view kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
// A feature whose direct parent category shows exactly this name is left out, both as elements and
// as a category entry.
constexpr std::string_view kDirectRegisterAccess = "Direct Register Access";

// Texts of the tree may be null in records a host or a layer filled in; they
// read as empty here rather than being dereferenced.
std::string_view textOf(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }

// The longest int64 text is 20 characters, so 24 always fits and the result of to_chars needs no
// error check.
void appendInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// General notation with 12 significant digits, independent of any locale.
void appendDouble(std::string& out, double value) {
    // At 12 significant digits the longest general form, such as a negative value with a
    // three-digit exponent, stays far below 40 characters.
    char digits[40];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 12);
    out.append(digits, result.ptr);
}

// <tag>value</tag> and a line end.
void appendElement(std::string& out, std::string_view tag, std::string_view value) {
    // The value is appended as given. Callers escape text themselves, and names made by toNodeName
    // hold only letters, digits and underscores.
    out.append("<").append(tag).append(">").append(value).append("</").append(tag).append(">\n");
}

void appendElement(std::string& out, std::string_view tag, std::int64_t value) {
    out.append("<").append(tag).append(">");
    appendInteger(out, value);
    out.append("</").append(tag).append(">\n");
}

// The register rows shared by every group: address, length, access, port.
void writeRegisterBody(std::string& out, const ParameterInfoNode& node, std::int64_t length) {
    // The Address row is omitted when the node's id is 0.
    if (node.id != 0) appendElement(out, "Address", node.id);
    appendElement(out, "Length", length);
    // Bit 0 means readable and bit 1 writable. Flags 3 give "RW", 1 gives "RO", 2 gives "WO", and
    // 0 gives an empty AccessMode.
    const bool readable = (node.accessFlags & 1) != 0;
    const bool writable = (node.accessFlags & 2) != 0;
    appendElement(out, "AccessMode", readable && writable ? "RW" : readable ? "RO" : writable ? "WO" : "");
    appendElement(out, "pPort", "DevicePort");
}

void writeDescription(std::string& out, const ParameterInfoNode& node) {
    const std::string_view display = textOf(node.displayName);
    if (!display.empty()) appendElement(out, "Description", escapeXml(display));
}

// The IntReg element of an integer or enumeration, up to its closing tag.
void writeIntReg(std::string& out, std::string_view name, const ParameterInfoNode& node, std::int64_t length,
                 std::string_view sign) {
    // The register is named name plus "_Reg", the name that writeValueReference points at, for
    // example "FG_WIDTH_Reg". No line end follows the closing tag; the caller supplies one.
    out.append("<IntReg Name=\"").append(name).append("_Reg\">\n");
    writeRegisterBody(out, node, length);
    appendElement(out, "Sign", sign);
    appendElement(out, "Endianess", "LittleEndian");
    out.append("</IntReg>");
}

void writeValueReference(std::string& out, std::string_view name) {
    out.append("<pValue>").append(name).append("_Reg</pValue>\n");
}

void writeIntegerGroup(std::string& out, std::string_view name, const ParameterInfoNode& node) {
    // Kind 1 holds unsigned values in its 32-bit fields, kind 11 signed ones.
    const bool isUnsigned = node.kind == PNK_UINT32;
    // For PNK_UINT32 a stored -1 is written as 4294967295; for the signed kind it stays -1.
    const auto widen = [isUnsigned](std::int32_t value) {
        return isUnsigned ? std::int64_t{static_cast<std::uint32_t>(value)} : std::int64_t{value};
    };
    // The transfer length is the one 64-bit integer register.
    const std::int64_t length = textOf(node.parameterName) == "FG_TRANSFER_LEN" ? 8 : 4;
    writeIntReg(out, name, node, length, "Signed");
    out.append("\n<Integer Name='").append(name).append("'>\n");
    writeDescription(out, node);
    writeValueReference(out, name);
    appendElement(out, "Min", widen(node.u.int32Range.min));
    appendElement(out, "Max", widen(node.u.int32Range.max));
    // The Inc row is written only when the increment is nonzero.
    if (node.u.int32Range.inc != 0) appendElement(out, "Inc", widen(node.u.int32Range.inc));
    out.append("</Integer>");
}

void writeFloatGroup(std::string& out, std::string_view name, const ParameterInfoNode& node) {
    out.append("<FloatReg Name=\"").append(name).append("_Reg\">\n");
    // A float register is always 8 bytes long, the size of the double it holds.
    writeRegisterBody(out, node, 8);
    appendElement(out, "Endianess", "LittleEndian");
    out.append("</FloatReg>\n<Float Name=\"").append(name).append("\">\n");
    writeDescription(out, node);
    writeValueReference(out, name);
    out.append("<Min>");
    appendDouble(out, node.u.doubleRange.min);
    out.append("</Min>\n<Max>");
    appendDouble(out, node.u.doubleRange.max);
    out.append("</Max>\n</Float>");
}

// A string gets only a StringReg, named without the "_Reg" suffix and without a pValue. Its
// description comes before the register rows, and its length is fixed at 4096.
void writeStringGroup(std::string& out, std::string_view name, const ParameterInfoNode& node) {
    out.append("<StringReg Name=\"").append(name).append("\">\n");
    writeDescription(out, node);
    writeRegisterBody(out, node, 4096);
    out.append("</StringReg>");
}

void writeEnumerationGroup(std::string& out, std::string_view name, const ParameterInfoNode& node) {
    out.append("<Enumeration Name='").append(name).append("'>\n");
    writeDescription(out, node);
    // One entry per value, the last of several winning, in signed order; the
    // entry is named by its constant name (the description).
    const auto& entries = node.u.enumeration;
    // Both parallel arrays must be present, and an entry with a null description is skipped. For
    // example, values {2,1,2} with descriptions {"A","B","C"} give the map {1:"B", 2:"C"}, so
    // entries B and then C are written.
    std::map<std::int32_t, std::string_view> byValue;
    if (entries.entryValues != nullptr && entries.entryDescriptions != nullptr) {
        for (std::int32_t k = 0; k < entries.entryCount; ++k) {
            if (entries.entryDescriptions[k] != nullptr) byValue[entries.entryValues[k]] = entries.entryDescriptions[k];
        }
    }
    for (const auto& [value, description] : byValue) {
        out.append("<EnumEntry Name=\"").append(escapeXml(description)).append("\">\n");
        appendElement(out, "Value", value);
        out.append("</EnumEntry>\n");
    }
    writeValueReference(out, name);
    out.append("</Enumeration>\n\n");
    // The backing register follows the closing Enumeration tag, with a fixed length of 4 and sign
    // "Unsigned".
    writeIntReg(out, name, node, 4, "Unsigned");
}

}  // namespace

// Five characters are replaced by their entities and every other byte is copied unchanged. The
// reserved size is only a lower bound, since each entity grows the text.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '"': escaped += "&quot;"; break;
            case '&': escaped += "&amp;"; break;
            case '\'': escaped += "&apos;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

std::string toNodeName(std::string_view text) {
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool laterOnly = (c >= '0' && c <= '9') || c == '_';
        // The test is on the position in the input, not in the result. For example, "_9x" gives
        // "9x", because '9' stands at input index 1; "3D Gain" gives "DGain".
        if (letter || (laterOnly && i > 0)) name += c;
    }
    return name;
}

// ---- XmlCategory ------------------------------------------------------------

XmlCategory::XmlCategory(std::string name) : name_(std::move(name)) {}

// A null child is refused with nullptr. The returned pointer stays valid when children_ grows,
// because each child lives in its own unique_ptr.
XmlCategory* XmlCategory::addChild(std::unique_ptr<XmlCategory> child) {
    if (child == nullptr) return nullptr;
    children_.push_back(std::move(child));
    return children_.back().get();
}

bool XmlCategory::hasChild(std::string_view name) const { return findChild(name) != nullptr; }

// The search is linear and returns the first child whose name matches exactly.
XmlCategory* XmlCategory::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

void XmlCategory::addFeature(std::string name) { features_.push_back(std::move(name)); }

// An index past the end yields an empty string rather than throwing.
std::string XmlCategory::getFeature(std::size_t index) const {
    return index < features_.size() ? features_[index] : std::string();
}

bool XmlCategory::hasFeature(std::string_view name) const {
    for (const auto& feature : features_) {
        if (feature == name) return true;
    }
    return false;
}

// ---- ParameterInfoBuilderXML ----------------------------------------------

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoSet& set, FgCqWrapper& wrapper, int port)
    : context_(set, wrapper, port) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

void ParameterInfoBuilderXML::build(std::string& out) {
    // Any features filed by an earlier build are dropped here. The output string is also cleared,
    // so its previous content is replaced rather than extended.
    context_.root = XmlCategory("Root");
    out.clear();
    out.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n");
    out.append("<RegisterDescription\n");
    out.append("ModelName=\"").append(escapeXml(textOf(context_.wrapper.getAppletName()))).append("\"\n");
    out.append("VendorName=\"Norvanta\"\n"
               "StandardNameSpace=\"None\"\n"
               "SchemaMajorVersion=\"1\"\n"
               "SchemaMinorVersion=\"0\"\n"
               "SchemaSubMinorVersion=\"1\"\n"
               "MajorVersion=\"1\"\n"
               "MinorVersion=\"0\"\n"
               "SubMinorVersion=\"0\"\n"
               "ProductGuid=\"0\"\n"
               "VersionGuid=\"0\"\n");
    out.append("xmlns=\"").append(kGenApiNamespace).append("\"\n");
    out.append("xmlns:xsi=\"").append(kSchemaInstanceNamespace).append("\"\n");
    out.append("xsi:schemaLocation=\"").append(kGenApiNamespace).append(" GenApiSchema_Version_1_0.xsd\">\n");

    // Top-level categories from the newest to the oldest.
    for (const ParameterInfoNode* top = context_.set.getRoot(context_.port); top != nullptr; top = top->nextRoot) {
        visitCategory(*top, out);
    }

    // The Root category gets NameSpace='Standard' and lists its child categories and any features
    // whose parent had no display name.
    writeCategory(context_.root, true, out);
    out.append("<Port Name=\"DevicePort\"></Port>\n");
    out.append("</RegisterDescription>\n");
}

// A null child array writes nothing, and null children are skipped. Nested categories are recursed
// into, but their features are filed by their own parent's display name, so the emitted category
// tree is only one level below Root.
void ParameterInfoBuilderXML::visitCategory(const ParameterInfoNode& category, std::string& out) {
    const auto& links = category.u.category;
    if (links.children == nullptr) return;
    for (std::int32_t i = 0; i < links.childCount; ++i) {
        const ParameterInfoNode* child = links.children[i];
        if (child == nullptr) continue;
        if (child->kind == PNK_CATEGORY) {
            visitCategory(*child, out);
        } else {
            writeFeature(*child, category, out);
        }
    }
}

void ParameterInfoBuilderXML::writeFeature(const ParameterInfoNode& node, const ParameterInfoNode& parent,
                                           std::string& out) {
    // A node whose flagC is zero is left out entirely, including from the category lists.
    if (node.flagC == 0) return;
    if (textOf(parent.displayName) == kDirectRegisterAccess) return;
    // The name is escaped once and then used both in element text and in attribute values.
    const std::string name = escapeXml(textOf(node.parameterName));
    switch (node.kind) {
        case PNK_UINT32:
        case PNK_INT32: writeIntegerGroup(out, name, node); break;
        case PNK_DOUBLE: writeFloatGroup(out, name, node); break;
        case PNK_TEXT: writeStringGroup(out, name, node); break;
        case PNK_ENUM: writeEnumerationGroup(out, name, node); break;
        // Returning here skips fileFeature, so unsupported kinds never appear as a pFeature entry.
        default: return;  // arrays and 64-bit integers have no GenICam feature here
    }
    fileFeature(node, parent);
    out.append("\n\r");
}

// A parent with no display name files the feature under Root. A parent shown as "Image Size" files
// it under a category named "ImageSize", which is created on first use.
void ParameterInfoBuilderXML::fileFeature(const ParameterInfoNode& node, const ParameterInfoNode& parent) {
    XmlCategory* category = &context_.root;
    const std::string_view display = textOf(parent.displayName);
    if (!display.empty()) {
        // Categories of the same shown name share one element, wherever they
        // stand in the tree.
        const std::string categoryName = toNodeName(display);
        category = context_.root.findChild(categoryName);
        if (category == nullptr) category = context_.root.addChild(std::make_unique<XmlCategory>(categoryName));
    }
    // The two passes change only names that start with an underscore or digits; for example, "_9x"
    // becomes "9x" and then "x". A name such as "FG_WIDTH" stays the same.
    category->addFeature(toNodeName(toNodeName(textOf(node.parameterName))));
}

// The child categories are listed as pFeature entries before the features. Each child's own
// Category element is written after this one closes, in the order the children were added.
void ParameterInfoBuilderXML::writeCategory(const XmlCategory& category, bool isRoot, std::string& out) {
    out.append("<Category Name='").append(category.name()).append("' ");
    if (isRoot) out.append("NameSpace='Standard'");
    out.append(" >\n");
    for (const auto& child : category.children()) appendElement(out, "pFeature", child->name());
    for (const auto& feature : category.features()) appendElement(out, "pFeature", feature);
    out.append("</Category>\n");
    for (const auto& child : category.children()) writeCategory(*child, false, out);
}

}  // namespace velk::framework
