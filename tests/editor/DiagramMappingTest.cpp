/*
 * Checks the conversions between profile points and diagram pixels measured from Origin, the pixel
 * of point (0, 0). ToScreen gives 5 columns per X step and 4 rows per 5 Y steps, rounded;
 * FromScreen divides back with RoundHalfEven and does not clamp. FindPoint and SnapToColumn build
 * on these to pick an entry from a pixel: the first finds an entry within two pixels, the second
 * picks one by column and clamps its result. Each fixture clears its profile first, so entry
 * positions are those of a cleared profile.
 */
#include "editor/diagram/DiagramMapping.h"
#include "profile/SpedV4Device.h"

#include <gtest/gtest.h>

namespace {

// Places X 0 at column 50 and Y 0 at row 250, so Y 255 lands on row 46 and X 127 on column 685.
const TPoint Origin{50, 250};

// Base for fixtures: it clears the profile in its constructor, before any test body runs.
struct V4Profile {
  V4Profile() { Profile.Clear(); }
  TSpedV4Device Profile;
};

// RoundHalfEven(n, d) rounds n / d to the nearest integer and sends exact halves to the even
// neighbour; quarters round normally.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourOnBothSidesOfZero) {
  EXPECT_EQ(RoundHalfEven(5, 2), 2);       // 2.5
  EXPECT_EQ(RoundHalfEven(15, 2), 8);      // 7.5
  EXPECT_EQ(RoundHalfEven(727, 2), 364);   // 363.5
  EXPECT_EQ(RoundHalfEven(-5, 2), -2);     // -2.5
  EXPECT_EQ(RoundHalfEven(-7, 2), -4);     // -3.5
  EXPECT_EQ(RoundHalfEven(-5, 4), -1);     // -1.25
  EXPECT_EQ(RoundHalfEven(7, 4), 2);       // 1.75
  EXPECT_EQ(RoundHalfEven(1025, 4), 256);  // 256.25
}

TEST(ToScreen, MapsStickAndOutputToColumnsAndRows) {
  EXPECT_EQ(ToScreen(Origin, {0, 0}), (TPoint{50, 250}));
  EXPECT_EQ(ToScreen(Origin, {0, 1}), (TPoint{50, 249}));
  // 50 + 127 x 5 = 685 and 250 - 255 x 4/5 = 46.
  EXPECT_EQ(ToScreen(Origin, {127, 255}), (TPoint{685, 46}));
  // Distinct Y values can share one row.
  EXPECT_EQ(ToScreen(Origin, {1, 2}).Y, 248);
  EXPECT_EQ(ToScreen(Origin, {1, 3}).Y, 248);
  EXPECT_EQ(ToScreen(Origin, {1, 127}).Y, 148);
  EXPECT_EQ(ToScreen(Origin, {1, 128}).Y, 148);
  // With origin (10, 20): 10 + 3 x 5 = 25 and 20 - 5 x 4/5 = 16.
  EXPECT_EQ(ToScreen({10, 20}, {3, 5}), (TPoint{25, 16}));
}

TEST(FromScreen, RoundsHalvesToEvenAndDoesNotClamp) {
  EXPECT_EQ(FromScreen(Origin, {60, 248}), (TPoint{2, 2}));  // 2.5 -> 2
  EXPECT_EQ(FromScreen(Origin, {55, 244}).Y, 8);             // 7.5 -> 8
  EXPECT_EQ(FromScreen(Origin, {57, 247}), (TPoint{1, 4}));  // 1.4 -> 1, 3.75 -> 4
  EXPECT_EQ(FromScreen(Origin, {58, 247}).X, 2);             // 1.6 -> 2
  EXPECT_EQ(FromScreen(Origin, {47, 247}).X, -1);            // -0.6 -> -1
  // Pixels outside the diagram give points outside it: column 0 lies 50 / 5 = 10 steps left of X
  // 0, and row 251 is -1.25 in Y, which rounds to -1.
  EXPECT_EQ(FromScreen(Origin, {0, 251}), (TPoint{-10, -1}));
  EXPECT_EQ(FromScreen(Origin, {0, 46}).Y, 255);
  EXPECT_EQ(FromScreen(Origin, {0, 45}).Y, 256);
}

