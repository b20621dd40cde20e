#include "LabelExtents.h"

namespace {

void Add(std::map<int, int> &Counts, int Value) { ++Counts[Value]; }

void Take(std::map<int, int> &Counts, int Value) {
  const auto Found = Counts.find(Value);
  if (Found != Counts.end() && --Found->second == 0) Counts.erase(Found);
}

}  // namespace

void TLabelExtents::Hide(const QObject *Child) {
  const auto Found = FEntries.find(Child);
  if (Found == FEntries.end() || !Found->Shown) return;
  Uncount(Found->Extent);
  Found->Shown = false;
}

void TLabelExtents::TextChanged(const QObject *Child) {
  if (const auto Found = FEntries.find(Child); Found != FEntries.end()) Found->Stale = true;
}

void TLabelExtents::Remove(const QObject *Child) {
  const auto Found = FEntries.find(Child);
  if (Found == FEntries.end()) return;
  if (Found->Shown) Uncount(Found->Extent);
  FEntries.erase(Found);
}

void TLabelExtents::Clear() {
  FEntries.clear();
  FWidths.clear();
  FHeights.clear();
}

std::optional<TSize> TLabelExtents::Largest() const {
  if (FWidths.empty()) return std::nullopt;
  return TSize{FWidths.rbegin()->first, FHeights.rbegin()->first};
}

void TLabelExtents::Count(const TSize &Extent) {
  Add(FWidths, Extent.cx);
  Add(FHeights, Extent.cy);
}

void TLabelExtents::Uncount(const TSize &Extent) {
  Take(FWidths, Extent.cx);
  Take(FHeights, Extent.cy);
}
