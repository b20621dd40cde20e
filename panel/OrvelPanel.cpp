// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "OrvelPanel.h"

#include "LabelEngine.h"
#include "HintRepaints.h"
#include "LabelBuddies.h"
#include "LabelNames.h"
#include "LabelSizes.h"
#include "LayoutRoom.h"
#include "PanelReach.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QGroupBox>
#include <QLabel>
#include <QHelpEvent>
#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <optional>

using namespace OrvelEngine;

namespace {

// A colour as the labels draw it: opaque.
QColor opaque(const QColor &color) { return QColor(color.red(), color.green(), color.blue()); }

Side mirrored(Side side) { return side == Side::Left ? Side::Right : side == Side::Right ? Side::Left : side; }

Horizontal mirrored(Horizontal alignment) {
  return alignment == Horizontal::Left    ? Horizontal::Right
         : alignment == Horizontal::Right ? Horizontal::Left
                                          : alignment;
}

// Writes value into field; true when it differed.
template <class T>
bool store(T &field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

// Whether an alignment names at most one horizontal and one vertical way and
// nothing else.
bool isLabelAlignment(Qt::Alignment alignment) {
  const Qt::Alignment horizontal = alignment & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
  const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
  const auto oneOf = [](Qt::Alignment value, std::initializer_list<Qt::AlignmentFlag> flags) {
    return !value || std::any_of(flags.begin(), flags.end(), [value](Qt::AlignmentFlag f) { return value == f; });
  };
  return !(alignment & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) &&
         oneOf(horizontal, {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify}) &&
         oneOf(vertical, {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom});
}

Horizontal horizontalOf(Qt::Alignment alignment) {
  return alignment & Qt::AlignRight     ? Horizontal::Right
         : alignment & Qt::AlignHCenter ? Horizontal::Center
                                        : Horizontal::Left;
}

Vertical verticalOf(Qt::Alignment alignment) {
  return alignment & Qt::AlignBottom     ? Vertical::Bottom
         : alignment & Qt::AlignVCenter ? Vertical::Center
                                        : Vertical::Top;
}

// The dynamic property that gives a child its label in place of its tool tip.
constexpr char labelProperty[] = "hintLabel";

// Widgets that show their own text: their tool tip is help, never a label.
bool showsOwnText(const QWidget *widget) {
  return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLabel *>(widget) ||
         qobject_cast<const QGroupBox *>(widget);
}

// Bounds grown across the band (in height beside it, in width above or below
// it) to hold a text of this size, by as much on either side.
QRect grownAcross(const QRect &bounds, bool beside, const QSize &text) {
  const int extra = (beside ? text.height() : text.width()) - (beside ? bounds.height() : bounds.width());
  if (extra <= 0) return bounds;
  return beside ? bounds.adjusted(0, -extra / 2, 0, extra - extra / 2)
                : bounds.adjusted(-extra / 2, 0, extra - extra / 2, 0);
}

}  // namespace

// Panels joined by alignLabelsWith: each holds the group.
struct TwinPanels {
  QList<QPointer<OrvelPanel>> panels;
};

class OrvelPanelPrivate {
public:
  explicit OrvelPanelPrivate(OrvelPanel *panel) : q(panel) {}

  // The style as drawn: under right-to-left, left and right swap (the
  // alignment's only when it is not absolute).
  Style drawnStyle() const;
  // The same at the depth of hintLabelWidth.
  Style mirroredStyle() const;
  // The style child's label is drawn in: above it when its row wraps, else
  // on the panel's side at its column's depth.
  Style drawnStyleOf(const QWidget *child) const;
  Style unwrappedStyleOf(const QWidget *child) const;
  // A label above its field, as its row wraps: at the field's leading edge,
  // in a band as tall as its text.
  Style wrappedStyleOf(const QWidget *child) const;
  // Whether child's label lies above it in place of beside it: every one
  // with WrapAllRows, those whose room item wrapped them with WrapLongRows.
  bool wrapsOf(const QWidget *child) const;
  bool besideOf(const QWidget *child) const { return beside() && !wrapsOf(child); }
  // A room item laid child out with its label above it, or beside it, or
  // none when the item went.
  void placed(const QWidget *child, std::optional<bool> above);
  // The label band of child were it at geometry.
  QRect bandAt(const QWidget *child, const QRect &geometry) const;
  // Whether the bands lie beside the children (else above or below them).
  bool beside() const { return style.side == Side::Left || style.side == Side::Right; }
  // Where a labelled child at geometry reaches with its band: a label taller
  // (beside) or wider (above, below) than the child reaches past it.
  QRect reachAt(const QWidget *child, const QRect &geometry) const;
  // The same for a label of this size.
  QRect reachAt(const QWidget *child, const QRect &geometry, const QSize &text) const;
  // The band of a child at geometry needs painting again.
  void repaintBand(const QWidget *child, const QRect &geometry);
  // Asks child's parent, on which its label lies, to paint band again.
  void repaintOn(const QWidget *child, const QRect &band);
  // Draws on host the labels of the children visit gives it, over region:
  // visit(reach, draw) calls draw(child) for each child whose band may meet
  // region, with reach how far a band may lie from its child.
  template <class TVisit>
  void paintLabels(QWidget *host, const QRegion &region, TVisit &&visit);
  // The room a labelled field needs around it for its band (none when the
  // band is turned inside out), and with WrapLongRows the room above it too.
  TFieldRoom fieldRoom(const QWidget *child) const;
  TRoom roomIn(const Style &drawn, const QWidget *child) const;
  // Labels have lines, mnemonics (underlined as the style shows them) and,
  // in bands of a fixed depth, an ellipsis where they are too long, or with
  // word wrap on, more lines.
  TextOptions textOptions() const;
  // Where labels wrap with word wrap on: the band's text room for a fixed
  // depth, else a natural width, never less than the least depth gives.
  int wrapWidth() const;
  // The depth of the bands: hintLabelWidth, or at least what the widest
  // label beside the children (the tallest above or below them) needs; of
  // all twin panels, the largest.
  int depth() const;
  int ownDepth() const;
  // Fields side by side (in a grid's columns, in a row) get bands as deep
  // as their own column's labels need, with auto width beside them; the
  // main column is the one depth() gives.
  int depthOf(const QWidget *child) const;
  // The deepest band of any column.
  int deepest() const;
  // The widest label of each column, found again after a label, a setting
  // or a column changed.
  const QHash<LabelColumn, int> &columnWidths() const;
  mutable std::optional<QHash<LabelColumn, int>> widths;
  // The walk over the layouts found fields in other columns: the room and
  // the bands follow.
  void followColumns();
  // The other panels joined with this one.
  QList<OrvelPanel *> otherTwins() const;
  // The depth of all twins may have changed: each follows it.
  void twinsChanged();
  // Whether a child's label is cut short in its band.
  bool elided(const QWidget *child) const;

