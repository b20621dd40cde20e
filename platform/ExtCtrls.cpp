// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ExtCtrls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <algorithm>

// Implements three controls: a panel that paints itself, a radio group built on a Qt group box,
// and an image shown in a label. Panel setters that change the frame realign the children and
// repaint, so AlignRect and Paint must agree on the same widths. In the radio group, the item list
// drives the buttons, and FItemIndex is the selection that clicks, arrow keys and code all update
// before the buttons' checks and tab stop follow. In the image, picture and size changes end in
// ShowPicture, which rebuilds the label's pixmap.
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

// Children are laid out inside whatever Paint draws as frame. With an outer bevel of width 1, no
// inner bevel, BorderWidth 4 and a single border, the inset is 4 + 1 + 1 = 6, so a 185 by 41
// client area gives {6, 6, 179, 35}. A large inset can put Right left of Left.
TRect TCustomPanel::AlignRect() const {
  // In 64 bits: no border or bevel width overflows the rectangle.
  qint64 Inset = qint64(FBorderWidth) + (FBorderStyle == bsNone ? 0 : 1);
  if (FBevelOuter != bvNone) Inset += FBevelWidth;
  if (FBevelInner != bvNone) Inset += FBevelWidth;
  const auto Int = [](qint64 V) { return int(std::clamp<qint64>(V, INT_MIN, INT_MAX)); };
  const TRect R = ClientRect();
  return {Int(R.Left + Inset), Int(R.Top + Inset), Int(R.Right - Inset), Int(R.Bottom - Inset)};
}

// Draws from the outside in on one shared R: line, outer bevel, border, inner bevel, background,
// caption. Changing the order changes the nesting.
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
  // The canvas keeps its font from the last paint: made again only when the
  // panel's differs, as a Qt font made anew costs a lookup in Qt's caches.
  TFont *Own = Font(), *Drawn = C->Font();
  // The Handle comparison comes last and catches differences that the four properties don't show.
  if (Drawn->Name() != Own->Name() || Drawn->Height() != Own->Height() || Drawn->Style() != Own->Style() ||
      Drawn->Color() != Own->Color() || !(Drawn->Handle() == Own->Handle()))
    Drawn->Assign(Own);
  if (Caption().isEmpty()) return;
  const int FontHeight = C->TextHeight(QStringLiteral("W"));
  // Top must be computed first, while R.Bottom is still the old edge. With R from 1 to 40 and a
  // font height of 13, Top becomes (41 - 13) / 2 = 14 and Bottom 27.
  R.Top = ((R.Bottom + R.Top) - FontHeight) / 2;
  R.Bottom = R.Top + FontHeight;
  C->DrawText(R, Caption(), FAlignment);
}

std::vector<TRect> RadioButtonBounds(int Count, int Columns, const TRect &Area) {
  std::vector<TRect> Bounds;
  if (Count <= 0) return Bounds;
  Columns = std::max(1, Columns);
  // Count / Columns rounded up, at least 1 as Count is positive here. Five buttons in two columns
  // make 4 / 2 + 1 = 3 rows, so button 3 starts the second column. Five in four columns make 2
  // rows and leave the last column empty.
  const int Rows = (Count - 1) / Columns + 1;
  const int ButtonWidth = Area.Width() / Columns;
  const int ButtonHeight = Area.Height() / Rows;
  const int Top = Area.Top + (Area.Height() % Rows) / 2;
  for (int I = 0; I < Count; ++I) {
    const int Left = Area.Left + (I / Rows) * ButtonWidth, RowTop = Top + (I % Rows) * ButtonHeight;
    Bounds.push_back({Left, RowTop, Left + ButtonWidth, RowTop + ButtonHeight});
  }
  return Bounds;
}

TRadioGroup::TRadioGroup(TComponent *AOwner)
    : TWinControl(AOwner, new QGroupBox), FItems(new TStrings(this)), FButtons(new QButtonGroup(this)) {
  FClickOnMouseUp = false;
  SetBounds(0, 0, 185, 105);
  connect(FItems, &TStrings::Changed, this, &TRadioGroup::UpdateButtons);
  connect(FButtons, &QButtonGroup::idClicked, this, &TRadioGroup::ButtonClicked);
}

void TRadioGroup::SetColumns(int Value) {
  FColumns = std::clamp(Value, 1, 16);
  ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int Value) {
  // While a form is read the items may come after the index.
  FItemIndex = Reading() ? Value : std::clamp(Value, -1, FItems->Count() - 1);
  ShowItemIndex();
}

void TRadioGroup::Loaded() {
  TWinControl::Loaded();
  // Applies the index kept raw during reading again, to clamp it now that the items are there. The
  // base call comes first because clamping needs Reading() to be false.
  SetItemIndex(FItemIndex);
}

void TRadioGroup::UpdateButtons() {
  const int Count = FItems->Count();
  // Surplus buttons go from the end, so the remaining ids still run from 0 without gaps and match
  // the item indices.
  for (int I = int(FButtons->buttons().size()) - 1; I >= Count; --I) delete FButtons->button(I);
  for (int I = int(FButtons->buttons().size()); I < Count; ++I) {
    auto *Button = new QRadioButton(Handle());
    Button->installEventFilter(this);
    FButtons->addButton(Button, I);
    // A child added to a parent already on screen stays hidden until shown.
    Button->show();
  }
  // Item texts mark their accelerators with "&", as Qt's do.
  for (int I = 0; I < Count; ++I) FButtons->button(I)->setText((*FItems)[I]);
  if (!Reading()) FItemIndex = std::min(FItemIndex, Count - 1);
  ShowItemIndex();
  ArrangeButtons();
}

