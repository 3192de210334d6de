#pragma once
// A fresh folder per test, named after the test and removed after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kvtest {

class TempDirTest : public ::testing::Test {
protected:
    explicit TempDirTest(std::string prefix) : m_prefix(std::move(prefix)) {}
    void SetUp() override
    {
        const auto* unit = ::testing::UnitTest::GetInstance();
        dir = std::filesystem::temp_directory_path() /
              (m_prefix + std::to_string(unit->random_seed()) + "_" + unit->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;

private:
    std::string m_prefix;
};

}  // namespace kvtest
