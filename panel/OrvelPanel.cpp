#include "OrvelPanel.h"

#include <QBoxLayout>
#include <QChildEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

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

}  // namespace

OrvelPanel::OrvelPanel(QWidget *parent) : QFrame(parent) {}

OrvelPanel::~OrvelPanel() = default;

void OrvelPanel::setHintAsLabel(bool Value) {
  if (!Store(FHintAsLabel, Value)) return;
  NameChildren();
  LabelsChanged();
  emit hintAsLabelChanged(Value);
}

void OrvelPanel::setHintLabelPosition(TLabelPos Value) {
  if (!IsKnown(Value) || !Store(FStyle.Position, Value)) return;
  LabelsChanged();
  emit hintLabelPositionChanged(Value);
}

void OrvelPanel::setHintLabelVPosition(TLabelVPos Value) {
  if (!IsKnown(Value) || !Store(FStyle.VPosition, Value)) return;
  update();
  emit hintLabelVPositionChanged(Value);
}

void OrvelPanel::setHintLabelHPosition(TLabelHPos Value) {
  if (!IsKnown(Value) || !Store(FStyle.HPosition, Value)) return;
  update();
  emit hintLabelHPositionChanged(Value);
}

void OrvelPanel::setHintLabelWidth(int Value) {
  if (!Store(FStyle.Width, ClampTo16(Value))) return;
  LabelsChanged();
  emit hintLabelWidthChanged(FStyle.Width);
}

void OrvelPanel::setHintInterSpace(int Value) {
  if (!Store(FStyle.InterSpace, ClampTo16(Value))) return;
  LabelsChanged();
  emit hintInterSpaceChanged(FStyle.InterSpace);
}

void OrvelPanel::setHintLabelFont3D(TLabelFont3D Value) {
  if (!IsKnown(Value) || !Store(FStyle.Font3D, Value)) return;
  update();
  emit hintLabelFont3DChanged(Value);
}

bool OrvelPanel::isLabelled(const QWidget *Child) const {
  return FHintAsLabel && Child && Child->parentWidget() == this && !Child->isWindow() && Child->isVisibleTo(this) &&
         !Child->toolTip().isEmpty();
}

QRect OrvelPanel::labelRect(const QWidget *Child) const {
  return isLabelled(Child) ? BandAt(Child->geometry()) : QRect();
}

QRect OrvelPanel::BandAt(const QRect &Geometry) const {
  const TLabelPlacement P =
      PlaceLabel(DrawnStyle(), Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height(), 0, 0);
  // A band turned inside out (a negative depth) covers nothing.
  if (P.R <= P.L || P.B <= P.T) return {};
  return QRect(QPoint(P.L, P.T), QPoint(P.R - 1, P.B - 1));
}

THintLabelStyle OrvelPanel::DrawnStyle() const {
  THintLabelStyle Style = FStyle;
  if (layoutDirection() == Qt::RightToLeft) {
    Style.Position = Mirrored(Style.Position);
    Style.HPosition = Mirrored(Style.HPosition);
  }
  return Style;
}

QSize OrvelPanel::sizeHint() const {
  const_cast<OrvelPanel *>(this)->UpdateLayoutRoom();
  return QFrame::sizeHint();
}

QSize OrvelPanel::minimumSizeHint() const {
  const_cast<OrvelPanel *>(this)->UpdateLayoutRoom();
  return QFrame::minimumSizeHint();
}

bool OrvelPanel::event(QEvent *Event) {
  // The layout has already acted on this request; a change of room makes it
  // ask again.
  if (Event->type() == QEvent::LayoutRequest) UpdateLayoutRoom();
  return QFrame::event(Event);
}

void OrvelPanel::changeEvent(QEvent *Event) {
  switch (Event->type()) {
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange: LabelsChanged(); break;
    case QEvent::FontChange:
    case QEvent::PaletteChange: update(); break;
    default: break;
  }
  QFrame::changeEvent(Event);
}

void OrvelPanel::childEvent(QChildEvent *Event) {
  QObject *Child = Event->child();
  if (Child->isWidgetType()) {
    switch (Event->type()) {
      case QEvent::ChildAdded: Child->installEventFilter(this); break;
      case QEvent::ChildPolished: NameChild(static_cast<QWidget *>(Child)); break;
      // The child may be half destroyed: its name is dealt with by its own
      // destruction or parent change, which the filter sees first.
      case QEvent::ChildRemoved: if (FHintAsLabel) update(); break;
      default: break;
    }
  }
  QFrame::childEvent(Event);
}

bool OrvelPanel::eventFilter(QObject *Watched, QEvent *Event) {
  if (!Watched->isWidgetType()) return QFrame::eventFilter(Watched, Event);
  auto *Child = static_cast<QWidget *>(Watched);
  const bool Ours = Child->parentWidget() == this;
  // Only the bands a change touches are painted again: where the label was
  // and where it is now.
  const auto Repaint = [this](const QRect &Geometry) {
    if (FHintAsLabel) update(BandAt(Geometry));
  };
  switch (Event->type()) {
    case QEvent::Move:
      if (!Ours) break;
      Repaint(QRect(static_cast<QMoveEvent *>(Event)->oldPos(), Child->size()));
      Repaint(Child->geometry());
      break;
    case QEvent::Resize:
      if (!Ours) break;
      Repaint(QRect(Child->pos(), static_cast<QResizeEvent *>(Event)->oldSize()));
      Repaint(Child->geometry());
      break;
    // Whether a child is hidden from the panel changes only by its own show()
    // or hide(), which Qt announces with these two; its Show and Hide events
    // come as well whenever the panel or its window is shown or hidden, and
    // change no label.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ToolTipChange:
      if (!Ours) break;
      NameChild(Child);
      Repaint(Child->geometry());
      break;
    case QEvent::ToolTip:
      // The label already says what the pop-up would.
      if (isLabelled(Child)) return true;
      break;
    case QEvent::ParentChange:
      NameChild(Child);  // a child taken off the panel loses the name it gave
      if (Ours)
        Repaint(Child->geometry());
      else
        Child->removeEventFilter(this);
      break;
    case QEvent::Destroy: FNames.Forget(Child); break;
    default: break;
  }
  return QFrame::eventFilter(Watched, Event);
}

