// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "OrvelPanel.h"

#include "Graphics.h"
#include "HintLabels.h"
#include "HintNames.h"
#include "HintRepaints.h"
#include "LabelAccessible.h"
#include "LabelBuddies.h"
#include "LabelExtents.h"
#include "RoomItem.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QChildEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHelpEvent>
#include <QTextDocument>
#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QShortcutEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <vector>

namespace {

TLabelPos Mirrored(TLabelPos Position) {
  return Position == tpLeft ? tpRight : Position == tpRight ? tpLeft : Position;
}

TLabelHPos Mirrored(TLabelHPos Alignment) {
  return Alignment == thLeft ? thRight : Alignment == thRight ? thLeft : Alignment;
}

// Writes Value into Field; true when it differed.
template <class T>
bool Store(T &Field, T Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

// Whether an alignment names at most one horizontal and one vertical way and
// nothing else.
bool IsLabelAlignment(Qt::Alignment Alignment) {
  const Qt::Alignment Horizontal = Alignment & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
  const Qt::Alignment Vertical = Alignment & Qt::AlignVertical_Mask;
  const auto OneOf = [](Qt::Alignment Value, std::initializer_list<Qt::AlignmentFlag> Flags) {
    return !Value || std::any_of(Flags.begin(), Flags.end(), [Value](Qt::AlignmentFlag F) { return Value == F; });
  };
  return !(Alignment & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) &&
         OneOf(Horizontal, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify}) &&
         OneOf(Vertical, {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom});
}

TLabelHPos HorizontalOf(Qt::Alignment Alignment) {
  return Alignment & Qt::AlignRight ? thRight : Alignment & Qt::AlignHCenter ? thCenter : thLeft;
}

TLabelVPos VerticalOf(Qt::Alignment Alignment) {
  return Alignment & Qt::AlignBottom ? tvBottom : Alignment & Qt::AlignVCenter ? tvCenter : tvTop;
}

// The dynamic property that gives a child its label in place of its tool tip.
constexpr char LabelProperty[] = "hintLabel";

}  // namespace

class OrvelPanelPrivate final : public TRoomSource {
public:
  explicit OrvelPanelPrivate(OrvelPanel *Panel) : q(Panel) {}

  // The style as drawn: under right-to-left, left and right swap (the
  // alignment's only when it is not absolute).
  THintLabelStyle DrawnStyle() const;
  // The label band of a child with these bounds.
  QRect BandAt(const QRect &Geometry) const;
  // Labels moved, appeared or went: repaint, and give the layouts the room.
  void LabelsChanged();
  // The room a labelled field needs around it for its band (none when the
  // band is turned inside out).
  QMargins BandRoom() const;
  // The room Child needs: BandRoom while it is labelled, else none.
  QMargins RoomOf(const QWidget *Child) const override;
  // Gives each labelled field in the panel's layouts, at any depth, the room
  // its band needs (see TRoomItem). Cheap when nothing is new: it runs on
  // every layout request and size hint.
  void UpdateLayoutRoom();
  // Puts the labelled fields not yet given room into room items, in the
  // panel's layout and the ones inside it; true when it changed any.
  bool WrapFields();
  // True when it changed an item or margin of Layout or of one inside it.
  bool GiveRoom(QLayout *Layout);
  // The room changed: every layout on the panel asks its items' sizes again.
  void RoomChanged();
  // The same for one child's label, which costs a walk over every layout
  // item: done once for all the children that change in one turn of the
  // event loop, or before a size or a layout pass is asked for, whichever
  // comes first.
  void RoomChangedSoon();
  // A change RoomChangedSoon put off, made now.
  void PendingRoom() {
    if (RoomPending) RoomChanged();
  }
  bool RoomPending = false;
  // Screen readers hear each labelled child by its label.
  void NameChild(QWidget *Child);
  void NameChildren();
  // The label of a child as a screen reader hears it; empty when it has none.
  QString HeardLabel(const QWidget *Child) const;

