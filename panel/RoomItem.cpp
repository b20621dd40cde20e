// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RoomItem.h"

#include <QWidget>

namespace {

// Size plus room, held below the largest widget size; a size that already
// means "no limit" stays as it is.
int Grown(int Size, int Room) {
  // Negative sizes pass through, so a heightForWidth of -1, meaning there is none, does not turn
  // into a real height.
  if (Size < 0 || Size >= QWIDGETSIZE_MAX) return Size;
  return int(std::min<qint64>(qint64(Size) + Room, QWIDGETSIZE_MAX));
}

// Size plus the room's margins, and at least the room's least size.
QSize Grown(const QSize &Size, const TRoom &Room) {
  const QMargins &M = Room.Margins;
  return QSize(Grown(Size.width(), M.left() + M.right()), Grown(Size.height(), M.top() + M.bottom()))
      .expandedTo(Room.Least);
}

QRect Shrunk(const QRect &Rect, const QMargins &Room) {
  // QRect's right and bottom are inclusive: 0..99 with 20 on the left becomes 20..99, 80 wide.
  return QRect(QPoint(Saturated(qint64(Rect.left()) + Room.left()), Saturated(qint64(Rect.top()) + Room.top())),
               QPoint(Saturated(qint64(Rect.right()) - Room.right()),
                      Saturated(qint64(Rect.bottom()) - Room.bottom())));
}

}  // namespace

TRoomItem::TRoomItem(std::shared_ptr<TRoomSource *> Source, QLayoutItem *Field)
    : QLayoutItem(Field->alignment()), FSource(std::move(Source)), FField(Field) {}

TRoomItem::~TRoomItem() {
  if (TRoomSource *Source = *FSource; Source && FField->widget()) Source->Released(FField->widget());
}

QSize TRoomItem::sizeHint() const {
  const QSize Hint = Grown(FField->sizeHint(), Room());
  return Room().Wrapped ? Hint.expandedTo(minimumSize()) : Hint;
}

QSize TRoomItem::minimumSize() const {
  const QSize Beside = Grown(FField->minimumSize(), Room());
  if (!Room().Wrapped) return Beside;
  const QSize Above = Grown(FField->minimumSize(), *Room().Wrapped);
  return QSize(std::min(Beside.width(), Above.width()), std::max(Beside.height(), Above.height()));
}

QSize TRoomItem::maximumSize() const {
  const QSize Most = Grown(FField->maximumSize(), Room());
  return Room().Wrapped ? Most.expandedTo(minimumSize()) : Most;
}

Qt::Orientations TRoomItem::expandingDirections() const { return FField->expandingDirections(); }

bool TRoomItem::isEmpty() const { return FField->isEmpty(); }

bool TRoomItem::hasHeightForWidth() const { return FField->hasHeightForWidth() || Room().Wrapped; }

// A row that may wrap is as low as its field lets it be, as minimumSize()
// says, so that the layouts' sum stays within the least height.
int TRoomItem::heightForWidth(int Width) const {
  const TRoom &Taken = RoomAt(Width);
  const QMargins &R = Taken.Margins;
  const int Height = FField->hasHeightForWidth()
                         ? FField->heightForWidth(Saturated(qint64(Width) - R.left() - R.right()))
                         : FField->minimumSize().height();
  return std::max(Grown(Height, R.top() + R.bottom()), Taken.Least.height());
}

QSizePolicy::ControlTypes TRoomItem::controlTypes() const { return FField->controlTypes(); }

QWidget *TRoomItem::widget() const { return FField->widget(); }

void TRoomItem::invalidate() { FField->invalidate(); }

QRect TRoomItem::geometry() const { return FRect; }

void TRoomItem::setGeometry(const QRect &Rect) {
  FRect = Rect;
  FField->setAlignment(alignment());
  const TRoom &Taken = RoomAt(Rect.width());
  // Told before the field moves, so that the band it leaves is found where it was.
  if (TRoomSource *Source = *FSource; Source && FField->widget())
    Source->Placed(FField->widget(), &Taken != &static_cast<const TRoom &>(Room()));
  QRect Place = Shrunk(Rect, Taken.Margins);
  // A field held smaller than its label lies in the middle of its place, so
  // that its band, which reaches past it as far on either side, stays inside.
  const QSize Most = FField->maximumSize(), Least = Taken.Least;
  if (!(alignment() & Qt::AlignHorizontal_Mask) && Least.width() > Most.width() && Place.width() > Most.width())
    Place = QRect(Place.x() + (Place.width() - Most.width()) / 2, Place.y(), Most.width(), Place.height());
  if (!(alignment() & Qt::AlignVertical_Mask) && Least.height() > Most.height() && Place.height() > Most.height())
    Place = QRect(Place.x(), Place.y() + (Place.height() - Most.height()) / 2, Place.width(), Most.height());
  FField->setGeometry(Place);
}

const TFieldRoom &TRoomItem::Room() const {
  const TRoomSource *Source = *FSource;
  // After the panel went, no room is kept for it.
  if (!Source) FRoom.reset();
  if (!FRoom) FRoom = Source ? Source->RoomOf(FField->widget()) : TFieldRoom();
  return *FRoom;
}

const TRoom &TRoomItem::RoomAt(int Width) const {
  const TFieldRoom &Beside = Room();
  if (Beside.Wrapped && Width < Grown(FField->minimumSize(), Beside).width()) return *Beside.Wrapped;
  return Beside;
}
