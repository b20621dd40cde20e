// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file HintPlacement.h
/// What the toolkit face publishes of label placement: the enumerations of
/// TOrvelPanel's properties, the settings that shape every label, and where a
/// child's label band goes, as a pure function over integers (the label
/// engine's, in the toolkit's vocabulary). OrvelPnl.h includes it.

#include "OrvelPlatformExport.h"

#include <QObject>

#include <cstdint>

/// The enumerations of TOrvelPanel's properties; their values are also usable unqualified.
namespace OrvelPnl {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)

/// The side of the child on which its label band lies.
enum TLabelPos : quint8 {
  tpLeft,   ///< Left of the child.
  tpRight,  ///< Right of the child.
  tpAbove,  ///< Above the child.
  tpBelow   ///< Below the child.
};
Q_ENUM_NS(TLabelPos)

/// Vertical alignment of the text in its band.
enum TLabelVPos : quint8 {
  tvTop,     ///< At the band's top.
  tvCenter,  ///< Centred in the band.
  tvBottom   ///< At the band's bottom.
};
Q_ENUM_NS(TLabelVPos)

/// Horizontal alignment of the text in its band.
enum TLabelHPos : quint8 {
  thLeft,    ///< At the band's left.
  thCenter,  ///< Centred in the band.
  thRight    ///< At the band's right.
};
Q_ENUM_NS(TLabelHPos)

/// The 3D effect of the label text.
enum TLabelFont3D : quint8 {
  tfNormal,       ///< Plain text.
  tfRaisedLight,  ///< A light copy up and left of the text.
  tfRaisedHeavy,  ///< A light copy up and left, a dark one below.
  tfInsetLight,   ///< A light copy below the text.
  tfInsetHeavy,   ///< A light copy below, a dark one up and left.
  tfFloat3D       ///< A dark shadow down and right of the text.
};
Q_ENUM_NS(TLabelFont3D)

}  // namespace OrvelPnl

using OrvelPnl::TLabelFont3D;
using OrvelPnl::TLabelHPos;
using OrvelPnl::TLabelPos;
using OrvelPnl::TLabelVPos;
using enum OrvelPnl::TLabelPos;
using enum OrvelPnl::TLabelVPos;
using enum OrvelPnl::TLabelHPos;
using enum OrvelPnl::TLabelFont3D;

/// What PlaceHintLabel needs to know about one child, in pixels.
struct TLabelGeometry {
  int16_t CL;  ///< The child's left in the panel's client area.
  int16_t CT;  ///< The child's top.
  int16_t CW;  ///< The child's width.
  int16_t CH;  ///< The child's height.
  int16_t TW;  ///< The measured width of the hint text.
  int16_t TH;  ///< The measured height of the hint text.
  int16_t W;   ///< HintLabelWidth: the depth of the band away from the child.
  int16_t S;   ///< HintInterSpace: extra pixels between child and label.
  TLabelPos Position;    ///< The side of the child the band lies on.
  TLabelVPos VPosition;  ///< Vertical alignment of the text in the band.
  TLabelHPos HPosition;  ///< Horizontal alignment of the text in the band.
};

/// The label band (right and bottom exclusive) and the top-left of the text.
struct TLabelPlacement {
  int L;   ///< The band's left.
  int T;   ///< The band's top.
  int R;   ///< The band's right, exclusive.
  int B;   ///< The band's bottom, exclusive.
  int X0;  ///< The left of the text.
  int Y0;  ///< The top of the text.
  /// Whether two placements are the same in every field.
  friend bool operator==(const TLabelPlacement &, const TLabelPlacement &) = default;
};

/// Where one child's label goes. Nothing is clamped: bands may lie outside the
/// panel and origins outside their band. Computed in int, so the extremes of the
/// 16-bit inputs give far-away bands rather than wrapping around.
ORVEL_PLATFORM_EXPORT TLabelPlacement PlaceHintLabel(const TLabelGeometry &G);

/// The panel settings that shape every label.
struct THintLabelStyle {
  int16_t Width = 0;                ///< Depth of the band away from the child.
  int16_t InterSpace = 2;           ///< Extra pixels between child and label.
  TLabelPos Position = tpLeft;      ///< The side of the child the band lies on.
  TLabelVPos VPosition = tvCenter;  ///< Vertical alignment of the text in its band.
  TLabelHPos HPosition = thRight;   ///< Horizontal alignment of the text in its band.
  TLabelFont3D Font3D = tfNormal;   ///< The text effect.
};