  // The canvas in the panel's font; outside a paint it measures on the screen.
  TCanvas *CanvasInFont() const;
  // Labels have lines, mnemonics (underlined as the style shows them) and,
  // in bands of a fixed depth, an ellipsis where they are too long.
  THintTextOptions TextOptions() const;
  // The depth of the bands: hintLabelWidth, or at least what the widest
  // label beside the children (the tallest above or below them) needs.
  int Depth() const;
  // Keeps Child's label size among Extents as it now shows or not; true when
  // whether it shows changed.
  bool MeasureLabel(const QWidget *Child) const;
  // The font or the style changed: every label is measured again when the
  // depth is next asked.
  void MeasuresChanged();
  // A label text or the set of labelled children changed: the room and the
  // bands follow the depth soon after.
  void TextsChanged();
  // What follows from a child's label: its name, its mnemonic, the depth.
  void ChildLabelChanged(QWidget *Child);
  // A child that is a QLabel's buddy is labelled by that QLabel, not by the
  // panel. QLabel tells nobody of a new buddy: this looks again (when the
  // panel is polished or shown, at each layout request, and after QLabels
  // came or went), asking only the QLabels of the window.
  void RecheckBuddies();
  // Alt and the label's mnemonic focus the child, as for a QLabel's buddy.
  void UpdateShortcut(QWidget *Child);
  void ShortcutPressed(const QShortcutEvent *Event);
  // Whether a child's label is cut short in its band.
  bool Elided(const QWidget *Child) const;

  OrvelPanel *const q;
  bool HintAsLabel = false;
  bool AutoWidth = true;
  Qt::Alignment Alignment = Qt::AlignRight | Qt::AlignVCenter;
  THintLabelStyle Style;
  // Created on the first paint or measure: a panel that never paints costs no canvas.
  mutable std::unique_ptr<TCanvas> Canvas;
  // The sizes of the labels shown, while the depth follows them (auto width);
  // kept child by child in ExtentsFont, valid while ExtentsKnown.
  mutable TLabelExtents Extents;
  mutable QFont ExtentsFont;
  mutable bool ExtentsKnown = false;
  int ShownDepth = -1;  // the depth the room and the bands were last given for
  bool DepthCheckPending = false;
  QSet<const QObject *> OwnLabels;  // children that have the hintLabel property
  QSet<const QWidget *> Buddies;
  TLabelBuddies LabelBuddies{q, [this] { RecheckBuddies(); }};
  struct TShortcut {
    int Id;
    QKeySequence Keys;
  };
  QHash<const QWidget *, TShortcut> Shortcuts;
  THintNames Names{[this] { NameChildren(); }};
  THintLabelObjects LabelObjects{q, [this](const QWidget *Child) { return HeardLabel(Child); },
                                 [this](const QWidget *Child) { return q->labelRect(Child); }};
  THintRepaints Repaints;
  // What the room items ask; cleared when the panel goes, as its layouts
  // (and any item the program moved elsewhere) may outlive it.
  const std::shared_ptr<const TRoomSource *> Self = std::make_shared<const TRoomSource *>(this);
  // Layouts whose items cannot be replaced (a stack of pages, the program's
  // own kinds) get the room in their margins instead: each side holds what
  // the program set on it plus the room, and a side found different from
  // what was applied last is the program's new value.
  struct TMarginRoom {
    QPointer<QLayout> Layout;
    QMargins Program, Applied;
  };
  std::vector<TMarginRoom> MarginRooms;
  bool GiveMarginRoom(QLayout *Layout, const QMargins &Room);

  ~OrvelPanelPrivate() { *Self = nullptr; }
};

OrvelPanel::OrvelPanel(QWidget *parent) : QFrame(parent), d(std::make_unique<OrvelPanelPrivate>(this)) {}

OrvelPanel::~OrvelPanel() = default;

bool OrvelPanel::hintAsLabel() const { return d->HintAsLabel; }

void OrvelPanel::setHintAsLabel(bool on) {
  if (!Store(d->HintAsLabel, on)) return;
  for (QObject *Object : children())
    if (Object->isWidgetType()) d->ChildLabelChanged(static_cast<QWidget *>(Object));
  d->LabelsChanged();
  emit hintAsLabelChanged(on);
}

OrvelPanel::LabelPosition OrvelPanel::hintLabelPosition() const { return LabelPosition(d->Style.Position); }

void OrvelPanel::setHintLabelPosition(LabelPosition position) {
  if (position > Below || !Store(d->Style.Position, TLabelPos(position))) return;
  d->LabelsChanged();
  emit hintLabelPositionChanged(position);
}

Qt::Alignment OrvelPanel::hintLabelAlignment() const { return d->Alignment; }