  // Labels moved, appeared or went: repaint, and give the layouts the room.
  void labelsChanged();
  void roomChanged();
  // A child's label changed. What follows costs a walk over every layout
  // item and a look at every label's size: it is done once for all the
  // children that change in one turn of the event loop, or before a size or
  // a layout pass is asked for, whichever comes first. roomMoved: child came
  // to need room, or no longer does, or another room (without child, any
  // field may have).
  void labelsChangedSoon(bool roomMoved, const QWidget *child = nullptr);
  // What labelsChangedSoon put off, done now: the depth follows the labels
  // (with auto width), the room the labelled fields.
  void followLabels();
  // What follows from a child's label: its name, its mnemonic, the depth.
  void childLabelChanged(QWidget *child);
  // Looks again for the QLabels' buddies among the children (when the panel
  // is polished or shown, at each layout request, and after QLabels came or
  // went), asking only the QLabels of the window.
  void recheckBuddies();

  // Follows widget, and every widget in its reach when it is a container.
  void adopt(QWidget *widget);
  // A container in the panel's reach, and what it holds, left the reach or
  // came back into it (hidden, shown, taken off the panel).
  void containerChanged(QWidget *container, bool stays);

  // What the panel does as the widgets in its reach change, one handler per kind.
  void childAdded(QWidget *child);
  void childRemoved(QWidget *host, QObject *child);
  void containerPainted(QWidget *container, QPaintEvent *event);
  void childMoved(QWidget *child, const QRect &old);
  void ownLabelChanged(QWidget *child);
  void labelTextChanged(QWidget *child);
  void childShownChanged(QWidget *child);
  bool toolTipAsked(QWidget *child, const QHelpEvent *event);
  void childParentChanged(QWidget *child);
  void childDestroyed(QWidget *child);

  OrvelPanel *const q;
  bool hintAsLabel = false;
  bool autoWidth = true;
  bool wordWrap = false;
  OrvelPanel::RowWrapPolicy wrapPolicy = OrvelPanel::DontWrapRows;
  // The fields whose room item last laid them out with the label above.
  QSet<const QWidget *> wrapped;
  // The program's alignment; none follows the style (see defaultAlignment).
  std::optional<Qt::Alignment> alignment;
  // The alignment the labels are drawn in: the program's, or the style's
  // (asked once per style, not per label).
  Qt::Alignment shown;
  Qt::Alignment defaultAlignment() const;
  // The alignment set or the style changed: the text follows. True when the
  // alignment drawn changed.
  bool alignmentChanged();
  // How tall a field of one line is in the panel's font and style: a label
  // beside a taller field lies level with its first line, by default.
  int lineFieldHeight() const;
  mutable std::optional<int> lineHeight;
  Style style;
  int shownDepth = -1;  // the depth the room and the bands were last given for
  bool labelsPending = false;  // labelsChangedSoon has a turn of the loop to come
  bool roomStale = false;      // a labelled field came or went since
  QSet<const QWidget *> staleRooms;  // the fields whose own room alone changed since
  QHash<LabelColumn, int> roomWidths;  // the columns' widths the fields' rooms last followed
  QSet<const QObject *> ownLabels;  // children that have the hintLabel property
  mutable LabelSizes sizes{q};
  LabelBuddies buddies{q, [this] { recheckBuddies(); }};
  LabelNames names{q};
  THintRepaints repaints;
  LayoutRoom room{q, [this](const QWidget *child) { return fieldRoom(child); },
                  [this](const QWidget *child, std::optional<bool> above) { placed(child, above); }};
  std::shared_ptr<TwinPanels> twins;

