// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Every label of the plain-Qt panel shows whole where its layout puts it: the
// ink in each band is the ink of its text drawn alone, and no band lies under
// a field, over another band or outside the panel; beside a field too short
// for its text, above or below one too narrow for it, at a small and a large
// font, at the size hint and the least size.
#include "OrvelPanel.h"

#include "TestSupport.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

using TestSupport::Grab;

std::string Text(const QRect &R) {
  return "(" + std::to_string(R.x()) + ", " + std::to_string(R.y()) + ") " + std::to_string(R.width()) + "x" +
         std::to_string(R.height());
}

// The bounds of the pixels in Area that are not Background.
QRect InkIn(const QImage &Image, const QRect &Area, QRgb Background) {
  QRect Ink;
  const QRect Inside = Area & Image.rect();
  for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    for (int X = Inside.left(); X <= Inside.right(); ++X)
      if (Image.pixel(X, Y) != Background) Ink |= QRect(X, Y, 1, 1);
  return Ink;
}

// The colour most of Area has: the background a label is drawn over, the
// panel's or a group box's.
QRgb BackgroundIn(const QImage &Image, const QRect &Area) {
  QHash<QRgb, int> Counts;
  const QRect Inside = Area & Image.rect();
  for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    for (int X = Inside.left(); X <= Inside.right(); ++X) ++Counts[Image.pixel(X, Y)];
  QRgb Most = 0;
  for (auto Count = Counts.cbegin(); Count != Counts.cend(); ++Count)
    if (Count.value() > Counts.value(Most)) Most = Count.key();
  return Most;
}

// The ink of a label's text drawn alone in Font, as a QLabel would draw it
// (mnemonic marks hidden, lines broken and aligned as Alignment says, and
// with Wrap above 0, wrapped by WrapFlags to lines that wide).
QSize InkAlone(const QString &Text, const QFont &Font, Qt::Alignment Alignment, int Wrap = 0,
               int WrapFlags = Qt::TextWordWrap) {
  const QFontMetrics Metrics(Font);
  const int Flags = Qt::TextHideMnemonic | int(Alignment & Qt::AlignHorizontal_Mask) | (Wrap > 0 ? WrapFlags : 0);
  const QRect Room = Metrics.boundingRect(QRect(0, 0, Wrap > 0 ? Wrap : 4000, 4000), Flags, Text);
  const QSize Box(Wrap > 0 ? std::max(Wrap, Room.right() + 1) : Room.width(), Room.height());
  QImage Image(Box + QSize(20, 20), QImage::Format_RGB32);
  Image.fill(Qt::white);
  {
    QPainter Painter(&Image);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    Painter.setLayoutDirection(Qt::LayoutDirectionAuto);  // the text's own, as a QLabel's
    Painter.drawText(QRect(QPoint(10, 10), Box), Flags, Text);
  }
  return InkIn(Image, Image.rect(), QColor(Qt::white).rgb()).size();
}

// A field's bounds in the panel's coordinates.
QRect InPanel(const OrvelPanel *Panel, const QWidget *Field) {
  return QRect(Field->mapTo(Panel, QPoint(0, 0)), Field->size());
}

// Where the panel says a label wraps: beside its field at the band's text
// room (the band less the inter-space at either end, or only at the field's
// when the text aligns towards it), above or below it (also where its row
// wraps) at 40 average characters (or the band's width, if narrower); 0
// while labels do not wrap.
int WrapOf(const OrvelPanel *Panel, const QWidget *Field, const QRect &Band) {
  if (!Panel->hintLabelWordWrap()) return 0;
  const OrvelPanel::LabelPosition Side = Panel->hintLabelPosition();
  const QRect Place = InPanel(Panel, Field);
  if (Band.bottom() < Place.top() || Band.top() > Place.bottom())
    return std::min(Band.width(), Panel->fontMetrics().averageCharWidth() * 40);
  const Qt::Alignment Shown = QStyle::visualAlignment(Panel->layoutDirection(), Panel->hintLabelAlignment());
  const bool RightOfField = (Side == OrvelPanel::Right) != (Panel->layoutDirection() == Qt::RightToLeft);
  const bool Towards = RightOfField ? bool(Shown & Qt::AlignLeft) : bool(Shown & Qt::AlignRight);
  return Band.width() - std::max(0, Panel->hintInterSpace()) * (Towards ? 1 : 2);
}

// Each labelled field's label shows whole: the ink in its band is as large as
// its text drawn alone (wrapped by WrapFlags where the panel wraps it, and as
// much wider as Slack allows); the band lies inside the panel and meets no
// shown field and no other band.
void ExpectLabelsWhole(OrvelPanel *Panel, const QList<QWidget *> &Labelled, const std::string &Where,
                       int WrapFlags = Qt::TextWordWrap, int Slack = 0) {
  for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
  const QImage Image = Grab(Panel);
  const QList<QWidget *> Fields = Panel->findChildren<QWidget *>();
  for (QWidget *Field : Labelled) {
    const QString Label = Panel->labelText(Field);
    const QRect Band = Panel->labelRect(Field);
    const std::string Name = Label.toStdString() + " " + Where + ", band " + Text(Band);
    ASSERT_TRUE(Panel->isLabelled(Field)) << Name;
    EXPECT_TRUE(Panel->contentsRect().contains(Band)) << Name << " in " << Text(Panel->contentsRect());
    // Lines align as the panel shows them, mirrored under right-to-left.
    const Qt::Alignment Shown =
        QStyle::visualAlignment(Panel->layoutDirection(), Panel->hintLabelAlignment()) | Qt::AlignAbsolute;
    const QSize Alone = InkAlone(Label, Panel->font(), Shown, WrapOf(Panel, Field, Band), WrapFlags);
    const QRect Ink = InkIn(Image, Band, BackgroundIn(Image, Band));
    // Glyphs at another place within a pixel may spread their ink a pixel further.
    EXPECT_TRUE(std::abs(Ink.width() - Alone.width()) <= 1 + Slack && std::abs(Ink.height() - Alone.height()) <= 1)
        << Name << ": ink " << Text(Ink) << ", alone " << Alone.width() << "x" << Alone.height();
    // Beside its field the text keeps the inter-space from it (a glyph may
    // reach a pixel past its advance).
    const QRect Own = InPanel(Panel, Field);
    const bool Beside = Band.top() <= Own.bottom() && Band.bottom() >= Own.top();
    if (Beside && !Ink.isEmpty() && Band.right() < Own.left())
      EXPECT_LE(Ink.right(), Own.left() - Panel->hintInterSpace()) << Name << ": ink " << Text(Ink);
    else if (Beside && !Ink.isEmpty() && Band.left() > Own.right())
      EXPECT_GE(Ink.left(), Own.right() + Panel->hintInterSpace()) << Name << ": ink " << Text(Ink);
    // The containers the field lies in are under its label, as under the field.
    for (QWidget *Other : Fields)
      EXPECT_FALSE(Other->isVisible() && !Other->isAncestorOf(Field) && Band.intersects(InPanel(Panel, Other)))
          << Name << " lies under a " << Other->metaObject()->className() << " at " << Text(InPanel(Panel, Other));
    for (QWidget *Other : Labelled)
      EXPECT_TRUE(Other == Field || !Band.intersects(Panel->labelRect(Other)))
          << Name << " meets the band of " << Panel->labelText(Other).toStdString() << " "
          << Text(Panel->labelRect(Other));
  }
}

