// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "OrvelPanelExport.h"

#include <QFrame>

#include <memory>

class OrvelPanelPrivate;

/**
 * \class OrvelPanel
 * \brief A frame that labels each of its child widgets, so a form needs no QLabel per field.
 *
 * OrvelPanel draws a text label beside each shown child widget, taking the
 * text from the child itself: its tool tip, or its dynamic property
 * \c hintLabel when the program sets one. It works with Qt layouts (box, grid
 * and form layouts get the room the labels need) and with children placed by
 * hand, mirrors for right-to-left, and gives screen readers each field's
 * label as they would a buddy QLabel.
 *
 * \code
 * auto *panel = new OrvelPanel(window);
 * panel->setHintAsLabel(true);
 * auto *layout = new QVBoxLayout(panel);
 * auto *name = new QLineEdit;
 * name->setToolTip(QStringLiteral("First Name:"));  // drawn left of the field
 * layout->addWidget(name);
 * \endcode
 *
 * Widgets that show their own text (QAbstractButton and its subclasses,
 * QLabel, QGroupBox) are labelled only by \c hintLabel: their tool tip stays
 * help. A \c hintLabel of spaces only puts the field in the fields' column
 * with no label: nothing is drawn, bound to a key or given as its accessible
 * name, so a check box lines up with the fields and keeps its own text as
 * its name. An empty \c hintLabel leaves the field unlabelled.
 *
 * Fields inside group boxes, tab and stacked widgets and plain container
 * widgets (QWidget, QFrame), nested to any depth, are labelled as the
 * panel's own children are: the label is drawn over the container, and the
 * container's layout gives it room. A panel inside a panel labels its own
 * fields. Any of Qt's layouts may hold the fields: a field that is a page of
 * a QStackedLayout, which gives each page its whole place, is fitted into
 * that place less its band.
 *
 * With hintLabelAutoWidth on, fields side by side (in a grid's columns, or
 * in a row of a horizontal box) get bands as deep as their own column's
 * labels need; the first column of each shares the panel's depth.
 *
 * A label never shows cut: beside its field the layout gives the row at
 * least the label's height, above or below the field at least its width.
 * In a narrow window, rowWrapPolicy moves the labels above their fields, as
 * a form layout wraps its rows. Long labels (a translation, say) wrap over
 * several lines with hintLabelWordWrap, as a word-wrapped QLabel's do.
 *
 * Label texts are always plain text, never markup.
 */
class ORVEL_PANEL_EXPORT OrvelPanel : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool hintAsLabel READ hintAsLabel WRITE setHintAsLabel NOTIFY hintAsLabelChanged)
  Q_PROPERTY(LabelPosition hintLabelPosition READ hintLabelPosition WRITE setHintLabelPosition NOTIFY
                 hintLabelPositionChanged)
  Q_PROPERTY(Qt::Alignment hintLabelAlignment READ hintLabelAlignment WRITE setHintLabelAlignment RESET
                 resetHintLabelAlignment NOTIFY hintLabelAlignmentChanged)
  Q_PROPERTY(int hintLabelWidth READ hintLabelWidth WRITE setHintLabelWidth NOTIFY hintLabelWidthChanged)
  Q_PROPERTY(int hintInterSpace READ hintInterSpace WRITE setHintInterSpace NOTIFY hintInterSpaceChanged)
  Q_PROPERTY(TextEffect hintLabelEffect READ hintLabelEffect WRITE setHintLabelEffect NOTIFY hintLabelEffectChanged)
  Q_PROPERTY(bool hintLabelAutoWidth READ hintLabelAutoWidth WRITE setHintLabelAutoWidth NOTIFY
                 hintLabelAutoWidthChanged)
  Q_PROPERTY(bool hintLabelWordWrap READ hintLabelWordWrap WRITE setHintLabelWordWrap NOTIFY
                 hintLabelWordWrapChanged)
  Q_PROPERTY(RowWrapPolicy rowWrapPolicy READ rowWrapPolicy WRITE setRowWrapPolicy NOTIFY rowWrapPolicyChanged)

