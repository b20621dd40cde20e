// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Orvelunt.h"

#include "DemoResources.h"
#include "Orvelabt.h"

#include <cstddef>

TfrmMain *frmMain = nullptr;

namespace {

// What each radio group's items mean, by item index.
constexpr TBevelCut Bevels[] = {bvLowered, bvNone, bvRaised};

struct TLabelSide {
  TLabelPos Position;
  qint16 Width;  // beside a control the band is wide, above or below it shallow
};
constexpr TLabelSide LabelSides[] = {{tpAbove, 40}, {tpBelow, 40}, {tpLeft, 95}, {tpRight, 95}};

constexpr TLabelVPos VPositions[] = {tvBottom, tvCenter, tvTop};
constexpr TLabelHPos HPositions[] = {thLeft, thCenter, thRight};
// The items list the inset effects before the raised ones, unlike the enumeration.
constexpr TLabelFont3D Effects[] = {tfNormal, tfInsetLight, tfInsetHeavy, tfRaisedLight, tfRaisedHeavy, tfFloat3D};

// The group's selected row of Table, or nullptr when the index matches none.
template <class T, std::size_t N>
const T *Selected(const TRadioGroup *Group, const T (&Table)[N]) {
  const int Index = Group->ItemIndex();
  return Index >= 0 && std::size_t(Index) < N ? &Table[Index] : nullptr;
}

// Colour, size in whole points, name and style, in that order.
void CopyFont(const TFont *From, TFont *To) {
  To->SetColor(From->Color());
  To->SetSize(From->Size());
  To->SetName(From->Name());
  To->SetStyle(From->Style());
}

}  // namespace

TfrmMain::TfrmMain(TComponent *AOwner) : TForm(AOwner) {
  InitDemoResources();
  LoadForm(QStringLiteral(":/demo/Orvelunt.form"));
}

void TfrmMain::RadioGroup1Click(TObject *) {
  if (const TBevelCut *Bevel = Selected(RadioGroup1, Bevels)) OrvelPanel1->SetBevelOuter(*Bevel);
}

void TfrmMain::RadioGroup2Click(TObject *) {
  if (const TBevelCut *Bevel = Selected(RadioGroup2, Bevels)) OrvelPanel1->SetBevelInner(*Bevel);
}

void TfrmMain::RadioGroup3Click(TObject *) {
  if (const TLabelSide *Side = Selected(RadioGroup3, LabelSides)) {
    OrvelPanel1->SetHintLabelPosition(Side->Position);
    OrvelPanel1->SetHintLabelWidth(Side->Width);
  }
  OrvelPanel1->Invalidate();
}

void TfrmMain::RadioGroup4Click(TObject *) {
  if (const TLabelVPos *Value = Selected(RadioGroup4, VPositions)) OrvelPanel1->SetHintLabelVPosition(*Value);
  OrvelPanel1->Invalidate();
}

void TfrmMain::RadioGroup5Click(TObject *) {
  if (const TLabelHPos *Value = Selected(RadioGroup5, HPositions)) OrvelPanel1->SetHintLabelHPosition(*Value);
  OrvelPanel1->Invalidate();
}

void TfrmMain::RadioGroup6Click(TObject *) {
  if (const TLabelFont3D *Value = Selected(RadioGroup6, Effects)) OrvelPanel1->SetHintLabelFont3D(*Value);
  OrvelPanel1->Invalidate();
}

void TfrmMain::Button1Click(TObject *) {
  CopyFont(OrvelPanel1->Font(), FontDialog1->Font());
  // Cancelled or not, the dialog's font goes back: after a cancel it holds what it was given.
  FontDialog1->Execute();
  CopyFont(FontDialog1->Font(), OrvelPanel1->Font());
}

void TfrmMain::Button2Click(TObject *) { AboutBox->ShowModal(); }