// The screen holds what a fresh render gives (the screen first: it lets the
// pending layout and paints run).
void ExpectShownAsRendered(QWidget *Window) {
  const QImage Screen = TestSupport::OnScreen(Window);
  EXPECT_TRUE(TestSupport::SameImage(Screen, Grab(Window)));
}

template <class T>
T *Labelled(const char *Text) {
  auto *Field = new T;
  if constexpr (std::is_base_of_v<QAbstractButton, T>)
    Field->setProperty("hintLabel", QString::fromUtf8(Text));
  else
    Field->setToolTip(QString::fromUtf8(Text));
  return Field;
}

QLineEdit *ShortEdit(const char *Text) {
  QLineEdit *Edit = Labelled<QLineEdit>(Text);
  Edit->setFixedHeight(8);
  return Edit;
}

QSlider *Slider(const char *Text) {
  QSlider *Slider = Labelled<QSlider>(Text);
  Slider->setOrientation(Qt::Horizontal);
  return Slider;
}

// Builds a form on the panel and gives the fields it labels.
using TBuild = std::function<QList<QWidget *>(OrvelPanel *)>;

struct TInkCase {
  const char *Name;
  OrvelPanel::LabelPosition Position;
  TBuild Build;
};
void PrintTo(const TInkCase &Case, std::ostream *Out) { *Out << Case.Name; }

const TInkCase InkCases[] = {
    {"ShortFieldsInABox", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{ShortEdit("Name:"), Slider("Volume:"), Labelled<QCheckBox>("Remember me:"),
                               ShortEdit("Two\nlines:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     }},
    {"ShortFieldsInAForm", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Form = new QFormLayout(Panel);
       QList<QWidget *> Fields{ShortEdit("Name:"), Slider("Volume:")};
       for (QWidget *Field : Fields) Form->addRow(Field);
       return Fields;
     }},
    {"ShortFieldsInAGridRightOfThem", OrvelPanel::Right,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Grid = new QGridLayout(Panel);
       QList<QWidget *> Fields{ShortEdit("Name:"), Slider("Volume:"), Labelled<QCheckBox>("Remember me:")};
       for (int I = 0; I < Fields.size(); ++I) Grid->addWidget(Fields[I], I, 0);
       return Fields;
     }},
    {"NarrowFieldsSideBySideAbove", OrvelPanel::Above,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Row = new QHBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QSpinBox>("Number of copies to print:"),
                               Labelled<QSpinBox>("Pages per sheet:")};
       for (QWidget *Field : Fields) Row->addWidget(Field);
       return Fields;
     }},
    {"FixedWidthFieldsBelow", OrvelPanel::Below,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Row = new QHBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Number of copies to print:"), Labelled<QCheckBox>("Duplex")};
       Fields[0]->setFixedWidth(30);
       for (QWidget *Field : Fields) Row->addWidget(Field);
       return Fields;
     }},
    {"InGroupBoxesAndPlainWidgets", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Top = new QVBoxLayout(Panel);
       QLineEdit *Name = Labelled<QLineEdit>("Name:");
       Top->addWidget(Name);
       auto *Address = new QGroupBox(QStringLiteral("Address"));
       Top->addWidget(Address);
       auto *Form = new QFormLayout(Address);
       QLineEdit *Street = Labelled<QLineEdit>("Street:");
       Form->addRow(Street);
       auto *Row = new QWidget;  // as Designer holds a nested layout
       Form->addRow(Row);
       auto *Across = new QHBoxLayout(Row);
       Across->setContentsMargins(0, 0, 0, 0);
       QSpinBox *Zip = Labelled<QSpinBox>("Zip:");
       QSlider *Floor = Slider("Floor:");
       Across->addWidget(Zip);
       Across->addWidget(Floor);
       auto *Deeper = new QFrame;
       Top->addWidget(Deeper);
       auto *Inner = new QVBoxLayout(Deeper);
       auto *Notes = new QGroupBox(QStringLiteral("Notes"));
       Inner->addWidget(Notes);
       QLineEdit *Remark = ShortEdit("Remark:");
       (new QVBoxLayout(Notes))->addWidget(Remark);
       return {Name, Street, Zip, Floor, Remark};
     }},
    {"InGroupBoxesAbove", OrvelPanel::Above,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Top = new QHBoxLayout(Panel);
       auto *Copies = new QGroupBox(QStringLiteral("Copies"));
       Top->addWidget(Copies);
       auto *Row = new QHBoxLayout(Copies);
       QList<QWidget *> Fields{Labelled<QSpinBox>("Number of copies to print:"),
                               Labelled<QSpinBox>("Pages per sheet:")};
       for (QWidget *Field : Fields) Row->addWidget(Field);
       return Fields;
     }},
    {"OnATabPage", OrvelPanel::Left,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Tabs = new QTabWidget;
       (new QVBoxLayout(Panel))->addWidget(Tabs);
       auto *Page = new QWidget;
       Tabs->addTab(Page, QStringLiteral("Post"));
       auto *Form = new QFormLayout(Page);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Street:"), Slider("Floor:")};
       for (QWidget *Field : Fields) Form->addRow(Field);
       return Fields;
     }},
};

// Gives Panel a font Pixels high and the form Build makes, labels it and
// shows it at its size hint; gives the labelled fields.
QList<QWidget *> ShowForm(OrvelPanel &Panel, int Pixels, const TBuild &Build) {
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPixelSize(Pixels);
  Panel.setFont(Font);
  const QList<QWidget *> Fields = Build(&Panel);
  for (QWidget *Field : Fields) Field->setFocusPolicy(Qt::NoFocus);  // no blinking cursor
  Panel.setHintAsLabel(true);
  Panel.resize(Panel.sizeHint());
  Panel.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  return Fields;
}

// The labels show whole at the size hint, the least size and twice the size
// hint, and the screen shows what a fresh render does.
void ExpectWholeAtEverySize(OrvelPanel &Panel, const QList<QWidget *> &Fields, int WrapFlags = Qt::TextWordWrap,
                            int Slack = 0) {
  ExpectLabelsWhole(&Panel, Fields, "at the size hint", WrapFlags, Slack);
  ExpectShownAsRendered(&Panel);
  Panel.resize(Panel.minimumSizeHint());
  ExpectLabelsWhole(&Panel, Fields, "at the least size", WrapFlags, Slack);
  Panel.resize(Panel.sizeHint() * 2);
  ExpectLabelsWhole(&Panel, Fields, "at twice the size hint", WrapFlags, Slack);
  ExpectShownAsRendered(&Panel);
}

class LabelInk : public ::testing::TestWithParam<std::tuple<TInkCase, int>> {};