// Rows 46..250 span Y 0..255, and several Y values share a row, so the test only requires that the
// Y FromScreen picks is drawn on that same row again.
TEST(FromScreen, EveryRowOfTheDiagramMapsBackToItself) {
  for (int row = 46; row <= 250; ++row) {
    const int y = FromScreen(Origin, {50, row}).Y;
    EXPECT_EQ(ToScreen(Origin, {0, y}).Y, row) << "row " << row;
  }
}

class FindPointTest : public ::testing::Test, public V4Profile {};

TEST_F(FindPointTest, HitsWithinTwoPixelsInBothDirections) {
  const TPoint p = ToScreen(Origin, Profile.GetPoint(62));  // X 94, Y 125
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) EXPECT_EQ(FindPoint(Profile, Origin, {p.X + dx, p.Y + dy}), 62);
  EXPECT_EQ(FindPoint(Profile, Origin, {p.X, p.Y + 3}), -1);
  EXPECT_EQ(FindPoint(Profile, Origin, {p.X, p.Y - 3}), -1);
  EXPECT_EQ(FindPoint(Profile, Origin, {p.X + 3, p.Y}), -1);
  EXPECT_EQ(FindPoint(Profile, Origin, {p.X - 3, p.Y}), -1);
  EXPECT_EQ(FindPoint(Profile, Origin, {400, 60}), -1);
}

TEST_F(FindPointTest, PicksTheNearerOfNeighboursAndDerivedEntriesCount) {
  // Entries 0 and 1 stand at (50, 46) and (60, 46); between them, entry 0 is nearer.
  EXPECT_EQ(FindPoint(Profile, Origin, {52, 46}), 0);
  EXPECT_EQ(FindPoint(Profile, Origin, {58, 46}), 1);
  EXPECT_EQ(FindPoint(Profile, Origin, {372, 249}), 32);  // entry 32 at (370, 250)
  EXPECT_EQ(FindPoint(Profile, Origin, {373, 248}), 33);  // entry 33 at (375, 247)
  EXPECT_FALSE(Profile.IsBreakpoint(16));
  EXPECT_EQ(FindPoint(Profile, Origin, ToScreen(Origin, Profile.GetPoint(16))), 16);
}

class SnapToColumnTest : public ::testing::Test, public V4Profile {};

// Column 55 lies halfway between entry 0 (column 50) and entry 1 (column 60) and keeps entry 0;
// column 365 lies between entries 31 and 32 (columns 360 and 370) and gives X 62; column 500 gives
// (500 - 50) / 5 = 90.
TEST_F(SnapToColumnTest, TiesKeepTheLowerEntryAndTheResultIsAnXValue) {
  EXPECT_EQ(SnapToColumn(Profile, Origin, {55, 100}).X, 0);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {56, 100}).X, 2);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {365, 100}).X, 62);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {366, 100}).X, 64);
  // Columns beyond either end clamp to X 0 and X 127.
  EXPECT_EQ(SnapToColumn(Profile, Origin, {-200, 100}).X, 0);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {2000, 100}).X, 127);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {500, 100}).X, 90);
}

TEST_F(SnapToColumnTest, ClampsTheOutputToItsRange) {
  EXPECT_EQ(SnapToColumn(Profile, Origin, {500, 45}).Y, 255);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {500, -300}).Y, 255);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {500, 251}).Y, 0);
  EXPECT_EQ(SnapToColumn(Profile, Origin, {500, 600}).Y, 0);
  // Row 244 lies 6 rows above the base: 6 x 5/4 = 7.5, which rounds to the even 8.
  EXPECT_EQ(SnapToColumn(Profile, Origin, {500, 244}).Y, 8);
}

}  // namespace
