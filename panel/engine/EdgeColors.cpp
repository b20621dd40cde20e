// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelEngine.h"

#include <QPalette>

#include <cmath>
#include <utility>

namespace OrvelEngine {

namespace {

// Raised and sunken looks (bevels, the etched and embossed label texts) need
// an edge lighter than the face and one darker than it, far enough apart to be
// seen. Themes do not promise that: light themes put white edges on a face
// that is nearly white already, and some dark themes name the darker of their
// two edge colours the light one. So the three are resolved together: the
// face, then each edge at least minEdgeContrast from it on its own side.

// The least contrast (as WCAG measures it) at which a one-pixel edge or a
// text copy still shows against the face; where a colour must be made, a
// little more, if there is room.
constexpr double minEdgeContrast = 1.4;
constexpr double madeEdgeContrast = 1.5;

double linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c) {
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor &a, const QColor &b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// from, moved toward to by step of 255 parts, in each channel.
QColor mix(const QColor &from, const QColor &to, int step) {
  const auto channel = [step](int a, int b) { return a + ((b - a) * step + (b > a ? 127 : -127)) / 255; };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The first colour on the way from from to to (to itself at the latest) that
// good accepts; the steps are whole, so the result is exactly what is drawn.
template <class Good>
QColor toward(const QColor &from, const QColor &to, Good good) {
  for (int step = 0; step < 255; ++step)
    if (const QColor c = mix(from, to, step); good(c)) return c;
  return to;
}

EdgeColors resolve(const QPalette &palette) {
  const QColor white(255, 255, 255), black(0, 0, 0);
  // A face so light (or dark) that not even white (black) stands out from it
  // is toned toward mid-grey just far enough to make room, keeping its hue.
  QColor face = palette.color(QPalette::Active, QPalette::Button);
  if (contrast(face, white) < minEdgeContrast)
    face = toward(face, black, [&](const QColor &c) { return contrast(c, white) >= minEdgeContrast; });
  else if (contrast(face, black) < minEdgeContrast)
    face = toward(face, white, [&](const QColor &c) { return contrast(c, black) >= minEdgeContrast; });
  const double faceLuminance = luminance(face);

  // The theme's own edge colours, the lighter one as the light edge, kept
  // when they stand out from the face; otherwise made from the face.
  QColor light = palette.color(QPalette::Active, QPalette::Light);
  QColor shade = palette.color(QPalette::Active, QPalette::Dark);
  if (luminance(light) < luminance(shade)) std::swap(light, shade);
  const auto stands = [&](const QColor &c, bool lighter, double wanted) {
    return (luminance(c) > faceLuminance) == lighter && contrast(c, face) >= wanted;
  };
  if (!stands(light, true, minEdgeContrast))
    light = toward(face, white, [&](const QColor &c) { return stands(c, true, madeEdgeContrast); });
  if (!stands(shade, false, minEdgeContrast))
    shade = toward(face, black, [&](const QColor &c) { return stands(c, false, madeEdgeContrast); });
  return {face, light, shade};
}

}  // namespace

// Painting asks for these colours for every label and bevel; the palette
// rarely changes, so the last answer is kept.
const EdgeColors &edgeColors(const QPalette &palette) {
  thread_local qint64 key = 0;
  thread_local QPalette last;
  thread_local EdgeColors colors;
  if (key == 0 || palette.cacheKey() != key) {
    colors = resolve(palette);
    key = palette.cacheKey();
    last = palette;  // holds the key's palette, so the key is not reused for another
  }
  return colors;
}

}  // namespace OrvelEngine
