#include "OrvelPnl.h"

#include "Forms.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

const bool Registered = [] {
  RegisterClass<TOrvelPanel>();
  return true;
}();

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

constexpr char GivenNameProperty[] = "_orvel_hint_label_name";

const QString AboutText = QStringLiteral("Orvel Panel Version 1.0 ") + QStringLiteral("\n\r\n\r") +
                          QStringLiteral("Copyright \u00A9 2026 the Orvel Panel authors");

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

TOrvelPanel::TOrvelPanel(TComponent *AOwner) : TPanel(AOwner) {}

void TOrvelPanel::SetAbout(bool Value) {
  if (!Value) return;
  FAbout = false;
  Application->MessageBox(AboutText, QStringLiteral("Orvel Panel"), MB_OK);
}

void TOrvelPanel::SetHintAsLabel(bool Value) {
  FHintAsLabel = Value;
  for (int I = 0; I < ControlCount(); ++I) NameChild(Controls(I));
  Invalidate();
}

void TOrvelPanel::ChildChanged(TControl *Child) { NameChild(Child); }

void TOrvelPanel::NameChild(const TControl *Child) const {
  QWidget *Widget = Child->Handle();
  if (!Widget) return;
  // The name this panel gave is kept on the widget, so a name the program set
  // is told apart from it and left alone.
  const QString Given = Widget->property(GivenNameProperty).toString();
  const QString Current = Widget->accessibleName();
  if (!Current.isEmpty() && Current != Given) return;
  const QString Wanted = FHintAsLabel && Child->Parent() == this ? Child->Hint() : QString();
  if (Current != Wanted) Widget->setAccessibleName(Wanted);
  Widget->setProperty(GivenNameProperty, Wanted.isEmpty() ? QVariant() : QVariant(Wanted));
}

void TOrvelPanel::SetHintLabelVPosition(TLabelVPos Value) {
  FHintLabelVPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelHPosition(TLabelHPos Value) {
  FHintLabelHPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelWidth(qint16 Value) {
  FHintLabelWidth = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelPosition(TLabelPos Value) {
  FHintLabelPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintInterSpace(qint16 Value) {
  FHintInterSpace = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelFont3D(TLabelFont3D Value) {
  FHintLabelFont3D = Value;
  Invalidate();
}

void TOrvelPanel::Paint() {
  TCustomPanel::Paint();
  if (!FHintAsLabel) return;
  // The base painting leaves the canvas in the panel's font with a clear brush.
  Canvas()->Brush()->SetColor(Color());
  const TColor SavedColor = Canvas()->Font()->Color();
  const int Count = ControlCount();
  for (int I = 0; I < Count; ++I) PaintLabel(Controls(I), SavedColor);
}

void TOrvelPanel::PaintLabel(const TControl *Child, TColor SavedColor) {
  TCanvas *C = Canvas();
  const QString Text = Child->Hint();
  const TSize Extent = C->TextExtent(Text);
  // Placement works on 16-bit quantities; larger bounds or metrics are held at
  // the 16-bit limits rather than wrapped round to the far side.
  const auto In16 = [](int V) { return int16_t(std::clamp(V, -32768, 32767)); };
  const TLabelPlacement P = PlaceHintLabel({In16(Child->Left()), In16(Child->Top()), In16(Child->Width()),
                                            In16(Child->Height()), In16(Extent.cx), In16(Extent.cy),
                                            FHintLabelWidth, FHintInterSpace, FHintLabelPosition,
                                            FHintLabelVPosition, FHintLabelHPosition});
  const TRect Band = Rect(P.L, P.T, P.R, P.B);
  const TTextEffect &Effect = Effects[FHintLabelFont3D < std::size(Effects) ? FHintLabelFont3D : tfNormal];
  if (Effect.Transparent) C->Brush()->SetStyle(bsClear);
  for (int I = 0; I < Effect.Count; ++I) {
    const TTextOutput &Output = Effect.Outputs[size_t(I)];
    switch (Output.Ink) {
      case TInk::Current: break;
      case TInk::Saved: C->Font()->SetColor(SavedColor); break;
      case TInk::Highlight: C->Font()->SetColor(ColorToRGB(clBtnHighlight)); break;
      case TInk::Shadow: C->Font()->SetColor(ColorToRGB(clBtnShadow)); break;
    }
    C->TextRect(Band, P.X0 + Output.DX, P.Y0 + Output.DY, Text);
  }
  if (Effect.Transparent) C->Brush()->SetStyle(bsSolid);
}