TEST_P(LabelInk, EveryLabelShowsWhole) {
  const auto &[Case, Pixels] = GetParam();
  OrvelPanel Panel;
  Panel.setHintLabelPosition(Case.Position);
  const QList<QWidget *> Fields = ShowForm(Panel, Pixels, Case.Build);
  ExpectWholeAtEverySize(Panel, Fields);
}

INSTANTIATE_TEST_SUITE_P(All, LabelInk, ::testing::Combine(::testing::ValuesIn(InkCases), ::testing::Values(10, 30)),
                         [](const auto &Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "px";
                         });

}  // namespace

namespace {

// A stack of pages, one a field on its own and one a page widget with a form
// of its own, on the panel and inside a box: on every page every label shows
// whole inside the panel.
TEST(StackedPages, EveryPageShowsItsLabelsWhole) {
  for (const bool Nested : {false, true}) {
    for (const int Pixels : {10, 30}) {
      OrvelPanel Panel;
      QFont Font(QStringLiteral("DejaVu Sans"));
      Font.setPixelSize(Pixels);
      Panel.setFont(Font);
      auto *Stack = new QStackedLayout;
      if (Nested) {
        auto *Top = new QVBoxLayout(&Panel);
        Top->addWidget(Labelled<QLineEdit>("Title:"));
        Top->addLayout(Stack);
      } else {
        Panel.setLayout(Stack);
      }
      QLineEdit *Alone = Labelled<QLineEdit>("Name:");
      Stack->addWidget(Alone);
      auto *Page = new QWidget;
      auto *Form = new QFormLayout(Page);
      QLineEdit *Street = Labelled<QLineEdit>("Street:");
      QSlider *Floor = Slider("Floor:");
      Form->addRow(Street);
      Form->addRow(Floor);
      Stack->addWidget(Page);
      for (QWidget *Child : Panel.findChildren<QWidget *>()) Child->setFocusPolicy(Qt::NoFocus);
      Panel.setHintAsLabel(true);
      Panel.resize(Panel.sizeHint());
      Panel.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
      const std::string Where = std::string(Nested ? "nested" : "on the panel") + " at " + std::to_string(Pixels) + "px";
      const QList<QList<QWidget *>> Pages{{Alone}, {Street, Floor}};
      for (int Round = 0; Round < 2; ++Round)
        for (int Index : {0, 1}) {
          Stack->setCurrentIndex(Index);
          ExpectLabelsWhole(&Panel, Pages[Index], Where + ", page " + std::to_string(Index));
          ExpectShownAsRendered(&Panel);
        }
      // Labels off, the page fills its place again.
      Stack->setCurrentIndex(0);
      Panel.setHintAsLabel(false);
      ExpectShownAsRendered(&Panel);
      const QRect Place = Nested ? Panel.layout()->contentsRect() : Panel.contentsRect();
      EXPECT_EQ(Alone->x(), Place.x()) << Where;
      EXPECT_EQ(Alone->width(), Place.width()) << Where;
    }
  }
}

}  // namespace

namespace {

// Panels one above the other in a shown window, each with one field.
class TwinPanels : public ::testing::Test {
protected:
  OrvelPanel *AddPanel(const char *Text) {
    auto *Panel = new OrvelPanel;
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(14);
    Panel->setFont(Font);
    Panel->setHintAsLabel(true);
    QLineEdit *Edit = Labelled<QLineEdit>(Text);
    Edit->setFocusPolicy(Qt::NoFocus);
    (new QVBoxLayout(Panel))->addWidget(Edit);
    Column->addWidget(Panel);
    Fields[Panel] = Edit;
    return Panel;
  }
  // How far in from its panel's left each field starts.
  int Indent(OrvelPanel *Panel) { return Fields[Panel]->x(); }
  void Settle() { TestSupport::OnScreen(&Window); }
  void ExpectWhole(std::initializer_list<OrvelPanel *> Panels, const std::string &When) {
    for (OrvelPanel *Panel : Panels) ExpectLabelsWhole(Panel, {Fields[Panel]}, When);
    ExpectShownAsRendered(&Window);
  }

  QWidget Window;
  QVBoxLayout *Column = new QVBoxLayout(&Window);
  QHash<OrvelPanel *, QLineEdit *> Fields;
};

// Joined panels share one depth, the largest any needs, as labels change and
// as panels join or are freed.
TEST_F(TwinPanels, ShareOneDepthAsLabelsChange) {
  OrvelPanel *Short = AddPanel("Name:");
  OrvelPanel *Long = AddPanel("Street address, line 2:");
  Window.resize(500, 200);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  Settle();
  ASSERT_LT(Indent(Short), Indent(Long));
  Short->alignLabelsWith(Long);
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Long));
  ExpectWhole({Short, Long}, "joined");
  // The widest label is in the other panel now, then in neither.
  Fields[Short]->setToolTip(QStringLiteral("Full name as in the passport:"));
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Long));
  ExpectWhole({Short, Long}, "a longer label in the first");
  Fields[Short]->setToolTip(QStringLiteral("Name:"));
  Fields[Long]->setToolTip(QStringLiteral("Zip:"));
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Long));
  ExpectWhole({Short, Long}, "both shorter");
  // A third joins through either; one freed leaves the others joined.
  OrvelPanel *Third = AddPanel("Country or region:");
  Third->setHintLabelWidth(10);
  Long->alignLabelsWith(Third);
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Third));
  EXPECT_EQ(Indent(Long), Indent(Third));
  ExpectWhole({Short, Long, Third}, "three joined");
  Fields.remove(Third);
  delete Third;
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Long));
  ExpectWhole({Short, Long}, "the third freed");
  Long->setHintLabelWidth(200);
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Long));
  EXPECT_GE(Short->labelRect(Fields[Short]).width(), 200);
  // Joining again, or with itself or none, changes nothing.
  Short->alignLabelsWith(Long);
  Short->alignLabelsWith(Short);
  Short->alignLabelsWith(nullptr);
  Settle();
  EXPECT_EQ(Indent(Short), Indent(Long));
}

// Joined panels that wrap long rows take their labels above together as
// the window narrows, whole, and share one depth again as it widens.
TEST_F(TwinPanels, WrapAndUnwrapTogether) {
  OrvelPanel *Short = AddPanel("Name:");
  OrvelPanel *Long = AddPanel("Street address, line 2:");
  Short->alignLabelsWith(Long);
  for (OrvelPanel *Panel : {Short, Long}) Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
  Window.resize(Window.sizeHint());
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  for (int Round = 0; Round < 2; ++Round) {
    Settle();
    EXPECT_EQ(Indent(Short), Indent(Long));
    ExpectWhole({Short, Long}, "wide");
    Window.resize(1, 1);
    Settle();
    for (OrvelPanel *Panel : {Short, Long})
      EXPECT_LT(Panel->labelRect(Fields[Panel]).bottom(), Fields[Panel]->y()) << "narrow";
    ExpectWhole({Short, Long}, "narrow");
    Window.resize(Window.sizeHint());
  }
}

}  // namespace

