// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "OrvelPnl.h"

#include "Forms.h"
#include "HintNames.h"
#include "HintRepaints.h"
#include "LabelEngine.h"

#include <QMetaEnum>
#include <QWidget>

namespace {

const bool Registered = [] {
  RegisterClass<TOrvelPanel>();
  return true;
}();

const QString AboutText = QStringLiteral("Orvel Panel Version 1.0 ") + QStringLiteral("\n\r\n\r") +
                          QStringLiteral("Copyright \u00A9 2026 the Orvel Panel authors");

// Whether a value is one of its enumeration's: a write through the
// meta-object can bring any ordinal.
constexpr bool IsKnown(TLabelPos Value) { return Value <= tpBelow; }
constexpr bool IsKnown(TLabelVPos Value) { return Value <= tvBottom; }
constexpr bool IsKnown(TLabelHPos Value) { return Value <= thRight; }
constexpr bool IsKnown(TLabelFont3D Value) { return Value <= tfFloat3D; }

// The label engine's style for the toolkit's: the enumerations share their ordinals.
static_assert(int(OrvelEngine::Side::Below) == tpBelow && int(OrvelEngine::Vertical::Bottom) == tvBottom &&
              int(OrvelEngine::Horizontal::Right) == thRight && int(OrvelEngine::Effect::Float3D) == tfFloat3D);
OrvelEngine::Style EngineStyle(const THintLabelStyle &Style) {
  return {Style.Width, Style.InterSpace, OrvelEngine::Side(Style.Position), OrvelEngine::Vertical(Style.VPosition),
          OrvelEngine::Horizontal(Style.HPosition), OrvelEngine::Effect(Style.Font3D)};
}

// The ordinal that an out-of-range write becomes: no enumeration here names
// it, so the writers refuse it.
constexpr quint8 NoValue = 0xFF;

// Qt turns a number written to a one-byte enumeration property into its low
// byte (258 into 2), before the writer could see it. These conversions into
// the label enumerations keep every value that is not one of the
// enumeration's out of range instead; from text they take a key as Qt does.
template <class E>
void ConvertIntoEnumeration(QMetaType From) {
  QMetaType::registerConverterFunction(
      [From](const void *Source, void *Target) {
        const QMetaEnum Enum = QMetaEnum::fromType<E>();
        bool Ok = false;
        qint64 Number = -1;
        if (From == QMetaType::fromType<QString>() || From == QMetaType::fromType<QByteArray>()) {
          const QByteArray Key = From == QMetaType::fromType<QString>() ? static_cast<const QString *>(Source)->toUtf8()
                                                                         : *static_cast<const QByteArray *>(Source);
          Number = Enum.keyToValue(Key.constData(), &Ok);
        }
        if (!Ok && !QMetaType::convert(From, Source, QMetaType::fromType<qint64>(), &Number)) return false;
        *static_cast<E *>(Target) = E(Number >= 0 && Number < NoValue && Enum.valueToKey(int(Number)) ? Number : NoValue);
        return true;
      },
      From, QMetaType::fromType<E>());
}

template <class E>
void ConvertIntoEnumeration() {
  for (QMetaType From : {QMetaType::fromType<int>(), QMetaType::fromType<uint>(), QMetaType::fromType<qint64>(),
                         QMetaType::fromType<quint64>(), QMetaType::fromType<short>(), QMetaType::fromType<ushort>(),
                         QMetaType::fromType<long>(), QMetaType::fromType<ulong>(), QMetaType::fromType<double>(),
                         QMetaType::fromType<float>(), QMetaType::fromType<QString>(),
                         QMetaType::fromType<QByteArray>()})
    ConvertIntoEnumeration<E>(From);
}

// Where a child lies as placement sees it: at 16-bit coordinates, as the
// properties are; larger ones are held at the limits rather than wrapped round.
QRect PlacedBounds(const TControl *Child) {
  return QRect(OrvelEngine::clampTo16(Child->Left()), OrvelEngine::clampTo16(Child->Top()), Child->Width(),
               Child->Height());
}

// The drawing order: the non-windowed children first.
int LayerOf(const TControl *Child) { return qobject_cast<const TWinControl *>(Child) ? 1 : 0; }

// Keeps the index a paint visits in step with one child of Panel.
void Index(TBandIndex &Bands, const TWinControl *Panel, const TControl *Child) {
  if (Child->Parent() == Panel)
    Bands.Set(Child, PlacedBounds(Child), LayerOf(Child));
  else
    Bands.Remove(Child);
}

}  // namespace

TLabelPlacement PlaceHintLabel(const TLabelGeometry &G) {
  const THintLabelStyle Style{G.W, G.S, G.Position, G.VPosition, G.HPosition, tfNormal};
  const OrvelEngine::Placement P = OrvelEngine::placeLabel16(EngineStyle(Style), G.CL, G.CT, G.CW, G.CH, G.TW, G.TH);
  return {P.left, P.top, P.right, P.bottom, P.x0, P.y0};
}

