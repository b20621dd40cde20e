// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "HintLabels.h"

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

// The band of a child with these bounds (right and bottom exclusive), from
// 16-bit inputs, so int holds every sum.
struct TBand {
  int L, T, R, B;
};

constexpr TBand BandOf(TLabelPos Position, int CL, int CT, int CW, int CH, int W, int S) {
  switch (Position) {
    case tpLeft: return {CL - W, CT, CL, CT + CH};
    case tpRight: return {CL + CW, CT, CL + CW + W, CT + CH};
    case tpAbove: return {CL, CT - W - S, CL + CW, CT - S};
    case tpBelow: return {CL, CT + CH + S, CL + CW, CT + CH + S + W + S};
  }
  return {0, 0, 0, 0};
}

// Whether a text needs Qt's text layout: the single-line drawing would show
// its line breaks or mnemonic marks as they are. The canvas reads a long text
// for them once, not on every paint.
bool NeedsLayout(const TCanvas *Canvas, const QString &Text, const THintTextOptions &Options) {
  if (!Options.Lines && !Options.Mnemonics) return false;
  const TCanvas::TTextMarks Marks = Canvas->Marks(Text);
  return (Options.Lines && Marks.LineBreak) || (Options.Mnemonics && Marks.Ampersand);
}

int TextFlags(const THintTextOptions &Options) {
  int Flags = Options.Lines ? 0 : int(Qt::TextSingleLine);
  if (Options.Mnemonics) Flags |= Options.Underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
  return Flags;
}

}  // namespace