namespace {

// Fields side by side, in a grid's columns or in a row, get bands as deep as
// their own column's labels need: a short first column stays narrow beside a
// long second one, and every label shows whole.
TEST(LabelColumns, EachColumnIsAsDeepAsItsOwnLabels) {
  for (const bool Grid : {true, false}) {
    for (const int Pixels : {10, 30}) {
      OrvelPanel Panel;
      QFont Font(QStringLiteral("DejaVu Sans"));
      Font.setPixelSize(Pixels);
      Panel.setFont(Font);
      const char *Texts[2][2] = {{"Name:", "Street address, line 2:"}, {"Zip:", "City:"}};
      QList<QWidget *> Fields;
      auto *Top = new QVBoxLayout(&Panel);
      QLineEdit *Alone = Labelled<QLineEdit>("Id:");
      Top->addWidget(Alone);
      auto *Table = new QGridLayout;
      Top->addLayout(Table);
      for (int Row = 0; Row < 2; ++Row) {
        auto *Across = new QHBoxLayout;
        if (!Grid) Top->addLayout(Across); else delete Across;  // the grid holds the fields itself
        for (int Column = 0; Column < 2; ++Column) {
          QLineEdit *Field = Labelled<QLineEdit>(Texts[Row][Column]);
          Field->setFocusPolicy(Qt::NoFocus);
          if (Grid)
            Table->addWidget(Field, Row, Column);
          else
            Across->addWidget(Field);
          Fields << Field;
        }
      }
      Alone->setFocusPolicy(Qt::NoFocus);
      Panel.setHintAsLabel(true);
      Panel.resize(Panel.sizeHint());
      Panel.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
      const std::string Where = std::string(Grid ? "grid" : "rows") + " at " + std::to_string(Pixels) + "px";
      ExpectLabelsWhole(&Panel, Fields + QList<QWidget *>{Alone}, Where);
      ExpectShownAsRendered(&Panel);
      const QFontMetrics Metrics(Font);
      const int First = Panel.labelRect(Fields[0]).width(), Second = Panel.labelRect(Fields[1]).width();
      EXPECT_LT(First, Metrics.horizontalAdvance(QStringLiteral("Street address, line 2:"))) << Where;
      EXPECT_GE(Second, Metrics.horizontalAdvance(QStringLiteral("Street address, line 2:"))) << Where;
      // The first column of the table is the panel's own: it lines up with the field above.
      EXPECT_EQ(Panel.labelRect(Fields[0]).width(), Panel.labelRect(Alone).width()) << Where;
      EXPECT_EQ(Panel.labelRect(Fields[2]).width(), First) << Where;
      // A grid's column is one down all its rows; each row of a box is its own.
      if (Grid)
        EXPECT_EQ(Panel.labelRect(Fields[3]).width(), Second) << Where;
      else
        EXPECT_LT(Panel.labelRect(Fields[3]).width(), Second) << Where;
      // A longer label in the first column deepens that column alone.
      Fields[2]->setToolTip(QStringLiteral("Postal code or zip:"));
      ExpectShownAsRendered(&Panel);
      EXPECT_GT(Panel.labelRect(Fields[0]).width(), First) << Where;
      EXPECT_EQ(Panel.labelRect(Fields[1]).width(), Second) << Where;
      ExpectLabelsWhole(&Panel, Fields + QList<QWidget *>{Alone}, Where + ", a longer label");
    }
  }
}

}  // namespace

