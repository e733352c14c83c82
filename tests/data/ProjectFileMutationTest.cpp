// Damaged project files beyond the hand-made cases: a fixed series of random
// mutations of both example projects (bytes, bits, small and extreme
// integers, extreme doubles). Every file either loads or is refused as not a
// project file, a refused file leaves a new project, and the live-load checks'
// pre-calculation tests accept or refuse what loaded without reading outside a
// record (the sanitizers watch).

#include "data/ByteStream.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

std::string readExample(const char* name) {
    std::string bytes;
    EXPECT_TRUE(halvane::files::ReadWholeFile(std::string(HALVANE_SOURCE_DIR) + "/examples/" + name, bytes));
    return bytes;
}

template <typename T>
void put(std::string& bytes, std::size_t at, T value) {
    at -= at % sizeof value;
    if (at + sizeof value <= bytes.size())
        std::memcpy(&bytes[at], &value, sizeof value);
}

void mutate(std::string& bytes, std::mt19937& rng) {
    constexpr std::size_t kHeader = 48;   // the header text, version and unit copy stay readable
    const int count = 1 + static_cast<int>(rng() % 4);
    for (int m = 0; m < count; ++m) {
        const std::size_t at = kHeader + rng() % (bytes.size() - kHeader);
        switch (rng() % 6) {
        case 0: bytes[at] = static_cast<char>(rng()); break;
        case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1u << (rng() % 8))); break;
        case 2: put<int32_t>(bytes, at, static_cast<int32_t>(rng() % 64) - 8); break;
        case 3: put<int32_t>(bytes, at, rng() % 2 ? INT32_MAX : INT32_MIN); break;
        case 4: put<double>(bytes, at, rng() % 2 ? 1e300 : -1e300); break;
        case 5: put<double>(bytes, at, std::nan("")); break;
        }
    }
}

} // namespace

TEST(ProjectFileMutation, EveryDamagedFileLoadsOrIsRefusedWhole) {
    auto document = std::make_unique<ProjectDocument>();
    const SShapeData newShape = g_ShapeData;
    std::mt19937 rng(20261214);
    int loaded = 0;
    int refused = 0;
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        const std::string original = readExample(name);
        ASSERT_GT(original.size(), 48u);
        for (int i = 0; i < 150; ++i) {
            std::string bytes = original;
            mutate(bytes, rng);
            ByteReader in(bytes);
            const LoadStatus status = document->Serialize(in);
            if (status != LoadStatus::Ok) {
                ++refused;
                EXPECT_EQ(status, LoadStatus::NotProjectFile);
                EXPECT_EQ(std::memcmp(&g_ShapeData, &newShape, sizeof newShape), 0) << "half-loaded";
                continue;
            }
            ++loaded;
            for (int check = 0; check < kDesignCheckCount; ++check)
                (void)prepareCheckCalculation(check);
        }
    }
    // Most mutations hit values that any number can hold; some hit counts.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}
