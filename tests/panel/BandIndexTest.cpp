// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The index of children by position that a paint visits: after children
// come, move, resize and go, a visit of a rectangle finds exactly the
// children that lie within reach of it, each once, in drawing order.
#include "BandIndex.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

namespace {

// Checks an index that is told where each child lies through Set and Remove, and answers Meeting
// with the children near a region. The tabled cases each run a short build on a freshly filled
// index and compare the numbers of the children visited, in order. One test follows the filling
// and clearing that must come before Set has an effect. The last drives one index through random
// changes beside a plain list, and compares the two as sets. Plain QObjects stand for the
// children, since only their addresses and the given rectangles matter here.
struct TChildren {
  std::array<QObject, 4> Objects;
  const QObject *operator[](int I) const { return &Objects[size_t(I)]; }
};

struct TVisitCase {
  const char *Name;
  std::function<void(TBandIndex &, const TChildren &)> Build;
  QRect Area;  // empty: the whole panel
  // Pixels by which the area is widened on each side before children are matched against it.
  int Reach;
  std::vector<int> Expected;  // children, in the order visited
};
// GoogleTest finds this overload by its name and prints a failing case by its Name.
void PrintTo(const TVisitCase &Case, std::ostream *Out) { *Out << Case.Name; }

class BandIndexVisit : public ::testing::TestWithParam<TVisitCase> {};

TEST_P(BandIndexVisit, FindsWhatLiesWithinReach) {
  TChildren C;
  TBandIndex Index;
  // Filling comes before Build, as a Set on an unfilled index is not kept.
  ASSERT_TRUE(Index.Refill());
  GetParam().Build(Index, C);
  std::vector<int> Visited;
  // An empty rectangle becomes an empty region, which Meeting takes as no limit at all.
  const QRegion Area = GetParam().Area.isEmpty() ? QRegion() : QRegion(GetParam().Area);
  // Turns the pointers back into child numbers. A child visited twice would put its number in
  // twice and fail the comparison.
  for (const QObject *Child : Index.Meeting(Area, GetParam().Reach))
    for (int I = 0; I < 4; ++I)
      if (Child == C[I]) Visited.push_back(I);
  EXPECT_EQ(Visited, GetParam().Expected);
}

const QRect Near(10, 10, 50, 20), Far(5000, 9000, 50, 20);
// A QRect ends at x + width - 1, so this one covers x 0 to 99. A reach of 10 therefore takes in a
// child at 109 but not one at 110, and a reach of 800 goes to 899.
const QRect Painted(0, 0, 100, 40);

// Order goes by layer, the optional last argument of Set, then by when a child was first set.
// Setting it again keeps its place; Remove followed by Set puts it last. With children 0 and 2 in
// layer 1 and child 1 in layer 0, the visit gives 1, 0, 2.
const TVisitCase VisitCases[] = {
    {"in_drawing_order", [](TBandIndex &I, const TChildren &C) { I.Set(C[2], Near), I.Set(C[0], Near), I.Set(C[1], Far); },
     Painted, 0, {2, 0}},
    {"moved_in", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], Far), I.Set(C[0], Near); }, Painted, 0, {0}},
    {"moved_out", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], Near), I.Set(C[0], Far); }, Painted, 0, {}},
    {"moved_keeps_its_order",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], Far), I.Set(C[1], Near), I.Set(C[0], Near.translated(5, 5)); },
     Painted, 0, {0, 1}},
    {"resized_into_it",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(300, 0, 10, 10)), I.Set(C[0], QRect(300, 0, 10, 10).adjusted(-250, 0, 0, 0)); },
     Painted, 0, {0}},
    {"resized_out_of_it",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(50, 0, 300, 10)), I.Set(C[0], QRect(150, 0, 100, 10)); },
     Painted, 0, {}},
    {"removed", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], Near), I.Set(C[1], Near), I.Remove(C[0]); }, Painted, 0, {1}},
    {"removed_and_back_last",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], Near), I.Set(C[1], Near), I.Remove(C[0]), I.Set(C[0], Near); },
     Painted, 0, {1, 0}},
    {"layers_before_order",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], Near, 1), I.Set(C[1], Near, 0), I.Set(C[2], Near, 1); },
     Painted, 0, {1, 0, 2}},
    {"within_reach", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(109, 0, 20, 20)); }, Painted, 10, {0}},
    {"just_out_of_reach", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(110, 0, 20, 20)); }, Painted, 10, {}},
    {"reach_across_cells", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(899, 20, 20, 20)); }, Painted, 800, {0}},
    {"over_many_cells_found_once",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(0, 0, 3000, 3000)), I.Set(C[1], QRect(200, 200, 400, 400)); },
     QRect(250, 250, 300, 300), 0, {0, 1}},
    {"over_many_cells_moved_off",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(0, 0, 3000, 3000)), I.Set(C[0], QRect(5000, 0, 3000, 3000)); },
     Painted, 0, {}},
    {"left_of_and_above_the_origin",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(-300, -20, 30, 10)), I.Set(C[1], QRect(-600, -20, 30, 10)); },
     QRect(-290, -30, 10, 40), 0, {0}},
    {"no_width_still_found", [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(50, 10, 0, 0)); }, Painted, 0, {0}},
    {"inside_out_bounds_cover_both_corners",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[0], QRect(QPoint(400, 10), QSize(-350, 10))); }, Painted, 0, {0}},
    {"whole_panel_when_unsaid",
     [](TBandIndex &I, const TChildren &C) { I.Set(C[1], Far), I.Set(C[0], Near), I.Set(C[3], QRect(-30000, 0, 5, 5)); },
     QRect(), 0, {1, 0, 3}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, BandIndexVisit, ::testing::ValuesIn(VisitCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Refill answers true when the index was unfilled and its children must be set anew, and false
// when it is already filled.
TEST(BandIndex, HoldsNothingUntilFilledAndAfterClear) {
  QObject A;
  TBandIndex Index;
  Index.Set(&A, Near);  // before the first fill: kept nowhere
  ASSERT_TRUE(Index.Refill());
  EXPECT_TRUE(Index.Meeting(QRegion(Painted), 0).empty());
  Index.Set(&A, Near);
  // A second Refill must also leave the child in place, which the next line checks.
  EXPECT_FALSE(Index.Refill());
  EXPECT_EQ(Index.Meeting(QRegion(Painted), 0).size(), 1u);
  Index.Clear();
  EXPECT_TRUE(Index.Refill());
  EXPECT_TRUE(Index.Meeting(QRegion(Painted), 0).empty());
}

// Many children moved, resized and removed at random, some over many cells,
// against a plain list of where each lies: every visit finds the same ones.
TEST(BandIndex, AgreesWithTestingEveryChild) {
  constexpr int Count = 60;
  // Sized once and never grown: a QObject can be neither copied nor moved, and its address is the
  // key in the index.
  std::vector<QObject> Objects(Count);
  // The plain list to compare with; an empty entry means that the index should not hold that
  // child.
  std::vector<std::optional<QRect>> Where(Count);
  TBandIndex Index;
  Index.Refill();
  // The fixed seed makes a failing step come again on the next run of the same build.
  std::mt19937 Random(7);
  const auto Pick = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); };
  for (int Step = 0; Step < 3000; ++Step) {
    const int I = Pick(0, Count - 1);
    // About one step in ten removes, at times a child that is not held, which must change nothing.
    if (Pick(0, 9) == 0) {
      Index.Remove(&Objects[size_t(I)]);
      Where[size_t(I)].reset();
    } else {
      const bool Wide = Pick(0, 19) == 0;
      const QRect At(Pick(-1500, 1500), Pick(-1500, 1500), Wide ? Pick(1000, 5000) : Pick(0, 120), Pick(0, 40));
      Index.Set(&Objects[size_t(I)], At);
      Where[size_t(I)] = At;
    }
    if (Step % 10) continue;
    // Width and height start at 1, so the area is never empty and never stands for the whole
    // panel.
    const QRect Area(Pick(-1600, 1600), Pick(-1600, 1600), Pick(1, 700), Pick(1, 700));
    const int Reach = Pick(0, 300);
    const QRect Widened = Area.adjusted(-Reach, -Reach, Reach, Reach);
    std::vector<const QObject *> Expected;
    for (int J = 0; J < Count; ++J)
      if (Where[size_t(J)]) {
        const QRect &R = *Where[size_t(J)];
        // A child without width or height counts as one pixel there, since a QRect of 0 by 0
        // intersects nothing.
        const QRect Covered(R.topLeft(), QSize(std::max(R.width(), 1), std::max(R.height(), 1)));
        if (Covered.intersects(Widened)) Expected.push_back(&Objects[size_t(J)]);
      }
    std::vector<const QObject *> Found = Index.Meeting(QRegion(Area), Reach);
    // Sorting keeps duplicates, so a child found twice still fails.
    std::sort(Found.begin(), Found.end());  // the order is the table's business
    std::sort(Expected.begin(), Expected.end());
    ASSERT_EQ(Found, Expected) << "step " << Step;
  }
}

}  // namespace
