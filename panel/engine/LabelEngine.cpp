// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelEngine.h"

#include <QStringList>

#include <array>
#include <climits>

namespace OrvelEngine {

namespace {

// Truncates toward zero, as C++ division does: half(-3) is -1.
constexpr int half(int v) { return v / 2; }

// The colour of one text output: the text's own, or the effects' light and shade.
enum class Ink { Text, Highlight, Shadow };

struct TextOutput {
  Ink ink;
  int dx, dy;  // from the text origin
};

// One effect: its text outputs in drawing order; all but the plain text draw
// over what is there, so only the plain text fills its band.
struct TextEffect {
  bool transparent;
  int count;
  std::array<TextOutput, 3> outputs;
};

// Indexed by Effect.
constexpr TextEffect effects[] = {
    {false, 1, {{{Ink::Text, 0, 0}}}},                                               // Normal
    {true, 2, {{{Ink::Highlight, -1, -1}, {Ink::Text, 0, 0}}}},                      // RaisedLight
    {true, 3, {{{Ink::Highlight, -2, -1}, {Ink::Shadow, 0, 1}, {Ink::Text, -1, 0}}}},  // RaisedHeavy
    {true, 2, {{{Ink::Highlight, 0, 1}, {Ink::Text, -1, 0}}}},                       // InsetLight
    {true, 3, {{{Ink::Highlight, 0, 1}, {Ink::Shadow, -2, -1}, {Ink::Text, -1, 0}}}},  // InsetHeavy
    {true, 2, {{{Ink::Shadow, 1, 1}, {Ink::Text, -1, 0}}}},                          // Float3D
};

int moved(int v, int by) { return int(std::clamp<qint64>(qint64(v) + by, INT_MIN, INT_MAX)); }

// The band of a child with these bounds (right and bottom exclusive), from
// 16-bit inputs, so int holds every sum.
struct Band {
  int l, t, r, b;
};

constexpr Band bandOf(Side side, int cl, int ct, int cw, int ch, int w, int s) {
  switch (side) {
    case Side::Left: return {cl - w, ct, cl, ct + ch};
    case Side::Right: return {cl + cw, ct, cl + cw + w, ct + ch};
    case Side::Above: return {cl, ct - w - s, cl + cw, ct - s};
    case Side::Below: return {cl, ct + ch + s, cl + cw, ct + ch + s + w + s};
  }
  return {0, 0, 0, 0};
}

bool beside(Side side) { return side == Side::Left || side == Side::Right; }

// Whether a text needs Qt's text layout: the single-line drawing would show
// its line breaks or mnemonic marks as they are. The painter reads a long
// text for them once, not on every paint.
bool needsLayout(const TextPainter &painter, const QString &text, const TextOptions &options) {
  if (!options.lines && !options.mnemonics) return false;
  const TextPainter::Marks marks = painter.marks(text);
  return (options.lines && marks.lineBreak) || (options.mnemonics && marks.ampersand);
}

int textFlags(const TextOptions &options) {
  int flags = options.lines ? 0 : int(Qt::TextSingleLine);
  if (options.mnemonics) flags |= options.underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
  return flags;
}

// The text as a pass lays it out: with its line breaks where it wraps, and
// no narrower than its widest line's exact width then.
TextPainter::Wrapped laidOutText(const TextPainter &painter, const QString &text, const TextOptions &options) {
  return options.wrapWidth > 0 ? painter.wrappedText(text, options.wrapWidth, options.mnemonics)
                               : TextPainter::Wrapped{text, 0};
}

QSize widened(const QSize &extent, int least) { return {std::max(extent.width(), least), extent.height()}; }

}  // namespace

Placement placeLabel16(const Style &style, int16_t cl, int16_t ct, int16_t cw, int16_t ch, int16_t tw, int16_t th) {
  const int w = style.depth, s = style.interSpace;
  const Band band = bandOf(style.side, cl, ct, cw, ch, w, s);
  // Beside the child the text aligns across the band's depth and along the
  // child's height, and keeps s from the band's ends; above or below it, along
  // the child's width and across the band's depth, with s already between them.
  const bool isBeside = beside(style.side);
  const int across = isBeside ? w : cw;
  const int down = isBeside ? ch : w;
  const int inset = isBeside ? s : 0;
  int dx = 0, dy = 0;
  switch (style.horizontal) {
    case Horizontal::Left: dx = inset; break;
    case Horizontal::Center: dx = half(across) - half(tw); break;
    case Horizontal::Right: dx = across - tw - inset; break;
  }
  switch (style.vertical) {
    case Vertical::Top: dy = isBeside ? -1 : 0; break;
    case Vertical::Center: dy = half(down) - half(th); break;
    case Vertical::Bottom: dy = down - th; break;
  }
  return {band.l, band.t, band.r, band.b, band.l + dx, band.t + dy};
}

Placement placeLabel(const Style &style, int left, int top, int width, int height, int textWidth, int textHeight) {
  const Placement p = placeLabel16(style, 0, 0, clampTo16(width), clampTo16(height), clampTo16(textWidth),
                                   clampTo16(textHeight));
  return {moved(p.left, left), moved(p.top, top), moved(p.right, left), moved(p.bottom, top), moved(p.x0, left),
          moved(p.y0, top)};
}

int bandReach(const Style &style) {
  // The band below a child is the farthest: two spacings and the depth (see bandOf).
  return int(std::min<qint64>(INT_MAX, qAbs(qint64(style.depth)) + 2 * qAbs(qint64(style.interSpace)) + 1));
}

QRect labelBand(const Style &style, int left, int top, int width, int height) {
  const Placement p = placeLabel(style, left, top, width, height, 0, 0);
  if (p.right <= p.left || p.bottom <= p.top) return {};
  return QRect(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
}

namespace {

// Beside its child a text keeps the inter-space from the band's ends (see
// placeLabel16): from the child always, and from the far end too unless it
// aligns towards the child, where a band one inter-space wider than the text
// already keeps it from the child.
int besideInsets(const Style &style) {
  const bool towardsChild = (style.side == Side::Left && style.horizontal == Horizontal::Right) ||
                            (style.side == Side::Right && style.horizontal == Horizontal::Left);
  return std::max<int>(style.interSpace, 0) * (towardsChild ? 1 : 2);
}

}  // namespace

int textRoom(const Style &style, int childWidth) {
  return beside(style.side) ? style.depth - besideInsets(style) : childWidth;
}

qint64 depthFor(const Style &style, int textWidth) { return qint64(textWidth) + besideInsets(style); }

QString withoutMnemonics(const QString &text) {
  QString heard;
  heard.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && ++i == text.size()) break;  // a mark at the end marks nothing
    heard += text[i];
  }
  return heard;
}

