// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "TextPainter.h"

#include "LabelEngine.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <climits>
#include <cmath>

namespace OrvelEngine {

QRect toQRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return {};
  static constexpr int far = 1 << 24;
  const auto pull = [](int v) { return std::clamp(v, -far, far); };
  return QRect(QPoint(pull(left), pull(top)), QPoint(pull(right) - 1, pull(bottom) - 1));
}

namespace {

// What a remembered text is reckoned to take: its width entry keeps the text
// (shared with its control while that has it); a layout keeps, per character,
// a glyph, its position and the character again, and some fixed parts.
qint64 widthCost(const QString &text) { return 64 + 2 * qint64(text.size()); }
qint64 layoutCost(const QString &text) { return 640 + 32 * qint64(text.size()); }
// A block's extent: its flags and size.
constexpr qint64 blockCost = 16;

// A text longer than this is measured once and only the part of it that can
// show is laid out; a label band holds a few dozen characters.
constexpr qsizetype longTextSize = 4096;
constexpr size_t longTextCount = 4;

// Whether positions in text can be had from the lengths of its pieces: one
// direction and scripts whose glyphs are shaped within each grapheme, on one
// line, so a run of graphemes cut from it lays out as it does in the whole.
bool cuttable(const QString &text) {
  for (const QChar c : text) {
    if (c == u'\n' || c == u'\r' || c == QChar(0x9c) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return false;
    switch (c.direction()) {
      case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirRLI:
      case QChar::DirFSI: return false;
      default: break;
    }
    switch (c.script()) {
      case QChar::Script_Common: case QChar::Script_Inherited: case QChar::Script_Latin: case QChar::Script_Greek:
      case QChar::Script_Cyrillic: case QChar::Script_Armenian: case QChar::Script_Han: case QChar::Script_Hiragana:
      case QChar::Script_Katakana: case QChar::Script_Hangul: break;
      default: return false;
    }
  }
  return true;
}

// The grapheme boundary at or before (forward: at or after) index, looked for
// among the characters around it only.
qsizetype boundary(const QString &text, qsizetype index, bool forward) {
  index = std::clamp<qsizetype>(index, 0, text.size());
  const qsizetype start = std::max<qsizetype>(0, index - 32), end = std::min(text.size(), index + 32);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + start, end - start);
  finder.setPosition(index - start);
  if (finder.isAtBoundary()) return index;
  const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
  return found < 0 ? index : start + found;
}

// Bytes the caches may hold at most: a few hundred per entry would do for the
// labels of a form; long texts get some room too, but not without end.
qint64 byteLimit(int entries) { return (qint64(1) << 20) + qint64(entries) * 4096; }

// More labels than fill a large screen show at once only when everything is
// rendered in one go; past this the cache would keep a layout per label that
// no repaint of what shows asks for again (a few hundred bytes each).
constexpr int screenfulOfTexts = 512;

}  // namespace

void TextPainter::begin(QPainter *painter, const QRegion &paintRegion) {
  bound = painter;
  region = paintRegion;
  painterFontValid = false;
  QPaintDevice *on = painter ? painter->device() : nullptr;
  device = on ? DeviceKey{on, on->devicePixelRatioF(), on->logicalDpiY()} : DeviceKey{};
}

void TextPainter::end() {
  bound = nullptr;
  region = QRegion();
  painterFontValid = false;
}

