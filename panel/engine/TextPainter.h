// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Text measured and drawn on a QPainter in one font, with the rules both
// panel faces draw their labels by: a text is placed by the top-left of its
// first line, clipped to a rectangle inside what the paint is for, and the
// rectangle is filled first when a fill colour is given.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QRegion>
#include <QStaticText>

#include <optional>
#include <vector>

class QPainter;

namespace OrvelEngine {

// The rectangle from left, top to right, bottom (exclusive), empty when the
// right edge is not past the left or the bottom not below the top. Edges far
// beyond any device are pulled in, so that no width or height overflows,
// here or in Qt.
QRect toQRect(int left, int top, int right, int bottom);

class TextPainter {
public:
  TextPainter() = default;
  TextPainter(const TextPainter &) = delete;
  TextPainter &operator=(const TextPainter &) = delete;

  // Binds the painter for one paint; region is the part the paint is for
  // (empty: all of it).
  void begin(QPainter *painter, const QRegion &region = QRegion());
  void end();
  QPainter *painter() const { return bound; }
  const QRegion &paintRegion() const { return region; }
  // Whether rect meets what the paint is for; an empty one never does.
  bool rectVisible(const QRect &rect) const;

  void setFont(const QFont &font) { current = font; }
  const QFont &font() const { return current; }

  // The size of one line of text.
  QSize textExtent(const QString &text) const;
  int textWidth(const QString &text) const { return textExtent(text).width(); }
  // The size of text laid out by Qt's text flags (Qt::TextSingleLine or line
  // breaks, Qt::TextShowMnemonic or Qt::TextHideMnemonic): each line as wide
  // as textExtent has it, mnemonic marks left out.
  QSize textExtent(const QString &text, int flags) const;
  // Whether a text holds a line break and whether it holds a '&': a long
  // text is read for them once and remembered with it.
  struct Marks {
    bool lineBreak = false, ampersand = false;
  };
  Marks marks(const QString &text) const;
  // A text wrapped: with a line break wherever a line would be wider than
  // the width asked (greedy, at word boundaries, inside a word wider than
  // that), the spaces at each break dropped; the same string when nothing
  // breaks. widest is its widest line rounded up, so that Qt wraps it to the
  // same lines in any width from there to the width asked.
  struct Wrapped {
    QString text;
    int widest = 0;
  };
  // text wrapped at width; '&' marks take no room when mnemonics.
  // Remembered with the text. A text of thousands of characters (a tool tip
  // of a megabyte) stays as it is.
  Wrapped wrappedText(const QString &text, int width, bool mnemonics) const;
  // One line cut to width with "…" at its end, mnemonic marks kept.
  QString elidedText(const QString &text, int width) const;

  // text with its top-left at (x, y) in pen, clipped to rect, which fill
  // covers first when there is one.
  void drawText(const QRect &rect, int x, int y, const QString &text, const QColor &pen,
                const std::optional<QColor> &fill = std::nullopt);
  // text as textExtent(text, flags) lays it out, its first line's top at
  // block's, each line aligned there by flags; clipped to rect.
  void drawText(const QRect &rect, const QRect &block, const QString &text, int flags, const QColor &pen,
                const std::optional<QColor> &fill = std::nullopt);

  // How many texts the painter remembers the width and layout of; fewer than
  // it holds drops them.
  void setCacheLimit(int entries);
  // What the remembered texts are reckoned to take, in bytes.
  qint64 cacheBytes() const { return bytes; }

private:
  // The font's metrics on the device being painted (or the screen's), made
  // once for as long as font and device stay the same: a label pass measures
  // every label on every paint.
  const QFontMetrics &metrics() const;
  QFontMetricsF exactMetrics() const;
  // The bounds of what the paint is for, right and bottom exclusive.
  struct Bounds {
    int left, top, right, bottom;
  };
  Bounds clipBounds() const;
  template <class Draw>
  void clipped(const QRect &rect, const std::optional<QColor> &fill, Draw &&draw);
  // The painter in the font and the pen colour.
  void useTextPen(const QColor &pen);
  void usePainterFont();
  // text at (x, y); only what can reach rect is laid out when the text is long.
  void drawGlyphs(int x, int y, const QString &text, const QRect &rect);

  // What is remembered of a long text (a tool tip of a megabyte): its marks,
  // and when it can be cut, its width and the part of it last drawn, laid
  // out. Found by the address of its characters, which the entry keeps alive.
  struct LongText {
    QString text;
    Marks marks;
    bool cuttable = false;  // see cuttable(); the members below only for such a text
    int width = -1;         // as textExtent gives it
    qreal exact = -1;       // the same unrounded: where the last glyph ends
    qsizetype from = 0, to = 0;  // the part laid out, a run of whole graphemes
    qreal fromX = 0, toX = 0;    // where it starts and ends, from the text's origin
    std::optional<QStaticText> part;
  };
  LongText *findLongText(const QString &text) const;
  LongText *longTextPart(const QString &text, qreal left, qreal right) const;
  // What is remembered of one text: its width once measured (-1 until then)
  // and its layout once drawn.
  struct WrapEntry {
    int width;
    bool mnemonics;
    Wrapped wrapped;
  };
  struct Block {
    int flags;
    QSize extent;
  };
  struct TextEntry {
    int width = -1;
    std::optional<QStaticText> layout;
    std::optional<WrapEntry> wrap;  // as wrappedText last gave it
    std::optional<Block> block;     // as textExtent(text, flags) last gave it
  };
  // One paragraph of text broken into lines no wider than width.
  Wrapped wrappedParagraph(const QString &paragraph, int width, bool mnemonics) const;
  TextEntry *findText(const QString &text) const;
  TextEntry *addText(const QString &text) const;
  // text's entry, made if need be, with room for cost more bytes; none when
  // that is too big to keep.
  TextEntry *entryWithRoom(const QString &text, qint64 cost) const;
  // Room for cost more bytes (and one more entry if newEntry): false when that
  // is too big to keep at all; otherwise the cache is emptied first if full.
  bool makeRoom(qint64 cost, bool newEntry) const;
  void clearTextCache() const;

  QFont current;
  QPainter *bound = nullptr;
  QRegion region;
  struct DeviceKey {
    const void *device = nullptr;
    qreal pixelRatio = 0;
    int dpi = 0;
    friend bool operator==(const DeviceKey &, const DeviceKey &) = default;
  } device;
  mutable std::optional<QFontMetrics> measured;
  mutable QFont measuredFont;
  mutable DeviceKey measuredDevice;
  // Texts measured and laid out once and drawn again from their glyphs;
  // placed by their top-left, so moved by what the whole-pixel ascent used
  // differs from the laid-out one.
  mutable QHash<QString, TextEntry> texts;
  mutable TextEntry *lastText = nullptr;
  mutable const QChar *lastData = nullptr;
  mutable qsizetype lastSize = 0;
  mutable qreal layoutShift = 0;
  QFont painterFont;  // the painter's font as last checked, while painterFontValid
  mutable bool painterFontValid = false;
  mutable std::vector<LongText> longTexts;
  mutable size_t nextLongText = 0;  // the one to replace next
  int cacheLimit = 64;              // entries
  mutable qint64 bytes = 0;         // reckoned for all of them
};

}  // namespace OrvelEngine