QSize labelExtent(const TextPainter &painter, const QString &label, const TextOptions &options) {
  const TextPainter::Wrapped shown = laidOutText(painter, label, options);
  const QString &text = shown.text;
  return widened(needsLayout(painter, text, options) ? painter.textExtent(text, textFlags(options))
                                                     : painter.textExtent(text),
                 shown.widest);
}

LabelPass::LabelPass(TextPainter &text, const Style &style, const Inks &inks)
    : painter(text), style(style), inks(inks), exposed(text.paintRegion()) {
  const QRect bounds = exposed.boundingRect();
  known = !exposed.isEmpty();
  oneRect = exposed.rectCount() <= 1;
  exposedLeft = bounds.left();
  exposedTop = bounds.top();
  exposedRight = qint64(bounds.left()) + bounds.width();
  exposedBottom = qint64(bounds.top()) + bounds.height();
}

bool LabelPass::shows(int left, int top, int width, int height) const {
  // The band as placeLabel puts it, moved in 64 bits where it saturates: the
  // comparisons below come out the same for any rectangle an int can hold.
  const Band at0 = bandOf(style.side, 0, 0, clampTo16(width), clampTo16(height), style.depth, style.interSpace);
  // A band turned inside out (a negative depth) draws nothing.
  if (at0.r <= at0.l || at0.b <= at0.t) return false;
  if (!known) return true;
  const qint64 l = qint64(left) + at0.l, t = qint64(top) + at0.t, r = qint64(left) + at0.r, b = qint64(top) + at0.b;
  if (r <= exposedLeft || l >= exposedRight || b <= exposedTop || t >= exposedBottom) return false;
  if (oneRect) return true;
  const QPoint topLeft(int(std::max<qint64>(l, INT_MIN)), int(std::max<qint64>(t, INT_MIN)));
  const QPoint bottomRight(int(std::min<qint64>(r - 1, INT_MAX)), int(std::min<qint64>(b - 1, INT_MAX)));
  return exposed.intersects(QRect(topLeft, bottomRight));
}

