// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// How a panel asks Qt to paint label bands again, and finds the bands to paint.

#include "BandIndex.h"

#include <QRect>

class QWidget;

// The band repaints of one panel. Qt keeps what waits to be painted as a
// list of rectangles and joins each new one to all of them; bands of
// different children never touch, so a relayout that asked for every child's
// bands one by one would cost time quadratic in the children. After Cap bands
// since the last paint, the whole panel is asked for once instead, and the
// rest cost nothing until it has painted. A band is first cut to what the
// panel's parents let show, and one that cannot show asks for nothing.
class THintRepaints {
public:
  static constexpr int Cap = 32;

  // A child's band went from Old to New; either may be empty.
  void Moved(QWidget *Panel, const QRect &Old, const QRect &New);
  void Band(QWidget *Panel, const QRect &Band);
  // The panel painted, which empties what Qt held for it.
  void Painted() { FAsked = 0; }
  // Where the children lie, for a paint to visit only those it shows.
  TBandIndex &Bands() { return FBands; }

private:
  int FAsked = 0;
  TBandIndex FBands;
};