void TRadioGroup::ShowItemIndex() {
  // An index of -1, or one beyond the items during reading, finds no button. setChecked does not
  // emit idClicked, so OnClick stays silent.
  if (QAbstractButton *Selected = FButtons->button(FItemIndex)) {
    Selected->setChecked(true);
  } else if (QAbstractButton *Checked = FButtons->checkedButton()) {
    // An exclusive group never lets its last checked button go.
    FButtons->setExclusive(false);
    Checked->setChecked(false);
    FButtons->setExclusive(true);
  }
  UpdateTabStop();
}

void TRadioGroup::UpdateTabStop() {
  const int Count = int(FButtons->buttons().size());
  const int Stop = FItemIndex >= 0 && FItemIndex < Count ? FItemIndex : 0;
  for (int I = 0; I < Count; ++I) FButtons->button(I)->setFocusPolicy(I == Stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRadioGroup::ArrowKey(int Index, int Key) {
  const int Count = int(FButtons->buttons().size());
  int Step = 0;
  if (Key == Qt::Key_Up || Key == Qt::Key_Left) Step = -1;
  if (Key == Qt::Key_Down || Key == Qt::Key_Right) Step = 1;
  if (Step == 0 || Count == 0) return false;
  // The next item that can take the focus, round the ends; none moves nothing.
  for (int Tried = 1; Tried <= Count; ++Tried) {
    // Adding Count keeps the remainder from going negative: from index 0 upwards with three
    // buttons, -1 % 3 is -1, then 2.
    const int Next = ((Index + Step * Tried) % Count + Count) % Count;
    QAbstractButton *Button = FButtons->button(Next);
    if (!Button->isEnabled() || Button->isHidden()) continue;
    Button->setFocus(Qt::OtherFocusReason);
    if (Next != FItemIndex) {
      // Set before Click, so a handler already reads the new index.
      FItemIndex = Next;
      ShowItemIndex();
      Click();
    }
    return true;
  }
  // The key still counts as handled, which keeps Qt's own arrow navigation from running.
  return true;
}

bool TRadioGroup::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int Index = FButtons->id(qobject_cast<QAbstractButton *>(Watched));
    const auto *Key = static_cast<QKeyEvent *>(Event);
    // Arrow keys may carry the keypad modifier, so it is ignored; combinations with Shift, Ctrl or
    // Alt pass through.
    if (Index >= 0 && (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && ArrowKey(Index, Key->key()))
      return true;
  }
  return TWinControl::eventFilter(Watched, Event);
}

void TRadioGroup::ArrangeButtons() {
  // Below the caption and inside the frame, as the style draws them.
  const QRect Client = Handle()->contentsRect();
  // QRect::bottom() is the last row inside, while TRect's Bottom lies one past it, hence the + 1.
  const std::vector<TRect> Bounds =
      RadioButtonBounds(FItems->Count(), FColumns, {8, Client.top(), Handle()->width() - 2, Client.bottom() + 1});
  for (int I = 0; I < int(Bounds.size()); ++I) {
    const TRect &R = Bounds[size_t(I)];
    FButtons->button(I)->setGeometry(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height()));
  }
}

void TRadioGroup::ButtonClicked(int Index) {
  // Clicking the selected button again is no change and runs no OnClick.
  if (Index == FItemIndex) return;
  FItemIndex = Index;
  UpdateTabStop();
  Click();
}

void TRadioGroup::TextChanged() { static_cast<QGroupBox *>(Handle())->setTitle(Caption()); }

void TRadioGroup::FontChanged() {
  TWinControl::FontChanged();
  // The caption's height depends on the font, and the buttons start below it.
  ArrangeButtons();
}

void TRadioGroup::Resized() {
  TWinControl::Resized();
  ArrangeButtons();
}

TImage::TImage(TComponent *AOwner) : TGraphicControl(AOwner, new QLabel), FPicture(new TPicture(this)) {
  SetBounds(0, 0, 105, 105);
  View()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(FPicture, &TPicture::Changed, this, &TImage::PictureChanged);
}

QLabel *TImage::View() const { return static_cast<QLabel *>(Handle()); }

void TImage::SetAutoSize(bool Value) {
  FAutoSize = Value;
  PictureChanged();
}

void TImage::SetCenter(bool Value) {
  FCenter = Value;
  View()->setAlignment(Value ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetStretch(bool Value) {
  FStretch = Value;
  ShowPicture();
}

void TImage::Resized() {
  // Without stretching, the pixmap does not depend on the bounds.
  if (FStretch) ShowPicture();
}

void TImage::PictureChanged() {
  // An empty picture leaves the bounds as they are.
  if (FAutoSize && !FPicture->Image().isNull()) SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  ShowPicture();
}

void TImage::ShowPicture() {
  const QImage &Image = FPicture->Image();
  if (Image.isNull()) {
    View()->clear();
    return;
  }
  // Scaled by repeating pixels, so a small bitmap stays crisp.
  View()->setPixmap(QPixmap::fromImage(
      FStretch ? Image.scaled(std::max(1, Width()), std::max(1, Height()), Qt::IgnoreAspectRatio, Qt::FastTransformation)
               : Image));
}
