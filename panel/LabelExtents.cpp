// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelExtents.h"

namespace {

void Add(std::map<int, int> &Counts, int Value) { ++Counts[Value]; }

void Take(std::map<int, int> &Counts, int Value) {
  const auto Found = Counts.find(Value);
  if (Found != Counts.end() && --Found->second == 0) Counts.erase(Found);
}

}  // namespace

bool TLabelExtents::Hide(const QObject *Child) {
  const auto Found = FEntries.find(Child);
  if (Found == FEntries.end() || !Found->Shown) return false;
  Uncount(Found->Extent);
  Found->Shown = false;
  return true;
}

void TLabelExtents::TextChanged(const QObject *Child) {
  if (const auto Found = FEntries.find(Child); Found != FEntries.end()) Found->Stale = true;
}

bool TLabelExtents::Remove(const QObject *Child) {
  const auto Found = FEntries.find(Child);
  if (Found == FEntries.end()) return false;
  const bool Was = Found->Shown;
  if (Was) Uncount(Found->Extent);
  FEntries.erase(Found);
  return Was;
}

std::optional<QSize> TLabelExtents::Of(const QObject *Child) const {
  const auto Found = FEntries.constFind(Child);
  if (Found == FEntries.cend() || !Found->Shown || Found->Stale) return std::nullopt;
  return Found->Extent;
}

void TLabelExtents::Clear() {
  FEntries.clear();
  FWidths.clear();
  FHeights.clear();
}

std::optional<QSize> TLabelExtents::Largest() const {
  if (FWidths.empty()) return std::nullopt;
  return QSize(FWidths.rbegin()->first, FHeights.rbegin()->first);
}

void TLabelExtents::Count(const QSize &Extent) {
  Add(FWidths, Extent.width());
  Add(FHeights, Extent.height());
}

void TLabelExtents::Uncount(const QSize &Extent) {
  Take(FWidths, Extent.width());
  Take(FHeights, Extent.height());
}
