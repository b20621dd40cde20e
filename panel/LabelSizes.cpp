// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelSizes.h"

#include "OrvelPanel.h"
#include "PanelReach.h"

TCanvas *LabelSizes::canvas() const {
  if (!canvasInFont) canvasInFont = std::make_unique<TCanvas>(nullptr);
  TFont *font = canvasInFont->Font();
  if (!(font->Handle() == panel->font())) font->Assign(panel->font());
  return canvasInFont.get();
}

TSize LabelSizes::extent(const QString &text, const THintTextOptions &options) const {
  return LabelExtent(canvas(), text, options);
}

std::optional<TSize> LabelSizes::largest(const THintTextOptions &options) {
  if (!valid || !(measuredFont == panel->font())) {
    extents.Clear();
    measuredFont = panel->font();
    valid = true;
    ForEachInReach(panel, [&](const QWidget *widget) { measure(widget, options); });
  }
  return extents.Largest();
}

bool LabelSizes::measure(const QWidget *child, const THintTextOptions &options) {
  if (!panel->isLabelled(child)) return extents.Hide(child);
  return extents.Show(child, [&] { return extent(panel->labelText(child), options); });
}

TSize LabelSizes::sizeOf(const QWidget *child, const THintTextOptions &options) {
  if (valid && measuredFont == panel->font()) {
    measure(child, options);
    if (const std::optional<TSize> kept = extents.Of(child)) return *kept;
  }
  return extent(panel->labelText(child), options);
}

void LabelSizes::clear() {
  valid = false;
  extents.Clear();
}
