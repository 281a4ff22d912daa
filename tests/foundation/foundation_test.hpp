#pragma once
// The fixture of foundation tests: the platform's and the foundation's
// process-wide state back at its start before and after each test.

#include "foundation/process_resets.hpp"
#include "platform/testkit/engine_test.hpp"

namespace NuvakLib::test {

class FoundationTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    registerProcessResets();
    EngineTest::SetUp();
  }
};

}  // namespace NuvakLib::test