public:
  /// The side of each child on which its label lies.
  enum LabelPosition : unsigned int {
    Left,   ///< Before the child (on its right under right-to-left).
    Right,  ///< After the child (on its left under right-to-left).
    Above,  ///< Above the child.
    Below   ///< Below the child.
  };
  Q_ENUM(LabelPosition)

  /// How the label text is drawn.
  enum TextEffect : unsigned int {
    Normal,       ///< Plain text.
    RaisedLight,  ///< A light copy up and left of the text.
    RaisedHeavy,  ///< A light copy up and left, a dark one below.
    InsetLight,   ///< A light copy below the text.
    InsetHeavy,   ///< A light copy below, a dark one up and left.
    Float3D       ///< A dark shadow down and right of the text.
  };
  Q_ENUM(TextEffect)

  /// Whether a label beside its field moves above it, as a form layout's rows wrap.
  enum RowWrapPolicy : unsigned int {
    DontWrapRows,  ///< Labels stay beside their fields.
    WrapLongRows,  ///< A label moves above its field while its row is too narrow.
    WrapAllRows    ///< Every label lies above its field.
  };
  Q_ENUM(RowWrapPolicy)

  /// Constructs a panel with the given \a parent. Labels are off until setHintAsLabel(true).
  explicit OrvelPanel(QWidget *parent = nullptr);
  /// Destroys the panel and its children.
  ~OrvelPanel() override;

  /**
   * \property OrvelPanel::hintAsLabel
   * \brief Whether the panel draws its children's labels at all.
   *
   * Default: \c false.
   */
  /// The value of the hintAsLabel property.
  bool hintAsLabel() const;

  /**
   * \property OrvelPanel::hintLabelPosition
   * \brief The side of each child on which its label lies.
   *
   * Under right-to-left, Left and Right swap. A value that is not one of
   * LabelPosition's is refused and the property keeps its value.
   * Default: OrvelPanel::Left.
   */
  /// The value of the hintLabelPosition property.
  LabelPosition hintLabelPosition() const;

  /**
   * \property OrvelPanel::hintLabelAlignment
   * \brief How the text is aligned in its label band.
   *
   * One horizontal flag (Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter or
   * Qt::AlignJustify, which aligns a label as Qt::AlignLeft does), optionally
   * with Qt::AlignAbsolute, and one vertical flag (Qt::AlignTop,
   * Qt::AlignVCenter or Qt::AlignBottom). A missing horizontal flag means
   * Qt::AlignLeft, a missing vertical one Qt::AlignTop. As elsewhere in Qt,
   * left and right swap under right-to-left unless Qt::AlignAbsolute is set.
   * Any other value (two horizontal flags, Qt::AlignBaseline, unknown bits)
   * is refused and the property keeps its value.
   *
   * Default: unset, the alignment follows the style as a QFormLayout's
   * labels do (QStyle::SH_FormLayoutLabelAlignment: Qt::AlignLeft |
   * Qt::AlignVCenter in Fusion and Windows), also after a style change, and
   * again after resetHintLabelAlignment(). Unset, a label beside a field
   * taller than a line and a half (a text edit, a list) lies level with the
   * field's first line, as a form layout's label does, while an alignment the
   * program sets is kept as it is. hintLabelAlignmentChanged() is emitted
   * whenever the alignment drawn changes, by a style change too.
   */
  /// The value of the hintLabelAlignment property.
  Qt::Alignment hintLabelAlignment() const;

  /**
   * \property OrvelPanel::hintLabelWidth
   * \brief The depth of each label band away from its child, in pixels.
   *
   * With hintLabelAutoWidth on this is the least depth. Held at
   * -32768..32767: a value past a limit stores the limit. A negative depth
   * draws no labels. Default: 0.
   */
  /// The value of the hintLabelWidth property.
  int hintLabelWidth() const;

  /**
   * \property OrvelPanel::hintInterSpace
   * \brief Extra pixels between a child and its label.
   *
   * Held at -32768..32767: a value past a limit stores the limit. Default: 2.
   */
  /// The value of the hintInterSpace property.
  int hintInterSpace() const;

  /**
   * \property OrvelPanel::hintLabelEffect
   * \brief The text effect of all labels.
   *
   * The light and dark copies are drawn in shades of the palette that stand
   * out from the panel's background. A value that is not one of TextEffect's
   * is refused and the property keeps its value. Default: OrvelPanel::Normal.
   */
  /// The value of the hintLabelEffect property.
  TextEffect hintLabelEffect() const;

  /**
   * \property OrvelPanel::hintLabelAutoWidth
   * \brief Whether the label bands are deep enough for the widest label.
   *
   * When on, the bands beside the children fit the widest label (above or
   * below them, the tallest), never less than hintLabelWidth, and follow the
   * labels' texts, the font and the style. When off, the bands are
   * hintLabelWidth deep and a label too long for its band is elided at its
   * end (or wraps, with hintLabelWordWrap on). Default: \c true.
   */
  /// The value of the hintLabelAutoWidth property.
  bool hintLabelAutoWidth() const;

  /**
   * \property OrvelPanel::hintLabelWordWrap
   * \brief Whether long labels wrap at word boundaries inside their bands.
   *
   * When on, a label too long for its band goes on over more lines, broken
   * where words allow (and inside a word too long for a line of its own), and
   * its row grows to hold them: beside the fields, the layout gives the row
   * the label's height; above or below them, the field its width. No label is
   * elided while wrapping is on.
   *
   * Beside the fields, with hintLabelAutoWidth off, labels wrap to the band
   * of hintLabelWidth; with it on, they wrap at 40 average characters of the
   * panel's font (as a word-wrapped QLabel sizes a long text) or at
   * hintLabelWidth when that is wider, and the bands fit the widest line, so
   * a long translated label no longer sets the panel's least width by its
   * one-line width. Above or below the fields labels wrap at 40 average
   * characters; with hintLabelAutoWidth off the band keeps its depth of
   * hintLabelWidth, and lines beyond it are cut. Line breaks in a label start
   * new lines either way; a text of more than 4096 characters is not wrapped.
   * Default: \c false.
   */
  /// The value of the hintLabelWordWrap property.
  bool hintLabelWordWrap() const;

  /**
   * \property OrvelPanel::rowWrapPolicy
   * \brief Whether labels beside their fields move above them where room is short.
   *
   * It acts on labels beside their fields (hintLabelPosition Left or
   * Right); labels Above or Below their fields stay where they are.
   *
   * With WrapLongRows, each field in a box, grid or form layout takes its
   * label above it while the place the layout gives it is narrower than
   * the field's least width and its band together, and back beside it as
   * the place widens again. The panel's least width is then what the
   * labels above need, and its least height that of the form with every
   * such label above, so that a window, a scroll area or a splitter at
   * their least size never cut a label; wider, the rows lie beside their
   * fields and spread over that height as the layout spreads any rows (a
   * stretch at the layout's end keeps them together). Fields in layouts
   * that give their room in the margins (a QStackedLayout, a layout of the
   * program's own kind) and fields placed by hand keep their labels beside
   * them.
   *
   * With WrapAllRows every label lies above its field, in any layout and
   * for fields placed by hand too.
   *
   * A label above its field starts at the field's leading edge, its band
   * as tall as its text and hintInterSpace above the field. A value that is
   * not one of RowWrapPolicy's is refused and the property keeps its value.
   * Default: OrvelPanel::DontWrapRows.
   */
  /// The value of the rowWrapPolicy property.
  RowWrapPolicy rowWrapPolicy() const;

  /// The label text of \a child as the panel reads it (its \c hintLabel
  /// property when set, else its tool tip unless it shows its own text),
  /// whether or not it is labelled now.
  QString labelText(const QWidget *child) const;
  /// Whether \a child is labelled now: a shown widget in the panel's reach
  /// (a child of the panel, or of a group box or plain container widget in
  /// its reach) with a label text, while hintAsLabel is on.
  bool isLabelled(const QWidget *child) const;
  /// The label band of \a child, in the panel's coordinates, while the child
  /// is labelled; an empty rectangle otherwise, or when the band is empty.
  QRect labelRect(const QWidget *child) const;

  /**
   * Joins the label column of this panel with that of \a other, and of the
   * panels either is joined with already: their bands get one depth, the
   * largest any of them needs, kept as their labels, fonts and settings
   * change, so two panels on one page line their fields up. A panel freed
   * leaves the others joined. Joining a panel with itself, or with none,
   * does nothing.
   */
  Q_INVOKABLE void alignLabelsWith(OrvelPanel *other);

  /// The size the panel wants: its layout's, or its children's bounds, with room for the labels.
  QSize sizeHint() const override;
  /// The least size that shows every child and its label.
  QSize minimumSizeHint() const override;