TOrvelPanel::TOrvelPanel(TComponent *AOwner)
    : TPanel(AOwner),
      FNames(std::make_unique<THintNames>([this] { NameChildren(); })),
      FRepaints(std::make_unique<THintRepaints>()) {
  static const bool Converting = [] {
    ConvertIntoEnumeration<TLabelPos>();
    ConvertIntoEnumeration<TLabelVPos>();
    ConvertIntoEnumeration<TLabelHPos>();
    ConvertIntoEnumeration<TLabelFont3D>();
    return true;
  }();
  Q_UNUSED(Converting);
}

TOrvelPanel::~TOrvelPanel() = default;

void TOrvelPanel::SetAbout(bool Value) {
  if (!Value) return;
  FAbout = false;
  Application->MessageBox(AboutText, QStringLiteral("Orvel Panel"), MB_OK);
}

void TOrvelPanel::SetHintAsLabel(bool Value) {
  FHintAsLabel = Value;
  NameChildren();
  Invalidate();
}

// A child came, went or was renamed: its band shows something else now.
void TOrvelPanel::ChildChanged(TControl *Child) {
  NameChild(Child);
  Index(FRepaints->Bands(), this, Child);
  if (FHintAsLabel) FRepaints->Band(Handle(), BandAt(Child->BoundsRect()));
}

void TOrvelPanel::ChildBoundsChanged(TControl *Child, const TRect &Old) {
  Index(FRepaints->Bands(), this, Child);
  if (FHintAsLabel) FRepaints->Moved(Handle(), BandAt(Old), BandAt(Child->BoundsRect()));
}

QRect TOrvelPanel::BandAt(const TRect &Bounds) const {
  return OrvelEngine::labelBand(EngineStyle(FStyle), OrvelEngine::clampTo16(Bounds.Left),
                                OrvelEngine::clampTo16(Bounds.Top), Bounds.Width(), Bounds.Height());
}

void TOrvelPanel::NameChild(const TControl *Child) {
  if (!FNames->Concerns(Child)) return;
  // A child leaving as it is freed still has its widget; one whose widget went
  // first has nothing left to name.
  QWidget *Widget = Child->Handle();
  if (!Widget) return FNames->Forget(Child);
  FNames->Name(Child, Widget, FHintAsLabel && Child->Parent() == this ? Child->Hint() : QString());
}

void TOrvelPanel::NameChildren() {
  for (int I = 0; I < ControlCount(); ++I) NameChild(Controls(I));
}

void TOrvelPanel::SetHintLabelVPosition(TLabelVPos Value) {
  if (IsKnown(Value)) FStyle.VPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelHPosition(TLabelHPos Value) {
  if (IsKnown(Value)) FStyle.HPosition = Value;
  Invalidate();
}

void TOrvelPanel::SetHintLabelWidth(int Value) {
  FStyle.Width = OrvelEngine::clampTo16(Value);
  Invalidate();
}

void TOrvelPanel::SetHintLabelPosition(TLabelPos Value) {
  if (IsKnown(Value)) FStyle.Position = Value;
  Invalidate();
}

void TOrvelPanel::SetHintInterSpace(int Value) {
  FStyle.InterSpace = OrvelEngine::clampTo16(Value);
  Invalidate();
}

void TOrvelPanel::SetHintLabelFont3D(TLabelFont3D Value) {
  if (IsKnown(Value)) FStyle.Font3D = Value;
  Invalidate();
}

void TOrvelPanel::Paint() {
  FRepaints->Painted();
  TCustomPanel::Paint();
  if (!FHintAsLabel) return;
  // The base painting leaves the canvas in the panel's font; the engine draws
  // with it, in the toolkit's colours, and the bands are filled with the
  // panel's colour, which the canvas brush keeps for the next paint.
  Canvas()->Brush()->SetColor(Color());
  const OrvelEngine::Style Style = EngineStyle(FStyle);
  OrvelEngine::LabelPass Labels(Canvas()->Text(), Style,
                                {ToQColor(Canvas()->Font()->Color()), ToQColor(clBtnHighlight),
                                 ToQColor(clBtnShadow), ToQColor(Color())});
  TBandIndex &Bands = FRepaints->Bands();
  if (Bands.Refill())
    for (int I = 0; I < ControlCount(); ++I) Bands.Set(Controls(I), PlacedBounds(Controls(I)), LayerOf(Controls(I)));
  for (const QObject *Object : Bands.Meeting(Canvas()->PaintRegion(), OrvelEngine::bandReach(Style))) {
    const auto *Child = static_cast<const TControl *>(Object);
    const QRect At = PlacedBounds(Child);
    if (Labels.shows(At.x(), At.y(), At.width(), At.height()))
      Labels.label(At.x(), At.y(), At.width(), At.height(), Child->Hint());
  }
}
