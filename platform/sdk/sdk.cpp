#include "platform/sdk/sdk.hpp"

#include "platform/sdk/fake_ad_popup.hpp"
#include "platform/sdk/sdk_callbacks.hpp"
#include "platform/sdk/sdk_journal.hpp"

namespace plat {

void Sdk::resetForTests() {
  // The callbacks first: some of them point at the stand-ins.
  SdkCallbacks::resetForTests();
  ads_.reset();
  publisher_.reset();
  attribution_.reset();
  mobileAnalytics_.reset();
  storeReview_.reset();
  haptics_.reset();
  SdkJournal::resetForTests();
  FakeAdPopup::resetForTests();
}

}  // namespace plat
