#include "OrvelPnl.h"

#include "Forms.h"

#include <QVariant>
#include <QWidget>

namespace {

const bool Registered = [] {
  RegisterClass<TOrvelPanel>();
  return true;
}();

constexpr char GivenNameProperty[] = "_orvel_hint_label_name";

const QString AboutText = QStringLiteral("Orvel Panel Version 1.0 ") + QStringLiteral("\n\r\n\r") +
                          QStringLiteral("Copyright \u00A9 2026 the Orvel Panel authors");

}  // namespace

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
  if (IsKnown(Value)) FHintLabelVPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelHPosition(TLabelHPos Value) {
  if (IsKnown(Value)) FHintLabelHPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelWidth(int Value) {
  FHintLabelWidth = ClampTo16(Value);
  Invalidate();
}

void TOrvelPanel::SetHintLabelPosition(TLabelPos Value) {
  if (IsKnown(Value)) FHintLabelPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintInterSpace(int Value) {
  FHintInterSpace = ClampTo16(Value);
  Invalidate();
}

void TOrvelPanel::SetHintLabelFont3D(TLabelFont3D Value) {
  if (IsKnown(Value)) FHintLabelFont3D = Value;
  Invalidate();
}

void TOrvelPanel::Paint() {
  TCustomPanel::Paint();
  if (!FHintAsLabel) return;
  // The base painting leaves the canvas in the panel's font with a clear brush.
  THintLabelPass Labels(Canvas(), {FHintLabelWidth, FHintInterSpace, FHintLabelPosition, FHintLabelVPosition,
                                   FHintLabelHPosition, FHintLabelFont3D},
                        Color(), ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow));
  // Placement here works on 16-bit bounds, as the properties are: larger ones
  // are held at the limits rather than wrapped round.
  const int Count = ControlCount();
  for (int I = 0; I < Count; ++I) {
    const TControl *Child = Controls(I);
    Labels.Label(ClampTo16(Child->Left()), ClampTo16(Child->Top()), Child->Width(), Child->Height(), Child->Hint());
  }
}
