/*
 * Checks that a LogCapture takes over the log lines while it lives and hands them back to the
 * earlier sink when destroyed.
 */
#include "base/log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureSeesLinesAndRestoresSink) {
  std::vector<std::string> outside;
  base::Log::setSink([&](base::LogLevel, std::string_view t) { outside.emplace_back(t); });
  {
    base::LogCapture capture;
    base::Log::warning("File Corrupted");
    base::Log::info("other");
    EXPECT_TRUE(capture.contains("Corrupted"));
    EXPECT_EQ(capture.count("o"), 2);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].level, base::LogLevel::Warning);
  }
  EXPECT_TRUE(outside.empty());
  base::Log::error("after");
  EXPECT_EQ(outside, std::vector<std::string>{"after"});
  // The sink refers to the local vector, so it is removed before that vector goes away.
  base::Log::setSink({});
}

}  // namespace