namespace {

// Beside a field many lines tall, the default alignment puts the label level
// with the field's first line, as a one-line field's label lies; an explicit
// vertical flag still rules, and a reset gives the default back.
TEST(TallField, LabelLiesLevelWithItsFirstLine) {
  for (const int Pixels : {10, 30}) {
    OrvelPanel Panel;
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(Pixels);
    Panel.setFont(Font);
    auto *Column = new QVBoxLayout(&Panel);
    QLineEdit *Name = Labelled<QLineEdit>("Name:");
    auto *Notes = new QPlainTextEdit;
    Notes->setToolTip(QStringLiteral("Notes:"));
    Notes->setFixedHeight(12 * Pixels);
    for (QWidget *Field : {static_cast<QWidget *>(Name), static_cast<QWidget *>(Notes)}) {
      Field->setFocusPolicy(Qt::NoFocus);
      Column->addWidget(Field);
    }
    Panel.setHintAsLabel(true);
    Panel.resize(Panel.sizeHint());
    Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    const std::string Where = std::to_string(Pixels) + "px";
    QSignalSpy Changed(&Panel, &OrvelPanel::hintLabelAlignmentChanged);
    const auto InkOf = [&Panel](QWidget *Field) {
      const QImage Image = Grab(&Panel);
      const QRect Band = Panel.labelRect(Field);
      return InkIn(Image, Band, BackgroundIn(Image, Band));
    };
    const auto ExpectFirstLine = [&](const std::string &When) {
      ExpectLabelsWhole(&Panel, {Name, Notes}, Where + When);
      EXPECT_NEAR(InkOf(Notes).top() - Notes->y(), InkOf(Name).top() - Name->y(), 2) << Where << When;
    };
    ExpectFirstLine(", by default");
    Panel.setHintLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_NEAR(InkOf(Notes).center().y(), Notes->geometry().center().y(), 2) << Where;
    Panel.resetHintLabelAlignment();
    EXPECT_EQ(Panel.hintLabelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(Changed.count(), 2);
    ExpectFirstLine(", reset");
    ExpectShownAsRendered(&Panel);
  }
}

}  // namespace

namespace {

// Whether a field's label lies above it, else beside it.
bool LabelAbove(const OrvelPanel *Panel, const QWidget *Field) {
  return Panel->labelRect(Field).bottom() < InPanel(Panel, Field).top();
}

struct TWrapCase {
  const char *Name;
  TBuild Build;
};
void PrintTo(const TWrapCase &Case, std::ostream *Out) { *Out << Case.Name; }

const TWrapCase WrapCases[] = {
    {"Box",
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Name:"), Labelled<QSpinBox>("Number of copies to print:"),
                               Slider("Volume:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       Box->addStretch();
       return Fields;
     }},
    {"FormWithNestedRow",
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Form = new QFormLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Street address:"), Labelled<QSpinBox>("Zip:"),
                               Labelled<QLineEdit>("City:")};
       Form->addRow(Fields[0]);
       auto *Row = new QHBoxLayout;
       Row->addWidget(Fields[1]);
       Row->addWidget(Fields[2]);
       Form->addRow(Row);
       return Fields;
     }},
    {"GridOfTwoColumns",
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Grid = new QGridLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Name:"), Labelled<QLineEdit>("Street address, line 2:"),
                               Labelled<QSpinBox>("Zip:"), Labelled<QLineEdit>("City:")};
       for (int I = 0; I < Fields.size(); ++I) Grid->addWidget(Fields[I], I / 2, I % 2);
       Grid->setRowStretch(2, 1);
       return Fields;
     }},
    {"BoxRightOfTheFields",
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       Panel->setHintLabelPosition(OrvelPanel::Right);
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QSpinBox>("Number of copies to print:"), Labelled<QLineEdit>("Name:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     }},
    {"BoxRightToLeft",
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       Panel->setLayoutDirection(Qt::RightToLeft);
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Name:"), Labelled<QLineEdit>("Street address:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     }},
    {"InAGroupBox",
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Group = new QGroupBox(QStringLiteral("Address"));
       (new QVBoxLayout(Panel))->addWidget(Group);
       auto *Box = new QVBoxLayout(Group);
       QList<QWidget *> Fields{Labelled<QLineEdit>("Street:"), Labelled<QLineEdit>("Country or region:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     }},
};

class RowWrap : public ::testing::TestWithParam<std::tuple<TWrapCase, int>> {
protected:
  void SetUp() override {
    const auto &[Case, Pixels] = GetParam();
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(Pixels);
    Panel->setFont(Font);
    Fields = Case.Build(Panel);
    for (QWidget *Field : Fields) Field->setFocusPolicy(Qt::NoFocus);  // no blinking cursor
    Panel->setHintAsLabel(true);
    (new QVBoxLayout(&Window))->addWidget(Panel);
  }
  std::string Where(const char *When) const {
    return std::to_string(std::get<1>(GetParam())) + "px, " + When + ", window " + std::to_string(Window.width()) +
           "x" + std::to_string(Window.height());
  }
  enum TAbove { None, Some, All, Any };
  // Every label whole, every field as tall as it needs, the screen as a
  // fresh render, and as many labels above their fields as Above says.
  void Expect(const char *When, TAbove Above) {
    ExpectShownAsRendered(&Window);
    ExpectLabelsWhole(Panel, Fields, Where(When));
    for (QWidget *Field : Fields)
      EXPECT_GE(Field->height(), Field->minimumSizeHint().height())
          << Panel->labelText(Field).toStdString() << ", " << Where(When);
    const qsizetype Count = std::count_if(Fields.cbegin(), Fields.cend(), [this](QWidget *F) { return LabelAbove(Panel, F); });
    if (Above == None) EXPECT_EQ(Count, 0) << Where(When);
    if (Above == Some) EXPECT_GT(Count, 0) << Where(When);
    if (Above == All) EXPECT_EQ(Count, Fields.size()) << Where(When);
  }

  QWidget Window;
  OrvelPanel *Panel = new OrvelPanel;
  QList<QWidget *> Fields;
};

// Resized narrower and wider across the width the rows need beside their
// fields, the labels go above and come back beside, whole each time and
// never under a field, down to the window's least size, which is less wide
// than without wrapping.
TEST_P(RowWrap, LongRowsWrapBackAndForthAsTheWindowResizes) {
  const int Beside = Panel->minimumSizeHint().width();
  QSignalSpy Changed(Panel, &OrvelPanel::rowWrapPolicyChanged);
  Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
  EXPECT_EQ(Changed.count(), 1);
  EXPECT_LT(Panel->minimumSizeHint().width(), Beside);
  Window.resize(Window.sizeHint());
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  for (int Round = 0; Round < 2; ++Round) {
    Expect("at the size hint", None);
    Window.resize(1, Window.height());
    Expect("at the least width", Some);
    Window.resize(1, 1);
    Expect("at the least size", Some);
    Window.resize(Window.sizeHint().width() * 2, Window.sizeHint().height());
    Expect("twice as wide as the size hint", None);
  }
  // Somewhere between, the rows wrap as each needs.
  for (int Width = Window.minimumWidth(); Width <= Window.sizeHint().width(); Width += 7) {
    Window.resize(Width, Window.minimumHeight());
    Expect("between", Any);
  }
  // A field that comes to need more than its place leaves beside its band
  // wraps alone, in the window as it was.
  Window.resize(Window.sizeHint());
  Expect("at the size hint again", None);
  Fields[0]->setMinimumWidth(Fields[0]->width() + 1);
  Expect("a field grown past its place", Some);
  EXPECT_TRUE(LabelAbove(Panel, Fields[0])) << Where("a field grown past its place");
  Fields[0]->setMinimumWidth(0);
  Expect("the field back", None);
  // Wrapping turned off again, the least width is the rows' beside.
  Panel->setRowWrapPolicy(OrvelPanel::DontWrapRows);
  EXPECT_EQ(Panel->minimumSizeHint().width(), Beside);
  Window.resize(Window.sizeHint());
  Expect("not wrapping", None);
}

TEST_P(RowWrap, AllRowsWrapAtEveryWidth) {
  Panel->setRowWrapPolicy(OrvelPanel::WrapAllRows);
  Window.resize(Window.sizeHint());
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  Expect("at the size hint", All);
  Window.resize(1, 1);
  Expect("at the least size", All);
  Window.resize(Window.sizeHint() * 2);
  Expect("at twice the size hint", All);
  Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
  Expect("wrapping long rows", None);
}

INSTANTIATE_TEST_SUITE_P(All, RowWrap, ::testing::Combine(::testing::ValuesIn(WrapCases), ::testing::Values(10, 30)),
                         [](const auto &Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "px";
                         });

// Fields placed by hand keep their labels beside them while long rows wrap,
// and have them above with every row wrapped; so do the pages of a stack,
// whose room lies in its margins.
TEST(RowWrapPolicy, FieldsPlacedByHandAndStackedPages) {
  for (const int Pixels : {10, 30}) {
    const std::string Where = std::to_string(Pixels) + "px";
    OrvelPanel Placed;
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(Pixels);
    Placed.setFont(Font);
    Placed.resize(120 + 8 * Pixels, 4 * Pixels);
    Placed.setHintAsLabel(true);
    QLineEdit *Field = TestSupport::AddField(&Placed, QRect(100, 2 * Pixels, 8 * Pixels, Pixels + 6), QStringLiteral("Name:"));
    Placed.setRowWrapPolicy(OrvelPanel::WrapLongRows);
    EXPECT_FALSE(LabelAbove(&Placed, Field)) << Where;
    Placed.setRowWrapPolicy(OrvelPanel::WrapAllRows);
    EXPECT_TRUE(LabelAbove(&Placed, Field)) << Where;
    EXPECT_EQ(Placed.labelRect(Field).bottom(), Field->y() - Placed.hintInterSpace() - 1) << Where;
    // Above its field a label starts at the field's leading edge.
    const int Bearing = std::max(2, Pixels / 6);  // a glyph's ink starts and ends inside its advance
    for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      Placed.setLayoutDirection(Direction);
      const QImage Image = Grab(&Placed);
      const QRect Band = Placed.labelRect(Field);
      const QRect Ink = InkIn(Image, Band, BackgroundIn(Image, Band));
      if (Direction == Qt::LeftToRight)
        EXPECT_NEAR(Ink.left(), Field->geometry().left(), Bearing) << Where;
      else
        EXPECT_NEAR(Ink.right(), Field->geometry().right(), Bearing) << Where;
    }

    OrvelPanel Stacked;
    Stacked.setFont(Font);
    auto *Stack = new QStackedLayout(&Stacked);
    QLineEdit *Page = Labelled<QLineEdit>("Street address:");
    Page->setFocusPolicy(Qt::NoFocus);
    Stack->addWidget(Page);
    Stacked.setHintAsLabel(true);
    for (const OrvelPanel::RowWrapPolicy Policy : {OrvelPanel::WrapLongRows, OrvelPanel::WrapAllRows}) {
      Stacked.setRowWrapPolicy(Policy);
      Stacked.resize(Stacked.sizeHint());
      Stacked.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&Stacked));
      ExpectShownAsRendered(&Stacked);
      ExpectLabelsWhole(&Stacked, {Page}, Where + " " + std::to_string(int(Policy)));
      EXPECT_EQ(LabelAbove(&Stacked, Page), Policy == OrvelPanel::WrapAllRows) << Where;
    }
  }
}

