// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The sizes of the labels a panel shows, kept child by child, so that the
// widest of them is known after any one child changes without measuring the
// others again.

#include <QHash>
#include <QSize>

#include <map>
#include <optional>

class QObject;

class LabelExtents {
public:
  // child's label shows; measure() gives its size, asked only when the child
  // is new or its text changed since it was last measured. True when it did
  // not show before.
  template <class Measure>
  bool show(const QObject *child, Measure &&measure) {
    Entry &entry = entries[child];
    const bool was = entry.shown;
    if (was && !entry.stale) return false;
    if (was) uncount(entry.extent);
    if (entry.stale) entry.extent = measure();
    entry.shown = true;
    entry.stale = false;
    count(entry.extent);
    return !was;
  }
  // child's label does not show now; its size is kept for when it shows
  // again. True when it showed before (as for remove).
  bool hide(const QObject *child);
  // child's label text changed: it is measured again when it next shows.
  void textChanged(const QObject *child);
  // child is no longer the panel's.
  bool remove(const QObject *child);
  // child's size as last measured, while its label shows and its text stayed.
  std::optional<QSize> of(const QObject *child) const;
  // The same, shown or not: a hidden label's band is found where it was.
  std::optional<QSize> measured(const QObject *child) const;
  void clear();
  // The widest and the tallest label shown (of any two children), if any shows.
  std::optional<QSize> largest() const;

private:
  struct Entry {
    QSize extent{0, 0};
    bool shown = false;
    bool stale = true;
  };
  void count(const QSize &extent);
  void uncount(const QSize &extent);

  QHash<const QObject *, Entry> entries;
  // Each width (height) shown and how many shown labels have it.
  std::map<int, int> widths, heights;
};