  ~OrvelPanelPrivate() {
    if (!twins) return;
    twins->panels.removeAll(q);
    twinsChanged();
  }
};

OrvelPanel::OrvelPanel(QWidget *parent) : QFrame(parent), d(std::make_unique<OrvelPanelPrivate>(this)) {
  // A connection made by signature (as bindings and SIGNAL() make them) looks a queued
  // argument's type up by the name moc wrote; Qt knows Qt::Alignment only as QFlags<...>.
  static const int alignmentType = qRegisterMetaType<Qt::Alignment>("Qt::Alignment");
  Q_UNUSED(alignmentType);
  d->alignmentChanged();
}

OrvelPanel::~OrvelPanel() = default;

bool OrvelPanel::hintAsLabel() const { return d->hintAsLabel; }

void OrvelPanel::setHintAsLabel(bool on) {
  if (!store(d->hintAsLabel, on)) return;
  ForEachInReach(this, [this](QWidget *child) { d->childLabelChanged(child); });
  d->labelsChanged();
  Q_EMIT hintAsLabelChanged(on);
}

OrvelPanel::LabelPosition OrvelPanel::hintLabelPosition() const { return LabelPosition(d->style.side); }

void OrvelPanel::setHintLabelPosition(LabelPosition position) {
  if (position > Below || !store(d->style.side, Side(position))) return;
  d->labelsChanged();
  Q_EMIT hintLabelPositionChanged(position);
}

Qt::Alignment OrvelPanel::hintLabelAlignment() const { return d->shown; }

void OrvelPanel::setHintLabelAlignment(Qt::Alignment alignment) {
  if (!isLabelAlignment(alignment) || d->alignment == alignment) return;
  d->alignment = alignment;
  // Set or not, a label beside a tall field lies elsewhere (reachAt).
  update();
  if (d->alignmentChanged()) Q_EMIT hintLabelAlignmentChanged(alignment);
}

void OrvelPanel::resetHintLabelAlignment() {
  if (!d->alignment) return;
  d->alignment.reset();
  update();
  if (d->alignmentChanged()) Q_EMIT hintLabelAlignmentChanged(d->shown);
}

// As a form layout aligns its labels: across as the style asks (styles name
// only that way), down in the middle as a label's own text lies; left when
// the style asks for a way a label cannot take.
Qt::Alignment OrvelPanelPrivate::defaultAlignment() const {
  Qt::Alignment asked(q->style()->styleHint(QStyle::SH_FormLayoutLabelAlignment, nullptr, q));
  if (!(asked & Qt::AlignVertical_Mask)) asked |= Qt::AlignVCenter;
  return isLabelAlignment(asked) ? asked : Qt::AlignLeft | Qt::AlignVCenter;
}

bool OrvelPanelPrivate::alignmentChanged() {
  const Qt::Alignment now = alignment ? *alignment : defaultAlignment();
  if (!store(shown, now)) return false;
  style.horizontal = horizontalOf(now);
  style.vertical = verticalOf(now);
  // A label aligned towards its field or away from it keeps one inter-space
  // or two: the depth, and the room, may change.
  labelsChanged();
  return true;
}

int OrvelPanelPrivate::lineFieldHeight() const {
  if (!lineHeight) {
    // What a line edit asks for, as it works it out from its font and frame.
    QStyleOptionFrame option;
    option.initFrom(q);
    option.lineWidth = q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, q);
    const int text = std::max(q->fontMetrics().height(), 14) + 2;
    lineHeight = q->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(100, text), q).height();
  }
  return *lineHeight;
}


int OrvelPanel::hintLabelWidth() const { return d->style.depth; }

void OrvelPanel::setHintLabelWidth(int width) {
  if (!store(d->style.depth, clampTo16(width))) return;
  d->labelsChanged();
  Q_EMIT hintLabelWidthChanged(d->style.depth);
}

int OrvelPanel::hintInterSpace() const { return d->style.interSpace; }

void OrvelPanel::setHintInterSpace(int space) {
  if (!store(d->style.interSpace, clampTo16(space))) return;
  d->labelsChanged();
  Q_EMIT hintInterSpaceChanged(d->style.interSpace);
}

OrvelPanel::TextEffect OrvelPanel::hintLabelEffect() const { return TextEffect(d->style.effect); }

void OrvelPanel::setHintLabelEffect(TextEffect effect) {
  if (effect > Float3D || !store(d->style.effect, Effect(effect))) return;
  update();
  Q_EMIT hintLabelEffectChanged(effect);
}

bool OrvelPanel::hintLabelAutoWidth() const { return d->autoWidth; }

void OrvelPanel::setHintLabelAutoWidth(bool on) {
  if (!store(d->autoWidth, on)) return;
  d->sizes.clear();
  d->labelsChanged();
  Q_EMIT hintLabelAutoWidthChanged(on);
}

bool OrvelPanel::hintLabelWordWrap() const { return d->wordWrap; }

void OrvelPanel::setHintLabelWordWrap(bool on) {
  if (!store(d->wordWrap, on)) return;
  d->sizes.clear();
  d->labelsChanged();
  Q_EMIT hintLabelWordWrapChanged(on);
}

OrvelPanel::RowWrapPolicy OrvelPanel::rowWrapPolicy() const { return d->wrapPolicy; }

void OrvelPanel::setRowWrapPolicy(RowWrapPolicy policy) {
  if (policy > WrapAllRows || !store(d->wrapPolicy, policy)) return;
  d->wrapped.clear();
  d->labelsChanged();
  Q_EMIT rowWrapPolicyChanged(policy);
}

