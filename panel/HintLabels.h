// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The label engine under both panel faces (HintPlacement.h is the part the
// toolkit face publishes): where a child's label band goes, the six text
// effects, and one pass that draws the labels of a panel's children on a
// canvas. The faces only say which children there are, where
// they lie and in which colours their labels are drawn.

#include "Graphics.h"
#include "HintPlacement.h"
#include "OrvelPanelExport.h"

#include <QRegion>

#include <algorithm>

// Whether a value is one of its enumeration's: a write through the
// meta-object can bring any ordinal.
constexpr bool IsKnown(TLabelPos Value) { return Value <= tpBelow; }
constexpr bool IsKnown(TLabelVPos Value) { return Value <= tvBottom; }
constexpr bool IsKnown(TLabelHPos Value) { return Value <= thRight; }
constexpr bool IsKnown(TLabelFont3D Value) { return Value <= tfFloat3D; }

// A value held at the 16-bit limits instead of wrapped round to the far side.
constexpr int16_t ClampTo16(qint64 Value) { return int16_t(std::clamp<qint64>(Value, -32768, 32767)); }

// The label of a child with the given bounds and text size, for any int
// coordinates: placement does not depend on where the child is, so it runs
// on the child's own origin and the result is moved there (saturating at the
// int limits). Sizes are held at the 16-bit limits.
ORVEL_PANEL_EXPORT TLabelPlacement PlaceLabel(const THintLabelStyle &Style, int Left, int Top, int Width, int Height,
                                              int TextWidth, int TextHeight);

// How far from its child's bounds a band may reach, on any side, in this
// style; a band depends on nothing else but the child's bounds.
int BandReach(const THintLabelStyle &Style);

// The band of a child with these bounds, in the same coordinates (right and
// bottom inclusive, as QRect has them); empty when a negative depth turns it
// inside out.
QRect LabelBand(const THintLabelStyle &Style, int Left, int Top, int Width, int Height);

// How a pass lays out each label's text; all off, it is drawn as it is, on
// one line.
struct THintTextOptions {
  bool Lines = false;      // a line break starts a new line; the lines align as one block
  bool Mnemonics = false;  // '&' marks the next character as a mnemonic, "&&" is one '&'
  bool Underline = false;  // the marked character is underlined
  bool Elide = false;      // a line too long for its band ends in "…"
};

// The size of a label's text as a pass with these options draws it in the
// canvas font (before any eliding): its widest line across, all its lines down.
ORVEL_PANEL_EXPORT TSize LabelExtent(const TCanvas *Canvas, const QString &Text, const THintTextOptions &Options);
// How wide a text may be to show whole in the band of a child this wide.
ORVEL_PANEL_EXPORT int TextRoom(const THintLabelStyle &Style, int ChildWidth);

// Draws the labels of one panel's children, in drawing order: for each child,
// Shows, and Label for those it says show. Canvas is bound to the panel's
// painter and to the part being painted (its PaintRegion), and holds the
// panel's font in the colour of the main text; the plain
// effect fills each band with Fill first when there is one, the 3D effects
// draw their extra copies in Highlight and Shadow.
//
// Shows needs only the child's bounds: a band does not depend on its text, so
// a paint of a small area costs a few comparisons per child and reads, measures
// and places only the texts there.
class ORVEL_PANEL_EXPORT THintLabelPass {
public:
  // Without Fill the plain text too is drawn over whatever is behind it.
  THintLabelPass(TCanvas *Canvas, const THintLabelStyle &Style, std::optional<TColor> Fill, TColor Highlight,
                 TColor Shadow);

  // Whether the band of a child with these bounds meets the region being
  // painted (any band, when the region is not known) and is not turned inside
  // out by a negative depth.
  bool Shows(int Left, int Top, int Width, int Height) const;
  void Label(int Left, int Top, int Width, int Height, const QString &Text);
  // How the texts are laid out from here on; by default as they are.
  void SetTextOptions(const THintTextOptions &Options) { FOptions = Options; }

private:
  // A label whose text needs more than one plain line: its lines, mnemonics
  // or an ellipsis.
  void LaidOutLabel(int Left, int Top, int Width, int Height, const QString &Text);
  // Draws the effect's copies in their inks, each by Draw(X, Y) at its offset
  // from the text origin.
  template <class TDraw>
  void Copies(int X0, int Y0, TDraw &&Draw);

  THintTextOptions FOptions;
  bool FFilled;  // the plain text fills its band first
  TCanvas *FCanvas;
  THintLabelStyle FStyle;
  TColor FSaved, FHighlight, FShadow;
  QRegion FExposed;  // in the panel's coordinates; empty when not known
  bool FKnown, FOneRect;
  qint64 FLeft, FTop, FRight, FBottom;  // FExposed's bounds, right and bottom exclusive
};
