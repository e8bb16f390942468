// The last accepted value of every configurable SDK parameter of one camera
// process. An applet describes its fields as data; getters answer from the
// shadow and setters save, replace and on failure restore it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velk::framework {

enum class ShadowType : std::uint8_t { Int32, Int64, Double, Text, Array32 };

struct ShadowField {
    const char* name;  // SDK parameter name
    std::int32_t id;   // SDK parameter id
    ShadowType type;
    std::int64_t initialInt = 0;
    double initialDouble = 0.0;
    const char* initialText = "";
    std::uint32_t arrayLength = 0;  // Array32 only; elements start at 0
};

class ProcessShadow {
public:
    explicit ProcessShadow(std::span<const ShadowField> fields);

    std::int32_t& int32(std::size_t field) { return values_[field].number32; }
    std::int64_t& int64(std::size_t field) { return values_[field].number; }
    double& real(std::size_t field) { return values_[field].real; }
    std::string& text(std::size_t field) { return values_[field].text; }
    std::vector<std::uint32_t>& array(std::size_t field) { return values_[field].array; }

    // Field index of an SDK id, -1 when the process has no such field.
    int fieldOf(std::int32_t id) const;
    std::size_t size() const { return values_.size(); }
    const ShadowField& definition(std::size_t field) const { return fields_[field]; }

private:
    struct Value {
        std::int32_t number32 = 0;
        std::int64_t number = 0;
        double real = 0.0;
        std::string text;
        std::vector<std::uint32_t> array;
    };
    struct FieldId {
        std::int32_t id;
        int field;
    };
    std::span<const ShadowField> fields_;
    std::vector<Value> values_;
    std::vector<FieldId> fieldById_;  // in order of id; of one id only the first field
};

}  // namespace velk::framework
