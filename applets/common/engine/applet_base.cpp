#include "engine/applet_base.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velk::applets {

namespace {

using templates::platform::iequals;

constexpr std::uint32_t kMaxEvents = 64;
constexpr std::uint32_t kMissingNameLevel = 4;

// Values that open a CQ parameter for direct access in the settings file.
bool isOnInSettings(const std::string& value) {
    const std::locale locale;
    return iequals(value, "yes", locale) || iequals(value, "true", locale) || iequals(value, "on", locale) ||
           iequals(value, "1", locale);
}

// base + offset when the sum is still an int32 id; a value outside the
// library's numbering is refused rather than wrapped into another id range.
bool offsetId(std::int32_t base, std::int64_t offset, std::int32_t& id) {
    const std::int64_t sum = std::int64_t{base} + offset;
    if (sum > std::numeric_limits<std::int32_t>::max()) return false;
    id = static_cast<std::int32_t>(sum);
    return true;
}

}  // namespace

AppletBase::AppletBase(const framework::AppletDefinition& definition, const AppletTables& tables,
                       const AppletHandlers& handlers)
    : FgCqWrapperImpl(definition), tables_(tables), families_(handlers) {
    if (cqParameterIds.size() < tables.cqParameterNames.size()) cqParameterIds.resize(tables.cqParameterNames.size(), 0);

    parametersById_.reserve(tables.parameters.size());
    for (const ParameterRow& row : tables.parameters) parametersById_.push_back(&row);
    std::sort(parametersById_.begin(), parametersById_.end(),
              [](const ParameterRow* a, const ParameterRow* b) { return a->id < b->id; });
    handlers_.assign(tables.parameters.size(), nullptr);
    for (const HandlerSet& set : handlers.sets) {
        for (const HandlerBinding& binding : set) {
            // A binding that names no row, or a row bound twice, is a fault of
            // the applet's tables (which handlersFitRows finds at compile time
            // where the bindings are constants): no instance is made with it.
            const ParameterRow* row = findParameter(binding.id);
            if (row == nullptr) {
                throw std::logic_error("handler bound to SDK id " + std::to_string(binding.id) +
                                       ", which the dispatch does not have");
            }
            const ParameterHandler*& handler = handlers_[static_cast<std::size_t>(row - tables.parameters.data())];
            if (handler != nullptr) throw std::logic_error(std::string("second handler bound to ") + row->name);
            handler = binding.handler;
        }
    }

    for (const ProcessShadowStart& start : tables.shadowStarts) applyShadowStart(start);
    for (std::int32_t id : tables.sharedShadowIds) {
        const auto fields = definition.shadowFields;
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.id == id; });
        if (field == fields.end()) {
            throw std::logic_error("shared shadow field " + std::to_string(id) + " is not a shadow field");
        }
        sharedFields_.push_back(*field);
    }
    sharedShadow_ = std::make_unique<framework::ProcessShadow>(sharedFields_);

    designStates_.resize(shadows.size());
    outputSelectCodes_.assign(tables.outputSelectStart.size(), 0);
}

// A start value of one process's field, in the field's own type; a process
// or field the instance does not have, or a value of another kind, is a
// fault of the applet's tables.
void AppletBase::applyShadowStart(const ProcessShadowStart& start) {
    if (start.process < 0 || static_cast<std::size_t>(start.process) >= shadows.size()) {
        throw std::logic_error("shadow start value for process " + std::to_string(start.process) +
                               ", which the applet does not have");
    }
    framework::ProcessShadow& target = shadow(start.process);
    const int field = target.fieldOf(start.id);
    if (field < 0) throw std::logic_error("shadow start value for SDK id " + std::to_string(start.id) + " without a field");
    const auto f = static_cast<std::size_t>(field);
    using Kind = ParameterValue::Kind;
    using Type = framework::ShadowType;
    const Type type = target.definition(f).type;
    if (type == Type::Int32 && start.value.kind == Kind::Int32) {
        target.int32(f) = start.value.int32;
    } else if (type == Type::Int64 && start.value.kind == Kind::Int64) {
        target.int64(f) = start.value.int64;
    } else if (type == Type::Double && start.value.kind == Kind::Double) {
        target.real(f) = start.value.real;
    } else if (type == Type::Text && start.value.kind == Kind::Text) {
        target.text(f) = start.value.text != nullptr ? start.value.text : "";
    } else {
        throw std::logic_error("shadow start value of another type than SDK id " + std::to_string(start.id));
    }
}

