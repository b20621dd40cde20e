// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The layout item that gives a labelled field the room its band needs, where
// the field lies in a layout, at any depth.

#include <QLayoutItem>
#include <QMargins>
#include <QSize>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

class QWidget;

// An int sum that holds at the int limits instead of wrapping round.
inline int Saturated(qint64 Value) { return int(std::clamp<qint64>(Value, INT_MIN, INT_MAX)); }

// The room a labelled field needs: its band's depth on the band's side, and
// the least size of the field and band together, so that a label taller
// (beside) or wider (above, below) than its field still shows whole.
struct TRoom {
  QMargins Margins;
  QSize Least;
};

// The room, and where a row may wrap, the room with the label above the
// field instead: the item takes it while its place is narrower than the
// field and its band need side by side.
struct TFieldRoom : TRoom {
  std::optional<TRoom> Wrapped;
};

// What a room item asks: the room a field needs around it now; and what it
// tells: whether it laid the field out with its label above (wrapped), and
// that it lays the field out no more (Field may be being freed by then).
class TRoomSource {
public:
  virtual TFieldRoom RoomOf(const QWidget *Field) const = 0;
  virtual void Placed(const QWidget *Field, bool Wrapped) = 0;
  virtual void Released(const QWidget *Field) = 0;

protected:
  ~TRoomSource() = default;
};

// A labelled field's place in a layout, grown by the room its band needs:
// the layout makes room for this one field where it lies, and none of the
// program's margins or spacing is touched, so what the program reads back
// from its layouts is always what it set. The field is laid out in the place
// less the room; with labels off the room is none and the item is the
// field's own. A field that cannot grow to the least size is centred in its
// place (as a layout centres any widget held below its place), and its band
// reaches past it by as much on either side. A room that may wrap gives the
// least width of the wrapped row and the least height of it too, so that a
// window, a scroll area or a splitter, which ask no heightForWidth, never
// hold the row too low for its label; layouts that ask it (box, grid, form)
// get the height of the row as the width lays it out. widget() is the field, so removeWidget, indexOf and
// replaceWidget work on it as on any widget's item. It keeps the layout's own
// item of the field (for a plain layout a QWidgetItemV2, which caches the
// field's sizes until the field's geometry changes), so a layout pass over N
// fields does not ask each of them for its size hints again.
class TRoomItem final : public QLayoutItem {
public:
  // Source is shared with the panel, which clears it when it goes: its
  // layouts, and any item the program moved elsewhere, may outlive it.
  TRoomItem(std::shared_ptr<TRoomSource *> Source, QLayoutItem *Field);
  ~TRoomItem() override;
  TRoomItem(const TRoomItem &) = delete;
  TRoomItem &operator=(const TRoomItem &) = delete;

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override;
  bool isEmpty() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int Width) const override;
  QSizePolicy::ControlTypes controlTypes() const override;
  QWidget *widget() const override;
  // Keeps the room: a layout invalidates its items as a field hides, shows
  // or moves, which changes no field's room.
  void invalidate() override;
  QRect geometry() const override;
  void setGeometry(const QRect &Rect) override;
  // The panel's room changed: the next pass asks for it again.
  void RoomChanged() { FRoom.reset(); }

private:
  const TFieldRoom &Room() const;
  // The room taken in a place this wide: the wrapped one while the field and
  // its band do not fit side by side.
  const TRoom &RoomAt(int Width) const;

  const std::shared_ptr<TRoomSource *> FSource;
  const std::unique_ptr<QLayoutItem> FField;
  // The room as a layout pass first asked it, kept until the panel's room
  // changes (a pass asks it of each item four times, and a field hidden
  // makes its layout pass over every item again).
  mutable std::optional<TFieldRoom> FRoom;
  QRect FRect;
};
