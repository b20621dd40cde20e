// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The label engine under both panel faces, on Qt alone: where a child's label
// band goes (a pure function over integers), the six text effects, and one
// pass that draws the labels of a panel's children with a TextPainter. The
// faces only say which children there are, where they lie and in which
// colours their labels are drawn.

#include "TextPainter.h"

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>

class QPalette;

namespace OrvelEngine {

// The side of the child on which its label band lies.
enum class Side : quint8 { Left, Right, Above, Below };
// How the text aligns in its band, down and across.
enum class Vertical : quint8 { Top, Center, Bottom };
enum class Horizontal : quint8 { Left, Center, Right };
// The 3D effect of the label text.
enum class Effect : quint8 { Normal, RaisedLight, RaisedHeavy, InsetLight, InsetHeavy, Float3D };

// The panel settings that shape every label.
struct Style {
  int16_t depth = 0;       // of the band away from the child
  int16_t interSpace = 2;  // extra pixels between child and label
  Side side = Side::Left;
  Vertical vertical = Vertical::Center;
  Horizontal horizontal = Horizontal::Right;
  Effect effect = Effect::Normal;
};

// The label band (right and bottom exclusive) and the top-left of the text.
struct Placement {
  int left, top, right, bottom;
  int x0, y0;
};

// A value held at the 16-bit limits instead of wrapped round to the far side.
constexpr int16_t clampTo16(qint64 value) { return int16_t(std::clamp<qint64>(value, -32768, 32767)); }

// Where one child's label goes, from 16-bit inputs: the child's bounds and
// the measured size of its text. Nothing is clamped: bands may lie outside
// the panel and origins outside their band; computed in int, so the extremes
// give far-away bands rather than wrapping around.
Placement placeLabel16(const Style &style, int16_t left, int16_t top, int16_t width, int16_t height,
                       int16_t textWidth, int16_t textHeight);
// The same for any int coordinates: placement does not depend on where the
// child is, so it runs on the child's own origin and the result is moved
// there (saturating at the int limits). Sizes are held at the 16-bit limits.
Placement placeLabel(const Style &style, int left, int top, int width, int height, int textWidth, int textHeight);
// How far from its child's bounds a band may reach, on any side, in this
// style; a band depends on nothing else but the child's bounds.
int bandReach(const Style &style);
// The band of a child with these bounds, in the same coordinates; empty when
// a negative depth turns it inside out.
QRect labelBand(const Style &style, int left, int top, int width, int height);
// How wide a text may be to show whole in the band of a child this wide,
// clear of the child.
int textRoom(const Style &style, int childWidth);
// How deep a band beside its child must be for a text this wide to show
// whole in it, clear of the child: the inverse of textRoom.
qint64 depthFor(const Style &style, int textWidth);

// Text as a screen reader hears it: each '&' marks the next character, "&&"
// is one '&'.
QString withoutMnemonics(const QString &text);

// How a pass lays out each label's text; all off, it is drawn as it is, on
// one line.
struct TextOptions {
  bool lines = false;      // a line break starts a new line; the lines align as one block
  bool mnemonics = false;  // '&' marks the next character as a mnemonic, "&&" is one '&'
  bool underline = false;  // the marked character is underlined
  bool elide = false;      // a line too long for its band ends in "…"
  // Above 0, a line wider than this breaks at word boundaries (inside a word
  // wider than it), so every line fits: breaks found once per text and width.
  int wrapWidth = 0;
  friend bool operator==(const TextOptions &, const TextOptions &) = default;
};

// The size of a label's text as a pass with these options draws it (wrapped,
// before any eliding): its widest line across, all its lines down.
QSize labelExtent(const TextPainter &text, const QString &label, const TextOptions &options);

// The colours a label is drawn in: the text, the effects' light and shade
// copies, and a fill for each band under plain text, if any.
struct Inks {
  QColor text, highlight, shadow;
  std::optional<QColor> fill;
};

// The face and the two edge colours of raised and sunken looks on a palette:
// the light edge always lighter than the face and the shade darker, each far
// enough from it to be seen (see EdgeColors.cpp).
struct EdgeColors {
  QColor face, light, shade;
};
const EdgeColors &edgeColors(const QPalette &palette);

// Draws the labels of one panel's children, in drawing order: for each child,
// shows, and label for those it says show. text is bound to the panel's
// painter and to the part being painted, in the panel's font.
//
// shows needs only the child's bounds: a band does not depend on its text, so
// a paint of a small area costs a few comparisons per child and reads,
// measures and places only the texts there.
class LabelPass {
public:
  LabelPass(TextPainter &text, const Style &style, const Inks &inks);

  // Whether the band of a child with these bounds meets the region being
  // painted (any band, when the region is not known) and is not turned
  // inside out by a negative depth.
  bool shows(int left, int top, int width, int height) const;
  void label(int left, int top, int width, int height, const QString &text);
  // How the texts are laid out from here on; by default as they are.
  void setTextOptions(const TextOptions &options) { textOptions = options; }

private:
  // A label whose text needs more than one plain line: its lines, mnemonics
  // or an ellipsis; least is the width it takes at least (see labelExtent).
  void laidOutLabel(int left, int top, int width, int height, const QString &text, int least);
  // Draws the effect's copies in their inks, each by draw(x, y, ink, fill) at
  // its offset from the text origin.
  template <class Draw>
  void copies(int x0, int y0, Draw &&draw);

  TextPainter &painter;
  const Style style;
  const Inks inks;
  TextOptions textOptions;
  QRegion exposed;  // in the panel's coordinates; empty when not known
  bool known, oneRect;
  qint64 exposedLeft, exposedTop, exposedRight, exposedBottom;  // its bounds, right and bottom exclusive
};

}  // namespace OrvelEngine
