// Map files in a temporary folder; autoreleased maps go with the pool at the
// end of each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/TempFolder.h"
#include "qor/sptMap/qorSptMap.h"
#include "support/sptMap/MapFileWriter.h"

namespace sptmaptest {

class SptMapFixture : public ::testing::Test {
  protected:
    void TearDown() override { engine::PoolManager::drainMainPool(); }

    std::string writeFile(const std::string& name, const std::string& bytes) { return m_tFolder.write(name, bytes); }
    qorSptMap* load(const std::string& bytes) { return qorSptMap::create(writeFile("m.m", bytes).c_str()); }
    qorSptMap* load(const MapDescription& map, bool packed = false) { return load(writeMapFile(map, packed)); }

    enginetest::TempFolder m_tFolder;
};

}  // namespace sptmaptest
