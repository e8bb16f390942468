// The framework's test applet: a two-camera design without SDK parameters.
#pragma once

#include <array>
#include <string>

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
    void dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) override;

    // Ids and `Info` codes whose calls throw, for the tests of the exports'
    // guard: a fault of the applet's own, and a code thrown as a number.
    static constexpr std::int32_t kThrowsFault = 9999;
    static constexpr std::int32_t kThrowsCode = 9998;

    // The configuration keys of a port, in file order.
    static constexpr std::size_t kConfigKeyCount = 3;
    struct ConfigValue {
        std::int32_t number = 0;
        double real = 0.0;
        std::string text;
    };

private:
    // What each key of each port was last saved or loaded with: a save
    // writes it when the design cannot be read, so that the file loads back.
    std::array<std::array<ConfigValue, kConfigKeyCount>, 2> storedConfig_{};
};

}  // namespace velk::testapplet
