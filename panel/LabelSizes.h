// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The sizes of a panel's labels in the panel's font: measured once each and
// kept while the font stays, so the depth of the bands follows the widest.

#include "LabelEngine.h"
#include "LabelExtents.h"

#include <QFont>

#include <memory>
#include <optional>

class OrvelPanel;

class LabelSizes {
public:
  explicit LabelSizes(const OrvelPanel *panel) : panel(panel) {}
  LabelSizes(const LabelSizes &) = delete;
  LabelSizes &operator=(const LabelSizes &) = delete;

  // The engine's text painter in the panel's font; outside a paint it
  // measures on the screen. Made on the first paint or measure: a panel that
  // never paints costs none.
  OrvelEngine::TextPainter &painter() const;
  // The size of a text drawn with these options.
  QSize extent(const QString &text, const OrvelEngine::TextOptions &options) const;
  // The widest and the tallest label shown; every label is measured again
  // after the font or the options (where labels wrap) changed, or clear().
  std::optional<QSize> largest(const OrvelEngine::TextOptions &options);
  // Whether every label shown is measured in the panel's font as it was.
  bool known() const { return valid; }
  // Keeps child's size as its label now shows or not; true when whether it
  // shows changed, or when the options changed, which forgets every size.
  bool measure(const QWidget *child, const OrvelEngine::TextOptions &options);
  // The size of child's label, kept among the others while they are known.
  QSize sizeOf(const QWidget *child, const OrvelEngine::TextOptions &options);
  // The same for a child whose label shows (a paint asks for each it draws):
  // the size kept, without asking again whether it shows.
  QSize shownSizeOf(const QWidget *child, const OrvelEngine::TextOptions &options);
  // child's size as kept, while its label shows and its text stayed.
  std::optional<QSize> kept(const QObject *child) const { return extents.of(child); }
  // child's label text changed: it is measured again when it next shows.
  void textChanged(const QObject *child) { extents.textChanged(child); }
  // child is no longer the panel's; true when its label showed.
  bool remove(const QObject *child) { return extents.remove(child); }
  // The font or the style changed.
  void clear();

private:
  const OrvelPanel *const panel;
  mutable std::unique_ptr<OrvelEngine::TextPainter> text;
  LabelExtents extents;
  // Whether the sizes kept were measured in the panel's font with options.
  bool current(const OrvelEngine::TextOptions &options) const;

  QFont measuredFont;
  OrvelEngine::TextOptions measuredOptions;
  bool valid = false;
};