void OrvelPanel::setHintLabelAlignment(Qt::Alignment alignment) {
  if (!IsLabelAlignment(alignment) || !Store(d->Alignment, alignment)) return;
  d->Style.HPosition = HorizontalOf(alignment);
  d->Style.VPosition = VerticalOf(alignment);
  update();
  emit hintLabelAlignmentChanged(alignment);
}

int OrvelPanel::hintLabelWidth() const { return d->Style.Width; }

void OrvelPanel::setHintLabelWidth(int width) {
  if (!Store(d->Style.Width, ClampTo16(width))) return;
  d->LabelsChanged();
  emit hintLabelWidthChanged(d->Style.Width);
}

int OrvelPanel::hintInterSpace() const { return d->Style.InterSpace; }

void OrvelPanel::setHintInterSpace(int space) {
  if (!Store(d->Style.InterSpace, ClampTo16(space))) return;
  d->LabelsChanged();
  emit hintInterSpaceChanged(d->Style.InterSpace);
}

OrvelPanel::TextEffect OrvelPanel::hintLabelEffect() const { return TextEffect(d->Style.Font3D); }

void OrvelPanel::setHintLabelEffect(TextEffect effect) {
  if (effect > Float3D || !Store(d->Style.Font3D, TLabelFont3D(effect))) return;
  update();
  emit hintLabelEffectChanged(effect);
}

bool OrvelPanel::hintLabelAutoWidth() const { return d->AutoWidth; }

void OrvelPanel::setHintLabelAutoWidth(bool on) {
  if (!Store(d->AutoWidth, on)) return;
  d->MeasuresChanged();
  d->LabelsChanged();
  emit hintLabelAutoWidthChanged(on);
}

QString OrvelPanel::labelText(const QWidget *child) const {
  if (!child) return QString();
  // The panel's children are known to have the property or not, without a
  // look-up by name.
  if (child->parentWidget() != this || d->OwnLabels.contains(child)) {
    const QVariant Own = child->property(LabelProperty);
    if (Own.isValid()) return Own.toString();
  }
  return child->toolTip();
}

bool OrvelPanel::isLabelled(const QWidget *child) const {
  return d->HintAsLabel && child && child->parentWidget() == this && !child->isWindow() &&
         child->isVisibleTo(this) && !d->Buddies.contains(child) && !labelText(child).isEmpty();
}

QRect OrvelPanel::labelRect(const QWidget *child) const {
  return isLabelled(child) ? d->BandAt(child->geometry()) : QRect();
}

QRect OrvelPanelPrivate::BandAt(const QRect &Geometry) const {
  return LabelBand(DrawnStyle(), Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height());
}

THintLabelStyle OrvelPanelPrivate::DrawnStyle() const {
  THintLabelStyle Drawn = Style;
  Drawn.Width = int16_t(Depth());
  if (q->layoutDirection() == Qt::RightToLeft) {
    Drawn.Position = Mirrored(Drawn.Position);
    if (!(Alignment & Qt::AlignAbsolute)) Drawn.HPosition = Mirrored(Drawn.HPosition);
  }
  return Drawn;
}

QSize OrvelPanel::sizeHint() const {
  d->PendingRoom();
  d->UpdateLayoutRoom();
  return QFrame::sizeHint();
}

QSize OrvelPanel::minimumSizeHint() const {
  d->PendingRoom();
  d->UpdateLayoutRoom();
  return QFrame::minimumSizeHint();
}

bool OrvelPanel::event(QEvent *event) {
  switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show: d->RecheckBuddies(); break;
    // The layout has already acted on this request; a change of room makes it
    // ask again.
    case QEvent::LayoutRequest:
      d->RecheckBuddies();
      d->PendingRoom();
      d->UpdateLayoutRoom();
      break;
    case QEvent::Shortcut: d->ShortcutPressed(static_cast<QShortcutEvent *>(event)); return true;
    default: break;
  }
  return QFrame::event(event);
}

void OrvelPanel::changeEvent(QEvent *event) {
  switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange: d->MeasuresChanged(); [[fallthrough]];
    case QEvent::LayoutDirectionChange: d->LabelsChanged(); break;
    case QEvent::PaletteChange: update(); break;
    default: break;
  }
  QFrame::changeEvent(event);
}

