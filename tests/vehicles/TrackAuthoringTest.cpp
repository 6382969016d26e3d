#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "systems/racing/TrackAuthoring.h"

namespace GameAssets::Scripts::Racing::TrackAuthoring::test {
namespace {

// Points every `step` degrees round a circle of `radius`, driving anticlockwise, tagged `tag`.
std::vector<TrackPoint> Circle(float radius, float step, const char* tag) {
  std::vector<TrackPoint> points;
  for (float a = 0; a < 360 - 0.001f; a += step) {
    const float r = a * 3.14159265f / 180;
    TrackPoint p;
    p.position = {radius * std::cos(r), 0, radius * std::sin(r)};
    p.tag = tag;
    points.push_back(p);
  }
  return points;
}

TEST(TrackAuthoring, SegmentsAndRadiiOfAStraightAndACircle) {
  std::vector<TrackPoint> straight(12);
  for (size_t i = 0; i < straight.size(); ++i) straight[i].position = {0, static_cast<float>(i), 4.0f * i};
  SegmentArrays lines(straight.size());
  GetDistanceOfSegments(2, straight, lines);
  EXPECT_FLOAT_EQ(lines.segmentDistance[2], 20);  // horizontal: the rise is left out
  EXPECT_FLOAT_EQ(lines.segmentDistanceC[2], 20 - kChordMargin);
  EXPECT_FALSE(lines.segmentsIsCurve[2]);
  EXPECT_EQ(DistanceFromStart(straight).back(), 44);

  const std::vector<TrackPoint> circle = Circle(50, 5, "LFT");
  SegmentArrays bend(circle.size());
  for (size_t i = 0; i < circle.size(); ++i) GetDistanceOfSegments(i, circle, bend);
  EXPECT_TRUE(bend.segmentsIsCurve[7]);
  const std::vector<float> radius = GetRadius(circle, circle.size(), bend.segmentDistance, bend.segmentDistanceC);
  ASSERT_EQ(radius.size(), circle.size());
  // The arc is measured along the chords, so the radius comes out about 2% large.
  for (float r : radius) EXPECT_NEAR(r, 50, 1.5f);
}

TEST(TrackAuthoring, EachBendEasesTowardItsTightestPointAndGapsTakeThePrevious) {
  // Arc and chord of 10 m of line on a circle of each radius; a zero arc has no radius.
  const auto arcChord = [](float radius) { return 2 * radius * std::sin(10 / (2 * radius)); };
  struct Case {
    std::vector<const char*> tags;
    std::vector<float> radii;  // 0: no arc
    std::vector<float> expected;
  };
  const Case cases[] = {
      // Entry 0 takes entry 1, then everything before the tightest point meets it halfway.
      {{"LFT", "LFT", "LFT", "LFT", "", ""}, {30, 20, 10, 15, 40, 40}, {15, 15, 10, 15, 40, 40}},
      // A gap takes the point before it; untagged points are left alone.
      {{"", "", "", "", "", ""}, {30, 20, 0, 15, 40, 40}, {20, 20, 20, 15, 40, 40}},
      // A bend across the end of the line is one run: it starts at point 4.
      {{"RGT", "RGT", "", "", "RGT", "RGT"}, {30, 12, 40, 40, 30, 20}, {12, 12, 40, 40, 21, 16}},
  };
  for (const Case& c : cases) {
    std::vector<TrackPoint> points(c.tags.size());
    std::vector<float> arcs, chords;
    for (size_t i = 0; i < points.size(); ++i) {
      points[i].tag = c.tags[i];
      arcs.push_back(c.radii[i] > 0 ? 10.0f : 0.0f);
      chords.push_back(c.radii[i] > 0 ? arcChord(c.radii[i]) : 0.0f);
    }
    const std::vector<float> radius = GetRadius(points, points.size(), arcs, chords);
    ASSERT_EQ(radius.size(), c.expected.size());
    for (size_t i = 0; i < radius.size(); ++i) EXPECT_NEAR(radius[i], c.expected[i], 0.05f) << i;
  }
}

TEST(TrackAuthoring, HillsAnglesTrackLengthAndNearestLimit) {
  std::vector<TrackPoint> hill(6);
  for (size_t i = 0; i < hill.size(); ++i) hill[i].position = {0, -static_cast<float>(i), 3.0f * i};
  hill[1].hillMark = "DOWN";
  hill[4].hillMark = "STR";
  hill[1].hillRadius = 80;
  SegmentArrays lines(hill.size());
  GetDistanceOfSegmentsHill(1, hill, lines);
  // Three segments, each sqrt(3² + 1²) in z-y plus 1 in x-y.
  EXPECT_NEAR(lines.segmentDistanceHill[1], 3 * (std::sqrt(10.0f) + 1), 1e-4);
  EXPECT_NEAR(lines.segmentDistanceHillC[1], std::sqrt(90.0f) + 3, 1e-3);  // lowered just below
  // With no "STR" after it the walk ends once round the line.
  hill[4].hillMark.clear();
  SegmentArrays endless(hill.size());
  GetDistanceOfSegmentsHill(1, hill, endless);
  EXPECT_GT(endless.segmentDistanceHill[1], 0);
  EXPECT_EQ(GetRadiusHill(hill)[0], 80);  // entry 0 takes entry 1

  struct AngleCase {
    Engine::Vector3 second;
    float degrees;
  };
  const AngleCase angles[] = {{{0, 1, 0}, -90}, {{1, 0, 0}, 0}, {{-1, 0, 0}, -180}};
  for (const AngleCase& a : angles) {
    TrackPoint first, second;
    second.position = a.second;
    EXPECT_NEAR(GetForwardAngle(first, second), a.degrees, 1e-3);
  }

  const std::vector<Engine::Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  EXPECT_FLOAT_EQ(GetTrackEstimatedDistance(square, false), 30);
  EXPECT_FLOAT_EQ(GetTrackEstimatedDistance(square, true), 40);

  std::vector<TrackPoint> limits(4);
  for (size_t i = 0; i < limits.size(); ++i) limits[i].position = {5, 0, 10.0f * i};
  limits[1].rotation = Engine::Quaternion::Euler(0, 180, 0);  // facing back
  TrackPoint point;
  point.position = {0, 0, 11};
  EXPECT_EQ(GetNearWaytpointTrackLimit(point, limits, false), 1);
  EXPECT_EQ(GetNearWaytpointTrackLimit(point, limits, true), 2);  // the last entry never counts
  point.rotation = Engine::Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(GetNearWaytpointTrackLimit(point, limits, true), 0);  // none is parallel
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing::TrackAuthoring::test
