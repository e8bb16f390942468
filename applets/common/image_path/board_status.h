// Read-only parameters that describe an applet and the board it runs on:
// constants of the applet, and values that the design's system monitor and
// applet properties report, read from the design at the moment of the
// request. They keep no shadow. The design holds these values once; the
// process only chooses the DMA index of the read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/parameter_table.h"
#include "engine/process_layout.h"
#include "engine/sdk_ids.h"

namespace velk::applets {

class ConstantInt32 final : public ParameterHandler {
public:
    explicit constexpr ConstantInt32(std::int32_t value) : value_(value) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::int32_t value_;
};

// The file name of the applet's design description: "<applet name>.hap".
class DesignFileName final : public ParameterHandler {
public:
    constexpr DesignFileName() = default;
    std::string getText(AppletBase& applet, int process) const override;
};

// One read of a CQ parameter in a fixed value type, straight into the
// caller's memory; a text is read whole.
class DesignReading final : public ParameterHandler {
public:
    constexpr DesignReading(std::size_t slot, std::int32_t valueType) : slot_(slot), valueType_(valueType) {}
    void get(AppletBase& applet, int process, void* value) const override;
    std::string getText(AppletBase& applet, int process) const override;

private:
    std::size_t slot_;
    std::int32_t valueType_;
};

// The design reports 0 when the alternative board detection is on and 1
// when it is off; the parameter answers 1 (on) and 0 (off).
class AlternativeBoardDetection final : public ParameterHandler {
public:
    explicit constexpr AlternativeBoardDetection(std::size_t slot) : slot_(slot) {}
    void get(AppletBase& applet, int process, void* value) const override;

private:
    std::size_t slot_;
};

// The identity and board-status parameters, the same on every applet of
// this board: the same SDK ids read from the same design parameters (which
// the first process carries), bound to the slots the applet's layout gives
// them, with the applet's version and revision.
template <const ProcessLayout& kLayout, std::int32_t kVersion, std::int32_t kRevision>
class IdentityAndBoardStatus {
    static constexpr std::size_t at(std::string_view name) {
        const std::size_t position = slotOf(kLayout.cqNames, name);
        if (position >= kLayout.cqNames.size()) throw "a board-status parameter missing from the applet's CQ names";
        return position;
    }
    static constexpr std::size_t status(std::string_view rest) {
        constexpr std::string_view prefix = "Device1_Process0_BoardStatus_";
        char name[96] = {};
        std::size_t length = 0;
        for (char c : prefix) name[length++] = c;
        for (char c : rest) name[length++] = c;
        return at(std::string_view(name, length));
    }

    static constexpr ConstantInt32 kAppletVersion{kVersion};
    static constexpr ConstantInt32 kAppletRevision{kRevision};
    static constexpr DesignFileName kDesignFile{};
    static constexpr DesignReading kAppletId{at("Device1_Process0_AppletProperties_AppletUid"), FG_VALUE_TYPE_CHAR_PTR};
    static constexpr DesignReading kBuildTime{at("Device1_Process0_AppletProperties_BuildTime"), FG_VALUE_TYPE_CHAR_PTR};
    static constexpr DesignReading kFpgaTemperature{status("FpgaTemperature"), FG_VALUE_TYPE_DOUBLE};
    static constexpr DesignReading kFpgaVccInt{status("FpgaVccInt"), FG_VALUE_TYPE_DOUBLE};
    static constexpr DesignReading kFpgaVccAux{status("FpgaVccAux"), FG_VALUE_TYPE_DOUBLE};
    static constexpr DesignReading kFpgaVccBram{status("FpgaVccBram"), FG_VALUE_TYPE_DOUBLE};
    static constexpr DesignReading kLinkWidth{status("PcieCurrentLinkWidth"), FG_VALUE_TYPE_UINT32};
    static constexpr DesignReading kLinkSpeed{status("PcieCurrentLinkSpeed"), FG_VALUE_TYPE_DOUBLE};
    static constexpr DesignReading kGen2Capable{status("PcieLinkGen2Capable"), FG_VALUE_TYPE_UINT32};
    static constexpr DesignReading kPartnerGen2Capable{status("PcieLinkPartnerGen2Capable"), FG_VALUE_TYPE_UINT32};
    static constexpr DesignReading kPayloadSize{status("PcieTrainedPayloadSize"), FG_VALUE_TYPE_UINT32};
    static constexpr DesignReading kExtensionConnector{status("ExtensionConnectorPresent"), FG_VALUE_TYPE_UINT32};
    static constexpr AlternativeBoardDetection kAlternativeBoard{status("AlternativeBoardDetection")};
    static constexpr DesignReading kPoclPortA{status("PoCLStatePortA"), FG_VALUE_TYPE_UINT32};
    static constexpr DesignReading kPoclPortB{status("PoCLStatePortB"), FG_VALUE_TYPE_UINT32};
    static constexpr DesignReading kFpgaDna{status("FpgaDNA"), FG_VALUE_TYPE_UINT64};

public:
    static constexpr HandlerBinding kBindings[] = {
        {sdk::FG_APPLET_VERSION, &kAppletVersion},
        {sdk::FG_APPLET_REVISION, &kAppletRevision},
        {sdk::FG_HAP_FILE, &kDesignFile},
        {sdk::FG_APPLET_ID, &kAppletId},
        {sdk::FG_APPLET_BUILD_TIME, &kBuildTime},
        {sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, &kFpgaTemperature},
        {sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT, &kFpgaVccInt},
        {sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX, &kFpgaVccAux},
        {sdk::FG_SYSTEMMONITOR_FPGA_VCC_BRAM, &kFpgaVccBram},
        {sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, &kLinkWidth},
        {sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, &kLinkSpeed},
        {sdk::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE, &kGen2Capable},
        {sdk::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE, &kPartnerGen2Capable},
        {sdk::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE, &kPayloadSize},
        {sdk::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT, &kExtensionConnector},
        {sdk::FG_ALTERNATIVE_BOARD_DETECTION, &kAlternativeBoard},
        {sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_A, &kPoclPortA},
        {sdk::FG_SYSTEMMONITOR_POCL_STATE_PORT_B, &kPoclPortB},
        {sdk::FG_SYSTEMMONITOR_FPGA_DNA, &kFpgaDna},
    };
};

}  // namespace velk::applets