TextPainter::Bounds TextPainter::clipBounds() const {
  if (region.isEmpty()) return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  const QRect r = region.boundingRect();
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool TextPainter::rectVisible(const QRect &rect) const {
  if (rect.isEmpty()) return false;
  return region.isEmpty() || region.intersects(rect);
}

void TextPainter::setCacheLimit(int entries) {
  cacheLimit = std::clamp(entries, 1, screenfulOfTexts);
  if (texts.size() > cacheLimit || bytes > byteLimit(cacheLimit)) clearTextCache();
}

bool TextPainter::makeRoom(qint64 cost, bool newEntry) const {
  const qint64 limit = byteLimit(cacheLimit);
  if (cost > limit / 4) return false;
  if ((newEntry && texts.size() >= cacheLimit) || bytes + cost > limit) clearTextCache();
  bytes += cost;
  return true;
}

TextPainter::TextEntry *TextPainter::entryWithRoom(const QString &text, qint64 cost) const {
  const bool had = findText(text);
  if (!makeRoom(cost + (had ? 0 : widthCost(text)), !had)) return nullptr;
  TextEntry *entry = findText(text);  // gone if making room emptied the cache
  if (!entry) {
    if (had) bytes += widthCost(text);
    entry = addText(text);
  }
  return entry;
}

void TextPainter::clearTextCache() const {
  texts.clear();
  lastText = nullptr;
  bytes = 0;
}

TextPainter::TextEntry *TextPainter::findText(const QString &text) const {
  // The remembered key keeps its characters alive, so the same address and
  // length can only be the same text.
  if (lastText && text.constData() == lastData && text.size() == lastSize) return lastText;
  const auto found = texts.find(text);
  if (found == texts.end()) return nullptr;
  lastText = &found.value();
  lastData = found.key().constData();
  lastSize = found.key().size();
  return lastText;
}

TextPainter::TextEntry *TextPainter::addText(const QString &text) const {
  const auto added = texts.insert(text, TextEntry{});  // may move the others: remember this one
  lastText = &added.value();
  lastData = added.key().constData();
  lastSize = added.key().size();
  return lastText;
}

const QFontMetrics &TextPainter::metrics() const {
  const DeviceKey on = bound ? device : DeviceKey{};
  // The font object stays the same until the font changes: a pointer
  // comparison, and a full one only after a change.
  if (measured && measuredDevice == on && current.isCopyOf(measuredFont)) return *measured;
  if (!measured || !(measuredDevice == on) || !(measuredFont == current)) {
    measured.emplace(bound && bound->device() ? QFontMetrics(current, bound->device()) : QFontMetrics(current));
    measuredDevice = on;
    clearTextCache();
    longTexts.clear();
    const QFontMetricsF exact =
        bound && bound->device() ? QFontMetricsF(current, bound->device()) : QFontMetricsF(current);
    layoutShift = measured->ascent() - exact.ascent();
    painterFontValid = false;
  }
  measuredFont = current;
  return *measured;
}

TextPainter::LongText *TextPainter::findLongText(const QString &text) const {
  for (LongText &known : longTexts)
    if (known.text.constData() == text.constData() && known.text.size() == text.size()) return &known;
  // Characters the string does not own could change under an entry.
  if (!text.data_ptr().isMutable()) return nullptr;
  LongText made;
  made.text = text;
  made.marks = {text.contains(QLatin1Char('\n')), text.contains(QLatin1Char('&'))};
  made.cuttable = cuttable(text);
  if (made.cuttable) {
    made.width = metrics().horizontalAdvance(text);
    made.exact = exactMetrics().horizontalAdvance(text);
  }
  if (longTexts.size() < longTextCount) return &longTexts.emplace_back(std::move(made));
  LongText &replaced = longTexts[nextLongText++ % longTextCount];
  replaced = std::move(made);
  return &replaced;
}

QFontMetricsF TextPainter::exactMetrics() const {
  metrics();
  return bound && bound->device() ? QFontMetricsF(measuredFont, bound->device()) : QFontMetricsF(measuredFont);
}

TextPainter::LongText *TextPainter::longTextPart(const QString &text, qreal left, qreal right) const {
  LongText *l = findLongText(text);
  if (!l || !l->cuttable) return nullptr;
  const qsizetype n = text.size();
  if (l->part && l->fromX <= left && (l->to == n || l->toX >= right)) return l;
  const QFontMetricsF f = exactMetrics();
  // Where a grapheme starts in the whole text: measured from the nearer end,
  // each piece shaped alone as it is in the whole (the pair kerned across
  // the cut counts once, in the piece before it).
  const auto startOf = [&](qsizetype i) -> qreal {
    if (i <= 0) return 0;
    if (i >= n) return l->exact;
    if (i > n / 2) return l->exact - f.horizontalAdvance(text.mid(i));
    const qsizetype next = boundary(text, i + 1, true);
    return f.horizontalAdvance(text.left(next)) - f.horizontalAdvance(text.mid(i, next - i));
  };
  const qreal average = std::max<qreal>(l->exact / qreal(n), 1);
  qsizetype from = left <= 0 ? 0 : boundary(text, qsizetype(left / average), false);
  qreal fromX = startOf(from);
  for (qsizetype back = 16; from > 0 && fromX > left; back *= 2) {
    from = boundary(text, from - back - qsizetype((fromX - left) / average), false);
    fromX = startOf(from);
  }
  qsizetype to = from;
  qreal toX = fromX;
  for (qsizetype more = 32; to < n && toX < right; more *= 2) {
    to = boundary(text, from + more + qsizetype((right - fromX) / average), true);
    toX = to >= n ? l->exact : fromX + f.horizontalAdvance(text.mid(from, to - from));
  }
  QStaticText part(text.mid(from, to - from));
  part.setTextFormat(Qt::PlainText);  // never markup
  part.setPerformanceHint(QStaticText::AggressiveCaching);
  l->from = from;
  l->to = to;
  l->fromX = fromX;
  l->toX = toX;
  l->part = std::move(part);
  return l;
}

QSize TextPainter::textExtent(const QString &text) const {
  const QFontMetrics &m = metrics();
  if (text.size() > longTextSize)
    if (const LongText *l = findLongText(text); l && l->cuttable) return {l->width, m.height()};
  TextEntry *entry = findText(text);
  if (entry && entry->width >= 0) return {entry->width, m.height()};
  const int width = m.horizontalAdvance(text);
  if (entry)
    entry->width = width;  // drawn before, not measured
  else if (makeRoom(widthCost(text), true))
    addText(text)->width = width;
  return {width, m.height()};
}

QSize TextPainter::textExtent(const QString &text, int flags) const {
  metrics();  // a new font or device forgets what was measured before
  if (const TextEntry *known = findText(text); known && known->block && known->block->flags == flags)
    return known->block->extent;
  // Each line as wide as the single-line measure has it, so a text placed by
  // either measure lands on the same pixels.
  const bool marked = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
  const QStringList lines = flags & Qt::TextSingleLine ? QStringList{text} : text.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString &line : lines) width = std::max(width, textWidth(marked ? withoutMnemonics(line) : line));
  const QSize extent(width, lines.size() == 1 ? metrics().height() : metrics().size(flags, text).height());
  if (TextEntry *entry = entryWithRoom(text, blockCost)) entry->block = Block{flags, extent};
  return extent;
}

