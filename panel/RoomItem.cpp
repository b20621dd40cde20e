// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RoomItem.h"

#include <QWidget>

namespace {

// Size plus room, held below the largest widget size; a size that already
// means "no limit" stays as it is.
int Grown(int Size, int Room) {
  if (Size < 0 || Size >= QWIDGETSIZE_MAX) return Size;
  return int(std::min<qint64>(qint64(Size) + Room, QWIDGETSIZE_MAX));
}

// Size plus the room's margins, and at least the room's least size.
QSize Grown(const QSize &Size, const TFieldRoom &Room) {
  const QMargins &M = Room.Margins;
  return QSize(Grown(Size.width(), M.left() + M.right()), Grown(Size.height(), M.top() + M.bottom()))
      .expandedTo(Room.Least);
}

QRect Shrunk(const QRect &Rect, const QMargins &Room) {
  return QRect(QPoint(Saturated(qint64(Rect.left()) + Room.left()), Saturated(qint64(Rect.top()) + Room.top())),
               QPoint(Saturated(qint64(Rect.right()) - Room.right()),
                      Saturated(qint64(Rect.bottom()) - Room.bottom())));
}

}  // namespace

TRoomItem::TRoomItem(std::shared_ptr<const TRoomSource *> Source, QLayoutItem *Field)
    : QLayoutItem(Field->alignment()), FSource(std::move(Source)), FField(Field) {}

QSize TRoomItem::sizeHint() const { return Grown(FField->sizeHint(), Room()); }

QSize TRoomItem::minimumSize() const { return Grown(FField->minimumSize(), Room()); }

QSize TRoomItem::maximumSize() const { return Grown(FField->maximumSize(), Room()); }

Qt::Orientations TRoomItem::expandingDirections() const { return FField->expandingDirections(); }

bool TRoomItem::isEmpty() const { return FField->isEmpty(); }

bool TRoomItem::hasHeightForWidth() const { return FField->hasHeightForWidth(); }

int TRoomItem::heightForWidth(int Width) const {
  const QMargins &R = Room().Margins;
  const int Height = FField->heightForWidth(Saturated(qint64(Width) - R.left() - R.right()));
  return std::max(Grown(Height, R.top() + R.bottom()), Room().Least.height());
}

QSizePolicy::ControlTypes TRoomItem::controlTypes() const { return FField->controlTypes(); }

QWidget *TRoomItem::widget() const { return FField->widget(); }

void TRoomItem::invalidate() {
  FRoom.reset();
  FField->invalidate();
}

QRect TRoomItem::geometry() const { return FRect; }

void TRoomItem::setGeometry(const QRect &Rect) {
  FRect = Rect;
  FField->setAlignment(alignment());
  QRect Place = Shrunk(Rect, Room().Margins);
  // A field held smaller than its label lies in the middle of its place, so
  // that its band, which reaches past it as far on either side, stays inside.
  const QSize Most = FField->maximumSize(), Least = Room().Least;
  if (!(alignment() & Qt::AlignHorizontal_Mask) && Least.width() > Most.width() && Place.width() > Most.width())
    Place = QRect(Place.x() + (Place.width() - Most.width()) / 2, Place.y(), Most.width(), Place.height());
  if (!(alignment() & Qt::AlignVertical_Mask) && Least.height() > Most.height() && Place.height() > Most.height())
    Place = QRect(Place.x(), Place.y() + (Place.height() - Most.height()) / 2, Place.width(), Most.height());
  FField->setGeometry(Place);
}

const TFieldRoom &TRoomItem::Room() const {
  if (!FRoom) {
    const TRoomSource *Source = *FSource;
    FRoom = Source ? Source->RoomOf(FField->widget()) : TFieldRoom();
  }
  return *FRoom;
}
