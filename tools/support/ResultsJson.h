#pragma once
// A small JSON writer for the developer tool halvane-results, and one writer
// per design check for the records that check fills. Keys are the field names
// in the code; fixed arrays become JSON arrays (nested for several
// dimensions); padding members are left out. Doubles are printed with 17
// significant digits so that a golden file compares bit for bit; a value that
// is not finite is printed as the string "NaN", "Inf" or "-Inf".
//
// Built once (tools/support) for the tools, the tests and the benchmarks.

#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/FloorSystem.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace halvane::results {

class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key of the next value inside an object.
    void key(std::string_view name) {
        separate();
        appendString(name);
        m_text += ':';
        m_afterKey = true;
    }

    void value(double v) {
        separate();
        if (std::isnan(v)) {
            m_text += "\"NaN\"";
        } else if (std::isinf(v)) {
            m_text += v > 0 ? "\"Inf\"" : "\"-Inf\"";
        } else {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.17g", v);
            m_text += buffer;
        }
    }
    void value(int v) {
        separate();
        m_text += std::to_string(v);
    }
    void value(std::string_view text) {
        separate();
        appendString(text);
    }

    // Fixed arrays of one to three dimensions.
    template <typename T, std::size_t N>
    void value(const T (&values)[N]) {
        beginArray();
        for (const T& v : values) value(v);
        endArray();
    }

    template <typename T>
    void field(std::string_view name, const T& v) {
        key(name);
        value(v);
    }

    const std::string& text() const { return m_text; }

private:
    void open(char bracket) {
        separate();
        m_text += bracket;
        m_first = true;
    }
    void close(char bracket) {
        m_text += bracket;
        m_first = false;
    }
    // A comma before every element but the first of its container; none
    // between a key and its value.
    void separate() {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first && !m_text.empty()) m_text += ',';
        m_first = false;
    }
    void appendString(std::string_view s) {
        m_text += '"';
        for (char c : s) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (u < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                m_text += buffer;
            } else {
                m_text += c;
            }
        }
        m_text += '"';
    }

    std::string m_text;
    bool m_first = true;
    bool m_afterKey = false;
};

// Arrays of records: each element written by fn.
template <typename T, std::size_t N, typename Fn>
void writeRecords(JsonWriter& out, const T (&records)[N], Fn fn) {
    out.beginArray();
    for (const T& r : records) fn(out, r);
    out.endArray();
}

// ---- check 0: floor system ----

void writeRecord(JsonWriter& out, const SFloorCaseRecord& r);
void writeRecord(JsonWriter& out, const SFloorCaseMax& r);
void writeRecord(JsonWriter& out, const SFloorMemberEnvelope& r);
void writeRecord(JsonWriter& out, const SFloorFreeLoadBlock& r);

// Nested record arrays [a][b][c] as nested JSON arrays.
template <typename T, std::size_t A, std::size_t B, std::size_t C>
void writeRecordCube(JsonWriter& out, const T (&records)[A][B][C]) {
    out.beginArray();
    for (const auto& plane : records) {
        out.beginArray();
        for (const auto& row : plane) writeRecords(out, row, [](JsonWriter& o, const T& r) { writeRecord(o, r); });
        out.endArray();
    }
    out.endArray();
}

void writeRecord(JsonWriter& out, const SFloorEffectResults& r);
void writeRecord(JsonWriter& out, const SDeadLoadEffects& r);

// The records of check 0, as members of the current object.
void writeFloorSystemRecords(JsonWriter& out);

} // namespace halvane::results
