// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The room a panel's layouts give its labelled fields for their bands.

#include "RoomItem.h"

#include <QMargins>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class OrvelPanel;
class QLayout;
class QStackedLayout;

// Puts each labelled field in the panel's layout, the ones inside it and
// those of the containers in the panel's reach into a room item (see
// TRoomItem). Layouts whose items cannot be replaced (a stack of pages, the
// program's own kinds) get the room in their margins instead:
// each side holds what the program set on it plus the room, and a side found
// different from what was applied last is the program's new value.
// A column of fields side by side: a grid's column, or a place in a row of
// a horizontal box, past the first; the first of each, and every field not
// side by side with another, are in the panel's main column (the default).
struct LabelColumn {
  const QLayout *layout = nullptr;
  int index = 0;
  friend bool operator==(const LabelColumn &, const LabelColumn &) = default;
};
inline size_t qHash(const LabelColumn &column, size_t seed = 0) {
  return qHashMulti(seed, column.layout, column.index);
}

class LayoutRoom final : public TRoomSource {
public:
  // fieldRoom gives the room a labelled field needs around it now; placed
  // hears whether a room item laid a field out with its label above it, or
  // none when its room item went (the field may be being freed then).
  LayoutRoom(OrvelPanel *panel, std::function<TFieldRoom(const QWidget *)> fieldRoom,
             std::function<void(const QWidget *, std::optional<bool>)> placed);
  ~LayoutRoom();
  LayoutRoom(const LayoutRoom &) = delete;
  LayoutRoom &operator=(const LayoutRoom &) = delete;

  // The room a field needs: the band's while it is labelled, else none.
  TFieldRoom RoomOf(const QWidget *field) const override;
  void Placed(const QWidget *field, bool wrapped) override { placed(field, wrapped); }
  void Released(const QWidget *field) override { placed(field, std::nullopt); }
  // Gives the labelled fields not yet given room theirs. Cheap when nothing
  // is new: it runs on every layout request and size hint (a scroll area
  // asks a dozen of them after each change).
  void update();
  // The column field lies in, as the last walk over the layouts found it.
  LabelColumn columnOf(const QWidget *field) const { return columns.value(field); }
  // Whether a walk found a field in another column since the last call.
  bool columnsMoved() { return std::exchange(columnsChanged, false); }
  // Whether any field lies in a column of its own (most forms have one column).
  bool hasColumns() const { return !columns.isEmpty(); }
  // The room changed: every layout on the panel asks its items' sizes again.
  void changed();
  // Only these fields' room changed: the layouts holding them ask again.
  void fieldsChanged(const QSet<const QWidget *> &fields);
  // A widget came to the panel, or left it: it may be a container, whose
  // layout the walks look into.
  void childAdded(QWidget *child) {
    containers.push_back(child);
    walked.reset();
  }
  void childRemoved(const QObject *child) {
    std::erase(containers, child);
    walked.reset();
  }
  // A field that is a page of a stack moved or resized: the stack gives each
  // page its whole place, whatever its margins, so the page is fitted into
  // that place less the room its band needs.
  void pageMoved(QWidget *field);
  // field is being freed.
  void forget(const QWidget *field) {
    pages.remove(field);
    columns.remove(field);
  }

private:
  // Calls visit(layout) for the panel's layout and those of the containers
  // in its reach (the layouts inside them are reached through these).
  template <class TVisit>
  void forEachLayout(TVisit &&visit);
  // With fields, only the layouts holding them; true when there was any.
  bool invalidateLayouts(const QSet<const QWidget *> *fields);
  // Puts the labelled fields not yet given room into room items; true when
  // it changed any item or margin.
  bool wrapFields();
  // What the layouts hold, as a number that changes with any item or margin
  // that comes, goes or moves; and its value at the last walk, if the
  // labelled fields stayed as they were since.
  quint64 layoutsPrint();
  std::optional<quint64> walked;
  // column: the one the layout lies in, which its first place shares.
  bool giveRoom(QLayout *layout, LabelColumn column = {});
  bool giveMarginRoom(QLayout *layout, const QMargins &room);

  OrvelPanel *const panel;
  const std::function<TFieldRoom(const QWidget *)> fieldRoom;
  const std::function<void(const QWidget *, std::optional<bool>)> placed;
  // What the room items ask; cleared when the panel goes, as its layouts
  // (and any item the program moved elsewhere) may outlive it.
  const std::shared_ptr<TRoomSource *> self = std::make_shared<TRoomSource *>(this);
  struct MarginRoom {
    QPointer<QLayout> layout;
    QMargins program, applied;
  };
  std::vector<MarginRoom> marginRooms;
  // The panel's children that may be containers: those that came since the
  // last walk, and the containers it found. The others, the fields, most of
  // them, are looked at once, not on every walk.
  std::vector<QWidget *> containers;
  // The fields that are pages of a stack, and the place each was last fitted to.
  struct Page {
    QPointer<QStackedLayout> stack;
    QRect fitted;
  };
  QHash<const QWidget *, Page> pages;
  QHash<const QWidget *, LabelColumn> columns;  // the fields outside the main column
  bool columnsChanged = false;
  bool fitPending = false;
  void fitPages();
};