TLabelPlacement PlaceHintLabel(const TLabelGeometry &G) {
  const int CL = G.CL, CT = G.CT, CW = G.CW, CH = G.CH, TW = G.TW, TH = G.TH, W = G.W, S = G.S;
  const TBand Band = BandOf(G.Position, CL, CT, CW, CH, W, S);
  TLabelPlacement P{Band.L, Band.T, Band.R, Band.B, 0, 0};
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

int BandReach(const THintLabelStyle &Style) {
  // The band below a child is the farthest: two spacings and the depth (see BandOf).
  return int(std::min<qint64>(INT_MAX, qAbs(qint64(Style.Width)) + 2 * qAbs(qint64(Style.InterSpace)) + 1));
}

QRect LabelBand(const THintLabelStyle &Style, int Left, int Top, int Width, int Height) {
  const TLabelPlacement P = PlaceLabel(Style, Left, Top, Width, Height, 0, 0);
  if (P.R <= P.L || P.B <= P.T) return {};
  return QRect(QPoint(P.L, P.T), QPoint(P.R - 1, P.B - 1));
}

THintLabelPass::THintLabelPass(TCanvas *Canvas, const THintLabelStyle &Style, std::optional<TColor> Fill,
                               TColor Highlight, TColor Shadow)
    : FFilled(Fill.has_value()),
      FCanvas(Canvas),
      FStyle(Style),
      FSaved(Canvas->Font()->Color()),
      FHighlight(Highlight),
      FShadow(Shadow),
      FExposed(Canvas->PaintRegion()) {
  if (Fill)
    FCanvas->Brush()->SetColor(*Fill);
  else
    FCanvas->Brush()->SetStyle(bsClear);
  const QRect Bounds = FExposed.boundingRect();
  FKnown = !FExposed.isEmpty();
  FOneRect = FExposed.rectCount() <= 1;
  FLeft = Bounds.left();
  FTop = Bounds.top();
  FRight = qint64(Bounds.left()) + Bounds.width();
  FBottom = qint64(Bounds.top()) + Bounds.height();
}

bool THintLabelPass::Shows(int Left, int Top, int Width, int Height) const {
  // The band as PlaceLabel puts it, moved in 64 bits where it saturates: the
  // comparisons below come out the same for any rectangle an int can hold.
  const TBand At0 =
      BandOf(FStyle.Position, 0, 0, ClampTo16(Width), ClampTo16(Height), FStyle.Width, FStyle.InterSpace);
  // A band turned inside out (a negative depth) draws nothing.
  if (At0.R <= At0.L || At0.B <= At0.T) return false;
  if (!FKnown) return true;
  const qint64 L = qint64(Left) + At0.L, T = qint64(Top) + At0.T, R = qint64(Left) + At0.R,
               B = qint64(Top) + At0.B;
  if (R <= FLeft || L >= FRight || B <= FTop || T >= FBottom) return false;
  if (FOneRect) return true;
  return FExposed.intersects(QRect(QPoint(int(std::max<qint64>(L, INT_MIN)), int(std::max<qint64>(T, INT_MIN))),
                                   QPoint(int(std::min<qint64>(R - 1, INT_MAX)), int(std::min<qint64>(B - 1, INT_MAX)))));
}

void THintLabelPass::Label(int Left, int Top, int Width, int Height, const QString &Text) {
  TCanvas *C = FCanvas;
  if (NeedsLayout(C, Text, FOptions) || (FOptions.Elide && C->TextWidth(Text) > TextRoom(FStyle, Width)))
    return LaidOutLabel(Left, Top, Width, Height, Text);
  const TSize Extent = C->TextExtent(Text);
  const TLabelPlacement P = PlaceLabel(FStyle, Left, Top, Width, Height, Extent.cx, Extent.cy);
  const TRect Band = Rect(P.L, P.T, P.R, P.B);
  Copies(P.X0, P.Y0, [&](int X, int Y) { C->TextRect(Band, X, Y, Text); });
}

void THintLabelPass::LaidOutLabel(int Left, int Top, int Width, int Height, const QString &Text) {
  TCanvas *C = FCanvas;
  const int Flags = TextFlags(FOptions);
  QString Shown = Text;
  if (FOptions.Elide) {
    const int Room = TextRoom(FStyle, Width);
    QStringList Lines = FOptions.Lines ? Text.split(QLatin1Char('\n')) : QStringList{Text};
    for (QString &Line : Lines) Line = C->ElidedText(Line, Room);
    Shown = Lines.join(QLatin1Char('\n'));
  }
  const TSize Extent = C->TextExtent(Shown, Flags);
  const TLabelPlacement P = PlaceLabel(FStyle, Left, Top, Width, Height, Extent.cx, Extent.cy);
  const TRect Band = Rect(P.L, P.T, P.R, P.B);
  // The block is as wide as its widest line: the others align inside it as
  // the block does in the band. One line starts at the block's whole-pixel
  // left, as a plain one does.
  const bool OneLine = !Shown.contains(QLatin1Char('\n'));
  const int Across = OneLine || FStyle.HPosition == thLeft ? Qt::AlignLeft
                     : FStyle.HPosition == thCenter        ? Qt::AlignHCenter
                                                           : Qt::AlignRight;
  Copies(P.X0, P.Y0, [&](int X, int Y) {
    C->TextRect(Band, Rect(X, Y, X + Extent.cx, Y + Extent.cy), Shown, Flags | Across | Qt::AlignAbsolute | Qt::AlignTop);
  });
}

template <class TDraw>
void THintLabelPass::Copies(int X0, int Y0, TDraw &&Draw) {
  TCanvas *C = FCanvas;
  const TTextEffect &Effect = Effects[FStyle.Font3D < std::size(Effects) ? FStyle.Font3D : tfNormal];
  const bool Clearing = Effect.Transparent && FFilled;
  if (Clearing) C->Brush()->SetStyle(bsClear);
  for (int I = 0; I < Effect.Count; ++I) {
    const TTextOutput &Output = Effect.Outputs[size_t(I)];
    switch (Output.Ink) {
      case TInk::Current: break;
      case TInk::Saved: C->Font()->SetColor(FSaved); break;
      case TInk::Highlight: C->Font()->SetColor(FHighlight); break;
      case TInk::Shadow: C->Font()->SetColor(FShadow); break;
    }
    Draw(X0 + Output.DX, Y0 + Output.DY);
  }
  if (Clearing) C->Brush()->SetStyle(bsSolid);
}

TSize LabelExtent(const TCanvas *Canvas, const QString &Text, const THintTextOptions &Options) {
  return NeedsLayout(Canvas, Text, Options) ? Canvas->TextExtent(Text, TextFlags(Options)) : Canvas->TextExtent(Text);
}

int TextRoom(const THintLabelStyle &Style, int ChildWidth) {
  // Beside the child the text keeps the inter-space from it (see PlaceHintLabel).
  const bool Beside = Style.Position == tpLeft || Style.Position == tpRight;
  return Beside ? Style.Width - std::max<int>(Style.InterSpace, 0) : ChildWidth;
}