TextPainter::Marks TextPainter::marks(const QString &text) const {
  if (text.size() > longTextSize)
    if (const LongText *l = findLongText(text)) return l->marks;
  return {text.contains(QLatin1Char('\n')), text.contains(QLatin1Char('&'))};
}

TextPainter::Wrapped TextPainter::wrappedText(const QString &text, int width, bool mnemonics) const {
  // No label is that long: laid out again on every paint, it would stall
  // them all.
  if (text.size() > longTextSize) return {text, 0};
  metrics();  // a new font or device forgets what was wrapped before
  if (const TextEntry *known = findText(text);
      known && known->wrap && known->wrap->width == width && known->wrap->mnemonics == mnemonics)
    return known->wrap->wrapped;
  QStringList lines = text.split(QLatin1Char('\n'));
  Wrapped result;
  bool broken = false;
  for (QString &line : lines) {
    Wrapped paragraph = wrappedParagraph(line, width, mnemonics);
    broken = broken || paragraph.text != line;
    result.widest = std::max(result.widest, paragraph.widest);
    line = std::move(paragraph.text);
  }
  result.text = broken ? lines.join(QLatin1Char('\n')) : text;
  if (TextEntry *kept = entryWithRoom(text, widthCost(result.text))) kept->wrap = WrapEntry{width, mnemonics, result};
  return result;
}

TextPainter::Wrapped TextPainter::wrappedParagraph(const QString &paragraph, int width, bool mnemonics) const {
  // Laid out as it shows (the marks left out), each shown character knowing
  // where it came from, so the breaks go back into the marked text.
  QString shown;
  QList<qsizetype> from;
  shown.reserve(paragraph.size());
  from.reserve(paragraph.size() + 1);
  for (qsizetype i = 0; i < paragraph.size(); ++i) {
    const qsizetype start = i;
    if (mnemonics && paragraph[i] == QLatin1Char('&') && ++i == paragraph.size()) break;
    shown += paragraph[i];
    from << start;
  }
  from << paragraph.size();
  QTextLayout layout(shown, current, bound ? bound->device() : nullptr);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  qreal widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    widest = std::max(widest, line.naturalTextWidth());
    const qsizetype start = line.textStart(), end = start + line.textLength();
    QString piece = paragraph.mid(from[start], from[end] - from[start]);
    while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);  // the spaces at the break
    lines << piece;
  }
  layout.endLayout();
  return {lines.size() <= 1 ? paragraph : lines.join(QLatin1Char('\n')), int(std::ceil(widest))};
}