void AppletBase::buildSdkParameterTable() {
    // With VELK_ENABLE_DCQA on, the design's tree is read first: every
    // single-value CQ parameter in it is opened for direct access.
    if (framework::isSwitchOn(std::getenv("VELK_ENABLE_DCQA"))) {
        const ParameterInfoNode* root = libraryGetParameterInfo();
        if (root != nullptr) designIndex_ = std::make_unique<DesignIndex>(root);
    }

    for (const PortProcess& entry : tables_.processOfPort) processOfPort[entry.port] = entry.process;

    // The index runs without gaps: the SDK names in table order, then the
    // registers, then the directly accessible CQ parameters.
    registry.setSdkParameters(tables_.sdkParameters);
    if (directRegisterAccessEnabled()) addRegisterEntries();
    addDirectCqEntries();

    bindEvents();
}

// DRA_<register name> for registers 1 to n of the design, under the
// register's index + 1,000,000.
void AppletBase::addRegisterEntries() {
    HapHandle* hap = getHapHandle();
    const std::int32_t count = Hap_GetRegisterCount(hap);
    for (std::int32_t number = 1; number <= count; ++number) {
        const char* name = Hap_GetRegisterName(hap, number);
        if (name == nullptr) continue;
        const std::int32_t index = Hap_GetRegisterIndex(hap, name);
        std::int32_t id = 0;
        if (index < 0 || !offsetId(FG_REGISTER_ID_BASE, index, id)) continue;
        registry.addOwn("DRA_", name, id, true);
    }
}

