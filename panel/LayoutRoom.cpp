// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LayoutRoom.h"

#include "OrvelPanel.h"
#include "PanelReach.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QStackedLayout>

#include <algorithm>
#include <array>

namespace {

// A layout keeps its items' sizes until told, and a nested one's change
// does not tell the layouts around it: a size hint asked before the next
// layout pass must already hold the new room, in every room item too (with
// fields, in theirs and the layouts around them). True when an item was told.
bool invalidateRooms(QLayout *layout, const QSet<const QWidget *> *fields) {
  bool told = false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (QLayout *inner = item->layout()) {
      told = invalidateRooms(inner, fields) || told;
      continue;
    }
    if (fields && !fields->contains(item->widget())) continue;
    if (auto *room = dynamic_cast<TRoomItem *>(item)) room->RoomChanged();
    item->invalidate();
    told = true;
  }
  if (told || !fields) layout->invalidate();
  return told;
}

}  // namespace

LayoutRoom::LayoutRoom(OrvelPanel *panel, std::function<TFieldRoom(const QWidget *)> fieldRoom,
                       std::function<void(const QWidget *, std::optional<bool>)> placed)
    : panel(panel), fieldRoom(std::move(fieldRoom)), placed(std::move(placed)) {}

LayoutRoom::~LayoutRoom() { *self = nullptr; }

TFieldRoom LayoutRoom::RoomOf(const QWidget *field) const {
  return panel->isLabelled(field) ? fieldRoom(field) : TFieldRoom();
}

void LayoutRoom::update() {
  if (walked && *walked == layoutsPrint()) return;
  if (wrapFields()) invalidateLayouts(nullptr);
}

void LayoutRoom::changed() {
  wrapFields();
  // Without a layout the panel's size hints are none and stay so (a layout
  // request would only have its parents lay themselves out again).
  if (invalidateLayouts(nullptr)) panel->updateGeometry();
}

void LayoutRoom::fieldsChanged(const QSet<const QWidget *> &fields) {
  walked.reset();  // a field that came to show a label needs a room item
  if (invalidateLayouts(&fields)) panel->updateGeometry();
}

template <class TVisit>
void LayoutRoom::forEachLayout(TVisit &&visit) {
  if (QLayout *layout = panel->layout()) visit(layout);
  // What is a container is known once a child is made (while it is being
  // made, every widget is a plain one), so a child is sorted at the walk
  // after it came, and a container that stops being one drops out.
  std::erase_if(containers, [this](const QWidget *child) {
    return child->parentWidget() != panel || child->isWindow() || !IsLabelContainer(child);
  });
  const auto visitOne = [&](QWidget *widget) {
    if (QLayout *layout = widget->layout(); layout && IsLabelContainer(widget)) visit(layout);
  };
  for (QWidget *container : std::vector<QWidget *>(containers)) {
    visitOne(container);
    ForEachInReach(container, visitOne);
  }
}

bool LayoutRoom::invalidateLayouts(const QSet<const QWidget *> *fields) {
  bool any = false;
  forEachLayout([this, fields, &any](QLayout *layout) {
    if (!invalidateRooms(layout, fields) && fields) return;
    any = true;
    // The layout around a container keeps the container's sizes until told.
    if (QWidget *container = layout->parentWidget(); container && container != panel) container->updateGeometry();
  });
  return any;
}

bool LayoutRoom::wrapFields() {
  std::erase_if(marginRooms, [](const MarginRoom &room) { return !room.layout; });
  bool changed = false;
  forEachLayout([&](QLayout *layout) { changed = giveRoom(layout) || changed; });
  walked = layoutsPrint();
  return changed;
}

namespace {

quint64 printOf(const QLayout *layout) {
  const QMargins m = layout->contentsMargins();
  quint64 print = qHashMulti(0, layout, layout->count(), m.left(), m.top(), m.right(), m.bottom());
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    print = print * 31 + quintptr(item);
    if (const QLayout *inner = item->layout()) print ^= printOf(inner);
  }
  return print;
}

}  // namespace

quint64 LayoutRoom::layoutsPrint() {
  quint64 print = 0;
  forEachLayout([&](QLayout *layout) { print = print * 31 + printOf(layout); });
  return print;
}