public Q_SLOTS:
  /// Sets the hintAsLabel property to \a on.
  void setHintAsLabel(bool on);
  /// Sets the hintLabelPosition property to \a position.
  void setHintLabelPosition(OrvelPanel::LabelPosition position);
  /// Sets the hintLabelAlignment property to \a alignment.
  void setHintLabelAlignment(Qt::Alignment alignment);
  /// Lets the hintLabelAlignment property follow the style again, as it does by default.
  void resetHintLabelAlignment();
  /// Sets the hintLabelWidth property to \a width.
  void setHintLabelWidth(int width);
  /// Sets the hintInterSpace property to \a space.
  void setHintInterSpace(int space);
  /// Sets the hintLabelEffect property to \a effect.
  void setHintLabelEffect(OrvelPanel::TextEffect effect);
  /// Sets the hintLabelAutoWidth property to \a on.
  void setHintLabelAutoWidth(bool on);
  /// Sets the hintLabelWordWrap property to \a on.
  void setHintLabelWordWrap(bool on);
  /// Sets the rowWrapPolicy property to \a policy.
  void setRowWrapPolicy(OrvelPanel::RowWrapPolicy policy);

Q_SIGNALS:
  /// The hintAsLabel property changed to \a on.
  void hintAsLabelChanged(bool on);
  /// The hintLabelPosition property changed to \a position.
  void hintLabelPositionChanged(OrvelPanel::LabelPosition position);
  /// The hintLabelAlignment property changed to \a alignment.
  void hintLabelAlignmentChanged(Qt::Alignment alignment);
  /// The hintLabelWidth property changed to \a width, the value as held.
  void hintLabelWidthChanged(int width);
  /// The hintInterSpace property changed to \a space, the value as held.
  void hintInterSpaceChanged(int space);
  /// The hintLabelEffect property changed to \a effect.
  void hintLabelEffectChanged(OrvelPanel::TextEffect effect);
  /// The hintLabelAutoWidth property changed to \a on.
  void hintLabelAutoWidthChanged(bool on);
  /// The hintLabelWordWrap property changed to \a on.
  void hintLabelWordWrapChanged(bool on);
  /// The rowWrapPolicy property changed to \a policy.
  void rowWrapPolicyChanged(OrvelPanel::RowWrapPolicy policy);

protected:
  /// Follows the panel's own changes (style, font, palette, layout, direction) and child polishing.
  bool event(QEvent *event) override;
  /// Follows what happens to a child (shown, hidden, moved, resized, retitled).
  bool eventFilter(QObject *watched, QEvent *event) override;
  /// Follows the panel's font, palette, style and layout direction.
  void changeEvent(QEvent *event) override;
  /// Starts and stops following a child as it is added or removed.
  void childEvent(QChildEvent *event) override;
  /// Paints the frame, then the labels.
  void paintEvent(QPaintEvent *event) override;

private:
  Q_DISABLE_COPY(OrvelPanel)
  friend class OrvelPanelPrivate;
  const std::unique_ptr<OrvelPanelPrivate> d;
};
