// Swipes from frame samples: the continuous kind reports every threshold's
// worth of travel, the one-swipe kind once per press; time limits; the
// direction values.

#include "bridge/input/swipe_detector.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace BridgeTest {
namespace {

using namespace Nuvak::NuvakEcsYondraIntegration::Input;
using Direction = SwipeResult::Direction;
using plat::Vector3;

// Feeds frames of 0.1 s: a press at x = 0, then pointer positions held, then a release.
class Feed {
 public:
  explicit Feed(SwipeDetector detector) : detector_(detector) { data_.dpi = 100.0f; }
  Direction Press(float x, float y = 0) {
    data_.isFingerDownThisFrame = true;
    data_.isFingerDown = true;
    return At(x, y);
  }
  Direction Move(float x, float y = 0) {
    data_.isFingerDownThisFrame = false;
    return At(x, y);
  }
  Direction Release(float x, float y = 0) {
    data_.isFingerDownThisFrame = false;
    data_.isFingerDown = false;
    data_.isFingerUpThisFrame = true;
    const Direction d = At(x, y);
    data_.isFingerUpThisFrame = false;
    return d;
  }

 private:
  Direction At(float x, float y) {
    data_.inputScreenPos = Vector3(x, y, 0);
    return detector_.DetectSwipe(data_, 0.1f).direction;
  }
  SwipeDetector detector_;
  InputData data_;
};

TEST(SwipeDetectorTest, ContinuousDetectorReportsEachThresholdOfTravel) {
  Feed feed(SwipeDetector::New(false, 0.5f, 0));
  EXPECT_EQ(Direction::None, feed.Press(0));
  EXPECT_EQ(Direction::None, feed.Move(50));  // exactly the threshold: not past it
  EXPECT_EQ(Direction::Right, feed.Move(51));
  EXPECT_EQ(Direction::None, feed.Move(90));
  EXPECT_EQ(Direction::Right, feed.Move(110));
  EXPECT_EQ(Direction::Left, feed.Move(40));
  EXPECT_EQ(Direction::Down, feed.Release(40, -60));  // the release frame still counts
  EXPECT_EQ(Direction::None, feed.Move(300));         // no press: nothing
}

TEST(SwipeDetectorTest, OneSwipeDetectorReportsOncePerPressWithoutWaitingForTheRelease) {
  Feed feed(SwipeDetector::New(true, 0.5f, 0));
  feed.Press(0);
  EXPECT_EQ(Direction::Up, feed.Move(10, 60));
  EXPECT_EQ(Direction::None, feed.Move(10, 200));
  EXPECT_EQ(Direction::None, feed.Release(10, 300));
  feed.Press(0);
  EXPECT_EQ(Direction::Left, feed.Move(-70, 20));
}

TEST(SwipeDetectorTest, TieGoesToTheVerticalAxis) {
  Feed feed(SwipeDetector::New(false, 0.5f, 0));
  feed.Press(0);
  EXPECT_EQ(Direction::Up, feed.Move(60, 60));
}

TEST(SwipeDetectorTest, PressThatTimesOutYieldsNothingUntilTheNextPress) {
  for (const bool once : {false, true}) {
    SCOPED_TRACE(once);
    Feed feed(SwipeDetector::New(once, 0.5f, 0.25f));
    feed.Press(0);
    feed.Move(10);
    feed.Move(20);  // 0.3 s: past the limit
    EXPECT_EQ(Direction::None, feed.Move(200));
    feed.Release(200);
    feed.Press(0);
    EXPECT_EQ(Direction::Right, feed.Move(100));  // 0.2 s into the new press: the limit began anew
  }
}

TEST(SwipeResultTest, DirectionsAsVectors) {
  struct Case {
    Direction direction;
    int x, y;
  };
  for (const Case c :
       {Case{Direction::None, 0, 0}, Case{Direction::Left, -1, 0}, Case{Direction::Right, 1, 0},
        Case{Direction::Up, 0, 1}, Case{Direction::Down, 0, -1}}) {
    const SwipeResult r{c.direction};
    EXPECT_EQ(c.x, r.DirVec2i().x);
    EXPECT_EQ(c.y, r.DirVec2i().y);
    EXPECT_EQ(plat::Vector2(c.x, c.y), r.DirVec2());
    EXPECT_EQ(Vector3(c.x, 0, c.y), r.DirXZ());
    EXPECT_EQ(Vector3(c.x, c.y, 0), r.DirXY());
  }
}

}  // namespace
}  // namespace BridgeTest