void OrvelPanel::childEvent(QChildEvent *event) {
  QObject *Child = event->child();
  if (Child->isWidgetType()) {
    switch (event->type()) {
      case QEvent::ChildAdded:
        Child->installEventFilter(this);
        d->Repaints.Bands().Set(Child, static_cast<QWidget *>(Child)->geometry());
        if (Child->property(LabelProperty).isValid()) d->OwnLabels.insert(Child);
        break;
      case QEvent::ChildPolished: d->NameChild(static_cast<QWidget *>(Child)); break;
      // A child being freed is no widget any more by now: its band was
      // repainted when it was destroyed, and its name dealt with then or by
      // its parent change, which the filter sees first.
      case QEvent::ChildRemoved: {
        const auto *Widget = static_cast<QWidget *>(Child);
        if (isLabelled(Widget)) d->Repaints.Band(this, d->BandAt(Widget->geometry()));
        d->Repaints.Bands().Remove(Child);
        d->Extents.Remove(Child);
        d->TextsChanged();
        break;
      }
      default: break;
    }
  }
  QFrame::childEvent(event);
}

bool OrvelPanel::eventFilter(QObject *watched, QEvent *event) {
  if (!watched->isWidgetType()) return QFrame::eventFilter(watched, event);
  auto *Child = static_cast<QWidget *>(watched);
  const bool Ours = Child->parentWidget() == this;
  // Only the bands a change touches are painted again: where the label was
  // and where it is now. A band that stayed put (a width change beside the
  // child) is drawn as it was.
  const auto Repaint = [this](const QRect &Geometry) {
    if (d->HintAsLabel) d->Repaints.Band(this, d->BandAt(Geometry));
  };
  const auto Moved = [this, Child](const QRect &Old) {
    d->Repaints.Bands().Set(Child, Child->geometry());
    if (isLabelled(Child)) d->Repaints.Moved(this, d->BandAt(Old), d->BandAt(Child->geometry()));
  };
  switch (event->type()) {
    case QEvent::Move:
      if (Ours) Moved(QRect(static_cast<QMoveEvent *>(event)->oldPos(), Child->size()));
      break;
    case QEvent::Resize:
      if (Ours) Moved(QRect(Child->pos(), static_cast<QResizeEvent *>(event)->oldSize()));
      break;
    // Whether a child is hidden from the panel changes only by its own show()
    // or hide(), which Qt announces with these two; its Show and Hide events
    // come as well whenever the panel or its window is shown or hidden, and
    // change no label.
    case QEvent::DynamicPropertyChange:
      if (static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() != LabelProperty) break;
      if (Child->property(LabelProperty).isValid())
        d->OwnLabels.insert(Child);
      else
        d->OwnLabels.remove(Child);
      [[fallthrough]];
    case QEvent::ToolTipChange:
      d->Extents.TextChanged(Child);
      [[fallthrough]];
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (!Ours) break;
      d->ChildLabelChanged(Child);
      Repaint(Child->geometry());
      break;
    case QEvent::ToolTip:
      if (!isLabelled(Child)) break;
      // A label cut short shows whole in the pop-up; one that shows whole
      // already says what the pop-up of its tool tip would.
      if (d->Elided(Child)) {
        QString Whole = WithoutMnemonics(labelText(Child));
        if (d->OwnLabels.contains(Child) && !Child->toolTip().isEmpty()) Whole += QLatin1Char('\n') + Child->toolTip();
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), Qt::convertFromPlainText(Whole), Child);
        return true;
      }
      if (!d->OwnLabels.contains(Child)) return true;
      break;
    case QEvent::ParentChange:
      d->ChildLabelChanged(Child);  // a child taken off the panel loses the name and the mnemonic it gave
      if (Ours) {
        Repaint(Child->geometry());
      } else {
        Child->removeEventFilter(this);
        d->Repaints.Bands().Remove(Child);
      }
      break;
    case QEvent::ZOrderChange: d->Repaints.Bands().Clear(); break;
    case QEvent::Destroy:
      d->Repaints.Bands().Remove(Child);
      d->Names.Forget(Child);
      d->LabelObjects.Forget(Child);
      if (Ours && isLabelled(Child)) Repaint(Child->geometry());
      // Its ChildRemoved comes when it is no widget any more.
      d->Extents.Remove(Child);
      if (Ours) d->TextsChanged();
      d->OwnLabels.remove(Child);
      d->Buddies.remove(Child);
      if (const auto Shortcut = d->Shortcuts.constFind(Child); Shortcut != d->Shortcuts.cend()) {
        releaseShortcut(Shortcut->Id);
        d->Shortcuts.erase(Shortcut);
      }
      break;
    default: break;
  }
  return QFrame::eventFilter(watched, event);
}