// A field taken out of its layout, and so placed by hand, has its label
// beside it again.
TEST(RowWrapPolicy, AFieldTakenOutOfItsLayoutUnwraps) {
  QWidget Window;
  auto *Panel = new OrvelPanel;
  (new QVBoxLayout(&Window))->addWidget(Panel);
  auto *Box = new QVBoxLayout(Panel);
  QLineEdit *Taken = Labelled<QLineEdit>("Street address:");
  QLineEdit *Stays = Labelled<QLineEdit>("Name:");
  for (QLineEdit *Field : {Taken, Stays}) {
    Field->setFocusPolicy(Qt::NoFocus);
    Box->addWidget(Field);
  }
  Panel->setHintAsLabel(true);
  Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
  Window.resize(1, 1);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  ExpectShownAsRendered(&Window);
  ASSERT_TRUE(LabelAbove(Panel, Taken));
  Box->removeWidget(Taken);
  ExpectShownAsRendered(&Window);
  EXPECT_FALSE(LabelAbove(Panel, Taken));
}

// Labels above or below their fields stay as they are, whatever the policy.
TEST(RowWrapPolicy, LeavesLabelsAboveAndBelowAlone) {
  for (const OrvelPanel::LabelPosition Position : {OrvelPanel::Above, OrvelPanel::Below}) {
    OrvelPanel Panel;
    auto *Box = new QVBoxLayout(&Panel);
    for (const char *Text : {"Name:", "Number of copies to print:"}) Box->addWidget(Labelled<QLineEdit>(Text));
    Panel.setHintLabelPosition(Position);
    Panel.setHintAsLabel(true);
    Panel.resize(Panel.minimumSizeHint());
    const QImage Unwrapped = Grab(&Panel);
    const QSize Least = Panel.minimumSizeHint();
    for (const OrvelPanel::RowWrapPolicy Policy : {OrvelPanel::WrapLongRows, OrvelPanel::WrapAllRows}) {
      Panel.setRowWrapPolicy(Policy);
      EXPECT_EQ(Panel.minimumSizeHint(), Least) << int(Position) << " " << int(Policy);
      EXPECT_TRUE(TestSupport::SameImage(Grab(&Panel), Unwrapped)) << int(Position) << " " << int(Policy);
    }
  }
}

}  // namespace

namespace {

// A label long enough to wrap at any font: a translation, as they come.
const char LongLabel[] = "Anzahl der &Exemplare, die auf jedem Blatt Papier beidseitig gedruckt werden sollen:";

struct TWordWrapCase {
  const char *Name;
  OrvelPanel::LabelPosition Position;
  bool AutoWidth;
  int LabelWidth;  // hintLabelWidth, the band's depth when auto width is off
  // Builds the form; the first field has a label that must wrap.
  TBuild Build;
  // How the text alone wraps as the panel does: at word boundaries, or
  // anywhere for a single word longer than a line.
  int WrapFlags = Qt::TextWordWrap;
  // Right-to-left lines: Qt keeps the space at each break of a line drawn
  // alone, out on the line's aligned end; the panel drops it.
  bool KeptSpaces = false;
};
void PrintTo(const TWordWrapCase &Case, std::ostream *Out) { *Out << Case.Name; }

const TWordWrapCase WordWrapCases[] = {
    {"BesideShortFieldsInABox", OrvelPanel::Left, true, 0,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{ShortEdit(LongLabel), ShortEdit("Name:"),
                               Slider("Lautst\xc3\xa4rke der Warnt\xc3\xb6ne beim Drucken && Heften von Seiten:"),
                               Labelled<QCheckBox>("Beim n\xc3\xa4" "chsten Start wieder an diese Einstellungen erinnern:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     }},
    {"InAFixedBandOfAForm", OrvelPanel::Left, false, 120,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Form = new QFormLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>(LongLabel), Slider("Volume of the warning sounds:"),
                               Labelled<QLineEdit>("Two lines\nof their own, the second long enough to wrap:")};
       for (QWidget *Field : Fields) Form->addRow(Field);
       return Fields;
     }},
    {"RightOfFieldsInAGrid", OrvelPanel::Right, true, 0,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Grid = new QGridLayout(Panel);
       QList<QWidget *> Fields{ShortEdit(LongLabel), Labelled<QSpinBox>("Copies:")};
       for (int I = 0; I < Fields.size(); ++I) Grid->addWidget(Fields[I], I, 0);
       return Fields;
     }},
    {"RightToLeft", OrvelPanel::Left, true, 0,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       Panel->setLayoutDirection(Qt::RightToLeft);
       auto *Form = new QFormLayout(Panel);
       QList<QWidget *> Fields{
           Labelled<QLineEdit>("\xd7\x9e\xd7\xa1\xd7\xa4\xd7\xa8 \xd7\x94\xd7\xa2\xd7\x95\xd7\xaa\xd7\xa7\xd7\x99\xd7\x9d "
                               "\xd7\xa9\xd7\x99\xd7\x95\xd7\x93\xd7\xa4\xd7\xa1\xd7\x95 \xd7\xa2\xd7\x9c \xd7\x9b\xd7\x9c "
                               "\xd7\x92\xd7\x99\xd7\x9c\xd7\x99\xd7\x95\xd7\x9f \xd7\xa0\xd7\x99\xd7\x99\xd7\xa8 \xd7\x91\xd7\xa9\xd7\xa0\xd7\x99 "
                               "\xd7\x94\xd7\xa6\xd7\x93\xd7\x93\xd7\x99\xd7\x9d \xd7\x9b\xd7\x90\xd7\xa9\xd7\xa8 \xd7\x94\xd7\x9e\xd7\x93\xd7\xa4\xd7\xa1\xd7\xaa "
                               "\xd7\x99\xd7\x9b\xd7\x95\xd7\x9c\xd7\x94 \xd7\x9c\xd7\xa2\xd7\xa9\xd7\x95\xd7\xaa \xd7\x96\xd7\x90\xd7\xaa:"),
           Labelled<QLineEdit>(LongLabel)};
       for (QWidget *Field : Fields) Form->addRow(Field);
       return Fields;
     },
     Qt::TextWordWrap, true},
    {"WrappingLongRowsToo", OrvelPanel::Left, true, 0,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QLineEdit>(LongLabel), Labelled<QLineEdit>("Name:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     }},
    {"AboveSpinBoxesSideBySide", OrvelPanel::Above, true, 0,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Row = new QHBoxLayout(Panel);
       QList<QWidget *> Fields{Labelled<QSpinBox>(LongLabel), Labelled<QSpinBox>("Pages per sheet:")};
       for (QWidget *Field : Fields) Row->addWidget(Field);
       return Fields;
     }},
    {"BesideATallTextEdit", OrvelPanel::Left, true, 0,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Column = new QVBoxLayout(Panel);
       auto *Notes = new QPlainTextEdit;
       Notes->setToolTip(QString::fromUtf8(LongLabel));
       Notes->setMinimumHeight(10 * Panel->fontMetrics().height());
       QList<QWidget *> Fields{Notes, Labelled<QLineEdit>("Name:"), Labelled<QLineEdit>("Street:")};
       Column->addWidget(Fields[1]);
       Column->addWidget(Notes);
       Column->addWidget(Fields[2]);
       return Fields;
     }},
    {"OneWordLongerThanTheBand", OrvelPanel::Left, false, 60,
     [](OrvelPanel *Panel) -> QList<QWidget *> {
       auto *Box = new QVBoxLayout(Panel);
       QList<QWidget *> Fields{ShortEdit("Donaudampfschifffahrtsgesellschaftskapit\xc3\xa4n"), ShortEdit("Name:")};
       for (QWidget *Field : Fields) Box->addWidget(Field);
       return Fields;
     },
     Qt::TextWrapAnywhere},
};