QString OrvelPanel::labelText(const QWidget *child) const {
  if (!child) return QString();
  // The panel's children are known to have the property or not, without a
  // look-up by name.
  if (child->parentWidget() != this || d->ownLabels.contains(child)) {
    const QVariant own = child->property(labelProperty);
    if (own.isValid()) return own.toString();
  }
  return showsOwnText(child) ? QString() : child->toolTip();
}

bool OrvelPanel::isLabelled(const QWidget *child) const {
  return d->hintAsLabel && child && (child->parentWidget() == this ? !child->isWindow() : InReach(this, child)) &&
         child->isVisibleTo(this) && !d->buddies.isBuddy(child) && !labelText(child).isEmpty();
}

QRect OrvelPanel::labelRect(const QWidget *child) const {
  if (!isLabelled(child)) return QRect();
  const QRect band = d->bandAt(child, d->reachAt(child, child->geometry()));
  const QWidget *host = child->parentWidget();
  return host == this ? band : band.translated(host->mapTo(this, QPoint(0, 0)));
}

QSize OrvelPanel::sizeHint() const {
  d->followLabels();
  d->room.update();
  d->followColumns();
  return QFrame::sizeHint();
}

QSize OrvelPanel::minimumSizeHint() const {
  d->followLabels();
  d->room.update();
  d->followColumns();
  return QFrame::minimumSizeHint();
}

bool OrvelPanel::event(QEvent *event) {
  switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show: d->recheckBuddies(); break;
    // The layout has already acted on this request; a change of room makes it
    // ask again.
    case QEvent::LayoutRequest:
      d->recheckBuddies();
      d->followLabels();
      d->room.update();
      d->followColumns();
      break;
    case QEvent::Shortcut: d->buddies.shortcutPressed(static_cast<QShortcutEvent *>(event)); return true;
    default: break;
  }
  return QFrame::event(event);
}

void OrvelPanel::changeEvent(QEvent *event) {
  switch (event->type()) {
    case QEvent::StyleChange:
      // Unset, the alignment is the new style's.
      if (d->alignmentChanged()) Q_EMIT hintLabelAlignmentChanged(d->shown);
      Q_FALLTHROUGH();
    case QEvent::FontChange:
      d->lineHeight.reset();
      d->sizes.clear();
      d->labelsChanged();
      break;
    case QEvent::LayoutDirectionChange: d->labelsChanged(); break;
    case QEvent::PaletteChange: update(); break;
    default: break;
  }
  QFrame::changeEvent(event);
}

void OrvelPanel::childEvent(QChildEvent *event) {
  QObject *child = event->child();
  // A child freed is no widget by now, and was counted among the labels to
  // the last.
  if (event->type() == QEvent::ChildRemoved) d->widths.reset();
  if (child->isWidgetType()) {
    switch (event->type()) {
      case QEvent::ChildAdded: d->childAdded(static_cast<QWidget *>(child)); break;
      case QEvent::ChildPolished: d->names.childChanged(static_cast<QWidget *>(child)); break;
      case QEvent::ChildRemoved: d->childRemoved(this, child); break;
      default: break;
    }
  }
  QFrame::childEvent(event);
}

bool OrvelPanel::eventFilter(QObject *watched, QEvent *event) {
  if (!watched->isWidgetType()) return QFrame::eventFilter(watched, event);
  auto *child = static_cast<QWidget *>(watched);
  const bool ours = child->parentWidget() == this || InReach(this, child);
  // A container in the panel's reach: what it holds and its own paint (its
  // class asked only for these events: fields get many others).
  const QEvent::Type type = event->type();
  const bool containerEvent = type == QEvent::ChildAdded || type == QEvent::ChildRemoved ||
                              type == QEvent::ChildPolished || type == QEvent::Paint ||
                              type == QEvent::LayoutRequest;
  if (containerEvent && ours && IsLabelContainer(child)) {
    switch (type) {
      case QEvent::ChildAdded:
        if (QObject *added = static_cast<QChildEvent *>(event)->child(); added->isWidgetType())
          d->childAdded(static_cast<QWidget *>(added));
        break;
      case QEvent::ChildRemoved: d->childRemoved(child, static_cast<QChildEvent *>(event)->child()); break;
      case QEvent::ChildPolished: d->names.childChanged(static_cast<QWidget *>(static_cast<QChildEvent *>(event)->child())); break;
      case QEvent::Paint:
        if (!d->hintAsLabel) break;
        d->containerPainted(child, static_cast<QPaintEvent *>(event));
        return true;
      // Its layout has already acted on this request, as the panel's has.
      case QEvent::LayoutRequest:
        d->followLabels();
        d->room.update();
        d->followColumns();
        break;
      default: break;
    }
  }
  switch (event->type()) {
    case QEvent::Move:
      if (ours) d->childMoved(child, QRect(static_cast<QMoveEvent *>(event)->oldPos(), child->size()));
      break;
    case QEvent::Resize:
      if (ours) d->childMoved(child, QRect(child->pos(), static_cast<QResizeEvent *>(event)->oldSize()));
      break;
    case QEvent::DynamicPropertyChange:
      if (static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == labelProperty)
        d->ownLabelChanged(child);
      break;
    case QEvent::ToolTipChange: d->labelTextChanged(child); break;
    // Whether a child is hidden from the panel changes only by its own show()
    // or hide(), which Qt announces with these two; its Show and Hide events
    // come as well whenever the panel or its window is shown or hidden, and
    // change no label.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (ours) d->childShownChanged(child);
      break;
    case QEvent::ToolTip:
      if (d->toolTipAsked(child, static_cast<QHelpEvent *>(event))) return true;
      break;
    case QEvent::ParentChange: d->childParentChanged(child); break;
    case QEvent::ZOrderChange: d->repaints.Bands().Clear(); break;
    case QEvent::Destroy: d->childDestroyed(child); break;
    default: break;
  }
  return QFrame::eventFilter(watched, event);
}