QString OrvelPanelPrivate::HeardLabel(const QWidget *Child) const {
  return q->isLabelled(Child) ? WithoutMnemonics(q->labelText(Child)) : QString();
}

void OrvelPanelPrivate::NameChild(QWidget *Child) {
  if (!Names.Concerns(Child)) return;
  Names.Name(Child, Child, HeardLabel(Child));
  LabelObjects.Changed(Child);
}

TCanvas *OrvelPanelPrivate::CanvasInFont() const {
  if (!Canvas) Canvas = std::make_unique<TCanvas>(nullptr);
  TFont *Font = Canvas->Font();
  if (!(Font->Handle() == q->font())) Font->Assign(q->font());
  return Canvas.get();
}

THintTextOptions OrvelPanelPrivate::TextOptions() const {
  THintTextOptions Options;
  Options.Lines = Options.Mnemonics = true;
  Options.Underline = q->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, q);
  Options.Elide = !AutoWidth;
  return Options;
}

int OrvelPanelPrivate::Depth() const {
  if (!AutoWidth) return Style.Width;
  if (!ExtentsKnown || !(ExtentsFont == q->font())) {
    Extents.Clear();
    ExtentsFont = q->font();
    ExtentsKnown = true;
    for (const QObject *Object : q->children())
      if (Object->isWidgetType()) MeasureLabel(static_cast<const QWidget *>(Object));
  }
  const std::optional<TSize> Largest = Extents.Largest();
  if (!Largest) return Style.Width;
  const bool Beside = Style.Position == tpLeft || Style.Position == tpRight;
  const qint64 Needed = Beside ? qint64(Largest->cx) + std::max<int>(Style.InterSpace, 0) : Largest->cy;
  return ClampTo16(std::max<qint64>(Style.Width, Needed));
}

bool OrvelPanelPrivate::MeasureLabel(const QWidget *Child) const {
  if (!q->isLabelled(Child)) return Extents.Hide(Child);
  return Extents.Show(Child, [&] { return LabelExtent(CanvasInFont(), q->labelText(Child), TextOptions()); });
}

void OrvelPanelPrivate::MeasuresChanged() {
  ExtentsKnown = false;
  Extents.Clear();
}

void OrvelPanelPrivate::TextsChanged() {
  if (!HintAsLabel || !AutoWidth || DepthCheckPending) return;
  // Once for all the changes of one pass of the event loop: a form that sets
  // the tool tips of its fields one by one measures them all once.
  DepthCheckPending = true;
  QMetaObject::invokeMethod(
      q,
      [this] {
        DepthCheckPending = false;
        const int Now = Depth();
        if (Now == ShownDepth) return;
        ShownDepth = Now;
        LabelsChanged();
      },
      Qt::QueuedConnection);
}

void OrvelPanelPrivate::ChildLabelChanged(QWidget *Child) {
  // Whether the child came to need room, or no longer: always, unless the
  // extents know whether it showed before.
  bool RoomMoved = true;
  if (AutoWidth && ExtentsKnown) RoomMoved = Child->parentWidget() == q ? MeasureLabel(Child) : Extents.Remove(Child);
  NameChild(Child);
  UpdateShortcut(Child);
  TextsChanged();
  if (RoomMoved) RoomChangedSoon();
}

void OrvelPanelPrivate::RecheckBuddies() {
  const QSet<const QWidget *> Found = LabelBuddies.Buddies();
  if (Found == Buddies) return;
  const QSet<const QWidget *> Changed = (Found - Buddies).unite(Buddies - Found);
  Buddies = Found;
  for (const QWidget *Child : Changed) ChildLabelChanged(const_cast<QWidget *>(Child));
  LabelsChanged();
}

void OrvelPanelPrivate::UpdateShortcut(QWidget *Child) {
  const QKeySequence Wanted = q->isLabelled(Child) ? QKeySequence::mnemonic(q->labelText(Child)) : QKeySequence();
  const auto Held = Shortcuts.constFind(Child);
  if (Held != Shortcuts.cend()) {
    if (Held->Keys == Wanted) return;
    q->releaseShortcut(Held->Id);
    Shortcuts.erase(Held);
  }
  // In the window's context, as a QLabel's: panels side by side in one window
  // each answer for their own children.
  if (!Wanted.isEmpty()) Shortcuts.insert(Child, {q->grabShortcut(Wanted, Qt::WindowShortcut), Wanted});
}

