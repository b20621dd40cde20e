// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelSizes.h"

#include "OrvelPanel.h"
#include "PanelReach.h"

// Measures labels with one painter, made on first use and refitted when the panel's font differs,
// and keeps their sizes in extents. Only largest() records a new font and options, measuring all
// children in reach again; measure() then updates one child at a time. While the kept sizes are
// not current, sizeOf() and shownSizeOf() measure afresh and keep nothing.
OrvelEngine::TextPainter &LabelSizes::painter() const {
  if (!text) text = std::make_unique<OrvelEngine::TextPainter>();
  if (!(text->font() == panel->font())) text->setFont(panel->font());
  return *text;
}

QSize LabelSizes::extent(const QString &text, const OrvelEngine::TextOptions &options) const {
  return OrvelEngine::labelExtent(painter(), text, options);
}

std::optional<QSize> LabelSizes::largest(const OrvelEngine::TextOptions &options) {
  if (!current(options)) {
    extents.clear();
    measuredFont = panel->font();
    // Set before the walk: if valid is still true from earlier options, measure() would clear the
    // sizes instead of adding to them.
    measuredOptions = options;
    valid = true;
    ForEachInReach(panel, [&](const QWidget *widget) { measure(widget, options); });
  }
  return extents.largest();
}

bool LabelSizes::measure(const QWidget *child, const OrvelEngine::TextOptions &options) {
  if (valid && !(options == measuredOptions)) {
    clear();
    return true;
  }
  if (!panel->isLabelled(child)) return extents.hide(child);
  return extents.show(child, [&] { return extent(panel->labelText(child), options); });
}

QSize LabelSizes::sizeOf(const QWidget *child, const OrvelEngine::TextOptions &options) {
  if (current(options)) {
    measure(child, options);
    // Also finds a hidden label's size; one never shown, or changed while hidden, has none and is
    // measured below.
    if (const std::optional<QSize> kept = extents.measured(child)) return *kept;
  }
  return extent(panel->labelText(child), options);
}

QSize LabelSizes::shownSizeOf(const QWidget *child, const OrvelEngine::TextOptions &options) {
  if (current(options))
    if (const std::optional<QSize> kept = extents.of(child)) return *kept;
  return sizeOf(child, options);
}

bool LabelSizes::current(const OrvelEngine::TextOptions &options) const {
  return valid && measuredFont == panel->font() && options == measuredOptions;
}

void LabelSizes::clear() {
  valid = false;
  extents.clear();
}