QString TextPainter::elidedText(const QString &text, int width) const {
  return metrics().elidedText(text, Qt::ElideRight, width, Qt::TextShowMnemonic);
}

void TextPainter::drawText(const QRect &rect, int x, int y, const QString &text, const QColor &pen,
                           const std::optional<QColor> &fill) {
  if (!bound || !rectVisible(rect)) return;
  clipped(rect, fill, [&] {
    useTextPen(pen);
    drawGlyphs(x, y, text, rect);
  });
}

void TextPainter::drawText(const QRect &rect, const QRect &block, const QString &text, int flags, const QColor &pen,
                           const std::optional<QColor> &fill) {
  if (!bound || !rectVisible(rect)) return;
  clipped(rect, fill, [&] {
    useTextPen(pen);
    // Placed by its top-left as the single-line texts are; rect clips. The
    // lines run in the text's own direction, as a single line does, whatever
    // the painter was begun on (a widget, or a render of it).
    const Qt::LayoutDirection direction = bound->layoutDirection();
    bound->setLayoutDirection(Qt::LayoutDirectionAuto);
    bound->drawText(QRectF(block).translated(0, layoutShift), flags | Qt::TextDontClip, text);
    bound->setLayoutDirection(direction);
  });
}

template <class Draw>
void TextPainter::clipped(const QRect &rect, const std::optional<QColor> &fill, Draw &&draw) {
  // Inside a paint the painter has no clip of its own (the paint's region is
  // the system clip, which always holds), so the rectangle can simply replace
  // and then drop it; otherwise it is intersected and the old clip restored.
  const bool ownClip = bound->hasClipping();
  if (ownClip) bound->save();
  bound->setClipRect(rect, Qt::IntersectClip);
  if (fill) bound->fillRect(rect, *fill);
  draw();
  if (ownClip)
    bound->restore();
  else
    bound->setClipping(false);
}

void TextPainter::usePainterFont() {
  if (painterFontValid && bound->font().isCopyOf(painterFont)) return;
  if (!(bound->font() == measuredFont)) bound->setFont(measuredFont);
  painterFont = bound->font();
  painterFontValid = true;
}

void TextPainter::useTextPen(const QColor &pen) {
  metrics();
  usePainterFont();
  if (bound->pen().color() != pen || bound->pen().style() != Qt::SolidLine) bound->setPen(pen);
}

void TextPainter::drawGlyphs(int x, int y, const QString &text, const QRect &rect) {
  const QFontMetrics &m = metrics();
  const QPointF topLeft(x, y + layoutShift);
  if (text.size() > longTextSize) {
    // Glyphs reach some way past their advance (italics, overhangs): what is
    // laid out runs well beyond the visible part on both sides.
    const Bounds clip = clipBounds();
    const qreal margin = 2.0 * std::max(m.maxWidth(), m.height());
    const qreal left = qreal(std::max(rect.left(), clip.left)) - x - margin;
    const qreal right = qreal(std::min(rect.left() + rect.width(), clip.right)) - x + margin;
    if (const LongText *l = longTextPart(text, left, right)) {
      bound->drawStaticText(topLeft + QPointF(l->fromX, 0), *l->part);
      return;
    }
  }
  const TextEntry *known = findText(text);
  if (known && known->layout) {
    bound->drawStaticText(topLeft, *known->layout);
    return;
  }
  QStaticText laidOut(text);
  laidOut.setTextFormat(Qt::PlainText);  // never markup
  laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
  bound->drawStaticText(topLeft, laidOut);
  // Kept only once drawn: the layout is made at the first drawing.
  if (TextEntry *entry = entryWithRoom(text, layoutCost(text))) entry->layout = laidOut;
}

}  // namespace OrvelEngine