bool LayoutRoom::giveRoom(QLayout *layout, LabelColumn column) {
  auto *box = qobject_cast<QBoxLayout *>(layout);
  auto *grid = qobject_cast<QGridLayout *>(layout);
  auto *form = qobject_cast<QFormLayout *>(layout);
  const bool row = box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
  // The items to put in room items, last first: a grid or form re-adds an
  // item at its end, which leaves the places before it as they were.
  std::vector<int> fresh;
  bool changed = false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    int place = row ? i : 0;
    if (grid) {
      int unused;
      grid->getItemPosition(i, &unused, &place, &unused, &unused);
    }
    const LabelColumn itsColumn = place > 0 ? LabelColumn{layout, place} : column;
    if (QLayout *inner = item->layout()) {
      changed = giveRoom(inner, itsColumn) || changed;
    } else if (QWidget *field = item->widget()) {
      if (itsColumn == LabelColumn{}) {
        columnsChanged = columns.remove(field) || columnsChanged;
      } else if (const auto known = columns.find(field); known == columns.end() || *known != itsColumn) {
        columns.insert(field, itsColumn);
        columnsChanged = true;
      }
      if (!dynamic_cast<TRoomItem *>(item) && panel->isLabelled(field)) fresh.push_back(i);
    }
  }
  if (auto *stack = qobject_cast<QStackedLayout *>(layout))
    for (int i : fresh) pages.insert(layout->itemAt(i)->widget(), {stack, QRect()});
  if (!box && !grid && !form) {
    const QMargins room = fresh.empty() ? QMargins() : fieldRoom(layout->itemAt(fresh.front())->widget()).Margins;
    return giveMarginRoom(layout, room) || changed;
  }
  for (auto i = fresh.rbegin(); i != fresh.rend(); ++i) {
    QLayoutItem *own = layout->itemAt(*i);
    if (box) {
      const int stretch = box->stretch(*i);
      box->takeAt(*i);
      box->insertItem(*i, new TRoomItem(self, own));
      box->setStretch(*i, stretch);
    } else if (grid) {
      int row, column, rows, columns;
      grid->getItemPosition(*i, &row, &column, &rows, &columns);
      grid->takeAt(*i);
      grid->addItem(new TRoomItem(self, own), row, column, rows, columns, own->alignment());
    } else {
      int row;
      QFormLayout::ItemRole role;
      form->getItemPosition(*i, &row, &role);
      form->takeAt(*i);
      form->setItem(row, role, new TRoomItem(self, own));
    }
  }
  return changed || !fresh.empty();
}

void LayoutRoom::pageMoved(QWidget *field) {
  const auto page = pages.constFind(field);
  if (page == pages.cend() || field->geometry() == page->fitted || fitPending) return;
  // Not while Qt delivers the move: a page shown for the first time gets its
  // held-back events then, and a geometry set meanwhile would not be told.
  fitPending = true;
  QMetaObject::invokeMethod(panel, [this] { fitPages(); }, Qt::QueuedConnection);
}

void LayoutRoom::fitPages() {
  fitPending = false;
  for (auto page = pages.begin(); page != pages.end();) {
    auto *field = const_cast<QWidget *>(page.key());
    if (!panel->isLabelled(field) || !page->stack || page->stack->indexOf(field) < 0) {
      page = pages.erase(page);
      continue;
    }
    if (field->geometry() != page->fitted) {
      page->fitted = field->geometry().marginsRemoved(fieldRoom(field).Margins);
      field->setGeometry(page->fitted);
    }
    ++page;
  }
}

bool LayoutRoom::giveMarginRoom(QLayout *layout, const QMargins &room) {
  auto found = std::find_if(marginRooms.begin(), marginRooms.end(),
                            [layout](const MarginRoom &known) { return known.layout == layout; });
  const QMargins current = layout->contentsMargins();
  if (found == marginRooms.end()) {
    if (room.isNull()) return false;
    found = marginRooms.insert(marginRooms.end(), {layout, current, current});
  }
  // Sides in the order left, top, right, bottom.
  const auto sides = [](const QMargins &m) { return std::array<int, 4>{m.left(), m.top(), m.right(), m.bottom()}; };
  const std::array<int, 4> now = sides(current), applied = sides(found->applied), extra = sides(room);
  std::array<int, 4> program = sides(found->program), want;
  for (size_t i = 0; i < 4; ++i) {
    if (now[i] != applied[i]) program[i] = now[i];
    want[i] = Saturated(qint64(program[i]) + extra[i]);
  }
  found->program = QMargins(program[0], program[1], program[2], program[3]);
  const QMargins wanted(want[0], want[1], want[2], want[3]);
  found->applied = wanted;
  if (wanted == current) return false;
  layout->setContentsMargins(wanted);
  return true;
}