void OrvelPanel::NameChild(QWidget *Child) {
  if (FNames.Concerns(Child)) FNames.Name(Child, Child, isLabelled(Child) ? Child->toolTip() : QString());
}

void OrvelPanel::NameChildren() {
  for (QObject *Object : children())
    if (Object->isWidgetType()) NameChild(static_cast<QWidget *>(Object));
}

void OrvelPanel::LabelsChanged() {
  UpdateLayoutRoom();
  update();
}

void OrvelPanel::UpdateLayoutRoom() {
  QLayout *Layout = layout();
  if (!Layout) {
    FRoomLayout = nullptr;
    return;
  }
  // What the layout holds now; anything other than what was set last is the
  // program's own choice.
  auto *Box = qobject_cast<QBoxLayout *>(Layout);
  auto *Grid = qobject_cast<QGridLayout *>(Layout);
  auto *Form = qobject_cast<QFormLayout *>(Layout);
  TLayoutSpacing Current{Layout->contentsMargins(), Layout->spacing(), Layout->spacing()};
  if (Grid) Current = {Current.Margins, Grid->horizontalSpacing(), Grid->verticalSpacing()};
  if (Form) Current = {Current.Margins, Form->horizontalSpacing(), Form->verticalSpacing()};
  if (Layout != FRoomLayout || !(Current == FAppliedSpacing)) {
    FRoomLayout = Layout;
    FProgramSpacing = Current;
  }

  // Margins stay where they are under right-to-left: the room goes on the
  // side the bands are drawn on.
  TLayoutSpacing Wanted = FProgramSpacing;
  if (FHintAsLabel) {
    const int Size = 100;
    const TLabelPlacement P = PlaceLabel(DrawnStyle(), 0, 0, Size, Size, 0, 0);
    const QMargins Room(std::max(0, -P.L), std::max(0, -P.T), std::max(0, P.R - Size), std::max(0, P.B - Size));
    Wanted.Margins += Room;
    Wanted.Horizontal = std::max(0, Wanted.Horizontal) + Room.left() + Room.right();
    Wanted.Vertical = std::max(0, Wanted.Vertical) + Room.top() + Room.bottom();
    // Other layouts have one spacing for both directions: a box's goes along
    // its direction, any other's is taken as across. Kept as one value here
    // too, so that the next look at the layout finds what was applied.
    if (!Grid && !Form) {
      const bool Across = !Box || Box->direction() == QBoxLayout::LeftToRight ||
                          Box->direction() == QBoxLayout::RightToLeft;
      Wanted.Horizontal = Wanted.Vertical = Across ? Wanted.Horizontal : Wanted.Vertical;
    }
  }
  FAppliedSpacing = Wanted;
  if (Current == Wanted) return;
  Layout->setContentsMargins(Wanted.Margins);
  if (Grid) {
    Grid->setHorizontalSpacing(Wanted.Horizontal);
    Grid->setVerticalSpacing(Wanted.Vertical);
  } else if (Form) {
    Form->setHorizontalSpacing(Wanted.Horizontal);
    Form->setVerticalSpacing(Wanted.Vertical);
  } else if (Current.Horizontal != Wanted.Horizontal) {
    Layout->setSpacing(Wanted.Horizontal);
  }
}

void OrvelPanel::paintEvent(QPaintEvent *Event) {
  QFrame::paintEvent(Event);
  if (!FHintAsLabel) return;
  if (!FCanvas) FCanvas = new TCanvas(this);
  QPainter Painter(this);
  FCanvas->BeginPaint(&Painter, Event->region());
  TFont *Font = FCanvas->Font();
  if (!(Font->Handle() == font())) Font->Assign(font());
  const QPalette &Colors = palette();
  Font->SetColor(FromQColor(Colors.color(foregroundRole())));
  THintLabelPass Labels(FCanvas, DrawnStyle(), FromQColor(Colors.color(backgroundRole())),
                        ColorToRGB(clBtnHighlight, Colors), ColorToRGB(clBtnShadow, Colors));
  for (const QObject *Object : children()) {
    if (!Object->isWidgetType()) continue;
    const auto *Child = static_cast<const QWidget *>(Object);
    // Where the band falls is known from the geometry alone: the tool tip is
    // read only for the children whose labels are painted.
    const QRect &G = Child->geometry();
    if (!Labels.Shows(G.x(), G.y(), G.width(), G.height()) || !isLabelled(Child)) continue;
    Labels.Label(G.x(), G.y(), G.width(), G.height(), Child->toolTip());
  }
  FCanvas->EndPaint();
}
