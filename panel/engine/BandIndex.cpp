// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "BandIndex.h"

#include <algorithm>
#include <climits>

bool TBandIndex::Refill() {
  if (FFilled) return false;
  FEntries.clear();
  FCells.clear();
  FWide.clear();
  FNext = 0;
  FFilled = true;
  return true;
}

TBandIndex::TSpan TBandIndex::SpanOf(const QRect &Rect) {
  // Arithmetic shifts round toward minus infinity, so cells left of and
  // above the origin are as wide as the others.
  return {Rect.left() >> CellShift, Rect.top() >> CellShift, Rect.right() >> CellShift, Rect.bottom() >> CellShift};
}

// Where a child lies as one pixel at least: a child of no width (or one
// turned inside out) still has a band beside it, within the reach of the
// corner its bounds start at.
QRect TBandIndex::Covered(const QRect &Bounds) {
  const std::int64_t X = Bounds.x(), Y = Bounds.y(), W = Bounds.width(), H = Bounds.height();
  return QRect(QPoint(int(std::min(X, X + W)), int(std::min(Y, Y + H))),
               QPoint(int(std::clamp<std::int64_t>(std::max(X, X + W - 1), INT_MIN, INT_MAX)),
                      int(std::clamp<std::int64_t>(std::max(Y, Y + H - 1), INT_MIN, INT_MAX))));
}

std::uint64_t TBandIndex::CellKey(int Column, int Row) {
  return std::uint64_t(std::uint32_t(Column)) << 32 | std::uint32_t(Row);
}

void TBandIndex::Set(const QObject *Child, const QRect &Geometry, int Layer) {
  if (!FFilled) return;
  const QRect Bounds = Covered(Geometry);
  auto Found = FEntries.find(Child);
  if (Found != FEntries.end()) {
    if (Found->Bounds == Bounds) return;
    Erase(Child, Found->Bounds);
    Found->Bounds = Bounds;
    Insert(*Found);
    return;
  }
  const TEntry Entry{Child, Bounds, std::uint64_t(Layer) << 48 | FNext++};
  FEntries.insert(Child, Entry);
  Insert(Entry);
}

void TBandIndex::Remove(const QObject *Child) {
  if (!FFilled) return;
  const auto Found = FEntries.constFind(Child);
  if (Found == FEntries.cend()) return;
  Erase(Child, Found->Bounds);
  FEntries.erase(Found);
}

void TBandIndex::Insert(const TEntry &Entry) {
  const TSpan Span = SpanOf(Entry.Bounds);
  if (Span.Count() > MostCells) return FWide.push_back(Entry);
  for (int Row = Span.Top; Row <= Span.Bottom; ++Row)
    for (int Column = Span.Left; Column <= Span.Right; ++Column) FCells[CellKey(Column, Row)].push_back(Entry);
}

void TBandIndex::Erase(const QObject *Child, const QRect &Bounds) {
  const auto Drop = [Child](TCell &Cell) {
    // Cells hold a few entries; the order within one does not matter.
    const auto At = std::find_if(Cell.begin(), Cell.end(), [Child](const TEntry &E) { return E.Child == Child; });
    if (At == Cell.end()) return;
    *At = Cell.back();
    Cell.pop_back();
  };
  const TSpan Span = SpanOf(Bounds);
  if (Span.Count() > MostCells) return Drop(FWide);
  for (int Row = Span.Top; Row <= Span.Bottom; ++Row)
    for (int Column = Span.Left; Column <= Span.Right; ++Column) {
      const auto Cell = FCells.find(CellKey(Column, Row));
      if (Cell == FCells.end()) continue;
      Drop(*Cell);
      if (Cell->empty()) FCells.erase(Cell);
    }
}

std::vector<const QObject *> TBandIndex::Meeting(const QRegion &Area, int Reach) const {
  // Widened in 64 bits, then held where every coordinate and cell stays an int.
  static constexpr std::int64_t Far = INT_MAX / 2;
  const auto Held = [](std::int64_t V) { return int(std::clamp<std::int64_t>(V, -Far, Far)); };
  const std::int64_t By = std::max(Reach, 0);
  const QRect Bounds = Area.boundingRect();
  const QRect Wide = Area.isEmpty() ? QRect(QPoint(-Far, -Far), QPoint(Far, Far))
                                    : QRect(QPoint(Held(Bounds.left() - By), Held(Bounds.top() - By)),
                                            QPoint(Held(Bounds.right() + By), Held(Bounds.bottom() + By)));
  std::vector<const TEntry *> Met;
  const auto Take = [&](const TEntry &E) {
    const QRect &B = E.Bounds;
    if (B.left() <= Wide.right() && B.right() >= Wide.left() && B.top() <= Wide.bottom() && B.bottom() >= Wide.top())
      Met.push_back(&E);
  };
  const TSpan Span = SpanOf(Wide);
  if (Span.Count() > std::int64_t(FCells.size())) {
    // An area over more cells than hold anything: every cell that does.
    for (const TCell &Cell : FCells)
      for (const TEntry &E : Cell) Take(E);
  } else {
    for (int Row = Span.Top; Row <= Span.Bottom; ++Row)
      for (int Column = Span.Left; Column <= Span.Right; ++Column)
        if (const auto Cell = FCells.constFind(CellKey(Column, Row)); Cell != FCells.cend())
          for (const TEntry &E : *Cell) Take(E);
  }
  for (const TEntry &E : FWide) Take(E);
  // A child over several cells was found in each of them.
  std::sort(Met.begin(), Met.end(), [](const TEntry *A, const TEntry *B) { return A->Order < B->Order; });
  std::vector<const QObject *> Children;
  Children.reserve(Met.size());
  for (size_t I = 0; I < Met.size(); ++I)
    if (I == 0 || Met[I]->Order != Met[I - 1]->Order) Children.push_back(Met[I]->Child);
  return Children;
}
