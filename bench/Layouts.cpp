// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Layouts.h"

#include "OrvelPanel.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// The widest first: the probe's two rows then set each column's label width.
const char *const LabelTexts[] = {"Company Name", "First Name", "Last Name", "Street",
                                  "City",         "Postcode",   "Phone",     "E-mail"};

// Every field's label is its own text, as a real form's are: a caption and the
// field's number in five digits (all digits are as wide, so the widest caption
// still sets each column's width).
QString LabelText(int Field) {
  // The caption index wraps after eight, so field 9 takes LabelTexts[1] and reads "First Name
  // 00009:".
  return QStringLiteral("%1 %2:")
      .arg(QString::fromLatin1(LabelTexts[size_t(Field) % std::size(LabelTexts)]))
      .arg(Field, 5, 10, QLatin1Char('0'));
}

// Where the panel puts a label TextWidth pixels wide beside Field.
TLabelPlacement PlaceLabel(const TFieldPlan &Plan, const QRect &Field, int TextWidth) {
  const QFontMetrics Metrics(Plan.Font);
  return PlaceHintLabel({int16_t(Field.left()), int16_t(Field.top()), int16_t(Field.width()), int16_t(Field.height()),
                         int16_t(TextWidth), int16_t(Metrics.height()), int16_t(Plan.LabelWidth), 2, tpLeft, tvCenter,
                         thRight});
}

// Top-left of the laid-out text, on the whole-pixel baseline the panel uses.
QPointF TextOrigin(const TLabelPlacement &P, const QFontMetrics &Metrics, const QFontMetricsF &Exact) {
  // Static text is drawn from its top, with its baseline one exact ascent below. Taking that
  // ascent off again leaves the baseline at P.Y0 + Metrics.ascent(): with Y0 10 and ascents 12 and
  // 11.6, the top is 10.4 and the baseline 22.
  return QPointF(P.X0, P.Y0 + Metrics.ascent() - Exact.ascent());
}

}  // namespace

// RowsPerColumn must be at least 1, as it is a divisor and the upper bound of a clamp. N may be 0:
// the lists stay empty and Size has room for one field.
TFieldPlan PlanFields(int N, int RowsPerColumn) {
  TFieldPlan Plan;
  Plan.RowsPerColumn = RowsPerColumn;
  const TFont PanelFont;
  Plan.Font = PanelFont.Handle();
  Plan.TextColor = ToQColor(PanelFont.Color());
  for (int I = 0; I < N; ++I) Plan.Labels << LabelText(I);

  // Two columns of two rows give every distance the form layout keeps.
  TFieldPlan Probe = Plan;
  // The copy is taken while Plan.Size is still unset, which makes BuildFormLayout fall back on the
  // form's size hint. Both columns get the same two labels, so they come out equally wide and one
  // ColumnPitch serves for all.
  Probe.RowsPerColumn = 2;
  Probe.Labels = {LabelText(0), LabelText(1), LabelText(0), LabelText(1)};
  const std::unique_ptr<QWidget> Form(BuildFormLayout(Probe));
  // In creation order: 0 and 1 are the first column from the top, 2 and 3 the second.
  const QList<QRect> Probed = FormFields(Form.get());
  const QRect First = Probed[0];
  const int RowPitch = Probed[1].top() - First.top();
  const int ColumnPitch = Probed[2].left() - First.left();
  // QRect's right() and bottom() are the last pixels inside, hence the + 1 here and below.
  const int RightMargin = Form->width() - (Probed[3].right() + 1);
  const int BottomMargin = Form->height() - (Probed[1].bottom() + 1);
  Plan.LabelWidth = First.left() - Form->findChildren<QLabel *>().constFirst()->x();

  // Rounded up: 2500 fields at 1000 a column make 3 columns, and Rows is then 1000, the height of
  // a full column.
  const int Columns = std::max(1, (N + RowsPerColumn - 1) / RowsPerColumn);
  const int Rows = std::clamp(N, 1, RowsPerColumn);
  Plan.Size = QSize(First.left() + (Columns - 1) * ColumnPitch + First.width() + RightMargin,
                    First.top() + (Rows - 1) * RowPitch + First.height() + BottomMargin);

  const QFontMetrics Metrics(Plan.Font);
  const QFontMetricsF Exact(Plan.Font);
  Plan.BandColor = ToQColor(clBtnFace);
  for (int I = 0; I < N; ++I) {
    // Field 1003 at 1000 rows a column lands in column 1, row 3.
    const QRect Field = First.translated(I / RowsPerColumn * ColumnPitch, I % RowsPerColumn * RowPitch);
    Plan.Fields << Field;
    // PlaceLabel reads the plan's Font and LabelWidth, so both have to be set before this loop.
    const TLabelPlacement P = PlaceLabel(Plan, Field, Metrics.horizontalAdvance(Plan.Labels[I]));
    // R and B are taken as exclusive edges, so the differences are the width and height without a
    // + 1.
    Plan.Bands << QRect(P.L, P.T, P.R - P.L, P.B - P.T);
    Plan.TextOrigins << TextOrigin(P, Metrics, Exact);
  }
  return Plan;
}