// DCQA_<CQ name> for every key of this module's settings section whose value
// is on, and with VELK_ENABLE_DCQA every single-value CQ parameter of the
// design's tree (as if the settings named it on), that names a CQ parameter
// of the design: in byte order of the names, under the CQ id + 2,000,000.
// These are named by index but never found by id look-ups: their ids reach
// the host through the parameter tree.
void AppletBase::addDirectCqEntries() {
    std::vector<std::string_view> names;
    settings().forEachKey(moduleName(), [&names](std::string_view key, const std::string& value) {
        if (isOnInSettings(value)) names.push_back(key);
    });
    if (designIndex_ != nullptr) {
        for (const DesignIndex::Value& value : designIndex_->values()) {
            const char* name = value.node->parameterName;
            if (isSingleValueKind(value.node->kind) && name != nullptr && *name != '\0') names.emplace_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string_view name : names) {
        // Each name is the end of a settings key or a text of the tree, so
        // a zero follows it.
        std::int32_t id = 0;
        const std::int32_t cqId = libraryGetParameterIdByName(name.data());
        if (cqId < 1 || !offsetId(FG_DIRECT_CQ_ID_BASE, cqId, id)) continue;
        registry.addOwn("DCQA_", name, id, false);
        directCqIds_.push_back(id);
    }
}

// The masks are fixed by the loaded design: an event's mask is 1 shifted by
// its position in the design's event list. The list ends at the first index
// without an event, and at 64.
void AppletBase::bindEvents() {
    std::vector<const HapEventRecord*> events;
    for (std::uint32_t index = 0; index < kMaxEvents; ++index) {
        const HapEventRecord* event = Hap_GetEvent(getHapHandle(), index);
        if (event == nullptr) break;
        events.push_back(event);
    }
    const auto bindRow = [&](const EventRow& row) {
        for (std::size_t position = 0; position < events.size(); ++position) {
            const char* internalName = events[position]->name;
            if (internalName != nullptr && std::string_view(internalName) == row.internalName) {
                bindEvent(row.eventName, position);
                return;
            }
        }
        tools::logging::logAt(getLogger(), kMissingNameLevel, [&] {
            return std::string("cannot retrieve event id for internal event: '") + row.internalName + "'";
        });
    };

    for (const EventBindingStep& step : tables_.eventBinding) {
        if (step.kind == EventBindingStep::Kind::DesignEvents) {
            for (std::size_t position = 0; position < events.size(); ++position) {
                if (events[position]->kind == 1 && events[position]->name != nullptr) {
                    bindEvent(events[position]->name, position);
                }
            }
            continue;
        }
        for (const EventRowRange& range : step.rows) {
            for (std::size_t row = range.first; row <= range.last && row < tables_.eventRows.size(); ++row) {
                bindRow(tables_.eventRows[row]);
            }
        }
    }
}

// A later binding of a name gives it its mask, and a later binding of a
// mask gives it its name.
void AppletBase::bindEvent(const char* name, std::size_t position) {
    const std::uint64_t mask = std::uint64_t{1} << position;
    const auto offset = static_cast<std::uint32_t>(eventNames_.size());
    eventNames_.append(name).push_back('\0');
    const auto byName = std::lower_bound(eventsByName_.begin(), eventsByName_.end(), name,
                                         [this](const BoundEvent& event, const char* wanted) {
                                             return std::strcmp(eventNames_.data() + event.name, wanted) < 0;
                                         });
    if (byName != eventsByName_.end() && std::strcmp(eventNames_.data() + byName->name, name) == 0) {
        byName->mask = mask;
    } else {
        eventsByName_.insert(byName, {offset, mask});
    }
    const auto byMask = std::lower_bound(eventsByMask_.begin(), eventsByMask_.end(), mask,
                                         [](const BoundEvent& event, std::uint64_t wanted) { return event.mask < wanted; });
    if (byMask != eventsByMask_.end() && byMask->mask == mask) {
        byMask->name = offset;
    } else {
        eventsByMask_.insert(byMask, {offset, mask});
    }
}

std::uint64_t AppletBase::getEventMask(const char* name) {
    if (name != nullptr) {
        const auto found = std::lower_bound(eventsByName_.begin(), eventsByName_.end(), name,
                                            [this](const BoundEvent& event, const char* wanted) {
                                                return std::strcmp(eventNames_.data() + event.name, wanted) < 0;
                                            });
        if (found != eventsByName_.end() && std::strcmp(eventNames_.data() + found->name, name) == 0) {
            setLastError(0);
            return found->mask;
        }
    }
    setLastError(ErrBadArgument);
    return 0;
}

const char* AppletBase::getEventName(std::uint64_t mask) {
    const auto found = std::lower_bound(eventsByMask_.begin(), eventsByMask_.end(), mask,
                                        [](const BoundEvent& event, std::uint64_t wanted) { return event.mask < wanted; });
    if (found == eventsByMask_.end() || found->mask != mask) {
        setLastError(ErrBadArgument);
        return nullptr;
    }
    setLastError(0);
    return eventNames_.data() + found->name;
}

// Per port, the catalogue of the port's process, then the registers when
// direct register access is on and the CQ parameters opened for direct
// access. The value nodes are recorded by process and id for the handlers.
void AppletBase::buildParameterInfo() {
    if (tables_.infoTree.empty()) {
        designIndex_.reset();
        return;
    }
    framework::ParameterInfoSet& set = getParameterInfoSet();
    for (const PortProcess& entry : tables_.processOfPort) {
        InfoNodeMap& nodes = parameterNodes[entry.process];
        addCatalogue(set, entry.port, entry.process, tables_.infoTree, tables_.enumTables, nodes);
        if (directRegisterAccessEnabled()) addRegisterNodes(set, entry.port, getHapHandle(), nodes);
        if (!directCqIds_.empty()) {
            // The library hands out one tree per session: indexed once.
            const ParameterInfoNode* design = libraryGetParameterInfo();
            if (designIndex_ == nullptr || designIndex_->root() != design) {
                designIndex_ = std::make_unique<DesignIndex>(design);
            }
            addDirectCqNodes(set, entry.port, *designIndex_, directCqIds_, nodes);
        }
        nodes.sort();
    }
    designIndex_.reset();
}

// One look-up per slot, in slot order. Whatever pentaro answers is kept, so
// that a handler using a slot it could not resolve gets pentaro's own refusal.
void AppletBase::bindCqParameterIds() {
    const auto& names = tables_.cqParameterNames;
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        const char* name = names[slot] != nullptr ? names[slot] : "";
        const std::int32_t id = libraryGetParameterIdByName(name);
        cqParameterIds[slot] = id;
        if (id < 1) {
            tools::logging::logAt(getLogger(), kMissingNameLevel, [&] {
                return std::string("cannot retrieve CQ id for CQ parameter: '") + name + "'";
            });
        }
    }
}

}  // namespace velk::applets