void OrvelPanelPrivate::ShortcutPressed(const QShortcutEvent *Event) {
  for (auto Held = Shortcuts.cbegin(); Held != Shortcuts.cend(); ++Held) {
    if (Held->Id != Event->shortcutId()) continue;
    // What QLabel does for its buddy.
    auto *Child = const_cast<QWidget *>(Held.key());
    if (Child->focusPolicy() != Qt::NoFocus) Child->setFocus(Qt::ShortcutFocusReason);
    auto *Button = qobject_cast<QAbstractButton *>(Child);
    if (Button && !Event->isAmbiguous())
      Button->animateClick();
    else
      Child->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return;
  }
}

bool OrvelPanelPrivate::Elided(const QWidget *Child) const {
  const THintTextOptions Options = TextOptions();
  return Options.Elide &&
         LabelExtent(CanvasInFont(), q->labelText(Child), Options).cx > TextRoom(DrawnStyle(), Child->width());
}

void OrvelPanelPrivate::NameChildren() {
  for (QObject *Object : q->children())
    if (Object->isWidgetType()) NameChild(static_cast<QWidget *>(Object));
}

void OrvelPanelPrivate::LabelsChanged() {
  RoomChanged();
  q->update();
}

QMargins OrvelPanelPrivate::BandRoom() const {
  const int Size = 100;
  const TLabelPlacement P = PlaceLabel(DrawnStyle(), 0, 0, Size, Size, 0, 0);
  if (P.R <= P.L || P.B <= P.T) return {};
  return QMargins(std::max(0, -P.L), std::max(0, -P.T), std::max(0, P.R - Size), std::max(0, P.B - Size));
}

QMargins OrvelPanelPrivate::RoomOf(const QWidget *Child) const {
  return q->isLabelled(Child) ? BandRoom() : QMargins();
}

namespace {

// A layout keeps its items' sizes until told, and a nested one's change
// does not tell the layouts around it: a size hint asked before the next
// layout pass must already hold the new room, in every room item too.
void InvalidateAll(QLayout *Layout) {
  Layout->invalidate();
  for (int I = 0; I < Layout->count(); ++I) {
    QLayoutItem *Item = Layout->itemAt(I);
    if (QLayout *Inner = Item->layout())
      InvalidateAll(Inner);
    else
      Item->invalidate();
  }
}

}  // namespace

bool OrvelPanelPrivate::WrapFields() {
  std::erase_if(MarginRooms, [](const TMarginRoom &Room) { return !Room.Layout; });
  QLayout *Layout = q->layout();
  return Layout && GiveRoom(Layout);
}

void OrvelPanelPrivate::UpdateLayoutRoom() {
  if (WrapFields()) InvalidateAll(q->layout());
}

bool OrvelPanelPrivate::GiveRoom(QLayout *Layout) {
  auto *Box = qobject_cast<QBoxLayout *>(Layout);
  auto *Grid = qobject_cast<QGridLayout *>(Layout);
  auto *Form = qobject_cast<QFormLayout *>(Layout);
  // The items to put in room items, last first: a grid or form re-adds an
  // item at its end, which leaves the places before it as they were.
  std::vector<int> New;
  bool Changed = false;
  for (int I = 0; I < Layout->count(); ++I) {
    QLayoutItem *Item = Layout->itemAt(I);
    if (QLayout *Inner = Item->layout()) {
      Changed = GiveRoom(Inner) || Changed;
    } else if (QWidget *Field = Item->widget(); Field && !dynamic_cast<TRoomItem *>(Item) && q->isLabelled(Field)) {
      New.push_back(I);
    }
  }
  if (!Box && !Grid && !Form) return GiveMarginRoom(Layout, New.empty() ? QMargins() : BandRoom()) || Changed;
  for (auto I = New.rbegin(); I != New.rend(); ++I) {
    QLayoutItem *Own = Layout->itemAt(*I);
    if (Box) {
      const int Stretch = Box->stretch(*I);
      Box->takeAt(*I);
      Box->insertItem(*I, new TRoomItem(Self, Own));
      Box->setStretch(*I, Stretch);
    } else if (Grid) {
      int Row, Column, Rows, Columns;
      Grid->getItemPosition(*I, &Row, &Column, &Rows, &Columns);
      Grid->takeAt(*I);
      Grid->addItem(new TRoomItem(Self, Own), Row, Column, Rows, Columns, Own->alignment());
    } else {
      int Row;
      QFormLayout::ItemRole Role;
      Form->getItemPosition(*I, &Row, &Role);
      Form->takeAt(*I);
      Form->setItem(Row, Role, new TRoomItem(Self, Own));
    }
  }
  return Changed || !New.empty();
}