void OrvelPanel::paintEvent(QPaintEvent *event) {
  d->repaints.Painted();
  QFrame::paintEvent(event);
  if (!d->hintAsLabel) return;
  TBandIndex &bands = d->repaints.Bands();
  // A hidden panel's children move without telling it (Qt holds their move
  // events back until they show): a render of it reads where they are now.
  if (!isVisible()) bands.Clear();
  if (bands.Refill())
    for (const QObject *object : children())
      if (object->isWidgetType()) bands.Set(object, static_cast<const QWidget *>(object)->geometry());
  d->paintLabels(this, event->region(), [&](int reach, auto &&draw) {
    for (const QObject *object : bands.Meeting(event->region(), reach)) draw(static_cast<const QWidget *>(object));
  });
}

template <class TVisit>
void OrvelPanelPrivate::paintLabels(QWidget *host, const QRegion &region, TVisit &&visit) {
  TextPainter &text = sizes.painter();
  QPainter painter(host);
  text.begin(&painter, region);
  const QPalette &colors = host->palette();
  const EdgeColors &edges = edgeColors(colors);
  // No band is filled: the labels lie on their parent's own background,
  // whatever draws it (a style sheet, a tab page, a group box).
  const Inks inks{opaque(colors.color(host->foregroundRole())), opaque(edges.light), opaque(edges.shade),
                  std::nullopt};
  const TextOptions options = textOptions();
  // Labels differ in style only by their columns and wrapped rows.
  const Style common = drawnStyle();
  const bool ownStyles = beside() && ((autoWidth && room.hasColumns()) || wrapPolicy != OrvelPanel::DontWrapRows);
  // A band reaches past its child as far as the deepest column and the
  // largest label need.
  Style deepestStyle = common;
  deepestStyle.depth = int16_t(deepest());
  const std::optional<QSize> largest = sizes.largest(options);
  int reach = bandReach(deepestStyle) + (largest ? (beside() ? largest->height() : largest->width()) : 0);
  if (largest && beside() && wrapPolicy != OrvelPanel::DontWrapRows) {
    Style above = deepestStyle;
    above.depth = clampTo16(largest->height());
    reach = std::max(reach, bandReach(above) + largest->width());
  }
  // One pass per style, made again as the children's columns and sides alternate.
  std::optional<LabelPass> labels;
  Style pass;
  visit(reach, [&](const QWidget *child) {
    if (!q->isLabelled(child)) return;
    const Style drawn = ownStyles ? drawnStyleOf(child) : common;
    if (!labels || drawn.depth != pass.depth || drawn.side != pass.side || drawn.horizontal != pass.horizontal) {
      labels.emplace(text, drawn, inks);
      labels->setTextOptions(options);
      pass = drawn;
    }
    const QRect r = reachAt(child, child->geometry(), sizes.shownSizeOf(child, options));
    if (labels->shows(r.x(), r.y(), r.width(), r.height()))
      labels->label(r.x(), r.y(), r.width(), r.height(), q->labelText(child));
  });
  text.end();
}

// The container paints itself first, then its children's labels over it.
void OrvelPanelPrivate::containerPainted(QWidget *container, QPaintEvent *event) {
  static_cast<QObject *>(container)->event(event);
  paintLabels(container, event->region(), [container](int, auto &&draw) {
    for (const QObject *object : container->children())
      if (object->isWidgetType()) draw(static_cast<const QWidget *>(object));
  });
}

Style OrvelPanelPrivate::drawnStyle() const {
  Style drawn = mirroredStyle();
  drawn.depth = int16_t(depth());
  return drawn;
}

Style OrvelPanelPrivate::mirroredStyle() const {
  Style drawn = style;
  if (q->layoutDirection() == Qt::RightToLeft) {
    drawn.side = mirrored(drawn.side);
    if (!(shown & Qt::AlignAbsolute)) drawn.horizontal = mirrored(drawn.horizontal);
  }
  return drawn;
}

Style OrvelPanelPrivate::drawnStyleOf(const QWidget *child) const {
  return wrapsOf(child) ? wrappedStyleOf(child) : unwrappedStyleOf(child);
}

Style OrvelPanelPrivate::unwrappedStyleOf(const QWidget *child) const {
  Style drawn = drawnStyle();
  drawn.depth = int16_t(depthOf(child));
  return drawn;
}

