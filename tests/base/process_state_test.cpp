/*
 * Registers plain functions as resets and checks, through a shared trace string, their order and
 * that duplicates are dropped.
 */
#include "base/process_state.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string trace;
void first() { trace += "1"; }
void second() { trace += "2"; }

TEST(ProcessStateTest, RunsEachResetOnceInRegistrationOrder) {
  const std::size_t before = base::ProcessState::count();
  base::ProcessState::add(second);
  base::ProcessState::add(first);
  base::ProcessState::add(second);
  // Three calls add two entries, as second was already registered.
  EXPECT_EQ(base::ProcessState::count(), before + 2);
  trace.clear();
  base::ProcessState::resetAll();
  EXPECT_EQ(trace, "21");
}

}  // namespace
