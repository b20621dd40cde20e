// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Label placement: every position with every alignment, the worked examples,
// negative depths and spacings, and the 16-bit extremes.
#include "OrvelPnl.h"

#include <gtest/gtest.h>

#include <ostream>

// When EXPECT_EQ fails, gtest finds this operator by argument-dependent lookup, so it has to stand
// in the namespace of TLabelPlacement. Inside the unnamed namespace below it would be missed, and
// a failure would print raw bytes.
static std::ostream &operator<<(std::ostream &Out, const TLabelPlacement &P) {
  // The corners are printed as computed, not put in order, so an inside-out band stays
  // recognisable: NegativeDepthBeside reads band (141, 17)-(100, 36) origin (94, 20).
  return Out << "band (" << P.L << ", " << P.T << ")-(" << P.R << ", " << P.B << ") origin (" << P.X0 << ", " << P.Y0
             << ")";
}

namespace {

// The table rows fill this by aggregate initialisation, so each number is matched to its member by
// position alone. Reordering integer members of either struct would still compile and silently
// change what a row means.
struct TPlacementCase {
  // Ends up as the last part of the test's name, so gtest needs it to be unique and made of
  // letters, digits and underscores.
  const char *Name;
  // Sizes are halved one by one, not as a difference: TextTallerThanChild gives Y0 = 17 + 19 / 2 -
  // 20 / 2 = 17 + 9 - 10 = 16, where halving 19 - 20 would give 17. Halves truncate toward zero:
  // in NegativeOddTextHalves -3 / 2 is -1, so X0 = 100 + 42 + 1 = 143, while a right shift would
  // give -2 and 144.
  TLabelGeometry Geometry;  // CL, CT, CW, CH, TW, TH, W, S, position, vertical, horizontal
  // Beside the child the band touches it and S moves the text: tpLeft has L = 100 - 41 = 59, with
  // X0 = 59 + 3 = 62 for thLeft and 100 - 55 - 3 = 42 for thRight. Above, S moves the band: B = 17
  // - 3 = 14 and T = 14 - 41 = -27. Below, S also extends the bottom edge: T = 36 + 3 = 39, B = 39
  // + 41 + 3 = 83, yet tvBottom puts the text at 39 + 41 - 13 = 67. Beside the child, tvTop starts
  // the text one pixel higher, at 17 - 1 = 16.
  TLabelPlacement Expected;  // L, T, R, B, X0, Y0
};
// Found by gtest because it shares the namespace of TPlacementCase; without it a failing case
// would be shown as a byte dump.
void PrintTo(const TPlacementCase &Case, std::ostream *Out) { *Out << Case.Name; }

// The first block uses odd sizes (CW 85, W 41, TW 55, TH 13) so that halving
// each operand apart, truncated, differs from halving their difference.
const TPlacementCase PlacementCases[] = {
    {"tpLeft_tvTop_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvTop, thLeft}, {59, 17, 100, 36, 62, 16}},
    {"tpLeft_tvTop_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvTop, thCenter}, {59, 17, 100, 36, 52, 16}},
    {"tpLeft_tvTop_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvTop, thRight}, {59, 17, 100, 36, 42, 16}},
    {"tpLeft_tvCenter_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvCenter, thLeft}, {59, 17, 100, 36, 62, 20}},
    {"tpLeft_tvCenter_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvCenter, thCenter}, {59, 17, 100, 36, 52, 20}},
    {"tpLeft_tvCenter_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvCenter, thRight}, {59, 17, 100, 36, 42, 20}},
    {"tpLeft_tvBottom_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvBottom, thLeft}, {59, 17, 100, 36, 62, 23}},
    {"tpLeft_tvBottom_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvBottom, thCenter}, {59, 17, 100, 36, 52, 23}},
    {"tpLeft_tvBottom_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpLeft, tvBottom, thRight}, {59, 17, 100, 36, 42, 23}},
    {"tpRight_tvTop_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvTop, thLeft}, {185, 17, 226, 36, 188, 16}},
    {"tpRight_tvTop_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvTop, thCenter}, {185, 17, 226, 36, 178, 16}},
    {"tpRight_tvTop_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvTop, thRight}, {185, 17, 226, 36, 168, 16}},
    {"tpRight_tvCenter_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvCenter, thLeft}, {185, 17, 226, 36, 188, 20}},
    {"tpRight_tvCenter_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvCenter, thCenter}, {185, 17, 226, 36, 178, 20}},
    {"tpRight_tvCenter_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvCenter, thRight}, {185, 17, 226, 36, 168, 20}},
    {"tpRight_tvBottom_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvBottom, thLeft}, {185, 17, 226, 36, 188, 23}},
    {"tpRight_tvBottom_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvBottom, thCenter}, {185, 17, 226, 36, 178, 23}},
    {"tpRight_tvBottom_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpRight, tvBottom, thRight}, {185, 17, 226, 36, 168, 23}},
    {"tpAbove_tvTop_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvTop, thLeft}, {100, -27, 185, 14, 100, -27}},
    {"tpAbove_tvTop_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvTop, thCenter}, {100, -27, 185, 14, 115, -27}},
    {"tpAbove_tvTop_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvTop, thRight}, {100, -27, 185, 14, 130, -27}},
    {"tpAbove_tvCenter_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvCenter, thLeft}, {100, -27, 185, 14, 100, -13}},
    {"tpAbove_tvCenter_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvCenter, thCenter}, {100, -27, 185, 14, 115, -13}},
    {"tpAbove_tvCenter_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvCenter, thRight}, {100, -27, 185, 14, 130, -13}},
    {"tpAbove_tvBottom_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvBottom, thLeft}, {100, -27, 185, 14, 100, 1}},
    {"tpAbove_tvBottom_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvBottom, thCenter}, {100, -27, 185, 14, 115, 1}},
    {"tpAbove_tvBottom_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpAbove, tvBottom, thRight}, {100, -27, 185, 14, 130, 1}},
    {"tpBelow_tvTop_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvTop, thLeft}, {100, 39, 185, 83, 100, 39}},
    {"tpBelow_tvTop_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvTop, thCenter}, {100, 39, 185, 83, 115, 39}},
    {"tpBelow_tvTop_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvTop, thRight}, {100, 39, 185, 83, 130, 39}},
    {"tpBelow_tvCenter_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvCenter, thLeft}, {100, 39, 185, 83, 100, 53}},
    {"tpBelow_tvCenter_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvCenter, thCenter}, {100, 39, 185, 83, 115, 53}},
    {"tpBelow_tvCenter_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvCenter, thRight}, {100, 39, 185, 83, 130, 53}},
    {"tpBelow_tvBottom_thLeft", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvBottom, thLeft}, {100, 39, 185, 83, 100, 67}},
    {"tpBelow_tvBottom_thCenter", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvBottom, thCenter}, {100, 39, 185, 83, 115, 67}},
    {"tpBelow_tvBottom_thRight", {100, 17, 85, 19, 55, 13, 41, 3, tpBelow, tvBottom, thRight}, {100, 39, 185, 83, 130, 67}},
    // The demo's first edit box with a 55 x 13 text.
    {"DemoStart", {100, 17, 84, 19, 55, 13, 95, 2, tpLeft, tvCenter, thRight}, {5, 17, 100, 36, 43, 20}},
    {"DemoAbove", {100, 17, 84, 19, 55, 13, 40, 2, tpAbove, tvCenter, thCenter}, {100, -25, 184, 15, 115, -11}},
    {"DemoBelow", {100, 17, 84, 19, 55, 13, 40, 2, tpBelow, tvCenter, thCenter}, {100, 38, 184, 80, 115, 52}},
    // A text taller than its child starts above the band.
    {"TextTallerThanChild", {100, 17, 84, 19, 55, 20, 95, 2, tpLeft, tvCenter, thRight}, {5, 17, 100, 36, 43, 16}},
    // No depth, no visible label: the band is empty.
    {"ZeroDepth", {100, 17, 84, 19, 55, 13, 0, 2, tpRight, tvCenter, thRight}, {184, 17, 184, 36, 127, 20}},
    // Negative depths and spacings are used as they are; odd negative values halve toward zero.
    {"NegativeDepthBeside", {100, 17, 84, 19, 55, 13, -41, 2, tpLeft, tvCenter, thCenter}, {141, 17, 100, 36, 94, 20}},
    {"NegativeDepthBelow", {100, 17, 84, 19, 55, 13, -41, 2, tpBelow, tvBottom, thLeft}, {100, 38, 184, -1, 100, -16}},
    {"NegativeSpaceBeside", {100, 17, 84, 19, 55, 13, 95, -5, tpRight, tvTop, thLeft}, {184, 17, 279, 36, 179, 16}},
    {"NegativeSpaceAbove", {100, 17, 84, 19, 55, 13, 40, -5, tpAbove, tvBottom, thRight}, {100, -18, 184, 22, 129, 9}},
    {"NegativeOddTextHalves", {100, 17, 84, 19, -3, -3, 40, 2, tpAbove, tvCenter, thCenter}, {100, -25, 184, 15, 143, -4}},
    // The 16-bit extremes stay where the arithmetic puts them, no wrap-around.
    {"MinLeftMaxDepth", {-32768, 0, 10, 10, 0, 0, 32767, 0, tpLeft, tvTop, thLeft}, {-65535, 0, -32768, 10, -65535, -1}},
    {"MaxRightMaxDepth", {32767, 32767, 32767, 32767, -32768, -32768, 32767, 32767, tpRight, tvBottom, thRight}, {65534, 32767, 98301, 65534, 98302, 98302}},
    {"MinAboveMaxDepth", {-32768, -32768, 32767, 32767, 32767, 32767, 32767, 32767, tpAbove, tvCenter, thCenter}, {-32768, -98302, -1, -65535, -32768, -98302}},
    {"MaxBelowMaxDepth", {32767, 32767, 32767, 32767, -32768, -32768, 32767, 32767, tpBelow, tvBottom, thRight}, {32767, 98301, 65534, 163835, 98302, 163836}},
    {"MinBelowMinDepth", {-32768, -32768, -32768, -32768, 32767, 32767, -32768, -32768, tpBelow, tvCenter, thCenter}, {-32768, -98304, -65536, -163840, -65535, -131071}},
};

// Needs no state: PlaceHintLabel gets the text size as plain numbers, so these tests create no
// panel and depend on no font.
class PlaceHintLabelTest : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(PlaceHintLabelTest, GivesBandAndOrigin) {
  // Band and origin are compared as one value. The results need more than 16 bits: in
  // MaxBelowMaxDepth T is 3 * 32767 = 98301 and B is 98301 + 2 * 32767 = 163835, so narrowing them
  // on the way would fail here.
  EXPECT_EQ(PlaceHintLabel(GetParam().Geometry), GetParam().Expected);
}

// A row added to PlacementCases becomes a test of its own without further registration, named like
// Table/PlaceHintLabelTest.GivesBandAndOrigin/DemoStart.
INSTANTIATE_TEST_SUITE_P(Table, PlaceHintLabelTest, ::testing::ValuesIn(PlacementCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
