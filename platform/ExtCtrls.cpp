#include "ExtCtrls.h"

TCustomPanel::TCustomPanel(TComponent *AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  FBevelInner = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  FBevelOuter = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
  FBevelWidth = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int Value) {
  FBorderWidth = Value;
  AlignControls();
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  AlignControls();
  Invalidate();
}

TRect TCustomPanel::AlignRect() const {
  int Inset = FBorderWidth + (FBorderStyle == bsNone ? 0 : 1);
  if (FBevelOuter != bvNone) Inset += FBevelWidth;
  if (FBevelInner != bvNone) Inset += FBevelWidth;
  const TRect R = ClientRect();
  return {R.Left + Inset, R.Top + Inset, R.Right - Inset, R.Bottom - Inset};
}

void TCustomPanel::Paint() {
  TCanvas *C = Canvas();
  TRect R = ClientRect();
  auto Bevel = [&](TBevelCut Cut) {
    if (Cut == bvNone) return;
    const bool Raised = Cut == bvRaised;
    C->Frame3D(R, Raised ? clBtnHighlight : clBtnShadow, Raised ? clBtnShadow : clBtnHighlight, FBevelWidth);
  };
  // A single border style is a one-pixel frame around everything else.
  if (FBorderStyle != bsNone) C->Frame3D(R, clWindowFrame, clWindowFrame, 1);
  Bevel(FBevelOuter);
  C->Frame3D(R, Color(), Color(), FBorderWidth);
  Bevel(FBevelInner);
  C->Brush()->SetColor(Color());
  C->FillRect(R);
  C->Brush()->SetStyle(bsClear);
  C->Font()->Assign(Font());
  const int FontHeight = C->TextHeight(QStringLiteral("W"));
  R.Top = ((R.Bottom + R.Top) - FontHeight) / 2;
  R.Bottom = R.Top + FontHeight;
  C->DrawText(R, Caption(), FAlignment);
}