class WrappedLabelInk : public ::testing::TestWithParam<std::tuple<TWordWrapCase, int>> {};

// Wrapped labels show whole where their layout puts them, at the size hint,
// the least size and larger, their rows grown to hold every line; switching
// wrapping off and on again on the shown window shows what a fresh render
// does.
TEST_P(WrappedLabelInk, EveryLineShowsWhole) {
  const auto &[Case, Pixels] = GetParam();
  OrvelPanel Panel;
  Panel.setHintLabelPosition(Case.Position);
  Panel.setHintLabelAutoWidth(Case.AutoWidth);
  Panel.setHintLabelWidth(Case.LabelWidth * Pixels / 10);
  Panel.setHintLabelWordWrap(true);
  const QList<QWidget *> Fields = ShowForm(Panel, Pixels, Case.Build);
  // The long label wrapped: narrower than its one line, two lines tall at least.
  const QFontMetrics Metrics(Panel.font());
  const QRect Band = Panel.labelRect(Fields[0]);
  EXPECT_LT(Band.width(), Metrics.horizontalAdvance(Panel.labelText(Fields[0]).remove(QLatin1Char('&'))));
  EXPECT_GE(Band.height(), 2 * Metrics.height()) << "band " << Text(Band);
  const int Slack = Case.KeptSpaces ? Metrics.horizontalAdvance(QLatin1Char(' ')) : 0;
  ExpectWholeAtEverySize(Panel, Fields, Case.WrapFlags, Slack);
  Panel.setHintLabelWordWrap(false);
  ExpectShownAsRendered(&Panel);
  Panel.setHintLabelWordWrap(true);
  ExpectShownAsRendered(&Panel);
  ExpectLabelsWhole(&Panel, Fields, "wrapped again", Case.WrapFlags, Slack);
  // Retranslated on the shown window: a longer first word.
  QString Longer = Fields[0]->toolTip();
  Fields[0]->setToolTip(Longer.insert(0, Longer.left(3)));
  ExpectShownAsRendered(&Panel);
  ExpectLabelsWhole(&Panel, Fields, "retranslated", Case.WrapFlags, Slack);
  // A shallower band, where its depth is fixed: more lines, a taller row.
  Panel.setHintLabelWidth(Panel.hintLabelWidth() * 3 / 4);
  ExpectShownAsRendered(&Panel);
  ExpectLabelsWhole(&Panel, Fields, "in a shallower band", Case.WrapFlags, Slack);
}

INSTANTIATE_TEST_SUITE_P(All, WrappedLabelInk,
                         ::testing::Combine(::testing::ValuesIn(WordWrapCases), ::testing::Values(10, 30)),
                         [](const auto &Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "px";
                         });

// With a long label wrapped, the panel needs about the width a form layout
// with a word-wrapped QLabel asks for, far less than the label on one line.
TEST(WrappedLabels, LeastWidthIsNearAFormLayouts) {
  for (const int Pixels : {10, 30}) {
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(Pixels);
    OrvelPanel Panel;
    Panel.setFont(Font);
    auto *Column = new QVBoxLayout(&Panel);
    Column->addWidget(Labelled<QLineEdit>("Name:"));
    Column->addWidget(Labelled<QLineEdit>(LongLabel));
    Panel.setHintAsLabel(true);
    const int OneLine = Panel.minimumSizeHint().width();
    Panel.setHintLabelWordWrap(true);
    const int Wrapped = Panel.minimumSizeHint().width();
    QWidget Form;
    Form.setFont(Font);
    auto *Layout = new QFormLayout(&Form);
    Layout->addRow(QStringLiteral("Name:"), new QLineEdit);
    auto *Label = new QLabel(QString::fromUtf8(LongLabel));
    Label->setWordWrap(true);
    Layout->addRow(Label, new QLineEdit);
    const std::string Where = std::to_string(Pixels) + "px: one line " + std::to_string(OneLine) + ", wrapped " +
                              std::to_string(Wrapped) + ", the form asks " + std::to_string(Form.sizeHint().width()) +
                              ", at least " + std::to_string(Form.minimumSizeHint().width());
    EXPECT_LT(Wrapped, OneLine * 6 / 10) << Where;
    EXPECT_LE(Wrapped, Form.sizeHint().width()) << Where;
    // Wrapping off again gives the one-line width back.
    Panel.setHintLabelWordWrap(false);
    EXPECT_EQ(Panel.minimumSizeHint().width(), OneLine) << Where;
  }
}