Style OrvelPanelPrivate::wrappedStyleOf(const QWidget *child) const {
  Style drawn = style;
  drawn.side = Side::Above;
  // A negative depth draws no labels, above a field as beside it.
  drawn.depth = style.depth < 0 ? style.depth : clampTo16(sizes.sizeOf(child, textOptions()).height());
  drawn.horizontal = q->layoutDirection() == Qt::RightToLeft ? Horizontal::Right : Horizontal::Left;
  return drawn;
}

bool OrvelPanelPrivate::wrapsOf(const QWidget *child) const {
  return beside() && (wrapPolicy == OrvelPanel::WrapAllRows ||
                      (wrapPolicy == OrvelPanel::WrapLongRows && wrapped.contains(child)));
}

// The band is painted again where the label was and where it goes; the
// field's move, which follows, paints it where the field comes to lie. A
// field whose item went is not looked at: it may be being freed.
void OrvelPanelPrivate::placed(const QWidget *child, std::optional<bool> above) {
  if (!above) {
    if (wrapped.remove(child)) q->update();
    return;
  }
  if (wrapped.contains(child) == *above) return;
  repaintBand(child, child->geometry());
  if (*above)
    wrapped.insert(child);
  else
    wrapped.remove(child);
  repaintBand(child, child->geometry());
}