bool OrvelPanelPrivate::GiveMarginRoom(QLayout *Layout, const QMargins &Room) {
  auto Found = std::find_if(MarginRooms.begin(), MarginRooms.end(),
                            [Layout](const TMarginRoom &Known) { return Known.Layout == Layout; });
  const QMargins Current = Layout->contentsMargins();
  if (Found == MarginRooms.end()) {
    if (Room.isNull()) return false;
    Found = MarginRooms.insert(MarginRooms.end(), {Layout, Current, Current});
  }
  // Sides in the order left, top, right, bottom.
  const auto Sides = [](const QMargins &M) { return std::array<int, 4>{M.left(), M.top(), M.right(), M.bottom()}; };
  const std::array<int, 4> Now = Sides(Current), Applied = Sides(Found->Applied), Extra = Sides(Room);
  std::array<int, 4> Program = Sides(Found->Program), Want;
  for (size_t I = 0; I < 4; ++I) {
    if (Now[I] != Applied[I]) Program[I] = Now[I];
    Want[I] = Saturated(qint64(Program[I]) + Extra[I]);
  }
  Found->Program = QMargins(Program[0], Program[1], Program[2], Program[3]);
  const QMargins Wanted(Want[0], Want[1], Want[2], Want[3]);
  Found->Applied = Wanted;
  if (Wanted == Current) return false;
  Layout->setContentsMargins(Wanted);
  return true;
}

void OrvelPanelPrivate::RoomChanged() {
  RoomPending = false;
  WrapFields();
  if (QLayout *Layout = q->layout()) InvalidateAll(Layout);
  q->updateGeometry();
}

void OrvelPanelPrivate::RoomChangedSoon() {
  if (RoomPending) return;
  RoomPending = true;
  QMetaObject::invokeMethod(q, [this] { PendingRoom(); }, Qt::QueuedConnection);
}

void OrvelPanel::paintEvent(QPaintEvent *event) {
  d->Repaints.Painted();
  QFrame::paintEvent(event);
  if (!d->HintAsLabel) return;
  TCanvas *Canvas = d->CanvasInFont();
  QPainter Painter(this);
  Canvas->BeginPaint(&Painter, event->region());
  TFont *Font = Canvas->Font();
  const QPalette &Colors = palette();
  Font->SetColor(FromQColor(Colors.color(foregroundRole())));
  // No band is filled: the labels lie on the panel's own background, whatever
  // draws it (a style sheet, a tab page, the parent).
  const THintLabelStyle Drawn = d->DrawnStyle();
  THintLabelPass Labels(Canvas, Drawn, std::nullopt, ColorToRGB(clBtnHighlight, Colors),
                        ColorToRGB(clBtnShadow, Colors));
  Labels.SetTextOptions(d->TextOptions());
  TBandIndex &Bands = d->Repaints.Bands();
  // A hidden panel's children move without telling it (Qt holds their move
  // events back until they show): a render of it reads where they are now.
  if (!isVisible()) Bands.Clear();
  if (Bands.Refill())
    for (const QObject *Object : children())
      if (Object->isWidgetType()) Bands.Set(Object, static_cast<const QWidget *>(Object)->geometry());
  for (const QObject *Object : Bands.Meeting(event->region(), BandReach(Drawn))) {
    const auto *Child = static_cast<const QWidget *>(Object);
    // Where the band falls is known from the geometry alone: the label text
    // is read only for the children whose labels are painted.
    const QRect &G = Child->geometry();
    if (!Labels.Shows(G.x(), G.y(), G.width(), G.height()) || !isLabelled(Child)) continue;
    Labels.Label(G.x(), G.y(), G.width(), G.height(), labelText(Child));
  }
  Canvas->EndPaint();
}
