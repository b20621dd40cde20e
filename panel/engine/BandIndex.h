// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Which children of a panel have their label band in a given rectangle,
// without testing every child.


#include <QHash>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

class QObject;

// A panel's children by where they lie, in square cells of the panel's
// area, so that a paint of a small part visits only the few children whose
// label bands may lie there. A band lies beside its child, within a reach
// that the panel's style gives (its depth and spacing), whatever the label's
// text: the index keeps the children's bounds, and a visit widens the area
// by the reach. So nothing in it changes when the style does. The panel keeps
// it as children come, go, move and resize; a child far wider or taller than
// a cell is kept apart and looked at by every visit. It holds nothing until
// the panel first fills it (a panel never painted pays nothing for it), and
// is emptied when the drawing order changes.
//
//   if (Index.Refill()) for (each child, in drawing order) Index.Set(Child, Child->geometry());
//   for (const QObject *Child : Index.Meeting(PaintedRegion, Reach)) ...
class TBandIndex {
public:
  // True when the index must be filled before a visit: it never was, or
  // Clear was called since. It is empty then, and takes what Set gives.
  bool Refill();
  // Child lies at Geometry now. A child new to the index draws after those of
  // its layer already there; layers draw in increasing order.
  void Set(const QObject *Child, const QRect &Geometry, int Layer = 0);
  void Remove(const QObject *Child);
  // Forgets all: the drawing order changed in a way Set cannot tell, or the
  // children moved without the panel seeing it.
  void Clear() { FFilled = false; }
  // The children that lie within Reach pixels of Area, in drawing order; an
  // empty Area stands for all of the panel, as a paint that does not say
  // what it covers has it.
  std::vector<const QObject *> Meeting(const QRegion &Area, int Reach) const;

private:
  struct TEntry {
    const QObject *Child;
    QRect Bounds;  // as Covered gives them
    std::uint64_t Order;
  };
  using TCell = std::vector<TEntry>;
  static constexpr int CellShift = 8;  // cells of 256 x 256 pixels
  static constexpr std::int64_t MostCells = 16;  // a child over more cells is kept apart
  // The cells a rectangle covers, as first and last column and row.
  struct TSpan {
    int Left, Top, Right, Bottom;
    std::int64_t Count() const { return (std::int64_t(Right) - Left + 1) * (std::int64_t(Bottom) - Top + 1); }
  };
  static TSpan SpanOf(const QRect &Rect);
  static QRect Covered(const QRect &Bounds);
  static std::uint64_t CellKey(int Column, int Row);
  void Insert(const TEntry &Entry);
  void Erase(const QObject *Child, const QRect &Bounds);

  bool FFilled = false;
  std::uint64_t FNext = 0;  // the order of the next child new to its layer
  QHash<const QObject *, TEntry> FEntries;
  QHash<std::uint64_t, TCell> FCells;
  TCell FWide;
};
