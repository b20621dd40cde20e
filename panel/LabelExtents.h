// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The sizes of the labels a panel shows, kept child by child, so that the
// widest of them is known after any one child changes without measuring the
// others again.

#include <QSize>

#include <QHash>

#include <map>
#include <optional>

class QObject;

class TLabelExtents {
public:
  // Child's label shows; Measure() gives its size, asked only when the child
  // is new or its text changed since it was last measured. True when it did
  // not show before.
  template <class TMeasure>
  bool Show(const QObject *Child, TMeasure &&Measure) {
    TEntry &Entry = FEntries[Child];
    const bool Was = Entry.Shown;
    if (Was && !Entry.Stale) return false;
    if (Was) Uncount(Entry.Extent);
    if (Entry.Stale) Entry.Extent = Measure();
    Entry.Shown = true;
    Entry.Stale = false;
    Count(Entry.Extent);
    return !Was;
  }
  // Child's label does not show now; its size is kept for when it shows
  // again. True when it showed before (as for Remove).
  bool Hide(const QObject *Child);
  // Child's label text changed: it is measured again when it next shows.
  void TextChanged(const QObject *Child);
  // Child is no longer the panel's.
  bool Remove(const QObject *Child);
  // Child's size as last measured, while its label shows and its text stayed.
  std::optional<QSize> Of(const QObject *Child) const;
  void Clear();
  // The widest and the tallest label shown (of any two children), if any shows.
  std::optional<QSize> Largest() const;

private:
  struct TEntry {
    QSize Extent{0, 0};
    bool Shown = false;
    bool Stale = true;
  };
  void Count(const QSize &Extent);
  void Uncount(const QSize &Extent);

  QHash<const QObject *, TEntry> FEntries;
  // Each width (height) shown and how many shown labels have it.
  std::map<int, int> FWidths, FHeights;
};
