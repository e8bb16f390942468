// The framework's test applet: a two-camera design without SDK parameters.
#pragma once

#include "wrapper.h"

namespace velk::testapplet {

class TestApplet final : public framework::FgCqWrapperImpl {
public:
    using FgCqWrapperImpl::FgCqWrapperImpl;

    void buildSdkParameterTable() override;
    void bindCqParameterIds() override;
    void applyDefaults() override;
    void buildParameterInfo() override;
    bool loadConfiguration(framework::Fg_ConfigFileParser* parser) override;
    void saveConfiguration(framework::Fg_ConfigFileParser* parser) override;
};

}  // namespace velk::testapplet
