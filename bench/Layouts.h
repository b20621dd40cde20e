// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The two ways of showing N labelled edit boxes that the benchmarks compare,
// on one geometry: an Orvel panel whose edit boxes carry their labels as
// hints, and the QFormLayout of QLabel + QLineEdit rows a Qt programmer writes.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QStaticText>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

class QPainter;
class QWidget;
class TOrvelPanel;

// Where everything goes. Fields run down columns of at most RowsPerColumn
// rows, because a panel's coordinates are 16-bit; each edit box sits exactly
// where the form layout puts its field, so both paint the same area.
struct TFieldPlan {
  int RowsPerColumn = 0;
  QFont Font;         // the panel's default font; the form layout is given the same
  QColor TextColor;   // the panel's label colour
  QColor BandColor;   // the panel's colour, which fills each label's band
  QSize Size;         // of either layout
  int LabelWidth = 0; // the panel's band depth: from the form's label column to its fields
  QStringList Labels;
  QList<QRect> Fields;
  QList<QRect> Bands;        // each label's band, the clip of its text
  QList<QPointF> TextOrigins;  // top-left of each label's laid-out text
};

inline constexpr int MaxRowsPerColumn = 1000;

// Measures a small form layout once and places N rows the way it would.
TFieldPlan PlanFields(int N, int RowsPerColumn = MaxRowsPerColumn);

// The panel with N edit boxes, hints shown as labels. The panel owns them.
TOrvelPanel *BuildPanel(const TFieldPlan &Plan);
// The same with the plain-Qt face: an OrvelPanel labelling bare QLineEdits by their tool tips.
QWidget *BuildOrvelPanel(const TFieldPlan &Plan);
// The widget with one QFormLayout per column, in a QHBoxLayout, laid out.
QWidget *BuildFormLayout(const TFieldPlan &Plan);
// No labels at all: N bare QLineEdits at the plan's fields on a plain widget,
// what any layout of labelled QLineEdits pays before its labels.
QWidget *BuildBareEdits(const TFieldPlan &Plan);
// The field rectangles the form layout actually chose, in the widget's coordinates.
QList<QRect> FormFields(const QWidget *Form);

// What the label pass cannot do with less: each label's text laid out once
// (QStaticText, in the panel's font), and at each paint its band filled and the
// text drawn at the panel's text origin, clipped to the band.
std::vector<QStaticText> PrepareLabels(const TFieldPlan &Plan);
// The same for label I alone, or for other text in the plan's font.
QStaticText PrepareLabel(const TFieldPlan &Plan, int I);
QStaticText PrepareLabel(const TFieldPlan &Plan, const QString &Label);
// Where field I's label would start if it said Text: the panel right-aligns it.
QPointF LabelOrigin(const TFieldPlan &Plan, int I, const QString &Text);
void PaintLabelFloor(QPainter &Painter, const TFieldPlan &Plan, const std::vector<QStaticText> &Texts);