QPointF LabelOrigin(const TFieldPlan &Plan, int I, const QString &Text) {
  // Only the text width differs from what PlanFields passed for this field, so the plan's own
  // label gives back TextOrigins[I].
  const QFontMetrics Metrics(Plan.Font);
  return TextOrigin(PlaceLabel(Plan, Plan.Fields[I], Metrics.horizontalAdvance(Text)), Metrics,
                    QFontMetricsF(Plan.Font));
}

TOrvelPanel *BuildPanel(const TFieldPlan &Plan) {
  auto *Panel = new TOrvelPanel(nullptr);
  Panel->SetBounds(0, 0, Plan.Size.width(), Plan.Size.height());
  Panel->SetHintAsLabel(true);
  Panel->SetHintLabelWidth(qint16(Plan.LabelWidth));
  for (qsizetype I = 0; I < Plan.Labels.size(); ++I) {
    // The panel is passed as owner here and set as parent below.
    auto *Edit = new TEdit(Panel);
    Edit->SetParent(Panel);
    const QRect &Field = Plan.Fields[I];
    Edit->SetBounds(Field.x(), Field.y(), Field.width(), Field.height());
    Edit->SetHint(Plan.Labels[I]);
  }
  return Panel;
}

QWidget *BuildOrvelPanel(const TFieldPlan &Plan) {
  auto *Panel = new OrvelPanel;
  Panel->setFont(Plan.Font);
  Panel->resize(Plan.Size);
  Panel->setHintAsLabel(true);
  Panel->setHintLabelWidth(Plan.LabelWidth);
  for (qsizetype I = 0; I < Plan.Labels.size(); ++I) {
    // Children made before their parent is first shown appear together with it, so no show() is
    // needed.
    auto *Edit = new QLineEdit(Panel);
    Edit->setGeometry(Plan.Fields[I]);
    Edit->setToolTip(Plan.Labels[I]);
  }
  return Panel;
}

QWidget *BuildFormLayout(const TFieldPlan &Plan) {
  auto *Form = new QWidget;
  Form->setFont(Plan.Font);
  auto *Columns = new QHBoxLayout(Form);
  QFormLayout *Column = nullptr;
  for (qsizetype I = 0; I < Plan.Labels.size(); ++I) {
    // Field 0 always starts a column, so Column is set before the first addRow. The box layout
    // takes ownership of each form layout.
    if (I % Plan.RowsPerColumn == 0) Columns->addLayout(Column = new QFormLayout);
    auto *Label = new QLabel(Plan.Labels[I], Form);
    Label->setTextFormat(Qt::PlainText);
    auto *Edit = new QLineEdit(Form);
    Label->setBuddy(Edit);
    Column->addRow(Label, Edit);
  }
  // PlanFields' probe arrives with an invalid Size and takes the size hint; a finished plan brings
  // its own.
  Form->resize(Plan.Size.isValid() ? Plan.Size : Form->sizeHint());
  // A widget not yet shown would put its layout off; activating it now gives the edit boxes their
  // final geometry, which FormFields reads straight afterwards.
  Columns->activate();
  return Form;
}

QWidget *BuildBareEdits(const TFieldPlan &Plan) {
  auto *Widget = new QWidget;
  Widget->setFont(Plan.Font);
  Widget->resize(Plan.Size);
  for (const QRect &Field : Plan.Fields) (new QLineEdit(Widget))->setGeometry(Field);
  return Widget;
}

QList<QRect> FormFields(const QWidget *Form) {
  QList<QRect> Fields;
  // Children are listed in the order they were created, which is field order. Being direct
  // children, their geometry is already in the form's coordinates.
  for (const QLineEdit *Edit : Form->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) Fields << Edit->geometry();
  return Fields;
}

QStaticText PrepareLabel(const TFieldPlan &Plan, const QString &Label) {
  QStaticText Text(Label);
  Text.setTextFormat(Qt::PlainText);
  Text.setPerformanceHint(QStaticText::AggressiveCaching);
  // Laid out ahead for this font and an untransformed painter; drawing with another font or scale
  // would lay the text out again inside the paint.
  Text.prepare(QTransform(), Plan.Font);
  return Text;
}

QStaticText PrepareLabel(const TFieldPlan &Plan, int I) { return PrepareLabel(Plan, Plan.Labels[I]); }

std::vector<QStaticText> PrepareLabels(const TFieldPlan &Plan) {
  std::vector<QStaticText> Texts;
  Texts.reserve(size_t(Plan.Labels.size()));
  for (int I = 0; I < int(Plan.Labels.size()); ++I) Texts.push_back(PrepareLabel(Plan, I));
  return Texts;
}

void PaintLabelFloor(QPainter &Painter, const TFieldPlan &Plan, const std::vector<QStaticText> &Texts) {
  // The same font as in PrepareLabel, so the prepared layouts are used as they are.
  Painter.setFont(Plan.Font);
  Painter.setPen(Plan.TextColor);
  for (qsizetype I = 0; I < Plan.Labels.size(); ++I) {
    // Each call replaces the previous clip instead of narrowing it, so one label's band doesn't
    // cut off the next.
    Painter.setClipRect(Plan.Bands[I]);
    Painter.fillRect(Plan.Bands[I], Plan.BandColor);
    Painter.drawStaticText(Plan.TextOrigins[I], Texts[size_t(I)]);
  }
  // The painter goes back with clipping off, but keeps the font and pen set here.
  Painter.setClipping(false);
}
