/*
 * Checks the static calls of GrennixWrapper from both sides: what they write to the publisher's
 * journal and what the remote getters read from a remote configuration. Level calls made here
 * carry no percentage, so their text ends at the level number. Transactions are compared as JSON
 * because their sign and integer width matter.
 */
#include "shell/analytics/grennix_wrapper.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using GrennixHelper::GrennixWrapper;

using GrennixWrapperTest = ShellTest;

TEST_F(GrennixWrapperTest, CallsReachThePublisherWithoutParameters) {
  GrennixWrapper::SendLevelStart(2);
  GrennixWrapper::SendLevelComplete(2);
  GrennixWrapper::SendLevelFailed(3);
  GrennixWrapper::SendEvent("shop_open", 3);
  EXPECT_EQ(publisherEvents(),
            (std::vector<std::string>{"levelStarted 2", "levelCompleted 2", "levelFailed 3", "shop_open 3"}));
}

TEST_F(GrennixWrapperTest, APurchaseIsATransactionOfMinusItsPrice) {
  GrennixWrapper::SendTransaction("coins", "hook", 150, 50, 4);
  // The smallest 32-bit integer has no positive counterpart in 32 bits, so the price must be
  // widened before it is negated: -2147483648 becomes 2147483648.
  GrennixWrapper::SendTransaction("coins", "radius", std::numeric_limits<std::int32_t>::min(), 0, 4);
  const auto entries = plat::SdkJournal::entriesOf("publisher");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].data,
            (plat::Json{
                {"type", "coins"}, {"level", 4}, {"amount", -150}, {"finalAmount", 50}, {"source", "hook"}}));
  EXPECT_EQ(entries[1].data["amount"], 2147483648LL) << "negated without overflow";
}

TEST_F(GrennixWrapperTest, RemoteGettersGiveTheRemoteValueOrTheDefault) {
  writeRemoteConfig(R"({"name": "blue", "count": 7, "big": 5000000000})");
  EXPECT_EQ(GrennixWrapper::GetRemoteString("name", "red"), "blue");
  EXPECT_EQ(GrennixWrapper::GetRemoteInt("count", 1), 7);
  EXPECT_EQ(GrennixWrapper::GetRemoteLong("big", 1), 5000000000LL);
  // 5000000000 does not fit in 32 bits. The int getter then gives the default 1, not a truncated
  // number, while the long getter above returns it whole.
  EXPECT_EQ(GrennixWrapper::GetRemoteInt("big", 1), 1);
  EXPECT_EQ(GrennixWrapper::GetRemoteString("absent", "red"), "red");
}

}  // namespace
}  // namespace TheGame::Scripts::test
