#pragma once
#include <gtest/gtest.h>

#include <string>

#include "settings/CIniStore.h"
#include "tests/settings/TempFolder.h"

namespace velmora::testing {

// A store bound to settings.ini in a fresh folder of its own.
class StoreInTempFolder : public ::testing::Test {
protected:
    StoreInTempFolder() { m_store.SetFileName(FilePath()); }

    std::string FilePath() const { return m_folder / "settings.ini"; }

    TempFolder m_folder;
    CIniStore m_store;
};

}  // namespace velmora::testing