// Every effect draws its copies of all the lines: the ink is the text's
// alone, spread as far as the copies lie apart.
TEST(WrappedLabels, EveryEffectDrawsEveryLine) {
  const struct {
    OrvelPanel::TextEffect Effect;
    QSize Spread;  // of the copies' offsets, across and down
  } Cases[] = {{OrvelPanel::Normal, {0, 0}},      {OrvelPanel::RaisedLight, {1, 1}}, {OrvelPanel::RaisedHeavy, {2, 2}},
               {OrvelPanel::InsetLight, {1, 1}},  {OrvelPanel::InsetHeavy, {2, 2}},  {OrvelPanel::Float3D, {2, 1}}};
  for (const int Pixels : {10, 30}) {
    OrvelPanel Panel;
    Panel.setHintLabelWordWrap(true);
    const QList<QWidget *> Fields = ShowForm(Panel, Pixels, [](OrvelPanel *P) -> QList<QWidget *> {
      QLineEdit *Field = ShortEdit(LongLabel);
      (new QVBoxLayout(P))->addWidget(Field);
      return {Field};
    });
    const QRect Band = Panel.labelRect(Fields[0]);
    const QSize Alone = InkAlone(Panel.labelText(Fields[0]), Panel.font(),
                                 QStyle::visualAlignment(Panel.layoutDirection(), Panel.hintLabelAlignment()),
                                 WrapOf(&Panel, Fields[0], Band));
    for (const auto &Case : Cases) {
      Panel.setHintLabelEffect(Case.Effect);
      const QImage Image = TestSupport::OnScreen(&Panel);
      const QRect Ink = InkIn(Image, Band, BackgroundIn(Image, Band));
      const std::string Where = std::to_string(Pixels) + "px, effect " + std::to_string(int(Case.Effect)) + ": ink " +
                                Text(Ink) + ", alone " + std::to_string(Alone.width()) + "x" +
                                std::to_string(Alone.height());
      EXPECT_LE(std::abs(Ink.width() - Alone.width() - Case.Spread.width()), 1) << Where;
      EXPECT_LE(std::abs(Ink.height() - Alone.height() - Case.Spread.height()), 1) << Where;
      EXPECT_GE(Ink.height(), 2 * Panel.fontMetrics().height() - Pixels / 2) << Where;
      EXPECT_TRUE(TestSupport::SameImage(Image, Grab(&Panel))) << Where;
    }
  }
}

// A tool tip of a megabyte is no label to wrap: it stays one line, and the
// panel paints it as it does with wrapping off.
TEST(WrappedLabels, AMegabyteToolTipStaysOneLine) {
  OrvelPanel Panel;
  Panel.resize(300, 60);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelAutoWidth(false);
  Panel.setHintLabelWidth(120);
  QLineEdit *Field = TestSupport::AddField(&Panel, QRect(130, 10, 150, 22), QString(1 << 20, QLatin1Char('w')));
  const QImage Elided = Grab(&Panel);
  Panel.setHintLabelWordWrap(true);
  EXPECT_EQ(Panel.labelRect(Field).height(), Field->height());
  EXPECT_FALSE(TestSupport::SameImage(Grab(&Panel), Elided));  // cut at the band, not elided
}

// A style that asks a form's labels to align as it is told.
class TFormLabelStyle : public QProxyStyle {
public:
  explicit TFormLabelStyle(int Alignment) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), FAlignment(Alignment) {}
  int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                QStyleHintReturn *Returned) const override {
    if (Hint == SH_FormLayoutLabelAlignment) return FAlignment;
    return QProxyStyle::styleHint(Hint, Option, Widget, Returned);
  }

private:
  const int FAlignment;
};

struct TStyleAlignment {
  const char *Name;
  int Asked;             // what the style says
  Qt::Alignment Shown;   // what the panel draws by
};
void PrintTo(const TStyleAlignment &Case, std::ostream *Out) { *Out << Case.Name; }

class StyleAlignment : public ::testing::TestWithParam<TStyleAlignment> {};

// Unset, the labels align as the style aligns a form layout's, down in the
// middle when it names no vertical way, and left when it names a way a label
// cannot take; they follow a change of style, while an alignment the program
// set stays, and a reset gives the style's back.
TEST_P(StyleAlignment, UnsetFollowsTheStyle) {
  const TStyleAlignment &Case = GetParam();
  for (const int Pixels : {10, 30}) {
    const std::string Where = std::string(Case.Name) + " " + std::to_string(Pixels) + "px";
    QWidget Window;
    auto *Panel = new OrvelPanel(&Window);
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(Pixels);
    Panel->setFont(Font);
    auto *Column = new QVBoxLayout(Panel);
    QLineEdit *Short = Labelled<QLineEdit>("Zip:");
    QLineEdit *Long = Labelled<QLineEdit>("Postal address:");
    for (QLineEdit *Field : {Short, Long}) Column->addWidget(Field);
    (new QVBoxLayout(&Window))->addWidget(Panel);
    Panel->setHintAsLabel(true);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QSignalSpy Changed(Panel, &OrvelPanel::hintLabelAlignmentChanged);
    const Qt::Alignment Before = Panel->hintLabelAlignment();

    TFormLabelStyle Style(Case.Asked);
    Panel->setStyle(&Style);
    EXPECT_EQ(Panel->hintLabelAlignment(), Case.Shown) << Where;
    EXPECT_EQ(Changed.count(), Case.Shown == Before ? 0 : 1) << Where;
    ExpectLabelsWhole(Panel, {Short, Long}, Where);
    // The short label lies at the end of its band the alignment names.
    const QImage Image = Grab(Panel);
    const QRect Band = Panel->labelRect(Short);
    const QRect Ink = InkIn(Image, Band, BackgroundIn(Image, Band));
    const int Space = Panel->hintInterSpace();
    const int Bearing = std::max(2, Pixels / 6);  // a glyph's ink starts and ends inside its advance
    if (Case.Shown & Qt::AlignLeft)
      EXPECT_NEAR(Ink.left(), Band.left() + Space, Bearing) << Where;
    else if (Case.Shown & Qt::AlignRight)
      EXPECT_NEAR(Ink.right(), Band.right() - Space, Bearing) << Where;
    else
      EXPECT_NEAR(Ink.center().x(), Band.center().x(), Bearing) << Where;
    if (Case.Shown & Qt::AlignBottom)
      EXPECT_NEAR(Ink.bottom(), Band.bottom(), Pixels / 3) << Where;
    else
      EXPECT_NEAR(Ink.center().y(), Band.center().y(), 2) << Where;
    ExpectShownAsRendered(&Window);

    // Set, it stays through a change of style; reset, it is the style's.
    Panel->setHintLabelAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel->setStyle(nullptr);
    EXPECT_EQ(Panel->hintLabelAlignment(), Qt::AlignHCenter | Qt::AlignTop) << Where;
    Panel->setStyle(&Style);
    Panel->resetHintLabelAlignment();
    EXPECT_EQ(Panel->hintLabelAlignment(), Case.Shown) << Where;
    ExpectShownAsRendered(&Window);
    Panel->setStyle(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, StyleAlignment,
    ::testing::Values(TStyleAlignment{"Left", Qt::AlignLeft, Qt::AlignLeft | Qt::AlignVCenter},
                      TStyleAlignment{"Right", Qt::AlignRight, Qt::AlignRight | Qt::AlignVCenter},
                      TStyleAlignment{"CentredAtTheBottom", Qt::AlignHCenter | Qt::AlignBottom,
                                      Qt::AlignHCenter | Qt::AlignBottom},
                      TStyleAlignment{"TwoWaysAcross", Qt::AlignLeft | Qt::AlignRight, Qt::AlignLeft | Qt::AlignVCenter},
                      TStyleAlignment{"UnknownBits", 0x10000 | Qt::AlignRight, Qt::AlignLeft | Qt::AlignVCenter}),
    [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