void LabelPass::label(int left, int top, int width, int height, const QString &label) {
  const TextPainter::Wrapped shown = laidOutText(painter, label, textOptions);
  const QString &text = shown.text;
  if (needsLayout(painter, text, textOptions) ||
      (textOptions.elide && painter.textWidth(text) > textRoom(style, width)))
    return laidOutLabel(left, top, width, height, text, shown.widest);
  const QSize extent = widened(painter.textExtent(text), shown.widest);
  const Placement p = placeLabel(style, left, top, width, height, extent.width(), extent.height());
  const QRect band = toQRect(p.left, p.top, p.right, p.bottom);
  copies(p.x0, p.y0, [&](int x, int y, const QColor &ink, const std::optional<QColor> &fill) {
    painter.drawText(band, x, y, text, ink, fill);
  });
}

void LabelPass::laidOutLabel(int left, int top, int width, int height, const QString &text, int least) {
  const int flags = textFlags(textOptions);
  QString shown = text;
  if (textOptions.elide) {
    const int room = textRoom(style, width);
    QStringList lines = textOptions.lines ? text.split(QLatin1Char('\n')) : QStringList{text};
    for (QString &line : lines) line = painter.elidedText(line, room);
    shown = lines.join(QLatin1Char('\n'));
  }
  const QSize extent = widened(painter.textExtent(shown, flags), least);
  const Placement p = placeLabel(style, left, top, width, height, extent.width(), extent.height());
  const QRect band = toQRect(p.left, p.top, p.right, p.bottom);
  // The block is as wide as its widest line: the others align inside it as
  // the block does in the band. One line starts at the block's whole-pixel
  // left, as a plain one does.
  const bool oneLine = !shown.contains(QLatin1Char('\n'));
  const int across = oneLine || style.horizontal == Horizontal::Left ? Qt::AlignLeft
                     : style.horizontal == Horizontal::Center       ? Qt::AlignHCenter
                                                                    : Qt::AlignRight;
  copies(p.x0, p.y0, [&](int x, int y, const QColor &ink, const std::optional<QColor> &fill) {
    painter.drawText(band, toQRect(x, y, x + extent.width(), y + extent.height()), shown,
                     flags | across | Qt::AlignAbsolute | Qt::AlignTop, ink, fill);
  });
}

template <class Draw>
void LabelPass::copies(int x0, int y0, Draw &&draw) {
  const auto index = size_t(style.effect);
  const TextEffect &effect = effects[index < std::size(effects) ? index : 0];
  const std::optional<QColor> fill = effect.transparent ? std::nullopt : inks.fill;
  for (int i = 0; i < effect.count; ++i) {
    const TextOutput &output = effect.outputs[size_t(i)];
    const QColor &ink = output.ink == Ink::Highlight ? inks.highlight
                        : output.ink == Ink::Shadow  ? inks.shadow
                                                     : inks.text;
    draw(x0 + output.dx, y0 + output.dy, ink, fill);
  }
}

}  // namespace OrvelEngine
