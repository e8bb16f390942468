// The GenICam GenApi 1.0 register description of one port's parameter-info
// tree. The document is rendered afresh for every request; nothing of it is
// kept between requests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "velk/fg_types.h"

namespace velk::framework {

class FgCqWrapper;
class ParameterInfoSet;

// Replaces the five characters that XML reserves by their entities.
std::string escapeXml(std::string_view text);

// A GenICam node name: the letters A-Z and a-z wherever they stand, digits
// and underscores only after the first character of `text`; everything else
// is dropped ("Camera Link" -> "CameraLink").
std::string toNodeName(std::string_view text);

// A category of the document. Categories form a single level below the root:
// the root owns its children, every category its feature names.
class XmlCategory {
public:
    explicit XmlCategory(std::string name);

    const std::string& name() const { return name_; }

    // Takes the child over and appends it; returns it for further filing.
    XmlCategory* addChild(std::unique_ptr<XmlCategory> child);
    bool hasChild(std::string_view name) const;
    // The child of exactly this name (case-sensitive), or null.
    XmlCategory* findChild(std::string_view name) const;
    const std::vector<std::unique_ptr<XmlCategory>>& children() const { return children_; }

    void addFeature(std::string name);
    // The feature filed at `index`, or an empty text outside the list.
    std::string getFeature(std::size_t index) const;
    bool hasFeature(std::string_view name) const;
    const std::vector<std::string>& features() const { return features_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<XmlCategory>> children_;
    std::vector<std::string> features_;
};

// What one rendering works on: the tree, the instance (asked for the applet's
// name), the port and the categories filed so far.
struct XmlBuildContext {
    XmlBuildContext(const ParameterInfoSet& parameterSet, FgCqWrapper& owner, int portIndex)
        : set(parameterSet), wrapper(owner), port(portIndex) {}

    const ParameterInfoSet& set;
    FgCqWrapper& wrapper;
    int port;
    XmlCategory root{"Root"};
};

// Renders the document of one port; made on the stack for one request.
class ParameterInfoBuilderXML {
public:
    ParameterInfoBuilderXML(const ParameterInfoSet& set, FgCqWrapper& wrapper, int port);
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;
    virtual ~ParameterInfoBuilderXML();

    // Replaces `out` with the whole document of the port.
    void build(std::string& out);

private:
    void visitCategory(const ParameterInfoNode& category, std::string& out);
    void writeFeature(const ParameterInfoNode& node, const ParameterInfoNode& parent, std::string& out);
    void fileFeature(const ParameterInfoNode& node, const ParameterInfoNode& parent);
    static void writeCategory(const XmlCategory& category, bool isRoot, std::string& out);

    XmlBuildContext context_;
};

}  // namespace velk::framework