QRect OrvelPanelPrivate::bandAt(const QWidget *child, const QRect &geometry) const {
  return labelBand(drawnStyleOf(child), geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

QRect OrvelPanelPrivate::reachAt(const QWidget *child, const QRect &geometry) const {
  return reachAt(child, geometry, sizes.sizeOf(child, textOptions()));
}

QRect OrvelPanelPrivate::reachAt(const QWidget *child, const QRect &geometry, const QSize &text) const {
  QRect place = geometry;
  // By default a label beside a field taller than one line and a half (a
  // text edit, a list) lies level with its first line; its further lines go
  // on down the field.
  const bool across = besideOf(child);
  if (!alignment && across && place.height() > lineFieldHeight() * 3 / 2) {
    const int further = std::max(0, text.height() - q->fontMetrics().height());
    place.setHeight(std::min(geometry.height(), lineFieldHeight() + further));
  }
  return grownAcross(place, across, text);
}

// Only the bands a change touches are painted again: where the label was and
// where it is now. A band that stayed put (a width change beside the child)
// is drawn as it was.
void OrvelPanelPrivate::repaintBand(const QWidget *child, const QRect &geometry) {
  if (hintAsLabel) repaintOn(child, bandAt(child, reachAt(child, geometry)));
}

void OrvelPanelPrivate::repaintOn(const QWidget *child, const QRect &band) {
  QWidget *host = child->parentWidget();
  if (host == q)
    repaints.Band(q, band);
  else if (host && !band.isEmpty())
    host->update(band);
}

TFieldRoom OrvelPanelPrivate::fieldRoom(const QWidget *child) const {
  if (!beside() || wrapPolicy == OrvelPanel::DontWrapRows)
    return {roomIn(unwrappedStyleOf(child), child), std::nullopt};
  if (wrapPolicy == OrvelPanel::WrapAllRows) return {roomIn(wrappedStyleOf(child), child), std::nullopt};
  return {roomIn(unwrappedStyleOf(child), child), roomIn(wrappedStyleOf(child), child)};
}

TRoom OrvelPanelPrivate::roomIn(const Style &drawn, const QWidget *child) const {
  const int size = 100;
  const Placement p = placeLabel(drawn, 0, 0, size, size, 0, 0);
  if (p.right <= p.left || p.bottom <= p.top) return {};
  const QSize text = sizes.sizeOf(child, textOptions());
  const bool across = drawn.side == Side::Left || drawn.side == Side::Right;
  return {QMargins(std::max(0, -p.left), std::max(0, -p.top), std::max(0, p.right - size),
                   std::max(0, p.bottom - size)),
          across ? QSize(0, text.height()) : QSize(text.width(), 0)};
}

TextOptions OrvelPanelPrivate::textOptions() const {
  TextOptions options;
  options.lines = options.mnemonics = true;
  options.underline = q->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, q);
  options.elide = !autoWidth && !wordWrap;
  if (wordWrap) options.wrapWidth = std::max(0, wrapWidth());
  return options;
}

int OrvelPanelPrivate::wrapWidth() const {
  const int room = textRoom(mirroredStyle(), 0);
  if (!autoWidth && beside()) return room;
  // What a word-wrapped QLabel takes for a text longer than a line: half of
  // 80 average characters. A band wider than every wrapped line draws them
  // as they were measured.
  const int natural = q->fontMetrics().averageCharWidth() * 40;
  return beside() ? std::max(natural, room) : natural;
}

int OrvelPanelPrivate::depth() const {
  int most = ownDepth();
  for (const OrvelPanel *twin : otherTwins()) most = std::max(most, twin->d->ownDepth());
  return most;
}

QList<OrvelPanel *> OrvelPanelPrivate::otherTwins() const {
  QList<OrvelPanel *> others;
  if (twins)
    for (OrvelPanel *twin : twins->panels)
      if (twin && twin != q) others << twin;
  return others;
}

void OrvelPanelPrivate::twinsChanged() {
  for (OrvelPanel *twin : otherTwins()) {
    twin->d->shownDepth = twin->d->depth();
    twin->d->roomChanged();
    twin->update();
  }
}

void OrvelPanel::alignLabelsWith(OrvelPanel *other) {
  if (!other || other == this || (d->twins && d->twins == other->d->twins)) return;
  auto joined = d->twins ? d->twins : std::make_shared<TwinPanels>();
  if (joined->panels.isEmpty()) joined->panels << this;
  const QList<QPointer<OrvelPanel>> theirs =
      other->d->twins ? other->d->twins->panels : QList<QPointer<OrvelPanel>>{other};
  for (const QPointer<OrvelPanel> &twin : theirs)
    if (twin) {
      joined->panels << twin;
      twin->d->twins = joined;
    }
  d->twins = joined;
  d->shownDepth = -1;
  d->labelsChanged();
}

int OrvelPanelPrivate::ownDepth() const {
  if (!autoWidth) return style.depth;
  // With fields side by side the main column's labels are looked at alone;
  // else the largest of all, which the sizes keep as labels change.
  if (beside() && room.hasColumns()) {
    const auto main = columnWidths().constFind(LabelColumn{});
    if (main == columnWidths().cend()) return style.depth;
    return clampTo16(std::max<qint64>(style.depth, depthFor(style, *main)));
  }
  const std::optional<QSize> largest = sizes.largest(textOptions());
  if (!largest) return style.depth;
  const bool beside = style.side == Side::Left || style.side == Side::Right;
  const qint64 needed = beside ? depthFor(style, largest->width()) : largest->height();
  return clampTo16(std::max<qint64>(style.depth, needed));
}

int OrvelPanelPrivate::depthOf(const QWidget *child) const {
  const LabelColumn column = room.columnOf(child);
  if (!autoWidth || !beside() || column == LabelColumn{}) return depth();
  const auto widest = columnWidths().constFind(column);
  if (widest == columnWidths().cend()) return style.depth;
  return clampTo16(std::max<qint64>(style.depth, depthFor(style, *widest)));
}

int OrvelPanelPrivate::deepest() const {
  int most = depth();
  if (autoWidth && beside() && room.hasColumns())
    for (const int width : columnWidths())
      most = std::max<int>(most, clampTo16(depthFor(style, width)));
  return most;
}

const QHash<LabelColumn, int> &OrvelPanelPrivate::columnWidths() const {
  if (!widths) {
    QHash<LabelColumn, int> found;
    const TextOptions options = textOptions();
    ForEachInReach(q, [&](const QWidget *child) {
      if (!q->isLabelled(child)) return;
      const int width = sizes.sizeOf(child, options).width();
      const LabelColumn column = room.columnOf(child);
      if (const auto known = found.find(column); known != found.end())
        *known = std::max(*known, width);
      else
        found.insert(column, width);
    });
    widths = std::move(found);
  }
  return *widths;
}

void OrvelPanelPrivate::followColumns() {
  if (!room.columnsMoved()) return;
  widths.reset();
  roomChanged();
  q->update();
}

bool OrvelPanelPrivate::elided(const QWidget *child) const {
  const TextOptions options = textOptions();
  return options.elide && sizes.extent(q->labelText(child), options).width() >
                              textRoom(drawnStyleOf(child), reachAt(child, child->geometry()).width());
}

void OrvelPanelPrivate::labelsChanged() {
  widths.reset();
  roomChanged();
  q->update();
  // A setting of this panel may have changed the depth its twins share.
  if (!twins) return;
  const int now = depth();
  if (now == shownDepth) return;
  shownDepth = now;
  twinsChanged();
}

void OrvelPanelPrivate::roomChanged() {
  roomStale = false;
  staleRooms.clear();
  room.changed();
}

void OrvelPanelPrivate::labelsChangedSoon(bool roomMoved, const QWidget *child) {
  if (roomMoved && child)
    staleRooms.insert(child);
  else
    roomStale = roomStale || roomMoved;
  if (labelsPending) return;
  labelsPending = true;
  QMetaObject::invokeMethod(q, [this] { followLabels(); }, Qt::QueuedConnection);
}

void OrvelPanelPrivate::followLabels() {
  if (!labelsPending) return;
  labelsPending = false;
  if (hintAsLabel && autoWidth) {
    const int now = depth();
    if (now != shownDepth) {
      shownDepth = now;
      labelsChanged();
      return twinsChanged();
    }
  }
  // With the depth as it was, the fields that changed alone need other room,
  // unless a column's depth follows them.
  const bool columnsFollow = !staleRooms.isEmpty() && autoWidth && beside() && room.hasColumns() &&
                             columnWidths() != roomWidths;
  if (columnsFollow) roomWidths = columnWidths();
  if (roomStale || columnsFollow)
    roomChanged();
  else if (!staleRooms.isEmpty())
    room.fieldsChanged(std::exchange(staleRooms, {}));
}

void OrvelPanelPrivate::childLabelChanged(QWidget *child) {
  widths.reset();
  // Whether the child came to need room, or no longer: always, unless the
  // sizes know whether it showed before (kept in either mode: a paint reads
  // the largest label to know how far bands reach past their children).
  bool roomMoved = true;
  if (sizes.known()) {
    const bool shownChanged = InReach(q, child) ? sizes.measure(child, textOptions()) : sizes.remove(child);
    if (autoWidth) roomMoved = shownChanged;
  }
  names.childChanged(child);
  buddies.setShortcut(child, q->isLabelled(child) ? QKeySequence::mnemonic(q->labelText(child)) : QKeySequence());
  labelsChangedSoon(roomMoved, child);
}

void OrvelPanelPrivate::recheckBuddies() {
  const QSet<const QWidget *> changed = buddies.recheck();
  if (changed.isEmpty()) return;
  for (const QWidget *child : changed) childLabelChanged(const_cast<QWidget *>(child));
  labelsChanged();
}

void OrvelPanelPrivate::adopt(QWidget *widget) {
  widget->installEventFilter(q);
  if (widget->property(labelProperty).isValid()) ownLabels.insert(widget);
  if (IsLabelContainer(widget)) ForEachInReach(widget, [this](QWidget *inner) { adopt(inner); });
}

void OrvelPanelPrivate::containerChanged(QWidget *container, bool stays) {
  ForEachInReach(container, [this, stays](QWidget *inner) {
    childLabelChanged(inner);
    if (stays) return;
    names.forget(inner);
    inner->removeEventFilter(q);
  });
  labelsChangedSoon(true);
  container->update();
}

void OrvelPanelPrivate::childAdded(QWidget *child) {
  if (child->parentWidget() == q) {
    repaints.Bands().Set(child, child->geometry());
    room.childAdded(child);
  }
  adopt(child);
}

// A child being freed is no widget any more by now: its band was repainted
// when it was destroyed, and its name dealt with then or by its parent
// change, which the filter sees first.
void OrvelPanelPrivate::childRemoved(QWidget *host, QObject *child) {
  widths.reset();
  if (child->isWidgetType() && q->isLabelled(static_cast<QWidget *>(child)))
    repaintBand(static_cast<QWidget *>(child), static_cast<QWidget *>(child)->geometry());
  if (host == q) {
    repaints.Bands().Remove(child);
    room.childRemoved(child);
  }
  sizes.remove(child);
  labelsChangedSoon(false);
}

void OrvelPanelPrivate::childMoved(QWidget *child, const QRect &old) {
  room.pageMoved(child);
  if (child->parentWidget() != q) {
    if (q->isLabelled(child)) {
      repaintOn(child, bandAt(child, reachAt(child, old)));
      repaintBand(child, child->geometry());
    }
    return;
  }
  repaints.Bands().Set(child, child->geometry());
  if (!q->isLabelled(child)) return;
  // One style and size for both bands: a layout pass moves every field.
  const Style drawn = drawnStyleOf(child);
  const QSize text = sizes.shownSizeOf(child, textOptions());
  const auto band = [&](const QRect &geometry) {
    const QRect r = reachAt(child, geometry, text);
    return labelBand(drawn, r.x(), r.y(), r.width(), r.height());
  };
  repaints.Moved(q, band(old), band(child->geometry()));
}

void OrvelPanelPrivate::ownLabelChanged(QWidget *child) {
  if (child->property(labelProperty).isValid())
    ownLabels.insert(child);
  else
    ownLabels.remove(child);
  labelTextChanged(child);
}

void OrvelPanelPrivate::labelTextChanged(QWidget *child) {
  // The old text's band, which may have reached further than the new one's.
  if (const std::optional<QSize> before = sizes.kept(child); before && hintAsLabel)
    repaintOn(child, bandAt(child, grownAcross(child->geometry(), besideOf(child), *before)));
  sizes.textChanged(child);
  if (!InReach(q, child)) return;
  // A taller or wider text needs a taller or wider place.
  labelsChangedSoon(true, child);
  childShownChanged(child);
}

void OrvelPanelPrivate::childShownChanged(QWidget *child) {
  childLabelChanged(child);
  repaintBand(child, child->geometry());
  if (IsLabelContainer(child)) containerChanged(child, true);
}

// A label cut short shows whole in the pop-up; one that shows whole already
// says what the pop-up of its tool tip would. True when the event was dealt with.
bool OrvelPanelPrivate::toolTipAsked(QWidget *child, const QHelpEvent *event) {
  if (!q->isLabelled(child)) return false;
  if (elided(child)) {
    QString whole = withoutMnemonics(q->labelText(child));
    if (ownLabels.contains(child) && !child->toolTip().isEmpty()) whole += QLatin1Char('\n') + child->toolTip();
    QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(whole), child);
    return true;
  }
  return !ownLabels.contains(child);
}

void OrvelPanelPrivate::childParentChanged(QWidget *child) {
  childLabelChanged(child);  // a child taken off the panel loses the name and the mnemonic it gave
  const bool stays = InReach(q, child);
  if (child->parentWidget() != q) repaints.Bands().Remove(child);
  if (stays) {
    repaintBand(child, child->geometry());
  } else {
    names.forget(child);
    child->removeEventFilter(q);
  }
  if (IsLabelContainer(child)) containerChanged(child, stays);
}

void OrvelPanelPrivate::childDestroyed(QWidget *child) {
  widths.reset();
  const bool ours = InReach(q, child);
  repaints.Bands().Remove(child);
  room.childRemoved(child);
  names.forget(child);
  if (ours && q->isLabelled(child)) repaintBand(child, child->geometry());
  // Its ChildRemoved comes when it is no widget any more.
  sizes.remove(child);
  if (ours) labelsChangedSoon(false);
  ownLabels.remove(child);
  buddies.forget(child);
  room.forget(child);
  wrapped.remove(child);
  staleRooms.remove(child);
}
