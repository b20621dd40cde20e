#pragma once
// The label engine under both panel faces: where a child's label band goes,
// the six text effects, and one pass that draws the labels of a panel's
// children on a canvas. The faces only say which children there are, where
// they lie and in which colours their labels are drawn.

#include "Graphics.h"
#include "OrvelPanelExport.h"

#include <QRegion>

#include <algorithm>
#include <cstdint>

namespace OrvelPnl {
Q_NAMESPACE_EXPORT(ORVEL_PANEL_EXPORT)

// The side of the child on which its label band lies.
enum TLabelPos : quint8 { tpLeft, tpRight, tpAbove, tpBelow };
Q_ENUM_NS(TLabelPos)

// Vertical alignment of the text in its band.
enum TLabelVPos : quint8 { tvTop, tvCenter, tvBottom };
Q_ENUM_NS(TLabelVPos)

// Horizontal alignment of the text in its band.
enum TLabelHPos : quint8 { thLeft, thCenter, thRight };
Q_ENUM_NS(TLabelHPos)

// The 3D effect of the label text.
enum TLabelFont3D : quint8 { tfNormal, tfRaisedLight, tfRaisedHeavy, tfInsetLight, tfInsetHeavy, tfFloat3D };
Q_ENUM_NS(TLabelFont3D)

}  // namespace OrvelPnl

using OrvelPnl::TLabelFont3D;
using OrvelPnl::TLabelHPos;
using OrvelPnl::TLabelPos;
using OrvelPnl::TLabelVPos;
using enum OrvelPnl::TLabelPos;
using enum OrvelPnl::TLabelVPos;
using enum OrvelPnl::TLabelHPos;
using enum OrvelPnl::TLabelFont3D;

// Whether a value is one of its enumeration's: a write through the
// meta-object can bring any ordinal.
constexpr bool IsKnown(TLabelPos Value) { return Value <= tpBelow; }
constexpr bool IsKnown(TLabelVPos Value) { return Value <= tvBottom; }
constexpr bool IsKnown(TLabelHPos Value) { return Value <= thRight; }
constexpr bool IsKnown(TLabelFont3D Value) { return Value <= tfFloat3D; }

// What PlaceHintLabel needs to know about one child, in pixels.
struct TLabelGeometry {
  int16_t CL, CT, CW, CH;  // the child's bounds in the panel's client area
  int16_t TW, TH;          // the measured size of the hint text
  int16_t W, S;            // HintLabelWidth, HintInterSpace
  TLabelPos Position;
  TLabelVPos VPosition;
  TLabelHPos HPosition;
};

// The label band (right and bottom exclusive) and the top-left of the text.
struct TLabelPlacement {
  int L, T, R, B;
  int X0, Y0;
  friend bool operator==(const TLabelPlacement &, const TLabelPlacement &) = default;
};

// Where one child's label goes. Nothing is clamped: bands may lie outside the
// panel and origins outside their band. Computed in int, so the extremes of the
// 16-bit inputs give far-away bands rather than wrapping around.
ORVEL_PANEL_EXPORT TLabelPlacement PlaceHintLabel(const TLabelGeometry &G);

// The panel settings that shape every label.
struct THintLabelStyle {
  int16_t Width = 0;       // depth of the band away from the child
  int16_t InterSpace = 2;  // extra pixels between child and label
  TLabelPos Position = tpLeft;
  TLabelVPos VPosition = tvCenter;
  TLabelHPos HPosition = thRight;
  TLabelFont3D Font3D = tfNormal;
};

// A value held at the 16-bit limits instead of wrapped round to the far side.
constexpr int16_t ClampTo16(qint64 Value) { return int16_t(std::clamp<qint64>(Value, -32768, 32767)); }

// The label of a child with the given bounds and text size, for any int
// coordinates: placement does not depend on where the child is, so it runs
// on the child's own origin and the result is moved there (saturating at the
// int limits). Sizes are held at the 16-bit limits.
ORVEL_PANEL_EXPORT TLabelPlacement PlaceLabel(const THintLabelStyle &Style, int Left, int Top, int Width, int Height,
                                              int TextWidth, int TextHeight);

// Draws the labels of one panel's children, in drawing order: for each child,
// Shows, and Label for those it says show. Canvas is bound to the panel's
// painter and to the part being painted (its PaintRegion), and holds the
// panel's font in the colour of the main text; the plain
// effect fills each band with Fill first, the 3D effects draw their extra
// copies in Highlight and Shadow.
//
// Shows needs only the child's bounds: a band does not depend on its text, so
// a paint of a small area costs a few comparisons per child and reads, measures
// and places only the texts there.
class ORVEL_PANEL_EXPORT THintLabelPass {
public:
  THintLabelPass(TCanvas *Canvas, const THintLabelStyle &Style, TColor Fill, TColor Highlight, TColor Shadow);

  // Whether the band of a child with these bounds meets the region being
  // painted (any band, when the region is not known) and is not turned inside
  // out by a negative depth.
  bool Shows(int Left, int Top, int Width, int Height) const;
  void Label(int Left, int Top, int Width, int Height, const QString &Text);

private:
  TCanvas *FCanvas;
  THintLabelStyle FStyle;
  TColor FSaved, FHighlight, FShadow;
  QRegion FExposed;  // in the panel's coordinates; empty when not known
  bool FKnown, FOneRect;
  qint64 FLeft, FTop, FRight, FBottom;  // FExposed's bounds, right and bottom exclusive
};
