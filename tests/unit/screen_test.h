// A screen on the in-memory back end: a fresh platform in the designer's
// 80 × 30 graphics mode and the start design in a fresh record, for every test.
#pragma once

#include <gtest/gtest.h>

#include "model/design_record.h"
#include "platform/memory_backend.h"
#include "platform/screen.h"

namespace kestravo::testing {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        mem = &platform::installMemoryBackend();
        platform::setGraphicsMode(30);
        design() = DesignRecord{};
        resetDesign(design());
    }

    platform::MemoryBackend* mem = nullptr;
};

}  // namespace kestravo::testing
