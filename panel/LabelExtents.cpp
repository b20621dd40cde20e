// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelExtents.h"

namespace {

void add(std::map<int, int> &counts, int value) { ++counts[value]; }

void take(std::map<int, int> &counts, int value) {
  const auto found = counts.find(value);
  // A value nobody shows any more must leave the map, because largest() reads the last key. With
  // widths 40, 40 and 70 the map is {40: 2, 70: 1}; taking 70 leaves 40 as the widest.
  if (found != counts.end() && --found->second == 0) counts.erase(found);
}

}  // namespace

bool LabelExtents::hide(const QObject *child) {
  const auto found = entries.find(child);
  if (found == entries.end() || !found->shown) return false;
  uncount(found->extent);
  found->shown = false;
  return true;
}

void LabelExtents::textChanged(const QObject *child) {
  // The old extent stays counted while the label shows; show() or hide() uncounts that same size
  // later, so the counts stay matched.
  if (const auto found = entries.find(child); found != entries.end()) found->stale = true;
}

bool LabelExtents::remove(const QObject *child) {
  const auto found = entries.find(child);
  if (found == entries.end()) return false;
  const bool was = found->shown;
  // A hidden label is already uncounted; taking it twice would remove another label's count.
  if (was) uncount(found->extent);
  entries.erase(found);
  return was;
}

std::optional<QSize> LabelExtents::of(const QObject *child) const {
  const auto found = entries.constFind(child);
  if (found == entries.cend() || !found->shown || found->stale) return std::nullopt;
  return found->extent;
}

std::optional<QSize> LabelExtents::measured(const QObject *child) const {
  const auto found = entries.constFind(child);
  if (found == entries.cend() || found->stale) return std::nullopt;
  return found->extent;
}

void LabelExtents::clear() {
  entries.clear();
  widths.clear();
  heights.clear();
}

std::optional<QSize> LabelExtents::largest() const {
  if (widths.empty()) return std::nullopt;
  // Width and height may come from different labels: 80x12 and 30x24 give 80x24.
  return QSize(widths.rbegin()->first, heights.rbegin()->first);
}

void LabelExtents::count(const QSize &extent) {
  add(widths, extent.width());
  add(heights, extent.height());
}

void LabelExtents::uncount(const QSize &extent) {
  take(widths, extent.width());
  take(heights, extent.height());
}
