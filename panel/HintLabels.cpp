#include "HintLabels.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>

namespace {

// Truncates toward zero, as C++ division does: half(-3) is -1.
constexpr int Half(int V) { return V / 2; }

// The colour of one text output: the font colour as it stands, the colour
// saved before the first label, or the theme's 3D edge colours.
enum class TInk { Current, Saved, Highlight, Shadow };

struct TTextOutput {
  TInk Ink;
  int DX, DY;  // from the text origin
};

// One effect: its text outputs in drawing order; all but the plain text draw
// with a clear brush, so only the plain text fills its band.
struct TTextEffect {
  bool Transparent;
  int Count;
  std::array<TTextOutput, 3> Outputs;
};

// Indexed by TLabelFont3D.
constexpr TTextEffect Effects[] = {
    {false, 1, {{{TInk::Current, 0, 0}}}},                                                // tfNormal
    {true, 2, {{{TInk::Highlight, -1, -1}, {TInk::Saved, 0, 0}}}},                        // tfRaisedLight
    {true, 3, {{{TInk::Highlight, -2, -1}, {TInk::Shadow, 0, 1}, {TInk::Saved, -1, 0}}}},  // tfRaisedHeavy
    {true, 2, {{{TInk::Highlight, 0, 1}, {TInk::Saved, -1, 0}}}},                         // tfInsetLight
    {true, 3, {{{TInk::Highlight, 0, 1}, {TInk::Shadow, -2, -1}, {TInk::Saved, -1, 0}}}},  // tfInsetHeavy
    {true, 2, {{{TInk::Shadow, 1, 1}, {TInk::Saved, -1, 0}}}},                            // tfFloat3D
};

int Moved(int V, int By) { return int(std::clamp<qint64>(qint64(V) + By, INT_MIN, INT_MAX)); }

// The area a paint covers, in the painter's logical coordinates: a widget's
// paint (on screen or rendered into an image) runs under a system clip in
// device pixels, which the painter's device transform maps back.
QRegion ExposedRegion(const QPainter *Painter) {
  if (!Painter || !Painter->paintEngine()) return {};
  const QRegion System = Painter->paintEngine()->systemClip();
  if (System.isEmpty()) return {};
  bool Invertible = false;
  const QTransform Back = Painter->deviceTransform().inverted(&Invertible);
  return Invertible ? Back.map(System) : QRegion();
}

}  // namespace

TLabelPlacement PlaceHintLabel(const TLabelGeometry &G) {
  const int CL = G.CL, CT = G.CT, CW = G.CW, CH = G.CH, TW = G.TW, TH = G.TH, W = G.W, S = G.S;
  TLabelPlacement P{};
  switch (G.Position) {
    case tpLeft: P = {CL - W, CT, CL, CT + CH, 0, 0}; break;
    case tpRight: P = {CL + CW, CT, CL + CW + W, CT + CH, 0, 0}; break;
    case tpAbove: P = {CL, CT - W - S, CL + CW, CT - S, 0, 0}; break;
    case tpBelow: P = {CL, CT + CH + S, CL + CW, CT + CH + S + W + S, 0, 0}; break;
  }
  // Beside the child the text aligns across the band's depth and along the
  // child's height, and keeps S from the band's ends; above or below it, along
  // the child's width and across the band's depth, with S already between them.
  const bool Beside = G.Position == tpLeft || G.Position == tpRight;
  const int Across = Beside ? W : CW;
  const int Down = Beside ? CH : W;
  const int Inset = Beside ? S : 0;
  int DX = 0, DY = 0;
  switch (G.HPosition) {
    case thLeft: DX = Inset; break;
    case thCenter: DX = Half(Across) - Half(TW); break;
    case thRight: DX = Across - TW - Inset; break;
  }
  switch (G.VPosition) {
    case tvTop: DY = Beside ? -1 : 0; break;
    case tvCenter: DY = Half(Down) - Half(TH); break;
    case tvBottom: DY = Down - TH; break;
  }
  P.X0 = P.L + DX;
  P.Y0 = P.T + DY;
  return P;
}

TLabelPlacement PlaceLabel(const THintLabelStyle &Style, int Left, int Top, int Width, int Height, int TextWidth,
                           int TextHeight) {
  TLabelPlacement P = PlaceHintLabel({0, 0, ClampTo16(Width), ClampTo16(Height), ClampTo16(TextWidth),
                                      ClampTo16(TextHeight), Style.Width, Style.InterSpace, Style.Position,
                                      Style.VPosition, Style.HPosition});
  P = {Moved(P.L, Left), Moved(P.T, Top), Moved(P.R, Left), Moved(P.B, Top), Moved(P.X0, Left), Moved(P.Y0, Top)};
  return P;
}

THintLabelPass::THintLabelPass(TCanvas *Canvas, const THintLabelStyle &Style, TColor Fill, TColor Highlight,
                               TColor Shadow)
    : FCanvas(Canvas),
      FStyle(Style),
      FSaved(Canvas->Font()->Color()),
      FHighlight(Highlight),
      FShadow(Shadow),
      FExposed(ExposedRegion(Canvas->Painter())) {
  FCanvas->Brush()->SetColor(Fill);
}

void THintLabelPass::Label(int Left, int Top, int Width, int Height, const QString &Text) {
  TCanvas *C = FCanvas;
  // The band does not depend on the text, so a label outside the painted
  // region is left before its text is measured.
  const TLabelPlacement Band0 = PlaceLabel(FStyle, Left, Top, Width, Height, 0, 0);
  if (!FExposed.isEmpty() &&
      !FExposed.intersects(QRect(QPoint(Band0.L, Band0.T), QPoint(Band0.R - 1, Band0.B - 1)).normalized()))
    return;
  const TSize Extent = C->TextExtent(Text);
  const TLabelPlacement P = PlaceLabel(FStyle, Left, Top, Width, Height, Extent.cx, Extent.cy);
  const TRect Band = Rect(P.L, P.T, P.R, P.B);
  const TTextEffect &Effect = Effects[FStyle.Font3D < std::size(Effects) ? FStyle.Font3D : tfNormal];
  if (Effect.Transparent) C->Brush()->SetStyle(bsClear);
  for (int I = 0; I < Effect.Count; ++I) {
    const TTextOutput &Output = Effect.Outputs[size_t(I)];
    switch (Output.Ink) {
      case TInk::Current: break;
      case TInk::Saved: C->Font()->SetColor(FSaved); break;
      case TInk::Highlight: C->Font()->SetColor(FHighlight); break;
      case TInk::Shadow: C->Font()->SetColor(FShadow); break;
    }
    C->TextRect(Band, P.X0 + Output.DX, P.Y0 + Output.DY, Text);
  }
  if (Effect.Transparent) C->Brush()->SetStyle(bsSolid);
}
